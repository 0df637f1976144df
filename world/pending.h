// Routines and variables of the world subsystem that the code calls before
// the parts of the game that own them exist; each has a placeholder body in
// pending.cpp.
#pragma once

#include <cstdint>

namespace inventory {
// Recomputes the derived statistics (the character window's statistics code fills it in).
void RecalcCharacterStats(int32_t refill);
// Recalculates the bonus of every collection set (the card collection fills it in).
void RecalcAllCollectionSets();
}  // namespace inventory

namespace mob {
// The number of mob templates (the mob database fills it in).
extern int32_t templateCount;
}  // namespace mob

namespace skills {
// Ends every timed effect (the timed effects fill it in).
void ClearEffects();
}  // namespace skills

namespace world {
// Makes a world the one the world map shows (the world-map screen fills it in).
void ShowWorldMap(int32_t worldIndex);
}  // namespace world
