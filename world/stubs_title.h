// Temporary declarations of the map and world routines that the title screen
// calls and that are being built elsewhere right now (the fades, locations,
// visited flags); the real headers replace this one as that code lands.
#pragma once

#include <cstdint>
#include <string>

#include "world/character.h"
#include "world/stubs_engine.h"

namespace map {
extern int16_t fadeState;
extern float fadeLevel;
}  // namespace map

namespace world {
std::string SetLocation(const Location& l);
void SizeVisitedFlags();
}  // namespace world
