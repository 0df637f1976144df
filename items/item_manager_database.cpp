// Read-only lookups in the item database: templates by id, icons, names,
// stack types, sort values and the units the character holds of an id.
#include <array>

#include "items/item_manager.h"
#include "world/login.h"

namespace itemManager {

namespace {

// Offsets added to the buy price for the sort key, by type 1..24.
constexpr std::array<int32_t, 25> kSortOffsets = {
    0,           0,           -1600000000, -1000000000, -1200000000, -1500000000, -1400000000,
    -1300000000, -1100000000, -990000000,  -980000000,  -970000000,  -960000000,  -950000000,
    -940000000,  -930000000,  -920000000,  -910000000,  -2000000000, -1700000000, -1850000000,
    -1900000000, 1000000000,  -1800000000, -1825000000,
};

}  // namespace

int16_t FindTemplate(int16_t id) {
  int32_t last = itemTemplateCount < 32767 ? itemTemplateCount : 32767;
  for (int32_t i = 1; i <= last; ++i) {
    const ItemTemplate* t = itemTemplates.Get(i);
    if (t && t->id == id) return static_cast<int16_t>(i);
  }
  return 0;
}

const ItemTemplate* TemplateOf(int16_t id) {
  int16_t i = FindTemplate(id);
  return i == 0 ? nullptr : itemTemplates.Get(i);
}

int16_t GetItemIcon(int16_t id) {
  const ItemTemplate* t = TemplateOf(id);
  return t ? t->icon : 0;
}

std::string GetItemName(int16_t id) {
  const ItemTemplate* t = TemplateOf(id);
  return t ? t->name.ToString() : std::string();
}

void CopyItemName(int16_t id, ByteText& destination) {
  if (const ItemTemplate* t = TemplateOf(id)) destination = t->name;
}

uint8_t GetStackableType(int16_t id) {
  const ItemTemplate* t = TemplateOf(id);
  if (!t) return 0;
  return (t->type == ItemType::Ammunition || t->type == ItemType::Consumable ||
          t->type == ItemType::TeleportScroll)
             ? t->type
             : 0;
}

int32_t GetItemSortValue(int16_t id) {
  const ItemTemplate* t = TemplateOf(id);
  if (!t || t->type < ItemType::Weapon || t->type > ItemType::TeleportScroll) return 0;
  // A 32-bit sum that wraps on overflow.
  uint32_t sum = static_cast<uint32_t>(t->buyPrice) + static_cast<uint32_t>(kSortOffsets[t->type]);
  return static_cast<int32_t>(sum);
}

int32_t CountItemInOwnTab(int16_t id) {
  const ItemTemplate* t = TemplateOf(id);
  if (!t || t->tab > 2) return 0;
  Character& c = login::Current();
  int64_t units = 0;
  for (int s = 1; s <= 75; ++s) {
    const Item& it = c.Inv(t->tab, s);
    if (it.id != id) continue;
    units += t->tab == 0 ? 1 : it.count;
  }
  if (units > INT32_MAX) return INT32_MAX;
  if (units < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(units);
}

}  // namespace itemManager
