// Routines of the world modules that the engine calls and later code fills in.
#pragma once

#include <array>
#include <cstdint>

#include "items/item.h"
#include "world/character.h"
#include "world/derived_stats.h"
#include "world/map.h"
#include "world/skills.h"
#include "world/world.h"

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
// Filled in by the world-map screen.
void DrawWorldMap();
// The travel fee of the world shown on the world map.
void RecalcTravelPrice();
void WorldMapMouseDown(int32_t code);
}  // namespace world

namespace mob {
// Filled in by the mob database and spawn tables.
void LoadMobAndFootholdData();
void SaveFootholdData();
void BuildBestiaryList(int32_t region);
// Filled in by the live mobs.
void UpdateMobs();
void UpdateMobsPassive();
void DrawCombatOverlays();
void DrawCombatOverlaysPassive();
void DrawMobMarkers();
// The number of mob templates (the mob database fills this in).
extern int32_t templateCount;
// The live mobs fill these in.
extern int32_t liveCount;
void EnterMapMobs();
void UnloadMapMobs();
// The first-visit survival of an area not yet known.
void StartAreaChallenge();
// Combat fills this in: the character attacks live mob `index` with the
// left (1), right (2) or basic (other) attack profile.
void AttackMob(int32_t index, int32_t button);
// The live mob that may attack unprovoked (0 none) and the calm-down of every
// live mob after the character's death (the live mobs fill these in).
extern int32_t ambusher;
void CalmAllMobs();
}  // namespace mob

namespace skills {
// Filled in by the rest scene.
bool OpenRestScreen();
void DrawRestScreen();
void TickRestRecovery();
}  // namespace skills

namespace npc {
// Filled in by the jump-quest map.
void StartJump();
void UpdateJumpQuest();
// Filled in by the figure-puzzle map.
void UpdateFigurePuzzle();
}  // namespace npc

namespace inventory {
// Recalculates the bonus of every collection set (the card collection fills this in).
void RecalcAllCollectionSets();
}  // namespace inventory
