// Upgrade scrolls: one held scroll tried on a worn item, its quality gain by
// success rate, and the use of upgrade slots under the three slot rules.
#include <array>

#include "base/random.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"

namespace inventory {

namespace {

struct QualityGain {
  int32_t rate;
  double gain;
};
// Quality added on success, by the scroll's success rate; other rates add none.
constexpr std::array<QualityGain, 5> kQualityGains = {{
    {10, 0.65},
    {30, 0.65},
    {60, 0.25},
    {70, 0.25},
    {100, 0.1},
}};

double QualityGainOf(int32_t rate) {
  for (const QualityGain& g : kQualityGains) {
    if (g.rate == rate) return g.gain;
  }
  return 0;
}

}  // namespace

void ApplyScroll(int32_t s, int32_t tab) {
  Item& scroll = heldItem;
  Item* worn = SlotItem(s, 0);
  if (!worn || s > Slot::LastEquipment) return;
  Item& it = *worn;
  uint8_t rule = login::sharedSave.upgradeSlotRule;
  int32_t rate = scroll.upgradeSlots;

  if (core::RandomInt(100) < rate) {
    it.quality = static_cast<float>(double(it.quality) + QualityGainOf(rate));
    for (size_t i = 0; i < it.stats.size(); ++i) {
      if (i == 9) continue;
      it.stats[i] = itemManager::AddStat(it.stats[i], scroll.stats[i]);
    }
    if (rule < 2 && it.upgradeSlots > 0) --it.upgradeSlots;
    itemManager::SetSellPrice(it);
    StartEffect(s, 238, 9, 32);
    PlayEffectSound(3);
    RecalcCharacterStats(false);
  } else {
    PlayEffectSound(4);
    StartEffect(s, 133, 10, 30);
    if (rule == 0 && it.upgradeSlots > 0) --it.upgradeSlots;
    if (scroll.param != 0 && core::RandomInt(2) == 0) {
      it = emptyItem;
      RecalcCharacterStats(false);
    }
  }

  scroll.count -= 1;
  if (scroll.count > 0) DropHeldItem(0, tab, 0);
}

}  // namespace inventory
