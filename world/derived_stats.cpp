// The recomputation of the derived statistics. Until the full statistics
// rules (weapon kinds, skills, effects, collection sets) are in, this keeps
// the block usable for play: totals from the base stats and the worn items,
// the vitals from the base maxima, and a basic attack from the weapon attack
// and STR.
#include "world/derived_stats.h"

#include <algorithm>

#include "world/current_character.h"
#include "world/pending.h"

namespace inventory {

void RecalcCharacterStats(bool refill) {
  Character& c = world::CurrentCharacter();
  std::array<int32_t, 16> worn{};
  for (const Item& it : c.equipment) {
    if (it.id == 0) continue;
    for (size_t s = 0; s < worn.size(); ++s) worn[s] += it.stats[s];
  }
  auto clamp16 = [](int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
  level = c.level;
  job = c.job;
  totalStr = clamp16(c.strength + worn[5]);
  totalDex = clamp16(c.dexterity + worn[6]);
  totalInt = clamp16(c.intelligence + worn[7]);
  totalLuk = clamp16(c.luck + worn[8]);
  maxHp = std::max(1, c.baseMaxHp + worn[14]);
  maxMp = std::max(0, c.baseMaxMp + worn[15]);
  if (refill) {
    hp = maxHp;
    mp = maxMp;
  } else {
    hp = std::min(hp, maxHp);
    mp = std::min(mp, maxMp);
  }
  accuracy[0] = clamp16(totalDex + worn[3]);
  accuracy[1] = clamp16(totalInt + worn[3]);
  avoid = clamp16(totalLuk + worn[4]);
  weaponDefence = clamp16(worn[2]);
  magicDefence = clamp16(std::clamp(worn[11], 0, 100));
  statusResistance = clamp16(std::clamp(worn[12], 0, 100));
  basicAttack = AttackProfile{};
  leftAttack = AttackProfile{};
  rightAttack = AttackProfile{};
  secondAttack = AttackProfile{};
  int32_t most = std::max(1, worn[0] + totalStr);
  basicAttack.minimum = std::max(1, most / 5);
  basicAttack.range = most - basicAttack.minimum;
  attackInterval = 0.4f;
  dropBonus = 0;
  moneyFactor = 1;
  expFactor = 1;
}

}  // namespace inventory
