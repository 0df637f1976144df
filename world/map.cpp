// Module map: the reset of the current map's state, and the routines not built yet.
#include "world/map.h"

namespace map {

// ------------------------------------------------------------ not built yet

// Filled in by the player's vitals, death and revival code.
void UseQuickSlotItem(int32_t) {}
void DrawDeathScreen() {}

// Every variable of the module back to its value at start.
void Reset() {
  pendingPath = {};
  pendingCameraX = 0;
  pendingCameraY = 0;
  pendingBackToPlay = false;
  fadeStep = 0;
  characterInPlay = false;
  hoveredGate = 0;
  hoveredNpc = 0;
  targetMob = 0;
  reviveHovered = 0;
  combatTimer = 0;
  fadeState = Fade::None;
  fadeLevel = 0;
  fadeQuest = 0;
  fadeProgressAction = 0;
  MapEvent = InitialMapEvent();
  gates = {};
  gateCount = 0;
  backLayer = {};
  middleLayer = {};
  frontLayer = {};
  backCount = 0;
  middleCount = 0;
  frontCount = 0;
  middleFirst = 1;
  menuBarMode = 0;
  hoveredMenuButton = 0;
  pressedMenuButton = 0;
}

}  // namespace map
