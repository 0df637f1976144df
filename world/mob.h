// Module mob: the mob database and spawn tables, the live mobs of the
// current map, combat against them, and the foothold and spawn editor.
#pragma once

#include <cstdint>
#include <string>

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
// The live mob that may attack unprovoked (0 none), chosen by the ten-second tick.
extern int32_t ambusher;
// Every live mob calms down after the character's death (the live mobs fill this in).
void CalmAllMobs();
void EnterMapMobs();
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

// ------------------------------------------------------------ levels

// Pays the EXP of each level the character can leave, up to level 200, with
// its points and growth; then the sound and a recomputation with refill.
void LevelUp();
// The tooltip text of effect id 101..155 (100 + skill id) at `level`; with
// `apply` it also writes that effect's value, second value and factor. Code
// 0 in the text is the bitmap font's line break.
std::string SkillEffectText(int32_t effectId, int32_t level, bool apply);
// The same into `text`, whose capacity is kept (no allocation once it is
// large enough); with nullptr only the values are applied.
void WriteSkillEffectText(int32_t effectId, int32_t level, bool apply, std::string* text);

// Every variable of the module back to its value at start.
void Reset();

}  // namespace mob
