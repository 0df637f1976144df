// Empty bodies of the routines in world/pending.h.
#include "world/pending.h"

namespace inventory {
void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
void RecalcAllCollectionSets() {}
}  // namespace inventory

namespace mob {
int32_t templateCount = 0;
}  // namespace mob

namespace skills {
std::array<int32_t, 156> effectValues{};
void ClearEffects() {}
}  // namespace skills

namespace world {
bool canAffordTravel = true;
void ShowWorldMap(int32_t) {}
}  // namespace world
