// Temporary bodies of the item slots the maps branch uses before they land
// on main.
#include "items/stubs_maps.h"

namespace inventory {
Item heldItem;
Item emptyItem;
}  // namespace inventory
