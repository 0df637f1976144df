// The derived statistics of module inventory that the item rules read, and
// the statistics routines not built yet.
#include "items/inventory.h"

namespace inventory {

int16_t level = 0;
uint8_t job = 0;
int16_t gender = 0;
int16_t totalStr = 0, totalDex = 0, totalInt = 0, totalLuk = 0;

// ------------------------------------------------------------ not built yet

void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
// Filled in by the derived statistics.
float scrollSpeed = 0;
void RecalcAllCollectionSets() {}

}  // namespace inventory
