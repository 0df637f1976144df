// Placeholder bodies of the world subsystem's pending routines and variables.
#include "world/pending.h"

namespace inventory {
void RecalcCharacterStats(int32_t) {}
void RecalcAllCollectionSets() {}
}  // namespace inventory

namespace mob {
int32_t templateCount = 0;
}  // namespace mob

namespace skills {
void ClearEffects() {}
}  // namespace skills

namespace world {
void ShowWorldMap(int32_t) {}
}  // namespace world
