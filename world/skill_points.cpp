// Spending ability points on the base stats and skill points on skill
// levels; the skill-icon clicks, the skill-book check and the skill tooltip
// wait for the skill rules.
#include <algorithm>

#include "items/inventory.h"
#include "world/login.h"

namespace inventory {

void SpendAbilityPoints(int32_t stat, int32_t amount) {
  Character& c = login::Current();
  int16_t* base[4] = {&c.strength, &c.dexterity, &c.intelligence, &c.luck};
  if (stat < 0 || stat > 3 || amount <= 0 || c.abilityPoints <= 0) return;
  int32_t moved = std::min<int32_t>(amount, c.abilityPoints);
  moved = std::min<int32_t>(moved, 32767 - *base[stat]);
  c.abilityPoints = static_cast<int16_t>(c.abilityPoints - moved);
  *base[stat] = static_cast<int16_t>(*base[stat] + moved);
  RecalcCharacterStats(false);
}

void SpendSkillPoints(int32_t slot, int32_t amount) {
  Character& c = login::Current();
  if (slot < 1 || slot > 20 || amount <= 0) return;
  SkillSlot& s = c.skills[static_cast<size_t>(slot - 1)];
  if (s.tier < 1 || s.tier > 4) return;
  int16_t& points = c.skillPoints[static_cast<size_t>(s.tier - 1)];
  int32_t moved = std::min({amount, int32_t(s.maxLevel) - s.level, int32_t(points)});
  if (moved <= 0) return;
  points = static_cast<int16_t>(points - moved);
  s.level = static_cast<uint8_t>(s.level + moved);
  RecalcCharacterStats(false);
}

void ToggleSkillButton(int32_t, int32_t) {}

bool CheckSkillBookUsable() {
  return false;
}

void DrawSkillTooltip(int32_t, bool) {}

}  // namespace inventory
