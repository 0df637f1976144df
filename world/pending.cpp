// Empty bodies of the world routines that later code fills in.
#include "world/pending.h"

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

namespace skills {
std::array<int32_t, 156> effectValues{};
std::array<float, 156> skillFactors{};
bool ApplyEffect(int32_t, int32_t, int32_t, int32_t) {
  return false;
}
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
void LevelUp() {}
}  // namespace mob
