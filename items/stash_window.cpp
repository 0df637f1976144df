// The stash window (screen 7): one tab of the character's inventory above
// the same tab of the stash that every character of the save file shares,
// and the fixed deposit and withdraw amounts for the tavos kept there.
#include <string>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"

namespace inventory {

namespace {

namespace Button {
enum : int16_t {
  None = -1,
  LastTab = 2,
  Leave = 10,
  FirstDeposit = 11,
  FirstWithdraw = 19,
  LastWithdraw = 26
};
}
constexpr int32_t kWindowAtlas = 7;
constexpr int32_t kTitleFont = 17;

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

// The amount of money button 1..16 as a decimal (0 when there is none).
codec::Decimal ButtonAmount(int32_t n) {
  const MoneyButton* b = itemManager::uiTables.moneyButtons.Get(n);
  return codec::Decimal::FromDouble(b ? double(b->amount) : 0.0, 0);
}

// Moves `amount` from one purse to the other when the paying one holds it.
bool MoveMoney(codec::Decimal& from, codec::Decimal& to, const codec::Decimal& amount) {
  if (amount <= codec::Decimal::FromInt(0) || from < amount) return false;
  from -= amount;
  to += amount;
  return true;
}

// Money buttons first..first+7, each shown while `purse` holds its amount.
void DrawMoneyButtons(int32_t first, const codec::Decimal& purse) {
  for (int32_t n = first; n < first + 8; ++n) {
    const MoneyButton* b = itemManager::uiTables.moneyButtons.Get(n);
    if (!b || ButtonAmount(n) > purse) continue;
    if (d2d::DrawButton(b->label, b->x, b->y, b->width, 0, 0, false))
      hoveredButton = static_cast<int16_t>(Button::Leave + n);
  }
}

}  // namespace

bool DepositStashMoney(const codec::Decimal& amount) {
  return MoveMoney(login::Current().money, login::sharedSave.stashMoney, amount);
}

bool WithdrawStashMoney(const codec::Decimal& amount) {
  return MoveMoney(login::sharedSave.stashMoney, login::Current().money, amount);
}

void DrawStashWindow() {
  static const std::string title = "STASH", leave = "LEAVE";
  hoveredButton = Button::None;
  hoveredSlot = 0;
  Sprite(kWindowAtlas, 70, 47, 0, 0, 660, 505);
  Sprite(kWindowAtlas, 80, 337, 10, 773, 640, 4);
  d2d::DrawText(kTitleFont, title, 386, 55);
  Sprite(kWindowAtlas, 80, 271, 10, 1251, 640, 4);

  Character& c = login::Current();
  bool dragging = heldItem.id != 0;
  if (dragging) {
    core::cursorState = 3;
  } else {
    if (d2d::DrawButton(leave, 380, 289, 0, 9, 0, false)) hoveredButton = Button::Leave;
    Sprite(kWindowAtlas, 80, 313, 10, 749, 210, 16);
    Sprite(kWindowAtlas, 510, 283, 10, 749, 210, 16);
    DrawMoney(c.money, 278, 315);
    DrawMoney(login::sharedSave.stashMoney, 711, 285);
    DrawMoneyButtons(1, c.money);
    DrawMoneyButtons(9, login::sharedSave.stashMoney);
    DrawTabRow(341, Button::LastTab + 1, stashTab);
  }
  for (int32_t s = Slot::FirstInventory; s <= Slot::LastStash; ++s)
    DrawSlotCell(s, SlotItem(s, stashTab), dragging);
  RunDragProtocol(stashTab, dragging, false);
}

void StashWindowMouseDown() {
  pressedButton = 0;
  if (hoveredButton >= 0 && hoveredButton <= Button::LastTab) {
    stashTab = static_cast<uint8_t>(hoveredButton);
  } else if (hoveredButton >= Button::Leave && hoveredButton <= Button::LastWithdraw) {
    pressedButton = hoveredButton;
  }
}

void StashWindowMouseUp() {
  int16_t b = pressedButton;
  pressedButton = 0;
  if (b == 0 || b != hoveredButton) return;
  if (b == Button::Leave) {
    core::SetScreen(Screen::Play);
  } else if (b >= Button::FirstDeposit && b < Button::FirstWithdraw) {
    DepositStashMoney(ButtonAmount(b - Button::Leave));
  } else if (b >= Button::FirstWithdraw && b <= Button::LastWithdraw) {
    WithdrawStashMoney(ButtonAmount(b - Button::Leave));
  }
}

}  // namespace inventory
