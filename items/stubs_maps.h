// Temporary declarations of the item slots that the maps branch calls
// before they land on main.
#pragma once

#include "items/item.h"

namespace inventory {
extern Item heldItem;
extern Item emptyItem;
}  // namespace inventory
