// The variables of the derived statistics and their reset.
#include "items/inventory.h"

namespace inventory {

// RecalcCharacterStats overwrites many of these from the saved record and the worn items.
// ResetDerivedStats repeats each starting value, so a new variable or a changed default has to be
// entered in both places.
int16_t level = 0;
uint8_t job = 0;
int16_t gender = 0;
int16_t totalStr = 0, totalDex = 0, totalInt = 0, totalLuk = 0;

// Without refill, RecalcCharacterStats only caps hp and mp at the new maxima, so from 0 they stay
// 0 until something raises them.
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

}  // namespace inventory
namespace inventory {

int32_t speed = 100;
int16_t usesAmmo = 0;
int16_t itemStat9Total = 0;
int16_t itemStat1Total = 0;
int16_t baseStr = 0, baseDex = 0, baseInt = 0, baseLuk = 0;
int16_t stagger = 0;
int32_t hpRegen = 0, mpRegen = 0;
float scrollSpeed = 0;
// Entry slot - 1 belongs to skill slot 1..20. DrawSkillTooltip prints these texts as they stand,
// so they must be filled before it draws.
std::array<std::string, 20> skillLevelTexts, skillNextTexts;
std::array<uint32_t, 20> skillTextKeys{};

void ResetDerivedStats() {
  level = 0;
  job = 0;
  gender = 0;
  totalStr = totalDex = totalInt = totalLuk = 0;
  hp = mp = maxHp = maxMp = 0;
  accuracy = {};
  avoid = magicDefence = weaponDefence = statusResistance = weaponClass = 0;
  secondAttack = basicAttack = leftAttack = rightAttack = AttackProfile{};
  attackInterval = 0.4f;
  dropBonus = 0;
  moneyFactor = expFactor = 1;
  speed = 100;
  usesAmmo = itemStat9Total = itemStat1Total = 0;
  baseStr = baseDex = baseInt = baseLuk = 0;
  stagger = 0;
  hpRegen = mpRegen = 0;
  scrollSpeed = 0;
  // The keys below are zeroed together with the texts.
  for (std::string& s : skillLevelTexts) s.clear();
  for (std::string& s : skillNextTexts) s.clear();
  skillTextKeys = {};
}

}  // namespace inventory
