// Module mob: its variables, their reset, and the routines not built yet.
#include "world/mob.h"

namespace mob {

// Filled in by the mob database and spawn tables.
void LoadMobAndFootholdData() {}
void SaveFootholdData() {}
void BuildBestiaryList(int32_t) {}
// Filled in by the live mobs.
void UpdateMobs() {}
void UpdateMobsPassive() {}
void DrawCombatOverlays() {}
void DrawCombatOverlaysPassive() {}
void DrawMobMarkers() {}
int32_t templateCount = 0;
int32_t liveCount = 0;
int32_t ambusher = 0;
void CalmAllMobs() {}
void EnterMapMobs() {}
void UnloadMapMobs() {}
void StartAreaChallenge() {}
void AttackMob(int32_t, int32_t) {}

// Every variable of the module back to its value at start.
void Reset() {
  templateCount = 0;
  liveCount = 0;
  ambusher = 0;
}

}  // namespace mob
