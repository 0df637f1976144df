// Module inventory: its variables and their reset.
#include "items/inventory.h"

namespace inventory {

Item heldItem;
const Item emptyItem{};
int32_t heldOrigin = 0;
std::array<Item, 25> tradeList{};
uint8_t shopTab = 0;
uint8_t stashTab = 0;
int16_t effectRunning = 0;
int16_t effectSlot = 0;
int32_t effectSheetX = 0;
int32_t effectFrames = 0;
int32_t effectOffsetX = 0;
float effectCounter = 0;
int16_t twoHandedWorn = 0;
int16_t overallWorn = 0;

// Every variable of the module back to its value at start.
void Reset() {
  heldItem = {};
  heldOrigin = 0;
  tradeList = {};
  shopTab = 0;
  stashTab = 0;
  effectRunning = 0;
  effectSlot = 0;
  effectSheetX = 0;
  effectFrames = 0;
  effectOffsetX = 0;
  effectCounter = 0;
  twoHandedWorn = 0;
  overallWorn = 0;
  ResetDerivedStats();
  ResetCharacterWindow();
}

}  // namespace inventory
