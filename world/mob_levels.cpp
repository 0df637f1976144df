// The level-up: the EXP of each level paid from the EXP table, up to level
// 200, with ability and skill points and the growth of the base maxima by job.
#include <array>

#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/skills.h"

namespace inventory {

void GrowValue(int32_t& value, int32_t base, int32_t spread) {
  value += base + core::RandomInt(spread + 1);
}

}  // namespace inventory

namespace mob {
namespace {

constexpr int32_t kMaxLevel = 200;

// The growth of the base maxima of one job: base and spread of HP and MP.
struct JobGrowth {
  int32_t hp, hpSpread, mp, mpSpread;
};
constexpr std::array<JobGrowth, 6> kJobGrowth{{
    {12, 4, 10, 2},  // job 0
    {24, 4, 4, 2},   // job 1
    {10, 4, 22, 2},  // job 2
    {20, 4, 14, 2},  // job 3
    {20, 4, 14, 2},  // job 4
    {22, 6, 18, 5},  // job 5
}};

// The EXP needed to leave `level` (0 when the table has no entry).
codec::Decimal ExpToLeave(int32_t level) {
  const int32_t* need = itemManager::uiTables.expTable.Get(level);
  return codec::Decimal::FromInt(need ? *need : 0);
}

// Levels 1..50 earn points in tier 1, 51..100 tier 2, 101..150 tier 3, then 4.
size_t SkillTier(int32_t level) {
  size_t tier = static_cast<size_t>((level - 1) / 50);
  return tier > 3 ? 3 : tier;
}

}  // namespace

void LevelUp() {
  Character& c = login::Current();
  while (c.level < kMaxLevel) {
    c.exp -= ExpToLeave(c.level);
    c.level = static_cast<uint8_t>(c.level + 1);
    if (c.level == kMaxLevel) c.exp = codec::Decimal::FromInt(0);
    c.abilityPoints = static_cast<int16_t>(c.abilityPoints + 5);
    int16_t& points = c.skillPoints[SkillTier(c.level)];
    points = static_cast<int16_t>(points + 2);
    if (c.job < kJobGrowth.size()) {
      const JobGrowth& g = kJobGrowth[c.job];
      inventory::GrowValue(c.baseMaxHp, g.hp, g.hpSpread);
      inventory::GrowValue(c.baseMaxMp, g.mp, g.mpSpread);
    }
    c.baseMaxHp += skills::effectValues[101];
    if (c.level >= kMaxLevel || c.exp < ExpToLeave(c.level)) break;
  }
  core::audio->PlaySound(0);
  inventory::RecalcCharacterStats(true);
}

}  // namespace mob
