// Taking items away: by id from the three inventory tabs, and worn items
// taken off into the inventory when the character no longer meets them.
#include "items/inventory.h"
#include "world/login.h"

namespace inventory {

// Each tab 0 slot counts as one unit, while tabs 1 and 2 are charged by stack count. If the
// character holds fewer than asked, all of them go and the shortfall is not reported.
void TakeItemsById(int16_t id, int32_t quantity) {
  Character& c = login::Current();
  int64_t owed = quantity;
  for (int s = 1; s <= 75 && owed > 0; ++s) {
    Item& it = c.Inv(0, s);
    if (it.id != id) continue;
    it = emptyItem;
    --owed;
  }
  for (int tab = 1; tab <= 2 && owed > 0; ++tab) {
    for (int s = 1; s <= 75 && owed > 0; ++s) {
      Item& it = c.Inv(tab, s);
      if (it.id != id) continue;
      // Owing 5 with stacks of 3 and 10 empties the first and leaves 8 in the second.
      if (it.count >= owed) {
        it.count = static_cast<int32_t>(it.count - owed);
        if (it.count == 0) it = emptyItem;
        return;
      }
      owed -= it.count;
      it = emptyItem;
    }
  }
}

void TakeAllItemsById(int16_t id) {
  Character& c = login::Current();
  for (int tab = 0; tab <= 2; ++tab) {
    for (int s = 1; s <= 75; ++s) {
      if (c.Inv(tab, s).id == id) c.Inv(tab, s) = emptyItem;
    }
  }
}

bool TakeOffItem(int32_t slot) {
  if (slot < Slot::FirstEquipment || slot > Slot::LastEquipment) return false;
  Character& c = login::Current();
  Item& worn = c.Equip(slot);
  // An empty slot counts as success, so false means a bad slot number or a full tab.
  if (worn.id == 0) return true;
  int tab = worn.tab <= 2 ? worn.tab : 0;
  for (int s = 1; s <= 75; ++s) {
    Item& free = c.Inv(tab, s);
    if (free.id != 0) continue;
    // Copy before clearing: worn refers to the equipment slot itself.
    free = worn;
    worn = emptyItem;
    return true;
  }
  return false;
}

bool TakeOffUnmetItems() {
  Character& c = login::Current();
  bool any = false;
  for (int s = 6; s <= Slot::Ammunition; ++s) {
    const Item& it = c.Equip(s);
    if (it.id == 0) continue;
    // The totals are not recomputed between items; an item that finds no room stays worn and does
    // not set the result.
    if (it.reqStr > totalStr || it.reqDex > totalDex || it.reqLuk > totalLuk || it.reqInt > totalInt) {
      if (TakeOffItem(s)) any = true;
    }
  }
  return any;
}

}  // namespace inventory
