// The current character's derived statistics: level, job, gender, the STR,
// DEX, INT and LUK totals, the vitals, the combat values and the three attack
// profiles. The stats recomputation fills them.
#pragma once

#include <array>
#include <cstdint>

namespace inventory {

// One attack of the character: the basic attack or a skill bound to a button.
struct AttackProfile {
  int16_t slot = 0;     // skill slot 1..20; 0 = no skill bound
  int16_t skillId = 0;  // selects the hit effect and the follow-ups
  int32_t minimum = 0;
  int32_t range = 0;    // damage = minimum + random 0..range
  int16_t stagger = 0;  // > 0 allows criticals and delays the first counter-attack
  int16_t ammoCost = 0;
  int16_t hpCost = 0;
  int16_t mpCost = 0;
  int16_t element = 0;  // 1 FIRE, 2 COLD, 3 LIGHTNING, 4 HOLY, 5 pure; else physical
};

// Elements of an attack.
namespace Element {
enum : int16_t { Physical = 0, Fire = 1, Cold = 2, Lightning = 3, Holy = 4, Pure = 5 };
}

extern int16_t level;
extern uint8_t job;
extern int16_t gender;  // 1 male, 2 female
extern int16_t totalStr, totalDex, totalInt, totalLuk;

extern int32_t hp, mp, maxHp, maxMp;
extern std::array<int16_t, 2> accuracy;  // [0] weapon accuracy, [1] magic accuracy
extern int16_t avoid;
extern int16_t magicDefence;  // percent
extern int16_t weaponDefence;
extern int16_t statusResistance;  // percent
extern int16_t weaponClass;
extern AttackProfile secondAttack;  // off-hand attack: only minimum and range
extern AttackProfile basicAttack, leftAttack, rightAttack;
extern float attackInterval;  // the mobs' attack cooldown scale
extern int32_t dropBonus;     // added to the mobs' grade in drop rolls
extern float moneyFactor;     // tavos drop multiplier
extern float expFactor;       // EXP multiplier
extern int32_t speed;         // percent, 100 normal
extern int16_t usesAmmo;      // the job shoots ammunition from slot 25
extern int16_t itemStat9Total;
extern int16_t itemStat1Total;

}  // namespace inventory
