// The status bar: HP, MP and EXP bars with the level, and one icon box with
// its countdown and tooltip for each active effect.
#include <algorithm>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/skills.h"

namespace skills {
namespace {

constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kIconAtlas = 6;
constexpr int32_t kBoxY = 566;
constexpr int32_t kLabelFont = d2d::FontNumber::TitleBar;

// Skips empty pieces, which lets a bar of width 0 pass through without a check by the caller.
void Draw(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  if (w > 0 && h > 0) core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

// A share of `full` pixels, 0 when the whole is 0 and never outside 0..full.
int32_t BarWidth(double part, double whole, int32_t full) {
  // Avoids a division by zero, and also covers a level that has no entry in the experience table.
  if (whole <= 0) return 0;
  return std::clamp(RoundHalfEven(part / whole * full), 0, full);
}

// A value outside 0..9 draws nothing. Glyphs are 4 pixels apart, so 7 is read from x 38.
void Digit(int32_t d, int32_t x) {
  if (d < 0 || d > 9) return;
  Draw(kFontAtlas, x, 592, 10 + 4 * d, 98, 4, 7);
}

}  // namespace

void DrawEffectCountdown(const Countdown& c, int32_t x) {
  Draw(kInterfaceAtlas, x, kBoxY, 456, 120, 32, 34);
  Draw(kFontAtlas, x + 16, 593, 235, 158, 1, 5);
  Digit(c.minuteTens, x + 5);
  Digit(c.minuteUnits, x + 10);
  Digit(c.secondTens, x + 19);
  Digit(c.secondUnits, x + 24);
  // Ids up to 100 and ids above it use separate icon rows: 3 and 103 both read from x 97, but from
  // rows 85 and 64.
  if (c.id <= 100) {
    Draw(kIconAtlas, x + 1, 569, 32 * c.id + 1, 85, 30, 21);
  } else {
    Draw(kIconAtlas, x + 1, 569, 32 * (c.id - 100) + 1, 64, 30, 21);
  }
  // Boxes stand 31 pixels apart but are 32 wide. The strict comparisons give the shared column to
  // the left box, so two tooltips never open at once.
  if (core::mouseX > x && core::mouseX < x + 32 && core::mouseY > kBoxY) {
    if (c.id <= 100) {
      itemManager::DrawItemTemplateTooltip(static_cast<int16_t>(c.source), 0, 0, 0);
    } else {
      inventory::DrawSkillTooltip(c.source, false);
    }
  }
}

void DrawStatusBar() {
  // Without live mobs the bars are left out and the boxes move left: the first stands at x -1
  // instead of 205.
  const bool bars = mob::liveCount > 0;
  if (bars) {
    const Character& c = login::Current();
    // The blink flag makes the HP bar alternate between its two pictures while poison is active.
    const bool poisoned = FindActiveEffect(Effect::Poison) != 0 && core::blink;
    Draw(kInterfaceAtlas, 1, 568, poisoned ? 200 : 0, 75, BarWidth(inventory::hp, inventory::maxHp, 100), 14);
    Draw(kInterfaceAtlas, 104, 568, 100, 75, BarWidth(inventory::mp, inventory::maxMp, 100), 14);
    const int32_t* need = itemManager::uiTables.expTable.Get(c.level);
    Draw(kInterfaceAtlas, 1, 585, 207, 61, BarWidth(c.exp.ToDouble(), need ? *need : 0, 203), 14);
    d2d::DrawText(kLabelFont, "HP", 3, 568);
    d2d::DrawText(kLabelFont, "MP", 106, 568);
    d2d::DrawText(kLabelFont, "LV " + std::to_string(c.level), 3, 585);
    // Drawn after the bars and labels, so this piece lies over them.
    Draw(kInterfaceAtlas, 0, kBoxY, 0, 41, 206, 34);
  }
  // Effects are counted from 1; element 0 is not drawn.
  for (int32_t i = 1; i <= activeEffectCount; ++i) {
    DrawEffectCountdown(activeEffects[static_cast<size_t>(i)], (bars ? 174 : -32) + 31 * i);
  }
}

}  // namespace skills
