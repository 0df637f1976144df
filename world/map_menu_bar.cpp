// The menu bar: the row of buttons at the top of the screen that opens the
// windows, in its six layouts, with press-then-release buttons.
#include <array>

#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "world/login.h"
#include "world/map.h"

namespace map {

int16_t menuBarMode = 0;
int16_t hoveredMenuButton = 0, pressedMenuButton = 0;

namespace {

struct Piece {
  int16_t sx, sy, w, h;
};

// One button of a layout: its id, its three pieces in image 5, and where it
// stands (background x, the hover range strictly between hoverLeft and
// hoverRight, icon x, label x).
struct MenuButton {
  int16_t id;
  Piece background, icon, label;
  int16_t x, hoverLeft, hoverRight, iconX, labelX;
};

constexpr Piece kWideBack{1241, 56, 66, 20};
constexpr Piece kQuitBack{1241, 97, 48, 20};

// In drawing order: quit, item list, options, inventory, world map, quests,
// bestiary.
constexpr MenuButton kQuit{6, kQuitBack, {1412, 56, 21, 18}, {1307, 110, 16, 6}, 756, 756, 800, 757, 776};
constexpr MenuButton kItemList{8, kWideBack, {1433, 56, 19, 18}, {1307, 117, 44, 6}, 689, 689, 755, 690, 708};
constexpr MenuButton kOptions{1, kWideBack, {1307, 56, 19, 18}, {1307, 75, 44, 6}, 0, 0, 67, 1, 19};
constexpr MenuButton kInventory{2, kWideBack, {1328, 56, 19, 18}, {1307, 82, 44, 6}, 67, 67, 134, 68, 85};
constexpr MenuButton kWorldMap{4, kWideBack, {1370, 56, 19, 18}, {1307, 96, 44, 6}, 134, 134, 201, 135, 152};
constexpr MenuButton kQuests{3, kWideBack, {1349, 56, 19, 18}, {1307, 89, 44, 6}, 201, 201, 268, 202, 219};
constexpr MenuButton kBestiary{5, kWideBack, {1391, 56, 19, 18}, {1307, 103, 44, 6}, 268, 268, 335, 269, 287};
constexpr MenuButton kTitleQuit{6,   kQuitBack, {1412, 56, 21, 18}, {1307, 110, 16, 6}, 726, 726, 774,
                                727, 744};
constexpr MenuButton kTitleOptions{7, kWideBack, {1307, 56, 19, 18}, {1307, 75, 44, 6}, 30, 30, 97, 31, 49};

// The bar's row (strictly between top and bottom) and the y of each piece.
struct Row {
  int16_t top, bottom, backgroundY, iconY, labelY;
};
constexpr Row kMapRow{0, 21, 0, 1, 8};
constexpr Row kTitleRow{30, 52, 31, 32, 39};

struct Layout {
  const Row* row;
  std::array<const MenuButton*, 7> buttons;
  int32_t count;
};

constexpr Layout kLayouts[7] = {
    {&kMapRow, {}, 0},                                                        // 0: none yet
    {&kMapRow, {&kQuit, &kItemList, &kOptions, &kInventory}, 4},              // special maps
    {&kMapRow, {&kQuit, &kItemList, &kOptions, &kInventory, &kWorldMap}, 5},  // the same, developer
    {&kMapRow, {&kQuit}, 1},                                                  // full windows
    {&kMapRow,
     {&kQuit, &kItemList, &kOptions, &kInventory, &kWorldMap, &kQuests, &kBestiary},
     7},                                             // ordinary maps
    {&kTitleRow, {&kTitleQuit, &kTitleOptions}, 2},  // title
    {&kMapRow, {}, 0},                               // editors
};

const Layout& CurrentLayout() {
  return menuBarMode >= 1 && menuBarMode <= 6 ? kLayouts[menuBarMode] : kLayouts[0];
}

void Toggle(int32_t open, int32_t closed) {
  core::SetScreen(core::screen == open ? closed : open);
}

}  // namespace

void SetMenuBarMode(int32_t mode) {
  if (mode == menuBarMode) return;
  menuBarMode = static_cast<int16_t>(mode);
}

void DrawMenuBar() {
  const Layout& layout = CurrentLayout();
  if (login::sharedSave.menuBarOff != 0 || layout.count == 0) return;
  menuBarLatch.BeginFrame();
  const Row& row = *layout.row;
  const bool overBar = row.top < core::mouseY && core::mouseY < row.bottom;
  for (int32_t i = 0; i < layout.count; ++i) {
    const MenuButton& b = *layout.buttons[static_cast<size_t>(i)];
    const bool hovered = overBar && b.hoverLeft < core::mouseX && core::mouseX < b.hoverRight;
    menuBarLatch.Hover(hovered, b.id);
    const int32_t pressedShift = hovered && core::mouseHeld ? 20 : 0;
    const int32_t labelShift = hovered ? 56 : 0;
    core::engine->Render(5, b.x, row.backgroundY, b.background.sx, b.background.sy + pressedShift,
                         b.background.w, b.background.h, 1);
    core::engine->Render(5, b.iconX, row.iconY, b.icon.sx, b.icon.sy, b.icon.w, b.icon.h, 1);
    core::engine->Render(5, b.labelX, row.labelY, b.label.sx + labelShift, b.label.sy, b.label.w, b.label.h,
                         1);
  }
}

void MenuBarMouseDown(int32_t code) {
  menuBarLatch.Press(code == Key::LeftButton);
}

void MenuBarMouseUp(int32_t) {
  if (!menuBarLatch.ReleasedOnPressed()) return;
  core::mouseHeld = false;
  if (hoveredMenuButton != 0) core::releasePasses = false;
  switch (hoveredMenuButton) {
    case 6:
      core::SetScreen(Screen::Quit);
      break;
    case 8:
      Toggle(Screen::ItemBrowser, Screen::Play);
      break;
    case 1:
      Toggle(Screen::Options, Screen::Play);
      break;
    case 7:
      Toggle(Screen::TitleOptions, Screen::Title);
      break;
    case 2:
      Toggle(Screen::CharacterWindow, Screen::Play);
      break;
    case 4:
      Toggle(Screen::WorldMap, Screen::Play);
      break;
    case 3:
      Toggle(Screen::QuestList, Screen::Play);
      break;
    case 5:
      Toggle(Screen::Bestiary, Screen::Play);
      break;
    default:
      break;
  }
}

}  // namespace map
