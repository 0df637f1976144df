// Module map: the reset of the current map's state.
#include "world/map.h"

namespace map {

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
  ResetVitals();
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
