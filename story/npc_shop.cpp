// The shop's catalogue: which pages of the shop entry are shown and how
// (page tabs, quantity buttons or a single page), the cells' item ids, and
// the keeper's framed picture above the trade window.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/login.h"

namespace npc {

// In a page-tab shop the two move together. With quantity buttons (subKind 2) shopPage stays 0 and
// shopSelection holds the button, 1 to 5.
int16_t shopPage = 0, shopSelection = 0;
// Indexed by page, 0 to 8; 1 gives the page a tab. Only the subKind 0 layout sets these.
std::array<int16_t, 9> shopTabFlags{};
int32_t shopTabTop = 0;
ShopFrame shopFrame;

namespace {

constexpr int32_t kInterfaceAtlas = 2, kFontAtlas = 5;
constexpr int32_t kTitleFont = 17;

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

const ItemPage* ShownPage(int32_t p) {
  const Entry* e = TalkEntry();
  return e ? e->itemPages.Get(p) : nullptr;
}

// The keeper's placement: the one last hovered when it shows the talking
// NPC, else the first placement of that NPC on the map; 0 when none.
int32_t KeeperPlacement() {
  auto shows = [](int32_t i) {
    // Index 0 is never accepted, so 0 can stand for none, and a stale hover index is range-checked
    // before the vector is read.
    return i >= 1 && i <= placementCount && static_cast<size_t>(i) < placements.size() &&
           placements[static_cast<size_t>(i)].ownerNpc == talkNpc;
  };
  if (shows(lastHoveredPlacement)) return lastHoveredPlacement;
  for (int32_t i = 1; i <= placementCount; ++i) {
    if (shows(i)) return i;
  }
  return 0;
}

void ComputeShopFrame() {
  // Cleared before the early returns, so a missing keeper doesn't keep the previous shop's frame.
  shopFrame = {};
  int32_t i = KeeperPlacement();
  if (i == 0) return;
  const Placement& p = placements[static_cast<size_t>(i)];
  const Npc* n = NpcAt(p.npcIndex);
  if (!n) return;
  const NpcLook& l = n->look;
  // The NPC's anchor column lands on x = 400. With anchorX 34, anchorY 64 and frameHeight 70: b =
  // 30, e = 212, the picture goes to (366, 150), and the frame's inside runs from x 370 to 430 and
  // y 152 to 212.
  int32_t b = l.anchorX - 4;
  int32_t e = RoundHalfEven(l.frameHeight * 0.5 + 177);
  shopFrame.image = p.image;
  shopFrame.width = l.frameWidth;
  shopFrame.height = l.frameHeight;
  shopFrame.pictureX = 396 - b;
  shopFrame.pictureY = e - (l.anchorY - 4) - 2;
  shopFrame.left = 400 - b;
  shopFrame.half = b < 0 ? 0 : b;
  shopFrame.inner = l.anchorY - 4 < 0 ? 0 : l.anchorY - 4;
  shopFrame.top = e - shopFrame.inner;
}

// One tab or quantity button: the selected look, the hovered look (which a
// held button makes the selection) or only the edge; true when hovered.
bool DrawShopTab(int32_t x, int32_t y, int32_t width, bool selected, int32_t hoverLeft) {
  // The bounds are strict, so callers pass hoverLeft as x - 1. Rows y + 1 to y + 16 count, which
  // at the 16-pixel pitch gives each mouse row to just one tab.
  bool hovered = hoverLeft < core::mouseX && core::mouseX < 493 && y < core::mouseY && core::mouseY < y + 17;
  if (selected) {
    Sprite(kInterfaceAtlas, x, y, 467, 345, width, 17);
  } else if (hovered) {
    Sprite(kInterfaceAtlas, x, y, 467, 362, width, 17);
  } else {
    Sprite(kInterfaceAtlas, x + width - 13, y, 467, 362, 13, 17);
  }
  return hovered;
}

}  // namespace

bool ShopPageUsed(int32_t p) {
  const ItemPage* page = ShownPage(p);
  // Slot 0 is the page's marker, not an item: zero means the page is in use.
  return page && page->slots[0] == 0;
}

// Returns true when the page was not taken, so a chain of calls joined by && stops at the first
// used page.
bool SelectShopPage(int32_t p) {
  if (!ShopPageUsed(p)) return true;
  shopPage = static_cast<int16_t>(p);
  shopSelection = static_cast<int16_t>(p);
  return false;
}

void OpenShop() {
  core::SetScreen(Screen::Shop);
  const Entry* e = TalkEntry();
  bool female = login::Current().look.gender == 2;
  shopTabFlags = {};
  shopTabTop = 0;
  shopPage = 0;
  shopSelection = 0;
  switch (e ? e->subKind : 0) {
    case 0: {
      // Pages 1 to 3 or 4 to 6 are offered depending on gender; 0, 7 and 8 are common to both.
      int32_t first = female ? 4 : 1;
      int32_t tabs = 0;
      for (int32_t p : {0, first, first + 1, first + 2, 7, 8}) {
        if (!ShopPageUsed(p)) continue;
        shopTabFlags[static_cast<size_t>(p)] = 1;
        ++tabs;
      }
      // The stack is anchored at its bottom: three tabs start at 270 and the last is at 302, level
      // with the fifth quantity button.
      shopTabTop = 318 - 16 * tabs;
      (void)(SelectShopPage(0) && SelectShopPage(first) && SelectShopPage(first + 1) &&
             SelectShopPage(first + 2) && SelectShopPage(7) && SelectShopPage(8));
      break;
    }
    case 1:
      (void)(SelectShopPage(0) && SelectShopPage(1) && SelectShopPage(2) && SelectShopPage(3) &&
             SelectShopPage(7) && SelectShopPage(8));
      break;
    case 2:
      shopPage = 0;
      shopSelection = 1;
      break;
    case 4:
      shopPage = female ? 1 : 0;
      break;
    default:
      break;
  }
  ComputeShopFrame();
}

int16_t GetShopItemId(int32_t cell) {
  const ItemPage* page = ShownPage(shopPage);
  // Cells count from 1 because slot 0 holds the marker.
  if (!page || cell < 1 || cell > 30) return 0;
  return page->slots[static_cast<size_t>(cell)];
}

void DrawShopKeeper() {
  const Entry* e = TalkEntry();
  if (e) d2d::DrawTextCentered(kTitleFont, e->title, 400, 55);
  const ShopFrame& f = shopFrame;
  if (f.image == 0) return;
  core::engine->Render(f.image, f.pictureX, f.pictureY, 0, 0, f.width, f.height, 1);
  int32_t right = f.left + 2 * f.half;
  int32_t bottom = f.top + f.inner;
  Sprite(kInterfaceAtlas, f.left - 13, f.top - 13, 787, 179, 13, 13);
  Sprite(kInterfaceAtlas, right, f.top - 13, 787, 192, 13, 13);
  Sprite(kInterfaceAtlas, f.left - 13, bottom, 787, 205, 13, 13);
  Sprite(kInterfaceAtlas, right, bottom, 787, 218, 13, 13);
  if (f.half > 0) {
    // The source strip is centred on x = 732, so its middle stays centred at any width; half = 30
    // copies 702 to 761.
    Sprite(kInterfaceAtlas, f.left, f.top - 13, 732 - f.half, 231, 2 * f.half, 13);
    Sprite(kInterfaceAtlas, f.left, bottom, 732 - f.half, 236, 2 * f.half, 13);
  }
  if (f.inner > 0) {
    Sprite(kInterfaceAtlas, f.left - 13, f.top, 664, 249, 13, f.inner);
    Sprite(kInterfaceAtlas, right, f.top, 787, 249, 13, f.inner);
  }
}

void ResetShop() {
  shopPage = shopSelection = 0;
  shopTabFlags = {};
  shopTabTop = 0;
  shopFrame = {};
}

// Also handles the mouse, so selections change only while this is called. Returns the chosen
// quantity for subKind 2, otherwise 0.
int32_t DrawShopTabs() {
  const Entry* e = TalkEntry();
  int32_t layout = e ? e->subKind : -1;
  if (layout == 0) {
    int32_t y = shopTabTop;
    for (int32_t p = 0; p <= 8; ++p) {
      if (shopTabFlags[static_cast<size_t>(p)] == 0) continue;
      bool selected = p == shopPage;
      bool hovered = DrawShopTab(456, y, 36, selected, 455);
      if (selected || hovered) Sprite(kFontAtlas, 460, y + 4, 670 + 29 * p, 55, 29, 9);
      // This tab is already drawn, so its selected look appears on the next call.
      if (hovered && core::mouseHeld) {
        shopPage = static_cast<int16_t>(p);
        shopSelection = static_cast<int16_t>(p);
      }
      y += 16;
    }
    return 0;
  }
  if (layout != 2) return 0;
  for (int32_t j = 1; j <= 5; ++j) {
    int32_t y = 238 + 16 * (j - 1);
    bool hovered = DrawShopTab(461, y, 31, j == shopSelection, 460);
    // The label widens by 4 pixels per step, but its right edge stays at 489.
    Sprite(kFontAtlas, 485 - 4 * j, y + 4, 884, 77, 4 * j + 4, 9);
    if (hovered && core::mouseHeld) shopSelection = static_cast<int16_t>(j);
  }
  static constexpr int32_t kQuantities[] = {1, 10, 100, 1000, 10000};
  return shopSelection >= 1 && shopSelection <= 5 ? kQuantities[shopSelection - 1] : 0;
}

}  // namespace npc
