// A character in play with everything the derived statistics read: full
// equipment (slots 6..25), a sword, and 20 learned skills (passives, attack
// skills and the buffs), for the recomputation benchmark and the effect-tick
// allocation test.
#pragma once

#include <cstdint>

#include "world/login.h"

namespace bench {

// The skill ids of the 20 slots; the buffs among them are 4, 7, 15, 16 and 48.
inline constexpr uint8_t kGrownSkills[20] = {1,  2,  3,  4,  5,  7,  9,  14, 15, 16,
                                             34, 36, 37, 41, 45, 46, 47, 48, 53, 54};

inline Character& GrowCharacter(uint8_t skillLevel) {
  login::currentCharacter = 1;
  Character& c = login::characters[1];
  c = Character{};
  c.level = 60;
  c.job = 1;
  c.baseMaxHp = 5000;
  c.baseMaxMp = 100000;
  c.strength = c.dexterity = c.luck = c.intelligence = 50;
  for (int32_t s = 6; s <= 25; ++s) {
    Item& it = c.Equip(s);
    it.id = static_cast<int16_t>(1000 + s);
    it.stats.fill(2);
  }
  c.Equip(13).kind = 1;
  c.Equip(13).tier = 1;
  c.Equip(13).param = 5;
  for (size_t n = 0; n < 20; ++n) {
    SkillSlot& s = c.skills[n];
    s.skillId = kGrownSkills[n];
    s.level = skillLevel;
    s.maxLevel = 20;
    s.name = ByteText::FromString("A skill with a name");
  }
  c.skills[1].buttonMode = 1;  // attack skills on both buttons
  c.skills[4].buttonMode = 2;
  return c;
}

}  // namespace bench
