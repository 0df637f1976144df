// The gachapon window of module npc (screen 14): every prize of the
// machine, the price of a spin in tavos or items, whether the character can
// pay, the machine, the spin button and the last 16 prizes won. The entry's
// item pages hold the prizes and the quantity rules.
#include <algorithm>
#include <climits>

#include "base/random.h"
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"

namespace npc {

// Filling, pricing, drawing and spinning of the gachapon window, all sharing the namespace-level
// state below. OpenGachapon must run first: it turns the talked-to entry into the prize list,
// price and layout numbers, then switches the screen. DrawGachaponWindow reads that state each
// frame and records the control under the mouse, which the mouse handlers then act on.
// SpinGachapon draws a prize, takes the price and pushes the win onto the history.
// UpdateGachaponStatus runs on opening and around a spin, so the status text and the spin button
// agree with what the character holds.
std::vector<GachaponPrize> gachaponPrizes;
// Newest win first; an itemId of 0 marks a slot not yet filled.
std::array<GachaponPrize, 16> gachaponHistory{};
// gachaponColumns counts the full columns left of the last one, so a window with a single column
// has 0 here.
int32_t gachaponLeft = 0, gachaponColumns = 0, gachaponLastHeight = 0;
// A non-zero tavo price wins over the item price; the item fields are filled only when this is 0.
int32_t gachaponPrice = 0;
int16_t gachaponPriceItem = 0;
int32_t gachaponPriceCount = 0;
int32_t gachaponColour = 0;
std::string gachaponStatus;
bool gachaponAffordable = false;

namespace {

constexpr int32_t kWindowAtlas = 7, kFontAtlas = 5;
constexpr int32_t kPriceFont = 1, kStatusFont = 6;
constexpr int32_t kPriceRow = 905;
constexpr int16_t kCoinIcon = 8814;
// The spin button's column in atlas 5 (its four looks one under the other).
constexpr int32_t kSpinSheetX = 1620;
namespace Control {
enum : int32_t { None = -1, Spin = 7, Leave = 10 };
}

// The template of the price item, for its name.
ItemTemplate priceTemplate;
// Scratch text of the price and the status, reused every frame.
std::string text;

void Sprite(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(kWindowAtlas, x, y, sx, sy, w, h, 1);
}

// Slot 0 of an item page carries a setting, not a prize; a page the entry lacks reads as 0.
int32_t PageSetting(const Entry& e, int32_t p) {
  const ItemPage* page = e.itemPages.Get(p);
  return page ? page->slots[0] : 0;
}

// All four edges are exclusive.
bool Inside(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return left < core::mouseX && core::mouseX < right && top < core::mouseY && core::mouseY < bottom;
}

// The quantity rule of a prize by its stackable type: minimum, random
// addition and step index.
void ApplyRule(const Entry& e, GachaponPrize& prize) {
  int32_t minimum = 0, addition = 0, step = 0;
  switch (itemManager::GetStackableType(prize.itemId)) {
    case ItemType::Consumable:
      minimum = PageSetting(e, 0), addition = PageSetting(e, 1), step = PageSetting(e, 2);
      break;
    case ItemType::Ammunition:
      minimum = PageSetting(e, 3), addition = PageSetting(e, 4), step = PageSetting(e, 5);
      break;
    case ItemType::TeleportScroll:
      minimum = e.outcome.itemIds[0], addition = e.outcome.itemIds[1], step = e.outcome.itemIds[2];
      break;
    // Other types have no quantity rule, so the prize keeps its initial quantity fields.
    default:
      return;
  }
  prize.minimum = minimum;
  prize.addition = addition;
  prize.step = GachaponStep(step);
  // The span is the largest amount the roll can add to the minimum: addition 5 with step 10 gives
  // 50.
  prize.span = prize.addition * prize.step;
}

void DrawPrices(int32_t x0) {
  if (gachaponPrice != 0) {
    core::engine->RenderItem(kCoinIcon, x0 - 1, 221, 1, 46);
    char digits[40];
    itemManager::FormatDigits(gachaponPrice, true, digits);
    text = digits;
    d2d::DrawText(kPriceFont, text, x0 + 44, 228);
  } else if (gachaponPriceItem != 0) {
    core::engine->RenderItem(priceTemplate.icon, x0 - 1, 221, 1, 46);
    d2d::DrawWrappedByteText(kPriceFont, priceTemplate.name, x0 + 44, 228, kPriceRow, 217);
  }
  d2d::DrawTextRightAligned(kStatusFont, gachaponStatus, x0 + 156, 251);
}

}  // namespace

// Returns nullptr for a colour outside 0 to 2, so callers have to test the result before drawing.
const MachinePicture* GachaponMachinePicture(int32_t colour) {
  static constexpr MachinePicture kMachines[] = {
      {296, 2568, 103, 137}, {399, 2570, 115, 135}, {528, 2575, 88, 130}};
  return colour >= 0 && colour <= 2 ? &kMachines[colour] : nullptr;
}

// Maps a step index to units, for example index 3 to 20. An index outside 0 to 8 gives 0, which
// makes the span 0 as well.
int64_t GachaponStep(int32_t index) {
  static constexpr int64_t kSteps[] = {1, 5, 10, 20, 50, 100, 500, 1000, 10000};
  return index >= 0 && index <= 8 ? kSteps[index] : 0;
}

void OpenGachapon() {
  const Entry* e = TalkEntry();
  gachaponPrizes.clear();
  gachaponHistory = {};
  gachaponPrice = 0;
  gachaponPriceItem = 0;
  gachaponPriceCount = 0;
  priceTemplate = {};
  gachaponColour = 0;
  if (e) {
    // A negative price in the data is no price: it must never add money.
    gachaponPrice = std::max(e->outcome.tavosTaken, 0);
    if (gachaponPrice == 0) {
      gachaponPriceItem = static_cast<int16_t>(PageSetting(*e, 6));
      gachaponPriceCount = PageSetting(*e, 7);
      // The template is copied, so DrawPrices needs no lookup each frame; an unknown item leaves
      // it blank.
      if (const ItemTemplate* t = itemManager::TemplateOf(gachaponPriceItem)) priceTemplate = *t;
    }
    gachaponColour = PageSetting(*e, 8);
    for (int32_t p = 0; p <= 8; ++p) {
      const ItemPage* page = e->itemPages.Get(p);
      if (!page) continue;
      for (int32_t s = 1; s <= 30; ++s) {
        // Prizes start at slot 1 because slot 0 is the setting. An item listed in two slots is
        // added twice and so is twice as likely to be drawn.
        int16_t id = page->slots[static_cast<size_t>(s)];
        if (id == 0) continue;
        GachaponPrize prize;
        prize.itemId = id;
        prize.icon = itemManager::GetItemIcon(id);
        ApplyRule(*e, prize);
        gachaponPrizes.push_back(prize);
      }
    }
  }
  // Needs the price fields set above, since it compares them with what the character holds.
  UpdateGachaponStatus();
  int32_t n = static_cast<int32_t>(gachaponPrizes.size());
  // Thirteen prizes fill a column. With 30 prizes there are 2 full columns and a last one of 4
  // rows, 156 high; with 26 there is 1 full column and a full last one, 504 high.
  if (n % 13 != 0) {
    gachaponColumns = n / 13;
    gachaponLastHeight = 39 * (n % 13);
  } else {
    // An empty machine keeps the one column of a full list.
    gachaponColumns = n == 0 ? 0 : n / 13 - 1;
    gachaponLastHeight = 504;
  }
  // Each extra column widens the window by 39, so moving the left edge by half of that keeps the
  // window centred: 2 columns give 258.
  gachaponLeft = RoundHalfEven(297 - 39 * gachaponColumns * 0.5);
  core::SetScreen(Screen::Gachapon);
}

void UpdateGachaponStatus() {
  if (gachaponPrice != 0) {
    gachaponAffordable = login::Current().money >= codec::Decimal::FromInt(gachaponPrice);
    gachaponStatus = gachaponAffordable ? "enough" : "not enough";
    return;
  }
  int32_t n = CountItemInInventory(gachaponPriceItem);
  // The text shows only the number held, not whether it is enough: 3 held against a price of 5
  // reads "(3)" while the spin stays unaffordable.
  gachaponStatus = n > 0 ? "(" + std::to_string(n) + ")" : "none";
  gachaponAffordable = gachaponPriceItem != 0 && n >= gachaponPriceCount;
}

bool SpinGachapon() {
  // Money or items may have changed since the last update, so affordability is worked out again
  // before anything is taken.
  UpdateGachaponStatus();
  int32_t n = static_cast<int32_t>(gachaponPrizes.size());
  if (n == 0 || !gachaponAffordable) return false;
  // Every entry of the list is drawn with one index roll; the empty list was turned away above.
  const GachaponPrize& prize = gachaponPrizes[static_cast<size_t>(core::RandomInt(n))];
  int64_t quantity = 0;
  if (prize.span >= 1) {
    int32_t roll = core::RandomInt(static_cast<int32_t>(std::min<int64_t>(prize.addition + 1, INT32_MAX)));
    // With minimum 20, addition 5 and step 10, a roll of 3 gives 20 + 3 * 10 = 50. The clamp keeps
    // the result within what the int32_t argument of CreateItem can carry.
    quantity = std::clamp<int64_t>(prize.minimum + roll * prize.step, 0, INT32_MAX);
  }
  // The price is taken only once the prize is sure to find room.
  if (!itemManager::HasRoomFor(prize.itemId)) return false;
  if (gachaponPrice != 0) {
    login::Current().money -= codec::Decimal::FromInt(gachaponPrice);
  } else {
    inventory::TakeItemsById(gachaponPriceItem, gachaponPriceCount);
  }
  itemManager::CreateItem(prize.itemId, 0, 1, static_cast<int32_t>(quantity), 1);
  // The units won (equipment counts hold a serial number: one piece).
  int32_t won = inventory::heldItem.tab == 0 ? 1 : inventory::heldItem.count;
  // Cleared only after the won count has been read from it.
  inventory::heldItem = inventory::emptyItem;
  inventory::PlayEffectSound(16);
  // Shifts every win one place towards the end, dropping the oldest. Copying from the back is
  // needed because the ranges overlap.
  std::copy_backward(gachaponHistory.begin(), gachaponHistory.end() - 1, gachaponHistory.end());
  gachaponHistory[0] = prize;
  // Only the history's copy changes: its minimum now holds the units won, which the tooltip shows,
  // while the prize list keeps its rule.
  gachaponHistory[0].minimum = won;
  UpdateGachaponStatus();
  return true;
}

void DrawGachaponWindow() {
  // Worked out afresh each frame, so a control counts as hovered only if this pass finds the mouse
  // on it.
  hoveredControl = Control::None;
  const int32_t x0 = gachaponLeft;
  const int32_t columns = gachaponColumns;
  Sprite(x0, 32, 0, 2898, 182, 536);
  for (int32_t k = 0; k < columns; ++k) Sprite(x0 + 182 + 39 * k, 32, 245, 2898, 39, 536);
  int32_t rightEnd = x0 + 182 + 39 * columns;
  Sprite(rightEnd, 32, 182, 2898, 23, 536);
  // The last column is cut to the rows it really holds; the loop below draws the full ones.
  Sprite(rightEnd - 19, 52, 206, 2918, 39, gachaponLastHeight);
  for (int32_t k = 0; k < columns; ++k) Sprite(x0 + 163 + 39 * k, 50, 206, 2916, 39, 506);

  // Tooltips are drawn last: the hovered prize, price item or history slot.
  int16_t tipId = 0;
  int64_t tipMinimum = 0, tipSpan = 0;
  for (size_t i = 0; i < gachaponPrizes.size(); ++i) {
    const GachaponPrize& p = gachaponPrizes[i];
    // Prizes run down each column first: index 14 lands in column 1, row 1, at x0 + 198, 85.
    int32_t x = x0 + 159 + 39 * static_cast<int32_t>(i / 13), y = 46 + 39 * static_cast<int32_t>(i % 13);
    core::engine->RenderItem(p.icon, x, y, 1, 46);
    if (Inside(x + 4, y + 4, x + 42, y + 42)) tipId = p.itemId, tipMinimum = p.minimum, tipSpan = p.span;
  }
  static const std::string leave = "LEAVE";
  if (d2d::DrawButton(leave, x0 + 62, 529, 0, 0, 0, false)) hoveredControl = Control::Leave;
  DrawPrices(x0);
  if (gachaponPrice == 0 && gachaponPriceItem != 0 && x0 + 3 < core::mouseX && core::mouseX < x0 + 41 &&
      226 <= core::mouseY && core::mouseY <= 262) {
    tipId = gachaponPriceItem, tipMinimum = gachaponPriceCount, tipSpan = 0;
  }
  if (const MachinePicture* m = GachaponMachinePicture(gachaponColour))
    Sprite(x0 + 13, 62, m->x, m->y, m->w, m->h);
  bool usable = gachaponAffordable && !gachaponPrizes.empty();
  // The four looks sit 44 apart on the sheet: 250 unusable, 294 ready, 338 hovered, 382 hovered
  // with the mouse held. An unusable button is never set as hovered, so it can't be clicked.
  int32_t spinY = 250;
  if (usable) {
    spinY = 294;
    if (x0 + 41 < core::mouseX && core::mouseX < x0 + 122 && 290 <= core::mouseY && core::mouseY <= 334) {
      hoveredControl = Control::Spin;
      spinY = core::mouseHeld ? 382 : 338;
    }
  }
  core::engine->Render(kFontAtlas, x0 + 42, 290, kSpinSheetX, spinY, 79, 44, 1);
  for (int32_t k = 1; k <= 16; ++k) {
    const GachaponPrize& h = gachaponHistory[static_cast<size_t>(k - 1)];
    // Four slots to a row: k = 6 falls in column 1, row 1, at x0 + 39, 397.
    int32_t x = x0 + 39 * ((k - 1) % 4), y = 358 + 39 * ((k - 1) / 4);
    if (h.itemId == 0) {
      Sprite(x + 14, y + 15, 207, 2897, 17, 19);
      continue;
    }
    core::engine->RenderItem(h.icon, x, y, 1, 46);
    if (Inside(x + 3, y + 3, x + 41, y + 41)) tipId = h.itemId, tipMinimum = h.minimum, tipSpan = h.span;
  }
  if (tipId != 0) {
    // The amounts are held in 64 bits and capped here, so a large value can't wrap when narrowed.
    itemManager::DrawItemTemplateTooltip(tipId, 3,
                                         static_cast<int32_t>(std::min<int64_t>(tipMinimum, INT32_MAX)),
                                         static_cast<int32_t>(std::min<int64_t>(tipSpan, INT32_MAX)));
  }
}

// Empties the window's state without changing the screen.
void ResetGachapon() {
  gachaponPrizes.clear();
  gachaponHistory = {};
  gachaponLeft = gachaponColumns = gachaponLastHeight = 0;
  gachaponPrice = 0;
  gachaponPriceItem = 0;
  gachaponPriceCount = 0;
  gachaponColour = 0;
  gachaponStatus.clear();
  gachaponAffordable = false;
  priceTemplate = {};
}

void GachaponWindowMouseDown() {
  pressedControl = hoveredControl;
}

void GachaponWindowMouseUp() {
  // A click counts only when press and release fall on the same control, so dragging off the
  // button cancels it. Two None values match too, but neither branch acts on them.
  if (hoveredControl == pressedControl) {
    if (pressedControl == Control::Spin) {
      SpinGachapon();
    } else if (pressedControl == Control::Leave) {
      // Only the prizes and history are dropped on leaving; OpenGachapon sets the price and layout
      // again.
      gachaponPrizes.clear();
      gachaponHistory = {};
      core::SetScreen(Screen::Play);
    }
  }
  pressedControl = Control::None;
}

}  // namespace npc
