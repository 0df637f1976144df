// Empty bodies of the routines in world/pending.h.
#include "world/pending.h"

namespace inventory {
void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
}  // namespace inventory

namespace skills {
std::array<int32_t, 156> effectValues{};
}  // namespace skills

namespace world {
bool canAffordTravel = true;
uint8_t shownWorld = 0;
void ShowWorldMap(int32_t) {}
void ShowOverview() {}
void ReleaseWorldMap() {}
void ShowAreaIcon(int32_t) {}
void Revive() {}
}  // namespace world

namespace mob {
int32_t liveCount = 0;
void EnterMapMobs() {}
void UnloadMapMobs() {}
void StartAreaChallenge() {}
void AttackMob(int32_t, int32_t) {}
}  // namespace mob
