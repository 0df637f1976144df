// Temporary declarations of the held-item routines that are being built
// elsewhere right now.
#pragma once

#include "items/item.h"

namespace inventory {
extern Item heldItem;
extern Item emptyItem;
void ReturnHeldItem();
}  // namespace inventory
