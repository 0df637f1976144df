// Routines of the world modules that the engine calls and later code fills in.
#pragma once

#include <array>
#include <cstdint>

#include "items/item.h"
#include "world/character.h"

namespace map {
// Filled in by the player's vitals, death and revival code.
void UseQuickSlotItem(int32_t n);
void DrawDeathScreen();
}  // namespace map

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
// A speed unchanged, 5 % or 10 % faster or slower, one of five with equal
// chance.
float JitterSpeed5(float speed);
void EnterMapMobs();
void UnloadMapMobs();
// The first-visit survival of an area not yet known.
void StartAreaChallenge();
// Combat fills this in: the character attacks live mob `index` with the
// left (1), right (2) or basic (other) attack profile.
void AttackMob(int32_t index, int32_t button);
}  // namespace mob

namespace skills {
// Timed-effect values by effect id, 0 = not active (the timed effects fill them).
extern std::array<int32_t, 156> effectValues;
// Filled in by the timed effects and the status bar.
void DrawStatusBar();
void TickEffects();
void UseSkillSlot(int32_t n);
// Filled in by the rest scene.
bool OpenRestScreen();
void DrawRestScreen();
void TickRestRecovery();
// Ends every timed effect (the timed effects fill this in).
void ClearEffects();
}  // namespace skills

namespace npc {
// Filled in by the jump-quest map.
void StartJump();
void UpdateJumpQuest();
// Filled in by the figure-puzzle map.
void UpdateFigurePuzzle();
}  // namespace npc

namespace inventory {
// Recomputes the current character's derived statistics (the stats rules fill this in).
void RecalcCharacterStats(bool refill);
// Learns the skill a skill book teaches (the skill rules fill this in).
void LearnSkillFromBook(const Item& book);
// The camera's scroll step per frame (the derived statistics fill it in).
extern float scrollSpeed;
// Recalculates the bonus of every collection set (the card collection fills this in).
void RecalcAllCollectionSets();
}  // namespace inventory
