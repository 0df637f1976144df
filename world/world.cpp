// Module world: the world-map state, its reset, and the routines not built yet.
#include "world/world.h"

namespace world {

bool canAffordTravel = true;
// Filled in by the world-map screen.
void DrawWorldMap() {}
void RecalcTravelPrice() {}
void WorldMapMouseDown(int32_t) {}
uint8_t shownWorld = 0;
void ShowWorldMap(int32_t) {}
void ShowOverview() {}
void ReleaseWorldMap() {}
void ShowAreaIcon(int32_t) {}

// Every variable of the module back to its value at start.
void Reset() {
  canAffordTravel = true;
  shownWorld = 0;
  worlds = {};
  questListRegion = 0;
  questListTitle = {};
  bestiaryRegion = 0;
  bestiaryTitle = {};
  regionCount = 0;
  revivePoints = {};
  revivePointCount = 0;
  deathReturnSet = 0;
  deathReturn = {};
}

}  // namespace world
