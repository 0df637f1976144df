// The derived statistics of the current character, recomputed from scratch:
// base stats, collection sets, timed effects and skills, worn items and
// ammunition, accuracy by weapon class, the basic and off-hand attacks from
// the weapon-kind table, the two skill attacks, and the take-off of worn
// items whose requirements are no longer met.
#include <algorithm>
#include <array>

#include "base/round.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/skills.h"

namespace inventory {
namespace {

// How the maximum damage of a weapon kind is formed from the totals.
enum class Formula : uint8_t { None, StrDex, DexStr, LukStrDex, Magic };

// One row of the weapon-kind table: the minimum fraction (plus the factor of
// the mastery skill, whose value also adds to the weapon accuracy), the
// multiplier and the formula.
struct WeaponKind {
  double minimum;
  int32_t masterySkill;  // effect id 109..113, 0 none
  double multiplier;
  Formula formula;
};

constexpr std::array<WeaponKind, 32> kWeaponKinds{{
    {0.2, 0, 3, Formula::StrDex},        // 0
    {0.2, 109, 4, Formula::StrDex},      // 1
    {0.2, 109, 4.6, Formula::StrDex},    // 2
    {0.2, 110, 4.12, Formula::StrDex},   // 3
    {0.2, 110, 4.24, Formula::StrDex},   // 4
    {0.2, 111, 4.12, Formula::StrDex},   // 5
    {0.2, 111, 4.24, Formula::StrDex},   // 6
    {0.15, 0, 3.4, Formula::DexStr},     // 7
    {0.15, 0, 3.6, Formula::DexStr},     // 8
    {0.15, 0, 3.6, Formula::LukStrDex},  // 9
    {0.15, 0, 3.6, Formula::DexStr},     // 10
    {0.2, 112, 4.2, Formula::StrDex},    // 11
    {0.2, 113, 4.2, Formula::StrDex},    // 12
    {0.2, 0, 4.12, Formula::StrDex},     // 13
    {0.2, 0, 4.12, Formula::StrDex},     // 14
    {0.2, 0, 4.8, Formula::StrDex},      // 15
    {0.15, 0, 3.6, Formula::DexStr},     // 16
    {0.15, 0, 3.6, Formula::DexStr},     // 17
    {0.2, 0, 3.5, Formula::StrDex},      // 18
    {0.2, 0, 3.8, Formula::StrDex},      // 19
    {0.15, 0, 3.6, Formula::DexStr},     // 20
    {0.2, 0, 4.12, Formula::None},       // 21
    {0, 0, 0, Formula::None},            // 22
    {0, 0, 0, Formula::None},            // 23
    {0, 0, 0, Formula::None},            // 24
    {0, 0, 0, Formula::None},            // 25
    {0, 0, 0, Formula::None},            // 26
    {0, 0, 0, Formula::None},            // 27
    {0, 0, 0, Formula::None},            // 28
    {0, 0, 0, Formula::None},            // 29
    {0.25, 0, 0.02, Formula::Magic},     // 30: multiplier f144 + 0.02
    {0.25, 0, 0.02, Formula::Magic},     // 31
}};

// Element n of the effect values as the Integer sums take it: its low 16 bits.
int32_t E(size_t n) {
  return static_cast<int16_t>(skills::effectValues[n]);
}
float F(size_t n) {
  return skills::skillFactors[n];
}
int16_t Clamp16(int32_t v) {
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

// Level bands of the skill attacks: 1-10, 11-20, 21-30, and six of five levels.
int32_t Band3(int32_t L) {
  return L >= 1 && L <= 30 ? (L - 1) / 10 + 1 : 0;
}
int32_t Band6(int32_t L) {
  return L >= 1 && L <= 30 ? (L - 1) / 5 + 1 : 0;
}
int32_t BySix(const std::array<int32_t, 6>& v, int32_t L) {
  int32_t b = Band6(L);
  return b ? v[static_cast<size_t>(b - 1)] : 0;
}
// a L + b percent of the band, as a factor; 0 outside the bands.
double Percent3(int32_t L, double a1, double b1, double a2, double b2, double a3, double b3) {
  switch (Band3(L)) {
    case 1:
      return (a1 * L + b1) / 100;
    case 2:
      return (a2 * L + b2) / 100;
    case 3:
      return (a3 * L + b3) / 100;
    default:
      return 0;
  }
}

void Scale(AttackProfile& p, const AttackProfile& from, double f) {
  p.minimum = RoundHalfEven(from.minimum * f);
  p.range = RoundHalfEven(from.range * f);
}

// One recomputation; false when an item was taken off and the caller must
// run again.
bool RecalcOnce(bool refill) {
  Character& c = login::Current();
  basicAttack = leftAttack = rightAttack = secondAttack = AttackProfile{};

  // Skills: the buttons, the tooltip texts and the passive values.
  for (size_t i = 0; i < c.skills.size(); ++i) {
    const SkillSlot& s = c.skills[i];
    // The texts depend on the skill, its levels and (one skill) the
    // character's level; they are rebuilt only when one of those changed.
    const uint32_t key = s.skillId == 0 ? 0
                                        : (uint32_t{s.skillId} << 24 | uint32_t{s.level} << 16 |
                                           uint32_t{s.maxLevel} << 8 | uint32_t{c.level});
    const bool rebuild = key != skillTextKeys[i];
    skillTextKeys[i] = key;
    if (rebuild) {
      skillLevelTexts[i].clear();
      skillNextTexts[i].clear();
    }
    if (s.skillId == 0) continue;
    const int16_t slot = static_cast<int16_t>(i + 1);
    if (s.buttonMode == 1) leftAttack.slot = slot;
    if (s.buttonMode == 2) rightAttack.slot = slot;
    const int32_t effect = skills::Effect::FirstSkill + s.skillId;
    if (rebuild && s.level < s.maxLevel)
      mob::WriteSkillEffectText(effect, s.level + 1, false, &skillNextTexts[i]);
    if (s.level > 0)
      mob::WriteSkillEffectText(effect, s.level, true, rebuild ? &skillLevelTexts[i] : nullptr);
  }

  // Base values, collection sets and effects.
  auto set = [&c](size_t s) { return static_cast<int32_t>(c.collection[s].values[0]); };
  level = c.level;
  job = c.job;
  gender = c.look.gender;
  baseStr = c.strength;
  baseDex = c.dexterity;
  baseInt = c.intelligence;
  baseLuk = c.luck;
  int32_t str = baseStr + set(6) - E(144);
  int32_t dex = baseDex + set(8);
  int32_t intl = baseInt;
  int32_t luk = baseLuk;
  usesAmmo = job > 2 ? -1 : 0;
  int32_t hpMax = c.baseMaxHp + set(7);
  int32_t mpMax = c.baseMaxMp + set(2);
  if (skills::effectValues[153] >= 1) mpMax += RoundHalfEven(F(153) * c.baseMaxMp);
  int32_t stat9 = 0;
  int32_t resistance = 0;
  dropBonus = 4;
  int32_t stat1 = E(31) + E(25) + E(23) + E(18) + E(17);
  int32_t attack = E(30) + E(107) + E(24) + E(22) + E(19);
  moneyFactor = static_cast<float>(set(4) * 0.01 + 1);
  int32_t defence = set(1) + E(108) + E(104) + E(21);
  int32_t magic = static_cast<int16_t>(skills::effectValues2[108]);
  expFactor = static_cast<float>(login::sharedSave.expRate + set(9) * 0.01);
  int32_t weaponAccuracy = set(3) + E(145) + E(26) + E(20) + E(29) + E(136) + E(148);
  int32_t avoidability = set(5) + 2 * E(29) + E(32) + E(27) + E(15) + E(136) + E(148);
  hpRegen = skills::effectValues[103] + 10;
  mpRegen = 3;
  speed = 100 + skills::effectValues[141] + 8 * skills::effectValues[116] + skills::effectValues[28] +
          skills::effectValues[16];
  stagger = Clamp16(E(149) + E(137));

  // Worn items of slots 6..24; stat 10 feeds the off-hand attack total.
  int32_t second = 0;
  for (int s = 6; s <= 24; ++s) {
    const Item& it = c.Equip(s);
    if (it.id == 0) continue;
    const auto& st = it.stats;
    attack += st[0];
    stat1 += st[1];
    defence += st[2];
    weaponAccuracy += st[3];
    avoidability += st[4];
    str += st[5];
    dex += st[6];
    intl += st[7];
    luk += st[8];
    stat9 += st[9];
    second += st[10];
    magic += st[11];
    resistance += st[12];
    speed += st[13];
    hpMax += st[14];
    mpMax += st[15];
  }

  // Ammunition of the weapon's family in slot 25, or no attack at all.
  const Item& weapon = c.Equip(Slot::Weapon);
  const Item& shield = c.Equip(Slot::Shield);
  if (weapon.target != 0) {
    const Item& ammo = c.Equip(Slot::Ammunition);
    if (ammo.id != 0 && ammo.family == weapon.family) {
      basicAttack.ammoCost = 1;
      attack += ammo.stats[0];
      str += ammo.stats[5];
      basicAttack.stagger = Clamp16(stagger + 15);
    } else {
      attack = 0;
    }
  }
  str = std::max(str, 0);
  totalStr = Clamp16(str);
  totalDex = Clamp16(dex);
  totalInt = Clamp16(intl);
  totalLuk = Clamp16(luk);

  // Accuracy and avoidability from the totals; a katara in the shield slot
  // gives the class.
  weaponClass = shield.tier != 0 ? shield.tier : weapon.tier;
  switch (weaponClass) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
      weaponAccuracy += RoundHalfEven(totalLuk * 0.5 + totalDex * 0.8);
      break;
    case 2:
    case 6:
    case 12:
      weaponAccuracy += RoundHalfEven((totalLuk + totalDex) * 0.6);
      break;
    default:
      weaponAccuracy += RoundHalfEven(totalDex * 0.6 + totalLuk * 0.3);
      break;
  }
  accuracy[1] = Clamp16(RoundHalfEven((totalLuk + totalInt) * 0.1));
  avoidability += RoundHalfEven(totalLuk * 0.5 + totalDex * 0.25);

  itemStat9Total = Clamp16(stat9);
  itemStat1Total = Clamp16(stat1);
  statusResistance = Clamp16(resistance);
  weaponDefence = Clamp16(defence);
  magicDefence = Clamp16(magic);
  maxHp = hpMax;
  maxMp = mpMax;
  if (refill) {
    hp = maxHp;
    mp = maxMp;
  } else {
    hp = std::min(hp, maxHp);
    mp = std::min(mp, maxMp);
  }
  scrollSpeed = core::step0_015 * static_cast<float>(speed);

  // The basic attack (with the mastery's accuracy) and the off-hand attack.
  accuracy[0] = Clamp16(weaponAccuracy);
  const Item& striker = shield.tier != 0 ? shield : weapon;
  DamageRange(striker.kind, basicAttack.minimum, basicAttack.range, attack);
  int32_t attackClass = striker.param;
  if (weaponClass == 4) DamageRange(30, secondAttack.minimum, secondAttack.range, second);
  if (weaponClass == 11) {
    DamageRange(31, secondAttack.minimum, secondAttack.range, second + weapon.stats[0] + weapon.reqLevel);
  }
  avoid = Clamp16(avoidability);

  if (leftAttack.slot) BuildSkillAttack(leftAttack);
  if (rightAttack.slot) BuildSkillAttack(rightAttack);
  RecalcEquipSlotHints();

  if (TakeOffUnmetItems()) return false;

  // A class of 0 counts as 9; classes above 11 would make the mobs attack
  // every frame, so the class stays within 0..11.
  if (attackClass == 0) attackClass = 9;
  attackClass = std::clamp(attackClass, 0, 11);
  attackInterval = static_cast<float>(0.4 - attackClass / 30.0);
  return true;
}

}  // namespace

void DamageRange(int32_t kind, int32_t& minimum, int32_t& range, int32_t total) {
  minimum = 0;
  range = 0;
  if (kind < 0 || kind >= static_cast<int32_t>(kWeaponKinds.size())) return;
  const WeaponKind& w = kWeaponKinds[static_cast<size_t>(kind)];
  double m = w.minimum;
  if (w.masterySkill) {
    m += F(static_cast<size_t>(w.masterySkill));
    accuracy[0] = Clamp16(accuracy[0] + E(static_cast<size_t>(w.masterySkill)));
  }
  const double str = totalStr, dex = totalDex, luk = totalLuk, intl = totalInt;
  int32_t most = 0;
  switch (w.formula) {
    case Formula::None:
      return;
    case Formula::StrDex:
      most = RoundHalfEven(total * (w.multiplier * str + dex) * 0.01);
      break;
    case Formula::DexStr:
      most = RoundHalfEven(total * (w.multiplier * dex + str) * 0.01);
      break;
    case Formula::LukStrDex:
      most = RoundHalfEven(total * (w.multiplier * luk + str + dex) * 0.01);
      break;
    case Formula::Magic:
      most = RoundHalfEven((F(144) + w.multiplier) * intl * total);
      break;
  }
  minimum = RoundHalfEven(most * m);
  range = most - minimum;
}

void BuildSkillAttack(AttackProfile& p) {
  const Character& c = login::Current();
  if (p.slot < 1 || p.slot > 20) return;
  const SkillSlot& s = c.skills[static_cast<size_t>(p.slot - 1)];
  const int32_t L = s.level;
  p.skillId = s.skillId;
  const bool inBands = L >= 1 && L <= 30;
  auto needs = [&](int32_t a, int32_t b = -1) { return weaponClass == a || weaponClass == b; };
  auto costs = [&](int32_t mp, int32_t hpExtra) {
    p.mpCost = Clamp16(mp);
    p.hpCost = Clamp16(hpExtra >= 0 ? mp + hpExtra : 0);
  };
  switch (s.skillId) {
    case 2:
      costs(BySix({5, 7, 9, 11, 13, 14}, L), -1);
      Scale(p, basicAttack, Percent3(L, 10, 100, 7.5, 125, 5, 175));
      break;
    case 5:
      costs(BySix({6, 9, 12, 14, 16, 18}, L), -1);
      Scale(p, basicAttack, Percent3(L, 7.5, 100, 5, 125, 2.5, 175));
      break;
    case 14:
      costs(5 * L, -1);
      p.minimum = inBands ? 10 * L : 0;
      p.range = 0;
      p.element = 9;
      p.stagger = Clamp16(stagger + 15);
      break;
    case 35:
      if (!needs(11)) return;
      costs((L - 1) / 5 + 10, 5);
      Scale(p, secondAttack, inBands ? (L / 3.0 + 3 * L) * 0.05 : 0);
      p.element = Element::Pure;
      p.stagger = Clamp16(stagger + 15);
      break;
    case 38:
      if (!needs(2)) return;
      costs(BySix({8, 10, 12, 14, 15, 16}, L), -1);
      Scale(p, basicAttack, Percent3(L, 6, 30, 4, 50, 2, 90));
      break;
    case 39:
      if (!needs(9)) return;
      costs(BySix({8, 11, 13, 15, 17, 18}, L), -1);
      Scale(p, basicAttack, Percent3(L, 6, 50, 4, 70, 2, 110));
      p.ammoCost = 2;
      p.stagger = Clamp16(stagger + 15);
      break;
    case 50:
      if (!needs(7, 8)) return;
      costs(L / 2 + 5, -1);
      Scale(p, basicAttack, inBands ? L * 0.056 + 1.32 : 0);
      p.ammoCost = 1;
      p.stagger = Clamp16(stagger + 15);
      break;
    case 51:
      if (!needs(7, 8)) return;
      costs(L / 2 + 7, -1);
      Scale(p, basicAttack, inBands ? L * 0.025 + 0.76 : 0);
      p.ammoCost = 2;
      p.stagger = Clamp16(stagger + 15);
      break;
    case 52:
      if (!needs(4)) return;
      costs((L - 1) / 5 + 5, 5);
      Scale(p, secondAttack, inBands ? L * 0.05 + 1 + 0.25 * (Band6(L) - 1) : 0);
      p.element = Element::Pure;
      break;
    case 55:
      if (!needs(4)) return;
      costs((L - 1) / 3 + 6, 5);
      Scale(p, secondAttack, inBands ? L * 0.025 + 1 + 0.2 * (Band6(L) - 1) : 0);
      p.element = Element::Pure;
      break;
    default:
      break;
  }
}

void RecalcCharacterStats(bool refill) {
  // Each run that takes an item off runs again without refill; every run
  // takes at least one of the 20 worn items off, so this ends.
  for (int run = 0; run < 32; ++run) {
    if (RecalcOnce(run == 0 && refill)) return;
  }
}

}  // namespace inventory
