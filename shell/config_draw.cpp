// Drawing the options windows: the nine settings as bars and buttons (each
// reporting the control under the mouse), the on-screen keyboard with its
// action icons, dragging an icon from key to key, and the key highlight.
#include <string>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/config.h"
#include "world/login.h"

namespace config {

namespace {

constexpr int32_t kFontImage = 5;
constexpr int32_t kSkillImage = 6;
constexpr int32_t kWindowImage = 7;
constexpr int32_t kTitleFont = 17;
constexpr int32_t kCaptionFont = 21;
constexpr int32_t kCapHeight = 32;
constexpr int32_t kStep = 16;  // a bar is 10 steps of 16 px
constexpr int32_t kBandHeight = 10;
// Brushes of the renderer: light grey, half grey, yellow, white.
constexpr int32_t kBrushOn = 6;
constexpr int32_t kBrushOff = 8;
constexpr int32_t kBrushHover = 9;
constexpr int32_t kBrushInForce = 10;

// The columns of the panel and its three row offsets.
constexpr int32_t kColumn1 = 126;
constexpr int32_t kColumn2 = 321;
constexpr int32_t kColumn3 = 515;
constexpr int32_t kRowOffsets[3] = {4, 50, 96};

EngineD2D& Engine() {
  return *core::engine;
}

const std::string& Label(int32_t i) {
  static const std::string kNone;
  const std::string* s = itemManager::uiTables.miscLabels.Get(i);
  return s ? *s : kNone;
}

bool InBand(int32_t y) {
  return core::mouseY >= y && core::mouseY < y + kBandHeight;
}

void Hover(int32_t kind, int32_t value, int32_t row) {
  hoverKind = kind;
  hoverValue = value;
  hoverRow = row;
}

void Caption(const std::string& text, int32_t x, int32_t y) {
  d2d::DrawText(kCaptionFont, text, x, y - 14);
}

// A bar of ten steps from x at y showing value 1..10; the mouse over its
// 160 px shows and offers the value under it.
void Bar(int32_t kind, int32_t row, int32_t x, int32_t y, int32_t value) {
  int32_t shown = value;
  if (InBand(y) && core::mouseX >= x && core::mouseX < x + 10 * kStep) {
    shown = (core::mouseX - x) / kStep + 1;
    Hover(kind, shown, row);
  }
  const bool hovered = hoverKind == kind && hoverRow == row;
  for (int32_t s = 1; s <= 10; ++s) {
    const int32_t brush = s <= shown ? (hovered ? kBrushHover : kBrushOn) : kBrushOff;
    const int32_t left = x + (s - 1) * kStep;
    Engine().FillRectangle(left, y, left + kStep - 2, y + kBandHeight, brush, 0);
  }
}

// One button of a group; only a button not in force can be hovered. True
// when it is hovered.
bool Button(int32_t kind, int32_t value, int32_t row, int32_t x, int32_t y, int32_t width, bool inForce,
            bool enabled = true) {
  const bool over = !inForce && enabled && InBand(y) && core::mouseX >= x && core::mouseX < x + width;
  if (over) Hover(kind, value, row);
  const int32_t brush = inForce ? kBrushInForce : over ? kBrushHover : kBrushOff;
  Engine().FillRectangle(x, y, x + width - 2, y + kBandHeight, brush, 1);
  return over;
}

// The resolution buttons: their left edges and width by the number of entries.
struct ResolutionRow {
  int32_t width;
  int32_t lefts[5];
};
constexpr ResolutionRow kResolutionRows[] = {
    {79, {515, 595}},
    {52, {515, 568, 622}},
    {39, {515, 555, 595, 635}},
    {31, {515, 547, 579, 611, 643}},
};

void ResolutionButtons(int32_t y) {
  const int32_t count = static_cast<int32_t>(core::resolutions.size());
  const Resolution& current = login::sharedSave.fullscreenResolution;
  auto text = [](const char* head, const Resolution& r) {
    return std::string(head) + std::to_string(r.width) + "x" + std::to_string(r.height);
  };
  std::string caption = text("RESOLUTION: ", current);
  if (count >= 2 && count <= 5) {
    const ResolutionRow& row = kResolutionRows[count - 2];
    for (int32_t i = 1; i <= count; ++i) {
      const Resolution& r = core::resolutions[static_cast<size_t>(i - 1)];
      if (Button(Control::Resolution, i, 9, row.lefts[i - 1], y, row.width, r == current)) {
        caption = text("CHANGE TO: ", r);
      }
    }
  }
  Caption(caption, kColumn3, y);
}

void DrawKeyboard() {
  Engine().Render(kWindowImage, 80, 245, 0, 1260, 640, 236, 1.0f);
  auto& caps = itemManager::uiTables.keyCaps;
  int32_t hoveredSkillSlot = 0;
  bool overCap = false;
  for (int32_t k = kFirstKey; k <= kLastKey; ++k) {
    KeyCap* cap = caps.Get(k);
    if (!cap || cap->width <= 0) continue;
    const bool hovered = cap->x < core::mouseX && core::mouseX < cap->x + cap->width &&
                         cap->y < core::mouseY && core::mouseY < cap->y + kCapHeight;
    if (hovered) {
      overCap = true;
      if (dragAction != 0 && !core::mouseHeld) {
        // Drop: an action already on the cap goes to where the drag began.
        if (cap->action != 0) {
          if (KeyCap* origin = caps.Get(dragOrigin)) {
            origin->action = cap->action;
            origin->skillId = cap->skillId;
          }
        }
        cap->action = static_cast<int16_t>(dragAction);
        cap->skillId = static_cast<int16_t>(dragSkill);
        dragAction = dragSkill = dragOrigin = 0;
        ApplyKeyBindings();
        core::cursorState = 4;
      } else if (core::mouseHeld && dragAction == 0 && cap->action != 0) {
        // Pick up only with nothing in hand, so no dragged action is lost.
        dragAction = cap->action;
        dragSkill = cap->skillId;
        dragOrigin = k;
        cap->action = cap->skillId = 0;
      }
      if (cap->action >= 1 && cap->action <= kSkillHotkeys) hoveredSkillSlot = cap->action;
    }
    if (cap->action != 0) DrawKeyCapIcon(cap->action, cap->x + cap->iconX, cap->y, hovered, cap->skillId);
  }
  // A drag released away from every cap ends there; its cap stays empty
  // until the window opens again, and its key in the key map is kept.
  if (dragAction != 0 && !core::mouseHeld && !overCap) dragAction = dragSkill = dragOrigin = 0;

  static constexpr int32_t kPictures[6][4] = {{1465, 56, 602, 258}, {1493, 56, 636, 258},
                                              {1521, 56, 670, 258}, {1465, 84, 103, 362},
                                              {1493, 84, 151, 427}, {1521, 84, 480, 427}};
  for (const auto& p : kPictures) Engine().Render(kFontImage, p[2], p[3], p[0], p[1], 28, 28, 1.0f);

  if (dragAction == 0 && hoveredSkillSlot != 0) inventory::DrawSkillTooltip(hoveredSkillSlot, false);
  if (dragAction != 0 && core::mouseHeld) {
    DrawKeyCapIcon(dragAction, core::mouseX + 10, core::mouseY + 10, false, dragSkill);
    core::cursorState = 3;
  }

  if (pressedKey >= kFirstKey) HighlightKeyCap(pressedKey);
  if (core::lastKey > 0) {
    highlightFrames = 25;
    core::lastKey = 0;
  } else if (highlightFrames > 0 && --highlightFrames == 0) {
    pressedKey = 0;
  }
}

}  // namespace

void DrawOptionsPanel(int32_t a) {
  hoverKind = hoverValue = hoverRow = 0;
  const SharedSave& s = login::sharedSave;
  const int32_t y1 = a + kRowOffsets[0], y2 = a + kRowOffsets[1], y3 = a + kRowOffsets[2];

  // Column 1: text speed, experience rate, upgrade-scroll rule.
  Caption(Label(18), kColumn1, y1);
  Bar(Control::TextSpeed, 1, kColumn1, y1, textSpeedLevel);
  Caption(std::to_string(s.expRate) + " x EXP RATE", kColumn1, y2);
  Bar(Control::ExpRate, 2, kColumn1, y2, s.expRate);
  Caption(Label(15 + (s.upgradeSlotRule <= 2 ? s.upgradeSlotRule : 0)), kColumn1, y3);
  constexpr int32_t kRuleX[3] = {126, 179, 233};
  for (int32_t v = 0; v <= 2; ++v)
    Button(Control::UpgradeRule, v, 3, kRuleX[v], y3, 50, s.upgradeSlotRule == v);

  // Column 2: menu bar, music volume, sound volume.
  Caption(Label(s.menuBarOff == 0 ? 21 : 22), kColumn2, y1);
  Button(Control::Buttons, 4, 4, 321, y1, 76, s.menuBarOff == 0);
  Button(Control::Buttons, 5, 4, 401, y1, 76, s.menuBarOff != 0);
  Caption(Label(19), kColumn2, y2);
  Bar(Control::MusicVolume, 5, kColumn2, y2, s.musicLevel);
  Caption(Label(20), kColumn2, y3);
  Bar(Control::SoundVolume, 6, kColumn2, y3, s.soundLevel);

  // Column 3: renderer, window mode, and by the mode quality or resolution.
  const bool software = s.renderType != 0;
  int32_t renderCaption = software ? 25 : 24;
  if (Button(Control::Hardware, 0, 7, 515, y1, 76, !software, !core::hardwareUnsupported)) renderCaption = 38;
  if (Button(Control::Software, 0, 7, 595, y1, 76, software)) renderCaption = 37;
  Caption(Label(renderCaption), kColumn3, y1);

  constexpr int32_t kModeX[3] = {515, 568, 622};
  constexpr int32_t kModeValue[3] = {0, 1, 6};
  constexpr int32_t kModeCaption[3] = {27, 28, 31};
  constexpr int32_t kModeHoverCaption[3] = {26, 33, 34};
  const int32_t mode = s.windowMode <= 2 ? s.windowMode : 0;
  int32_t modeCaption = kModeCaption[mode];
  for (int32_t m = 0; m <= 2; ++m) {
    if (Button(Control::Buttons, kModeValue[m], 8, kModeX[m], y2, 50, m == mode))
      modeCaption = kModeHoverCaption[m];
  }
  Caption(Label(modeCaption), kColumn3, y2);

  if (mode == 1) {
    const bool smooth = s.quality != 0;
    int32_t qualityCaption = smooth ? 30 : 29;
    if (Button(Control::Buttons, 2, 9, 515, y3, 76, !smooth)) qualityCaption = 35;
    if (Button(Control::Buttons, 3, 9, 595, y3, 76, smooth)) qualityCaption = 36;
    Caption(Label(qualityCaption), kColumn3, y3);
  } else if (mode == 2) {
    ResolutionButtons(y3);
  }
}

void DrawOptionsWindow() {
  Engine().Render(kWindowImage, 70, 47, 0, 0, 660, 505, 1.0f);
  d2d::DrawTextCentered(kTitleFont, Label(32), 400, 55);
  DrawOptionsPanel(107);
  if (login::sharedSave.menuBarOff != 0) {
    const bool over = core::mouseX >= 757 && core::mouseX <= 799 && core::mouseY <= 20;
    if (over) Hover(Control::Quit, 0, 10);
    Engine().FillRectangle(757, 0, 799, 20, over ? kBrushHover : kBrushOff, 1);
    d2d::DrawText(13, "QUIT", 764, 5);
  }
  DrawKeyboard();
}

void DrawTitleOptions() {
  Engine().Render(kWindowImage, 70, 200, 0, 1496, 660, 170, 1.0f);
  d2d::DrawTextCentered(kTitleFont, Label(23), 400, 207);
  DrawOptionsPanel(248);
}

void DrawKeyCapIcon(int32_t code, int32_t x, int32_t y, bool hovered, int32_t skillId) {
  EngineD2D& e = Engine();
  if (code >= kFirstCommandCode) {
    // The title action has a frame of its own.
    e.Render(kSkillImage, x, y, 0, code == 1465 ? 32 : 0, 32, 32, 1.0f);
    e.Render(kFontImage, x + 2, y + 2, code, hovered ? 28 : 0, 28, 28, 1.0f);
  } else {
    e.Render(kSkillImage, x, y, skillId * 32, hovered ? 32 : 0, 32, 32, 1.0f);
  }
}

void HighlightKeyCap(int32_t keyCode) {
  const KeyCap* cap =
      keyCode >= kFirstKey && keyCode <= kLastKey ? itemManager::uiTables.keyCaps.Get(keyCode) : nullptr;
  if (!cap || cap->width <= 0) return;
  Engine().Rectangle(cap->x, cap->y, cap->width, kCapHeight, kBrushHover, 2);
}

}  // namespace config
