// The character's vitals: experience gained, tavos paid, damage taken and
// death with its penalty, and the consumables of the five quick slots.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"

namespace map {

int32_t deathMessageIndex = 0;

namespace {

constexpr int32_t kMaxLevel = 200;
// The share of the level's EXP a counted death costs.
constexpr double kDeathPenalty = 0.1;
// The classes with the gentler death rule and their own death messages.
constexpr uint8_t kFirstClass = 1;
constexpr int32_t kFirstClassMessages = 13;
constexpr int32_t kOtherMessages = 11;

// The consumable kinds of the quick slots.
namespace Consumable {
enum : uint8_t { FixedHeal = 0, PercentHeal = 1, TimedEffect = 2, RandomEffect = 3 };
}
// The quest that a random-effect item wakes, and the visibility it gets.
constexpr int32_t kRandomEffectQuest = 4;
constexpr int32_t kRandomEffectVisibility = 5;

const int32_t* ExpToLeave(int32_t level) {
  return itemManager::uiTables.expTable.Get(level);
}

}  // namespace

void GiveExp(int32_t amount) {
  Character& c = login::Current();
  if (c.level >= kMaxLevel) return;
  c.exp += codec::Decimal::FromInt(Truncate(static_cast<double>(inventory::expFactor) * amount));
  const int32_t* need = ExpToLeave(c.level);
  if (need && c.exp >= codec::Decimal::FromInt(*need)) mob::LevelUp();
}

void TakeTavos(int32_t amount) {
  // A charge of 0 or less pays nothing (it must never add money).
  if (amount <= 0) return;
  Character& c = login::Current();
  const codec::Decimal price = codec::Decimal::FromInt(amount);
  if (price > c.money) {
    c.money = codec::Decimal::FromInt(0);
  } else {
    c.money -= price;
  }
}

void DamageCharacter(int32_t damage, int32_t mobId) {
  // A character already dead (hits landing while the death screen shows)
  // takes no further damage, so a death is never counted twice.
  if (inventory::hp <= 0) return;
  Character& c = login::Current();
  if (skills::effectValues[154] > 0) {
    // Part of the damage goes to MP; never more than the damage itself.
    int32_t absorbed = RoundHalfEven(static_cast<double>(skills::skillFactors[154]) * damage);
    absorbed = std::clamp(absorbed, 0, std::max(damage, 0));
    if (inventory::mp >= absorbed) {
      inventory::mp -= absorbed;
      damage -= absorbed;
    } else {
      damage -= inventory::mp;
      inventory::mp = 0;
    }
  }
  inventory::hp -= damage;
  if (inventory::hp > 0) return;

  mob::CalmAllMobs();
  skills::ClearEffects();
  inventory::RecalcCharacterStats(false);
  if (mobId < 0 || !c.killCounts.Has(mobId)) mobId = 0;
  c.killCounts.EnsureIndex(0, 0);
  c.killCounts[mobId].defeatedBy = static_cast<int16_t>(c.killCounts[mobId].defeatedBy + 1);
  if (MapEvent.expLossOnDeath) {
    int32_t& counted = c.killCounts[0].kills;
    counted += 1;
    const bool penalty = c.classIndex == kFirstClass ? counted > 1 : c.job > 0;
    const int32_t* need = ExpToLeave(c.level);
    if (penalty && need) {
      c.exp -= codec::Decimal::FromInt(Truncate(*need * kDeathPenalty));
      if (c.exp.IsNegative()) c.exp = codec::Decimal::FromInt(0);
    }
  }
  deathMessageIndex = core::RandomInt(c.classIndex == kFirstClass ? kFirstClassMessages : kOtherMessages);
  if (MapEvent.killEventActive) {
    inventory::hp = inventory::maxHp;
    inventory::mp = inventory::maxMp;
    npc::StartEntryByQuestId(MapEvent.killEventDeathQuest, 0);
  } else {
    core::SetScreen(Screen::Death);
  }
  ResetMapEvent(true);
}

void UseQuickSlotItem(int32_t n) {
  if (n < 1 || n > 5) return;
  Item& it = login::Current().Equip(n);
  if (it.count == 0 || it.id == 0) return;
  switch (it.kind) {
    case Consumable::FixedHeal:
      skills::AddHpMp(it.stats[14], it.stats[15]);
      break;
    case Consumable::PercentHeal:
      // Divided by 100 rather than times 0.01, so that a half (7 % of 150)
      // is exactly a half and goes to the even neighbour.
      skills::AddHpMp(RoundHalfEven(it.stats[14] * static_cast<double>(inventory::maxHp) / 100),
                      RoundHalfEven(it.stats[15] * static_cast<double>(inventory::maxMp) / 100));
      break;
    case Consumable::TimedEffect:
      // An effect that cannot start now leaves the item in the slot.
      if (!skills::ApplyEffect(it.family, it.param * 60, it.stats[10], it.id)) return;
      break;
    case Consumable::RandomEffect:
      skills::ApplyEffect(skills::Effect::Ailment, 30 + core::RandomInt(30), 1, 0);
      npc::EnableQuest(kRandomEffectQuest, kRandomEffectVisibility);
      break;
    default:
      break;
  }
  it.count -= 1;
  if (it.count <= 0) it = inventory::emptyItem;
}

void ResetVitals() {
  deathMessageIndex = 0;
}

}  // namespace map
