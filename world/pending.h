// Routines of the world subsystem that later work fills in; until then they
// do nothing.
#pragma once

#include <array>
#include <cstdint>

#include "items/item.h"

namespace inventory {
// Recomputes the current character's derived statistics (the stats rules fill this in).
void RecalcCharacterStats(bool refill);
// Learns the skill a skill book teaches (the skill rules fill this in).
void LearnSkillFromBook(const Item& book);
}  // namespace inventory

namespace skills {
// Timed-effect values by effect id, 0 = not active (the timed effects fill them).
extern std::array<int32_t, 156> effectValues;
}  // namespace skills

namespace world {
// Whether the character can pay for the travel shown on the world map (the
// world-map screen sets it).
extern bool canAffordTravel;
}  // namespace world
