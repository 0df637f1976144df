// Empty bodies of the world routines that later code fills in.
#include "world/pending.h"

#include "engine/random.h"

namespace map {
// Filled in by the player's vitals, death and revival code.
void UseQuickSlotItem(int32_t) {}
void DrawDeathScreen() {}
}  // namespace map

namespace world {
bool canAffordTravel = true;
// Filled in by the world-map screen.
void DrawWorldMap() {}
void RecalcTravelPrice() {}
void WorldMapMouseDown(int32_t) {}
}  // namespace world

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
}  // namespace mob

namespace skills {
std::array<int32_t, 156> effectValues{};
// Filled in by the timed effects and the status bar.
void DrawStatusBar() {}
void TickEffects() {}
void UseSkillSlot(int32_t) {}
// Filled in by the rest scene.
bool OpenRestScreen() {
  return false;
}
void DrawRestScreen() {}
void TickRestRecovery() {}
void ClearEffects() {}
}  // namespace skills

namespace npc {
// Filled in by the jump-quest map.
void StartJump() {}
void UpdateJumpQuest() {}
// Filled in by the figure-puzzle map.
void UpdateFigurePuzzle() {}
}  // namespace npc

namespace inventory {
void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
// Filled in by the derived statistics.
float scrollSpeed = 0;
void RecalcAllCollectionSets() {}
}  // namespace inventory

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
float JitterSpeed5(float speed) {
  static constexpr float kFactors[] = {1.0f, 1.05f, 0.95f, 1.1f, 0.9f};
  return speed * kFactors[core::RandomInt(5)];
}
void EnterMapMobs() {}
void UnloadMapMobs() {}
void StartAreaChallenge() {}
void AttackMob(int32_t, int32_t) {}
}  // namespace mob
