// The variables of module inventory that the slot logic owns.
#include "items/inventory.h"

namespace inventory {

Item heldItem;
const Item emptyItem{};
int32_t heldOrigin = 0;
std::array<Item, 25> tradeList{};
int16_t effectRunning = 0;
int16_t effectSlot = 0;
int32_t effectSheetX = 0;
int32_t effectFrames = 0;
int32_t effectOffsetX = 0;
float effectCounter = 0;
int16_t twoHandedWorn = 0;
int16_t overallWorn = 0;

}  // namespace inventory
