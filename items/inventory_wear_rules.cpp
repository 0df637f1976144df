// The wear rules of the equipment slots, the check for swapping a worn item
// back into the inventory, and the hints of the empty weapon, shield and top
// slots.
#include <string>

#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"

namespace inventory {

namespace {

// Gender, requirements and job: the rules every wearable must pass.
bool CharacterMayWear(const Item& it) {
  // Family 1 refuses gender 2 and family 2 refuses gender 1; other family values pass for both.
  if (it.type >= ItemType::Top && it.type <= ItemType::Overall) {
    if (it.family == 1 && gender == 2) return false;
    if (it.family == 2 && gender == 1) return false;
  }
  if (level < it.reqLevel || totalStr < it.reqStr || totalDex < it.reqDex || totalInt < it.reqInt ||
      totalLuk < it.reqLuk) {
    return false;
  }
  // A job above 5 skips this test, since jobFlags has only six elements.
  if (job <= 5 && it.jobFlags[job] == 0) return false;
  return true;
}

}  // namespace

// a is the item type the slot takes, adjusted below where a slot takes a second type. The pairing
// rules run first, so they hold even when a is 0.
bool CanWear(int32_t a, int32_t s) {
  const Item& held = heldItem;
  Character& c = login::Current();
  const Item& weapon = c.Equip(Slot::Weapon);
  const Item& shield = c.Equip(Slot::Shield);

  if (s == Slot::Weapon) {
    if (IsKatara(held)) return false;
    if (shield.id != 0) {
      if (IsTwoHanded(held)) return false;
      if (IsKatara(shield) && held.type == ItemType::Weapon && !IsDagger(held)) return false;
    }
  } else if (s == Slot::Shield) {
    if (twoHandedWorn) return false;
    // A katara is of type Weapon, so a changes to let it pass the final type test; beside a
    // non-dagger weapon a stays as it was.
    if (IsKatara(held) && (weapon.id == 0 || IsDagger(weapon))) a = ItemType::Weapon;
  } else if (s == Slot::Top) {
    if (held.type == ItemType::Overall && c.Equip(Slot::Bottom).id != 0) return false;
  } else if (s == Slot::Bottom) {
    if (c.Equip(Slot::Top).type == ItemType::Overall && c.Equip(Slot::Top).id != 0) return false;
  }

  if (a <= 0) return true;
  if (held.type == ItemType::Overall && a == ItemType::Top) a = ItemType::Overall;

  // A scroll is matched by its target against the worn item and returns before CharacterMayWear,
  // so the wearer's level and job do not matter.
  if (held.type == ItemType::UpgradeScroll) {
    Item* worn = SlotItem(s, 0);
    if (!worn || worn->id == 0) return false;
    // With an overall in the top slot, a goes from 5 to 7: overall scrolls match, top scrolls are
    // refused.
    if (held.target == ItemType::Overall && worn->type == ItemType::Overall) a = ItemType::Overall;
    if (held.target == ItemType::Top && worn->type == ItemType::Overall) return false;
    if (held.target != a) return false;
    // Under rule 2 ApplyScroll uses up no upgrade slots, so an item with none left still
    // qualifies.
    if (worn->upgradeSlots == 0 && login::sharedSave.upgradeSlotRule != 2) return false;
    if (held.target == ItemType::Weapon && held.family != weapon.family) return false;
    return true;
  }

  if (held.type != a) return false;
  return CharacterMayWear(held);
}

// The swap in DropHeldItem tests no wear rules, so this asks whether the item in slot s could be
// worn at heldOrigin, where the swap would put it.
bool CanSwapBack(int32_t s, int32_t tab) {
  const Item& held = heldItem;
  if (held.tab != tab) return false;
  Item* candidate = nullptr;
  if (s >= Slot::FirstInventory && s <= Slot::LastStash) candidate = SlotItem(s, tab);
  if (!candidate) return false;
  if (candidate->id == 0) return true;
  if (candidate->tab != held.tab) return false;

  Character& c = login::Current();
  const Item& weapon = c.Equip(Slot::Weapon);
  const Item& shield = c.Equip(Slot::Shield);
  int32_t a = AcceptedType(heldOrigin);
  bool fits = candidate->type == a ||
              (a == ItemType::Top && candidate->type == ItemType::Overall && c.Equip(Slot::Bottom).id == 0) ||
              (a == ItemType::Shield && IsKatara(*candidate) && (weapon.id == 0 || IsDagger(weapon)));
  if (!fits) return false;

  if (held.type == ItemType::Weapon) {
    if (IsKatara(*candidate)) return false;
    if (!IsDagger(*candidate) && IsKatara(shield)) return false;
    // The type test leaves out a worn katara, which the line above handles.
    if (IsTwoHanded(*candidate) && shield.id != 0 && shield.type == ItemType::Shield) return false;
  }
  return CharacterMayWear(*candidate);
}

// The hints follow the pairing rules of CanWear, so they go stale when the weapon, shield or
// bottom slot changes.
void RecalcEquipSlotHints() {
  Character& c = login::Current();
  const Item& weapon = c.Equip(Slot::Weapon);
  const Item& shield = c.Equip(Slot::Shield);
  const std::string lineBreak(1, '\x0c');
  auto setHint = [](int slot, std::string text) {
    if (SlotLayout* l = itemManager::uiTables.slotLayout.Get(slot)) l->hint = std::move(text);
  };
  if (shield.id == 0) {
    setHint(Slot::Weapon, "WEAPON");
  } else if (IsKatara(shield)) {
    setHint(Slot::Weapon, "DAGGER");
  } else {
    setHint(Slot::Weapon, "1-HAND" + lineBreak + "WEAPON");
  }
  if (weapon.id != 0 && !IsDagger(weapon)) {
    setHint(Slot::Shield, "SHIELD");
  } else {
    setHint(Slot::Shield, "SHIELD/" + lineBreak + "KATARA");
  }
  if (c.Equip(Slot::Bottom).id == 0) {
    setHint(Slot::Top, "TOP/" + lineBreak + "OVERALL");
  } else {
    setHint(Slot::Top, "TOP");
  }
}

}  // namespace inventory
