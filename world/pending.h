// Routines and variables of the world subsystem that other subsystems use
// before the code that owns them exists; each has a placeholder body.
#pragma once

#include <array>
#include <cstdint>

namespace skills {
// Timed-effect values by effect id, 0 = not active (the timed effects fill them).
extern std::array<int32_t, 156> effectValues;
}  // namespace skills

namespace world {
// Whether the character can pay for the travel shown on the world map (the
// world-map screen sets it).
extern bool canAffordTravel;
}  // namespace world
