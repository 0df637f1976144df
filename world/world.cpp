// Module world: its reset.
#include "world/world.h"

namespace world {

// Every variable of the module back to its value at start.
void Reset() {
  ResetWorldMap();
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
