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
// Recalculates the bonus of every collection set (the card collection fills this in).
void RecalcAllCollectionSets();
}  // namespace inventory

namespace mob {
// The number of mob templates (the mob database fills this in).
extern int32_t templateCount;
}  // namespace mob

namespace skills {
// Timed-effect values by effect id, 0 = not active (the timed effects fill them).
extern std::array<int32_t, 156> effectValues;
// Ends every timed effect (the timed effects fill this in).
void ClearEffects();
}  // namespace skills

namespace world {
// Whether the character can pay for the travel shown on the world map (the
// world-map screen sets it).
extern bool canAffordTravel;
// Makes a world the one the world map shows (the world-map screen fills this in).
void ShowWorldMap(int32_t worldIndex);
}  // namespace world
