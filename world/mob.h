// Module mob: the mob database and spawn tables, the live mobs of the
// current map, combat against them, and the foothold and spawn editor.
#pragma once

#include <cstdint>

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
// A speed unchanged, 5 % or 10 % faster or slower, one of five with equal
// chance (the live mobs fill this in; NPCs walk with it too).
float JitterSpeed5(float speed);
void UnloadMapMobs();
// The first-visit survival of an area not yet known.
void StartAreaChallenge();
// Combat fills this in: the character attacks live mob `index` with the
// left (1), right (2) or basic (other) attack profile.
void AttackMob(int32_t index, int32_t button);
// Filled in by the foothold and spawn editor.
void ResetFootholdEditor();
void DrawFootholdEditor();
void FootholdEditorMouseDown();
void FootholdEditorMouseUp();

// Every variable of the module back to its value at start.
void Reset();

}  // namespace mob
