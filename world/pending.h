// Routines of the world subsystem that later work fills in; until then they
// do nothing.
#pragma once

#include <array>
#include <cstdint>

#include "items/item.h"
#include "world/character.h"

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
