// The derived statistics of module inventory, and their recomputation.
// Until the full statistics rules (weapon kinds, skills, effects, collection
// sets) are in, the recomputation keeps the block usable for play: totals
// from the base stats and the worn items, the vitals from the base maxima,
// and a basic attack from the weapon attack and STR.
#include <algorithm>

#include "engine/core.h"
#include "items/inventory.h"
#include "world/login.h"

namespace inventory {

int16_t level = 0;
uint8_t job = 0;
int16_t gender = 0;
int16_t totalStr = 0, totalDex = 0, totalInt = 0, totalLuk = 0;
int32_t hp = 0, mp = 0, maxHp = 0, maxMp = 0;
std::array<int16_t, 2> accuracy{};
int16_t avoid = 0;
int16_t magicDefence = 0;
int16_t weaponDefence = 0;
int16_t statusResistance = 0;
int16_t weaponClass = 0;
AttackProfile secondAttack, basicAttack, leftAttack, rightAttack;
float attackInterval = 0.4f;
int32_t dropBonus = 0;
float moneyFactor = 1;
float expFactor = 1;
int32_t speed = 100;
int16_t usesAmmo = 0;
int16_t itemStat9Total = 0;
int16_t itemStat1Total = 0;

void ResetDerivedStats() {
  hp = mp = maxHp = maxMp = 0;
  accuracy = {};
  avoid = magicDefence = weaponDefence = statusResistance = weaponClass = 0;
  secondAttack = basicAttack = leftAttack = rightAttack = AttackProfile{};
  attackInterval = 0.4f;
  dropBonus = 0;
  moneyFactor = 1;
  expFactor = 1;
  speed = 100;
  usesAmmo = 0;
  itemStat9Total = itemStat1Total = 0;
}

void RecalcCharacterStats(bool refill) {
  Character& c = login::Current();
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
  basicAttack = leftAttack = rightAttack = secondAttack = AttackProfile{};
  const int32_t most = std::max(1, worn[0] + totalStr);
  basicAttack.minimum = std::max(1, most / 5);
  basicAttack.range = most - basicAttack.minimum;
  attackInterval = 0.4f;
  dropBonus = 0;
  moneyFactor = 1;
  expFactor = 1;
  speed = 100;
  scrollSpeed = core::step0_015 * static_cast<float>(speed);
}

void LearnSkillFromBook(const Item&) {}
// Filled in by the derived statistics.
float scrollSpeed = 0;
void RecalcAllCollectionSets() {}

}  // namespace inventory
