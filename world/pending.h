// Routines of this subsystem that screens and systems not built yet fill in;
// until then their bodies are empty.
#pragma once

#include <cstdint>

#include "world/character.h"

namespace world {
// The world-map screen fills these in.
extern uint8_t shownWorld;  // the world the world map shows (0 = overview)
void ShowWorldMap(int32_t worldIndex);
void ShowOverview();
void ReleaseWorldMap();
// Lights the icon of an area of the shown world (it is known now).
void ShowAreaIcon(int32_t area);
// The death screen fills this in: refill and travel to GetReviveTarget().
void Revive();
}  // namespace world

namespace mob {
// The live mobs fill these in.
extern int32_t liveCount;
void EnterMapMobs();
void UnloadMapMobs();
// The first-visit survival of an area not yet known.
void StartAreaChallenge();
// Combat fills this in: the character attacks live mob `index` with the
// left (1), right (2) or basic (other) attack profile.
void AttackMob(int32_t index, int32_t button);
}  // namespace mob
