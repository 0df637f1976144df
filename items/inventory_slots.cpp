// The slot address space and the held item: picking up, dropping (swap and
// merge), the use targets, and returning a dragged item when a window closes.
#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/book_manager.h"
#include "story/npc.h"
#include "world/login.h"

namespace inventory {

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// Where an item dropped at slot s lies: inventory and stash slots by the
// item's own tab, everything else as SlotItem addresses it.
Item* DropTarget(int32_t s, const Item& item) {
  if (InRange(s, Slot::FirstInventory, Slot::LastStash)) return SlotItem(s, item.tab);
  return SlotItem(s, 0);
}

// Whether the held item joins the stack it was dropped on.
bool Mergeable(const Item& held, const Item& displaced) {
  if (displaced.id != held.id || held.type <= ItemType::Rest) return false;
  uint8_t h = held.tradeState, d = displaced.tradeState;
  if (h <= 1) return d <= 1;
  if (h == 2) return d == 2;
  if (h == 3) return d == 2 || d == 3;
  return false;
}

// Puts the held item back into a slot: onto the rest of its own stack when
// it was split from it, into the slot when it is empty.
void PutBack(Item* slot) {
  if (!slot) return;
  if (slot->id != 0 && slot->id == heldItem.id) {
    slot->count = itemManager::AddCount(slot->count, heldItem.count);
  } else if (slot->id == 0) {
    *slot = heldItem;
  }
}

// The slot of a use target's origin: a tab slot when the item came from the
// inventory grid, otherwise its origin itself.
Item* UseOrigin(int32_t tab) {
  if (InRange(heldOrigin, Slot::FirstInventory, Slot::LastInventory)) return SlotItem(heldOrigin, tab);
  return DropTarget(heldOrigin, heldItem);
}

}  // namespace

int32_t RoomIndex(const TabCells& cells, const Item& item) {
  if (item.tab > 2) return 0;
  int32_t empty = 0;
  for (int32_t s = 1; s <= 75; ++s) {
    const TabCell& slot = cells[static_cast<size_t>(s - 1)];
    if (item.tab != 0 && slot.id == item.id && (item.tab == 2 || slot.target == 0)) return s;
    if (slot.id == 0 && empty == 0) {
      empty = s;
      if (item.tab == 0) break;
    }
  }
  return empty;
}

void SnapshotTab(int32_t tab, TabCells& cells) {
  Character& c = login::Current();
  for (int32_t s = 1; s <= 75; ++s) {
    const Item& it = c.Inv(tab, s);
    cells[static_cast<size_t>(s - 1)] = {it.id, it.target};
  }
}

Item* RoomInOwnTab(const Item& item) {
  if (item.tab > 2) return nullptr;
  TabCells cells;
  SnapshotTab(item.tab, cells);
  int32_t s = RoomIndex(cells, item);
  return s == 0 ? nullptr : &login::Current().Inv(item.tab, s);
}

void StartEffect(int32_t slot, int32_t sheetX, int32_t frames, int32_t offsetX) {
  effectRunning = 1;
  effectSlot = static_cast<int16_t>(slot);
  effectSheetX = sheetX;
  effectFrames = frames;
  effectOffsetX = offsetX;
  effectCounter = 0;
}

void PlayEffectSound(int32_t id) {
  core::audio->PlaySound(id);
}

Item* SlotItem(int32_t slot, int32_t tab) {
  Character& c = login::Current();
  if (InRange(slot, Slot::FirstEquipment, Slot::LastEquipment)) return &c.Equip(slot);
  if (InRange(slot, Slot::FirstTrade, Slot::LastTrade)) return &tradeList[static_cast<size_t>(slot - 201)];
  if (tab < 0 || tab > 2) return nullptr;
  if (InRange(slot, Slot::FirstInventory, Slot::LastInventory)) return &c.Inv(tab, slot - 49);
  if (InRange(slot, Slot::FirstStash, Slot::LastStash)) return &login::sharedSave.Stash(tab, slot - 124);
  return nullptr;
}

int32_t AcceptedType(int32_t slot) {
  const SlotLayout* l = itemManager::uiTables.slotLayout.Get(slot);
  return l ? l->acceptedType : 0;
}

void ClearSlot(int32_t slot, int32_t tab) {
  heldOrigin = slot;
  if (Item* p = SlotItem(slot, tab)) *p = emptyItem;
}

void SetSlotCount(int32_t slot, int32_t tab, int32_t count) {
  heldOrigin = slot;
  if (Item* p = SlotItem(slot, tab)) p->count = count;
}

void PickUpItem(int32_t slot, int32_t tab, bool rightButton) {
  if (heldItem.id == 0) return;
  if (rightButton && heldItem.count >= 2 && (heldItem.tab == 1 || heldItem.tab == 2)) {
    int32_t total = heldItem.count;
    int32_t half = RoundHalfEven(total / 2.0);
    SetSlotCount(slot, tab, total - half);
    heldItem.count = half;
    return;
  }
  ClearSlot(slot, tab);
}

void TravelWithItem(const Item& item, bool artifact) {
  const Character& c = login::Current();
  Location to{item.param, item.family, item.tier};
  if (artifact && c.location.world == 0 && c.location.area == item.family) to = c.reviveLocation;
  npc::WarpToLocation(to);
}

void DropHeldItem(int32_t s, int32_t tab, int32_t nested) {
  Item& held = heldItem;
  Character& c = login::Current();
  if (s == 0) {
    // A bought trade entry released outside any slot is given up.
    if (held.tradeState == 2) return;
    s = heldOrigin;
  }

  Item* target = nullptr;
  if (InRange(s, Slot::FirstEquipment, Slot::LastEquipment)) {
    if (held.type == ItemType::UpgradeScroll) {
      ApplyScroll(s, tab);
      return;
    }
    target = &c.Equip(s);
  } else if (s == Slot::Artifact) {
    PutBack(UseOrigin(2));
    TravelWithItem(held, true);
    return;
  } else if (s == Slot::TeleportScroll) {
    held.count -= 1;
    if (held.count > 0) PutBack(UseOrigin(1));
    TravelWithItem(held, false);
    return;
  } else if (s == Slot::Book) {
    PutBack(UseOrigin(2));
    if (bookManager::OpenBook(held.family)) core::SetScreen(Screen::Book);
    return;
  } else if (InRange(s, Slot::FirstInventory, Slot::LastInventory)) {
    if (held.tradeState == 1) held.tradeState = 0;
    target = DropTarget(s, held);
  } else if (InRange(s, Slot::FirstStash, Slot::LastStash)) {
    target = DropTarget(s, held);
  } else if (s == Slot::SkillBook) {
    // A book that cannot be learnt now (tier, job, a skill already known, no
    // free slot) goes back where it came from and is not used up.
    if (!CheckSkillBookUsable()) {
      PutBack(DropTarget(heldOrigin, held));
      return;
    }
    StartEffect(Slot::SkillBook, 238, 9, 32);
    LearnSkillFromBook(held);
    PlayEffectSound(3);
    // One book teaches the skill; the rest of a stack goes back.
    held.count -= 1;
    if (held.count > 0) PutBack(DropTarget(heldOrigin, held));
    return;
  } else if (InRange(s, Slot::FirstTrade, Slot::LastTrade)) {
    target = &tradeList[static_cast<size_t>(s - 201)];
  }

  if (!target) {
    RecalcCharacterStats(false);
    return;
  }

  Item displaced = *target;
  bool occupied = displaced.id != 0;
  if (nested == 0 && occupied && !Mergeable(held, displaced)) {
    // The displaced item would take the dragged item's place at the origin;
    // when that place is not free (the rest of a split stack lies there, or
    // the origin holds no storage) the drop is refused and the held units go
    // back onto their origin.
    Item* home = DropTarget(heldOrigin, displaced);
    if (!home || home == target || home->id != 0) {
      PutBack(DropTarget(heldOrigin, held));
      return;
    }
  }

  *target = held;
  if (InRange(s, Slot::FirstTrade, Slot::LastTrade)) {
    if (target->tradeState == 0) {
      target->tradeState = 1;
    } else if (target->tradeState == 3) {
      target->tradeState = 2;
    }
  }

  if (nested == 0 && occupied) {
    if (Mergeable(held, displaced)) {
      target->count = itemManager::AddCount(displaced.count, held.count);
      return;
    }
    // Swap: the displaced item takes the dragged item's place.
    held = displaced;
    DropHeldItem(heldOrigin, tab, s);
    return;
  }
  RecalcCharacterStats(false);
}

void ReturnHeldItem() {
  Item& held = heldItem;
  int32_t o = heldOrigin;
  if (core::mouseHeld && held.id != 0 && held.tradeState < 2 && o != 0) {
    if (InRange(o, Slot::FirstEquipment, Slot::LastEquipment) ||
        InRange(o, Slot::FirstInventory, Slot::LastStash)) {
      PutBack(DropTarget(o, held));
    } else if (InRange(o, Slot::FirstTrade, Slot::LastCatalogue)) {
      uint8_t state = held.tradeState;
      held.tradeState = 0;
      if (Item* room = RoomInOwnTab(held)) {
        PutBack(room);
      } else if (InRange(o, Slot::FirstTrade, Slot::LastTrade)) {
        // No room left in the tab: the item stays in the trade list.
        held.tradeState = state;
        PutBack(&tradeList[static_cast<size_t>(o - 201)]);
      }
    }
  }
  held = emptyItem;
  heldOrigin = 0;
}

}  // namespace inventory
