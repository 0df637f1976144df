// Item creation: statistic rolls, quality, sell prices, serial numbers and
// storing a new item in the inventory, an equipment slot or the held buffer.
#include <array>

#include "base/random.h"
#include "base/round.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"

namespace itemManager {

namespace {

// The order in which the 16 statistics are rolled.
constexpr std::array<int, 16> kRollOrder = {0, 5, 6, 7, 8, 3, 4, 12, 2, 11, 13, 9, 10, 1, 14, 15};

struct SellBand {
  float upTo;     // quality at most this (compared as floats)
  double factor;  // of the buy price
};
// Wearables and weapons (types 1..17) sell by quality; above 3 the factor
// is the quality itself.
constexpr std::array<SellBand, 6> kSellBands = {{
    {0.35f, 0.25},
    {0.76f, 0.5},
    {0.99f, 0.75},
    {1.49f, 1.0},
    {2.0f, 1.5},
    {3.0f, 2.0},
}};

int32_t QuantityRange(int64_t v) {
  if (v < 0) return 0;
  if (v > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(v);
}

// The slot of the current character that an item stored in the inventory
// goes to: the worn ammunition or a quick slot of the same id, a stack of
// the same id in its tab (merge set), or the tab's first empty slot;
// nullptr when its tab has no room (or it has no tab).
Item* StoreTarget(const Item& item, bool& merge) {
  Character& c = login::Current();
  merge = true;
  if (item.type == ItemType::Ammunition && c.Equip(inventory::Slot::Ammunition).id == item.id) {
    return &c.Equip(inventory::Slot::Ammunition);
  }
  if (item.type == ItemType::Consumable) {
    for (int s = inventory::Slot::FirstEquipment; s <= inventory::Slot::LastQuick; ++s) {
      if (c.Equip(s).id == item.id) return &c.Equip(s);
    }
  }
  int tab = item.tab;
  if (tab > 2) return nullptr;
  bool stacks = tab == 2 || (tab == 1 && item.type != ItemType::SkillBook);
  for (int s = 1; s <= 75; ++s) {
    Item& slot = c.Inv(tab, s);
    if (stacks && slot.id == item.id) return &slot;
  }
  merge = false;
  for (int s = 1; s <= 75; ++s) {
    if (c.Inv(tab, s).id == 0) return &c.Inv(tab, s);
  }
  return nullptr;
}

// Stores the held buffer in the current character's inventory (destination 0).
void StoreInInventory(int16_t id, int32_t base, int32_t quantity, int32_t bonus) {
  Item& held = inventory::heldItem;

  npc::RecordPickup(id);

  if (quantity == 0) {
    // RandomInt of 0 (a drop of grade 0) is 0, so such a drop gives one unit.
    if (held.type == ItemType::Ammunition) {
      quantity = 1 + core::RandomInt(QuantityRange(2 * int64_t(base) * (int64_t(bonus) + 1)));
    } else if (held.type == ItemType::Consumable) {
      quantity = 1 + core::RandomInt(QuantityRange(int64_t(base) * (int64_t(bonus) + 1)));
    } else {
      quantity = 1;
    }
  }
  held.count = quantity;

  bool merge = false;
  Item* target = StoreTarget(held, merge);
  // A full tab stores nothing.
  if (!target) return;
  if (merge) {
    target->count = AddCount(target->count, held.count);
    return;
  }
  if (held.tab == 0) AssignSerial();
  *target = held;
}

}  // namespace

void SetSellPrice(Item& item) {
  if (item.type < ItemType::Weapon || item.type > ItemType::LastSlotted) {
    item.sellPrice = RoundHalfEven(double(item.buyPrice) * 0.5);
    return;
  }
  float q = item.quality;
  if (q < 0) return;
  double factor = q;
  for (const SellBand& band : kSellBands) {
    if (q <= band.upTo) {
      factor = band.factor;
      break;
    }
  }
  item.sellPrice = RoundHalfEven(double(item.buyPrice) * factor);
}

int32_t MiddleRoll(int32_t range) {
  if (range >= 7) return RoundHalfEven((range - 5) / 2.0) + 2;
  return RoundHalfEven(range / 2.0);
}

void RollStat(int16_t& stat, uint8_t range, float& qualitySum, int32_t& rolledCount, int32_t mode) {
  if (range == 0) return;
  int32_t v = mode == 0 ? core::RandomInt(range + 1) : MiddleRoll(range);
  stat = AddStat(stat, v);
  qualitySum = static_cast<float>(double(qualitySum) + double(v) / range);
  ++rolledCount;
}

void AssignSerial() {
  Item& held = inventory::heldItem;
  int32_t best = 0;
  auto consider = [&](const Item& it) {
    if (it.id == held.id && it.count > best) best = it.count;
  };
  for (int s = 1; s <= 75; ++s) consider(login::sharedSave.Stash(0, s));
  for (size_t i = 1; i <= 7; ++i) {
    Character& c = login::characters[i];
    for (int s = 1; s <= 75; ++s) consider(c.Inv(0, s));
    for (int s = 6; s <= 24; ++s) consider(c.Equip(s));
  }
  held.count = AddCount(best, 1);
}

int16_t CreateItem(int16_t id, int32_t destination, int32_t base, int32_t quantity, int32_t bonus) {
  if (id == 0) return 0;
  const ItemTemplate* t = TemplateOf(id);
  if (!t) return 0;

  Item& held = inventory::heldItem;
  held = static_cast<const Item&>(*t);
  int16_t icon = held.icon;

  // A monster card picked up goes to the collection, not the inventory.
  if (destination == 0 && held.type == ItemType::Consumable && held.kind == ItemKind::MonsterCard) {
    inventory::RecordCollectionCard(held.reqLevel);
    return icon;
  }

  if (held.type < ItemType::Rest) {
    float sum = 0;
    int32_t rolled = 0;
    for (int i : kRollOrder) {
      RollStat(held.stats[static_cast<size_t>(i)], t->variance[static_cast<size_t>(i)], sum, rolled,
               destination);
    }
    held.quality = rolled == 0 ? 0.5f : static_cast<float>(double(sum) / rolled);
  }
  SetSellPrice(held);

  if (destination == -1 || destination == -2) {
    if (destination == -1) held.tradeState = 3;
    held.count = quantity == 0 ? 1 : quantity;
    return icon;
  }
  if (destination >= 1 && destination <= 26) {
    held.count = quantity == 0 ? 1 : quantity;
    login::Current().Equip(destination) = held;
    return icon;
  }
  if (destination < -2) return icon;
  if (destination == 0) StoreInInventory(id, base, quantity, bonus);
  return icon;
}

bool HasRoomFor(int16_t id) {
  const ItemTemplate* t = TemplateOf(id);
  if (!t) return false;
  const Item& item = *t;
  if (item.type == ItemType::Consumable && item.kind == ItemKind::MonsterCard) return true;
  bool merge = false;
  return StoreTarget(item, merge) != nullptr;
}

}  // namespace itemManager
