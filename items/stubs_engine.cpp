// Temporary stand-ins of the held-item routines, until the real ones land.
#include "items/stubs_engine.h"

namespace inventory {
Item heldItem;
Item emptyItem;
void ReturnHeldItem() {}
}  // namespace inventory
