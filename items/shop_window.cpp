// The shop and trade window (screen 6): the character's inventory tab, the
// 25-entry trade list, the shop's catalogue and the balance. Own items put
// in the list are offered for sale, catalogue items put there are bought;
// TRADE settles the whole list at once and LEAVE undoes it.
#include <algorithm>
#include <string>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"

namespace inventory {

namespace {

namespace Button {
enum : int16_t { None = -1, LastTab = 2, Trade = 5, Leave = 10 };
}
namespace State {
enum : uint8_t { Own = 0, Offered = 1, Bought = 2, Catalogue = 3 };
}
constexpr int32_t kWindowAtlas = 7, kInterfaceAtlas = 2;
constexpr int32_t kValueFont = 1, kNegativeFont = 2;
constexpr int32_t kCellSize = 40;

bool InRange(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// Whether an item lies in inventory tab `tab`, so that a swap out of the
// trade list can put it back into the shown tab (teleport scrolls never).
bool BelongsToTab(const Item& it, int32_t tab) {
  return it.type != ItemType::TeleportScroll && it.tab == tab;
}

// The value of one entry in the balance: + what an offered item sells for,
// - what a bought entry costs (both 64-bit products).
// A negative price or count in the data counts as 0, so a purchase never
// adds money and a sale never costs any.
int64_t EntryValue(const Item& it) {
  if (it.id == 0) return 0;
  int64_t count = std::max(it.count, 0);
  if (it.tradeState == State::Offered) return (it.tab == 0 ? 1 : count) * std::max(it.sellPrice, 0);
  if (it.tradeState == State::Bought) return -count * std::max(it.buyPrice, 0);
  return 0;
}

// Where each bought entry of the list goes in its tab (slot 1..75 at the
// entry's index, 0 for entries that are not bought); false when one of
// them finds no room.
bool PlanPurchases(std::array<int32_t, 25>& slots) {
  std::array<TabCells, 3> tabs;
  for (int32_t t = 0; t < 3; ++t) SnapshotTab(t, tabs[static_cast<size_t>(t)]);
  slots = {};
  for (size_t i = 0; i < tradeList.size(); ++i) {
    const Item& it = tradeList[i];
    if (it.id == 0 || it.tradeState == State::Offered) continue;
    if (it.tab > 2) return false;
    TabCells& cells = tabs[it.tab];
    int32_t s = RoomIndex(cells, it);
    if (s == 0) return false;
    cells[static_cast<size_t>(s - 1)] = {it.id, it.target};
    slots[i] = s;
  }
  return true;
}

bool MoneyCovers(int64_t balance) {
  const codec::Decimal& money = login::Current().money;
  return balance >= 0 || money + codec::Decimal::FromInt(balance) >= codec::Decimal::FromInt(0);
}

int32_t FirstEmptyEntry() {
  for (size_t i = 0; i < tradeList.size(); ++i) {
    if (tradeList[i].id == 0) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

bool Dragging() {
  return heldItem.id != 0;
}

// The balance figure right-aligned at (220, 288) with its sign plate.
void DrawBalance(int64_t sum) {
  char digits[40];
  if (sum == 0) {
    Sprite(kInterfaceAtlas, 100, 286, 265, 41, 33, 16);
    d2d::DrawTextRightAligned(kValueFont, "0", 220, 288);
  } else if (sum < 0) {
    Sprite(kInterfaceAtlas, 100, 286, 298, 41, 33, 16);
    itemManager::FormatDigits(-sum, true, digits);
    d2d::DrawTextRightAligned(kNegativeFont, std::string("-") + digits, 220, 288);
  } else {
    Sprite(kInterfaceAtlas, 100, 286, 331, 41, 33, 16);
    itemManager::FormatDigits(sum, true, digits);
    d2d::DrawTextRightAligned(kValueFont, digits, 220, 288);
  }
}

// The catalogue cells of the shown page, each giving a catalogue copy
// (state 3) as its hover copy; quantities apply to use and etc items only.
void DrawCatalogue(int32_t quantity, bool dragging) {
  for (int32_t cell = 1; cell <= 30; ++cell) {
    int16_t id = npc::GetShopItemId(cell);
    if (id == 0) continue;
    int32_t s = Slot::FirstCatalogue - 1 + cell;
    const SlotLayout* l = itemManager::uiTables.slotLayout.Get(s);
    if (!l) continue;
    Sprite(kInterfaceAtlas, l->x, l->y, 456, 80, kCellSize, kCellSize);
    core::engine->RenderItem(itemManager::GetItemIcon(id), l->x - 3, l->y - 3, 1, 46);
    bool inside = l->x < core::mouseX && core::mouseX < l->x + kCellSize && l->y < core::mouseY &&
                  core::mouseY < l->y + kCellSize;
    if (!inside) continue;
    hoveredSlot = s;
    if (!dragging && heldItem.id == 0) CreateCatalogueCopy(id, quantity);
  }
}

}  // namespace

void CreateCatalogueCopy(int16_t id, int32_t quantity) {
  const ItemTemplate* t = itemManager::TemplateOf(id);
  bool stacks = t && (t->tab == 1 || t->tab == 2);
  itemManager::CreateItem(id, -1, 1, stacks ? quantity : 1, 1);
}

int64_t TradeBalance() {
  int64_t sum = 0;
  for (const Item& it : tradeList) sum += EntryValue(it);
  return sum;
}

bool TradeListTradeable() {
  for (const Item& it : tradeList) {
    if (it.id != 0 && (it.tradeState == State::Offered || it.tradeState == State::Bought)) return true;
  }
  return false;
}

bool CanCommitTrade() {
  std::array<int32_t, 25> slots;
  return TradeListTradeable() && MoneyCovers(TradeBalance()) && PlanPurchases(slots);
}

bool CommitTrade() {
  std::array<int32_t, 25> slots;
  if (!TradeListTradeable() || !MoneyCovers(TradeBalance()) || !PlanPurchases(slots)) return false;
  Character& c = login::Current();
  // The sales are added before the purchases are taken, so the money never
  // clips at 0 on the way.
  int64_t sales = 0, cost = 0;
  for (const Item& it : tradeList) {
    int64_t v = EntryValue(it);
    (v > 0 ? sales : cost) += v > 0 ? v : -v;
  }
  c.money += codec::Decimal::FromInt(sales);
  c.money -= codec::Decimal::FromInt(cost);
  for (size_t i = 0; i < tradeList.size(); ++i) {
    Item& it = tradeList[i];
    if (it.id != 0 && it.tradeState != State::Offered) {
      it.tradeState = State::Own;
      Item& slot = c.Inv(it.tab, slots[i]);
      if (slot.id == 0) {
        slot = it;
      } else {
        slot.count = itemManager::AddCount(slot.count, it.count);
      }
    }
    it = emptyItem;
  }
  PlayEffectSound(16);
  return true;
}

void CancelTrade() {
  for (Item& it : tradeList) {
    if (it.id != 0 && it.tradeState == State::Offered) {
      it.tradeState = State::Own;
      // Every offered item left a slot of its tab empty (or a stack of its
      // own), so its room is still there.
      if (Item* room = RoomInOwnTab(it)) {
        if (room->id == 0) {
          *room = it;
        } else {
          room->count = itemManager::AddCount(room->count, it.count);
        }
      }
    }
    it = emptyItem;
  }
  npc::ApplyEntrySwitches();
}

bool CanDropOnInventory(int32_t slot, int32_t tab) {
  if (heldItem.tradeState == State::Own) return true;
  if (heldItem.tradeState != State::Offered || heldItem.tab != tab) return false;
  const Item* target = SlotItem(slot, tab);
  return target && target->id == 0;
}

bool CanDropOnTrade(int32_t entrySlot, int32_t tab) {
  const Item* candidate = SlotItem(entrySlot, tab);
  if (!candidate || !InRange(entrySlot, Slot::FirstTrade, Slot::LastTrade)) return false;
  bool empty = candidate->id == 0;
  switch (heldItem.tradeState) {
    case State::Own:
      if (!empty && candidate->tradeState == State::Bought) return false;
      return empty || BelongsToTab(*candidate, tab);
    case State::Offered:
    case State::Bought:
      return true;
    case State::Catalogue:
      return empty || (candidate->tradeState == State::Bought && candidate->id == heldItem.id);
    default:
      return false;
  }
}

void MoveByShopAction(int32_t s, int32_t tab) {
  Item& held = heldItem;
  if (held.id == 0) return;
  if (InRange(s, Slot::FirstInventory, Slot::LastInventory) && held.tradeState == State::Own) {
    int32_t entry = FirstEmptyEntry();
    if (entry == 0) return;
    heldOrigin = s;
    DropHeldItem(Slot::FirstTrade - 1 + entry, tab, 0);
    if (Item* from = SlotItem(s, tab)) *from = emptyItem;
  } else if (InRange(s, Slot::FirstTrade, Slot::LastTrade) && held.tradeState == State::Offered) {
    Item* room = RoomInOwnTab(held);
    if (!room) return;
    Item& entry = tradeList[static_cast<size_t>(s - Slot::FirstTrade)];
    held.tradeState = State::Own;
    if (room->id == 0) {
      *room = held;
    } else {
      room->count = itemManager::AddCount(room->count, held.count);
    }
    entry = emptyItem;
  } else if (InRange(s, Slot::FirstTrade, Slot::LastTrade) && held.tradeState == State::Bought) {
    tradeList[static_cast<size_t>(s - Slot::FirstTrade)] = emptyItem;
  } else if (InRange(s, Slot::FirstCatalogue, Slot::LastCatalogue) && held.tradeState == State::Catalogue) {
    int32_t entry = FirstEmptyEntry();
    if (entry == 0) return;
    heldOrigin = s;
    DropHeldItem(Slot::FirstTrade - 1 + entry, tab, 0);
  }
}

void DrawShopWindow() {
  hoveredButton = Button::None;
  hoveredSlot = 0;
  Sprite(kWindowAtlas, 70, 47, 0, 0, 660, 505);
  Sprite(kWindowAtlas, 80, 69, 10, 979, 640, 272);
  npc::DrawShopKeeper();

  Character& c = login::Current();
  bool dragging = Dragging();
  int32_t quantity = 0;
  if (dragging) {
    core::cursorState = 3;
  } else {
    static const std::string leave = "LEAVE";
    if (d2d::DrawButton(leave, 380, 289, 0, 9, 0, false)) hoveredButton = Button::Leave;
    Sprite(kWindowAtlas, 94, 313, 10, 749, 210, 16);
    DrawMoney(c.money, 292, 315);
    DrawTabRow(341, Button::LastTab + 1, shopTab);
    quantity = npc::DrawShopTabs();
  }

  auto& layout = itemManager::uiTables.slotLayout;
  for (int32_t s = Slot::FirstInventory; s <= Slot::LastInventory; ++s) {
    SlotLayout* l = layout.Get(s);
    if (!l) continue;
    l->highlight = dragging ? (CanDropOnInventory(s, shopTab) ? 1 : 0) : -1;
    if (l->highlight != 0) DrawSlotCell(s, SlotItem(s, shopTab), dragging);
  }

  int64_t sum = TradeBalance();
  for (int32_t s = Slot::FirstTrade; s <= Slot::LastTrade; ++s) {
    SlotLayout* l = layout.Get(s);
    if (!l) continue;
    l->highlight = dragging ? (CanDropOnTrade(s, shopTab) ? 1 : 0) : -1;
    if (l->highlight != 0) Sprite(kInterfaceAtlas, l->x, l->y, 456, 40, kCellSize, kCellSize);
  }
  static const std::string trade = "TRADE";
  if (!dragging && CanCommitTrade()) {
    if (d2d::DrawButton(trade, 238, 286, 54, 0, 0, false)) hoveredButton = Button::Trade;
  } else {
    d2d::DrawLabelBox(trade, 238, 286, 54, false);
  }
  DrawBalance(sum);
  for (int32_t s = Slot::FirstTrade; s <= Slot::LastTrade; ++s) {
    const SlotLayout* l = layout.Get(s);
    if (!l || l->highlight == 0) continue;
    const Item& it = tradeList[static_cast<size_t>(s - Slot::FirstTrade)];
    bool inside = l->x < core::mouseX && core::mouseX < l->x + kCellSize && l->y < core::mouseY &&
                  core::mouseY < l->y + kCellSize;
    if (inside) {
      hoveredSlot = s;
      if (!dragging && it.id != 0 && heldItem.id == 0) heldItem = it;
    }
    if (it.id != 0) core::engine->RenderItem(it.icon, l->x - 3, l->y - 3, 1, 46);
  }

  if (!dragging || heldItem.tradeState == State::Bought) DrawCatalogue(quantity, dragging);
  RunDragProtocol(shopTab, dragging, true);
}

void ShopWindowMouseDown() {
  pressedButton = 0;
  if (hoveredButton >= 0 && hoveredButton <= Button::LastTab) {
    shopTab = static_cast<uint8_t>(hoveredButton);
  } else if (hoveredButton == Button::Trade || hoveredButton == Button::Leave) {
    pressedButton = hoveredButton;
  }
}

void ShopWindowMouseUp() {
  if (pressedButton == 0 || pressedButton != hoveredButton) return;
  if (pressedButton == Button::Trade) {
    CommitTrade();
  } else if (pressedButton == Button::Leave) {
    // Leaving the screen undoes the list (the screen's close does it once).
    core::SetScreen(Screen::Play);
  }
  pressedButton = 0;
}

}  // namespace inventory
