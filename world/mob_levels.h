// Module mob, the character's growth: the level-up along the EXP table and
// the skill effect table of skills 101..155.
#pragma once

#include <cstdint>
#include <string>

namespace mob {

// Pays the EXP of each level the character can leave, up to level 200, with
// its points and growth; then the sound and a recomputation with refill.
void LevelUp();
// The tooltip text of effect id 101..155 (100 + skill id) at `level`; with
// `apply` it also writes that effect's value, second value and factor. Code
// 0 in the text is the bitmap font's line break.
std::string SkillEffectText(int32_t effectId, int32_t level, bool apply);

}  // namespace mob

namespace inventory {
// value += base + a random 0..spread.
void GrowValue(int32_t& value, int32_t base, int32_t spread);
}  // namespace inventory
