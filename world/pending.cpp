// Empty bodies of the routines declared in pending.h.
#include "world/pending.h"

namespace world {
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
