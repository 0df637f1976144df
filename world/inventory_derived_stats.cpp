// The derived statistics of module inventory that the item rules read, and
// the statistics routines not built yet.
#include "items/inventory.h"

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

// ------------------------------------------------------------ not built yet

void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
// Filled in by the derived statistics.
float scrollSpeed = 0;

}  // namespace inventory
