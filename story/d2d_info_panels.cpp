// The small floating windows that explain what is under the mouse: the mob
// and NPC information panels, the one-line name tooltip, the objectives of a
// MISSION button, and the speech balloons over NPCs' heads.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "world/login.h"
#include "world/mob.h"

namespace d2d {

MobPanel mobPanel;

namespace {

constexpr int32_t kFontAtlas = 5;
constexpr int32_t kBoxAtlas = 7;
// Height of the mob panel's bottom piece.
constexpr int32_t kBottomHeight = 52;

// ------------------------------------------------------------ element lists

// The elements in the order the lists name them.
constexpr const char* kElementNames[4] = {"COLD", "FIRE", "LIGHTNING", "HOLY"};

template <class Test>
bool ListElements(float cold, float fire, float lightning, float holy, std::string& text, Test test) {
  const float factors[4] = {cold, fire, lightning, holy};
  text.clear();
  for (int i = 0; i < 4; ++i) {
    if (!test(factors[i])) continue;
    if (!text.empty()) text += ",";
    text += kElementNames[i];
  }
  return !text.empty();
}

// ------------------------------------------------------------ mob panel

// The panel's texts and layout for template `id`.
void PrepareMobPanel(int32_t id, const mob::MobTemplate& t) {
  MobPanel p;
  p.mobId = id;
  p.title = ProperCaseLatin1(t.name);
  p.lines = mob::TemplateStatLines(t);
  auto line = [](const char* label, const std::string& value) { return std::string(label) + '\x02' + value; };
  std::string list;
  const float c = t.coldFactor, f = t.fireFactor, l = t.lightningFactor, h = t.holyFactor;
  if (ListImmunities(c, f, l, h, list)) p.elementLines[p.elementLineCount++] = line("IMMUNE TO:", list);
  if (ListResistances(c, f, l, h, list)) p.elementLines[p.elementLineCount++] = line("STRONG AGAINST:", list);
  if (ListWeaknesses(c, f, l, h, list)) p.elementLines[p.elementLineCount++] = line("WEAK AGAINST:", list);
  p.elementHeight = 6 + 12 * p.elementLineCount;
  p.picture = "mob\\" + mob::GetMobSpriteName(t.name);
  p.pictureLeft = t.picture.left;
  p.pictureTop = t.picture.top;
  p.pictureWidth = t.picture.width;
  p.pictureHeight = t.picture.height;
  p.width = std::max(192, p.pictureWidth);
  if (p.pictureWidth <= 192) {
    p.secondColumn = 100;
    p.pictureOffset = RoundHalfEven((192 - p.pictureWidth) / 2.0 + 5);
  } else {
    p.secondColumn = RoundHalfEven((p.pictureWidth - 192) / 2.0 + 100);
    p.pictureOffset = 5;
  }
  p.topHeight = p.pictureHeight + 26;
  p.totalHeight = p.topHeight + p.elementHeight;
  p.outerWidth = p.width + 26;
  mobPanel = std::move(p);
}

// A frame piece of atlas 7 cut to the body width, with its 13 px right edge.
void PanelPiece(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t edgeX, int32_t width, int32_t height) {
  core::engine->Render(kBoxAtlas, x, y, sx, sy, width, height, 1);
  core::engine->Render(kBoxAtlas, x + width, y, edgeX, sy, 13, height, 1);
}

// The left x and top y of the NPC panel and the name tooltip.
int32_t CardX() {
  return core::mouseX > 555 ? core::mouseX - 237 : core::mouseX + 10;
}
int32_t CardY() {
  return core::mouseY >= 400 ? core::mouseY - 154 : core::mouseY + 20;
}

// ------------------------------------------------------------ objectives

// The line of one MISSION goal and whether it is met; false for a kind that
// has no line.
bool GoalLine(const CommandArg& goal, int32_t count, std::string& text, bool& met) {
  const int32_t needed = goal.amount;
  const std::string plural = needed > 1 ? "s" : "";
  switch (goal.kind) {
    case 0: {
      const mob::MobTemplate* t = mob::Template(goal.id);
      text = "@" + std::to_string(count) + "/" + std::to_string(needed) + " killed " +
             (t ? t->displayName : std::string()) + plural;
      met = count >= needed;
      return true;
    }
    case 1:
      text = "@" + std::to_string(count) + "/" + std::to_string(needed) + " " +
             (goal.id >= INT16_MIN && goal.id <= INT16_MAX
                  ? itemManager::GetItemName(static_cast<int16_t>(goal.id))
                  : std::string()) +
             plural;
      met = count >= needed;
      return true;
    case 2: {
      const codec::Decimal& money = login::Current().money;
      text = "@" + money.Whole().ToString() + "/" + std::to_string(goal.id) + " tavos";
      met = money >= codec::Decimal::FromInt(goal.id);
      return true;
    }
    case 3:
      met = count != 1;
      text = met ? "@Objective complete" : "@Objective not met";
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ListImmunities(float cold, float fire, float lightning, float holy, std::string& text) {
  return ListElements(cold, fire, lightning, holy, text, [](float f) { return f == 0; });
}
bool ListResistances(float cold, float fire, float lightning, float holy, std::string& text) {
  return ListElements(cold, fire, lightning, holy, text, [](float f) { return f > 0 && f <= 0.5f; });
}
bool ListWeaknesses(float cold, float fire, float lightning, float holy, std::string& text) {
  return ListElements(cold, fire, lightning, holy, text, [](float f) { return f >= 1.5f; });
}

void DrawMobInfoPanel(int32_t mobId) {
  const mob::MobTemplate* t = mob::Template(mobId);
  if (!t) return;
  // A mob not yet prepared costs one frame without a panel.
  if (mobId != mobPanel.mobId) {
    PrepareMobPanel(mobId, *t);
    return;
  }
  const MobPanel& p = mobPanel;
  const int32_t mx = core::mouseX, my = core::mouseY;
  // The frame's bottom piece hangs 52 px below the total height: it counts
  // too when the panel is kept above the frame's bottom edge.
  const int32_t drawnHeight = p.totalHeight + kBottomHeight;
  const int32_t y = my > 580 - drawnHeight ? 600 - drawnHeight : my + 20;
  const int32_t x = mx > 790 - p.outerWidth ? 800 - p.outerWidth : mx + 10;
  const int32_t body = p.width + 13;
  PanelPiece(x, y, 0, 3967, 672, body, p.topHeight);
  PanelPiece(x, y + p.topHeight, 0, 4444, 672, body, p.elementHeight);
  PanelPiece(x, y + p.totalHeight, 0, 4448, 672, body, kBottomHeight);
  const int32_t left = x + 9;
  DrawText(FontNumber::Outlined, p.title, left, y + 8);
  core::engine->LoadAndRender(p.picture, left + p.pictureOffset, y + 26, p.pictureLeft, p.pictureTop,
                              p.pictureWidth, p.pictureHeight, 1);
  constexpr int32_t kLabelFont = 7;
  const int32_t top = y + p.pictureHeight + 32;
  // LEVEL EXP / HP TAVOS / WEAPON ATT DEFENSE / ACCURACY AVOIDABILITY.
  constexpr int kColumnOrder[8] = {0, 2, 1, 3, 4, 5, 6, 7};
  for (int i = 0; i < 8; ++i) {
    const int32_t column = i % 2 == 0 ? 0 : p.secondColumn;
    DrawText(kLabelFont, p.lines[static_cast<size_t>(kColumnOrder[i])], left + column, top + 12 * (i / 2));
  }
  for (int32_t i = 0; i < p.elementLineCount; ++i) {
    DrawText(kLabelFont, p.elementLines[static_cast<size_t>(i)], left, top + 48 + 12 * i);
  }
}

void DrawNpcInfoPanel(const NpcInfoCard& c) {
  const int32_t x = CardX(), y = CardY();
  const int32_t w = c.outerWidth, top = c.textTop, place = c.textHeight;
  PanelPiece(x, y, 284, 2705, 471, w, top);
  PanelPiece(x, y + top, 284, 2893, 471, w, 11);
  PanelPiece(x, y + top + 11, 284, 2932 - place, 471, w, place);
  DrawText(c.titleFont, c.title, x + 9, y + 7);
  DrawWrappedByteText(FontNumber::Tag, c.place, x + 9, y + top + 4, 0, c.panelWidth);
  const int32_t px = x + c.pictureX, py = y + 26;
  if (c.sheetX != 0) {
    core::engine->Render(kBoxAtlas, px, py, c.sheetX, c.sheetY, c.pictureWidth, c.pictureHeight, 1);
    return;
  }
  // The sprite sheet waits in picture slot 0; a Keep frame lies under the
  // standing frame.
  core::engine->LoadAndPause("npc\\" + c.picture);
  if (c.keepRow >= 0) core::engine->Render(0, px, py, 0, c.keepRow, c.pictureWidth, c.pictureHeight, 1);
  core::engine->Render(0, px, py, 0, 0, c.pictureWidth, c.pictureHeight, 1);
}

void DrawNameTooltip(const QuestSourceRow& row) {
  const int32_t x = CardX(), y = CardY();
  core::engine->Render(kBoxAtlas, x, y, 358, 2536, 6, 23, 1);
  core::engine->Render(kBoxAtlas, x + 6, y, 685 - row.width, 2536, row.width, 23, 1);
  DrawText(FontNumber::Tag, row.place, x + 9, y + 6);
}

void DrawObjectiveTooltip(const std::string& caption, const GrowArray<CommandArg>& args, int32_t tracker) {
  const int32_t left = DrawTooltipBox(caption);
  const int32_t my = core::mouseY;
  core::engine->Render(kFontAtlas, left + 9, my - 57, 1928, 129, 38, 38, 1);
  // Tracker index 0 names no tracker: every count is 0.
  const Character& ch = login::Current();
  const Tracker* record =
      tracker != 0 && std::abs(tracker) <= ch.trackerCount ? ch.trackers.Get(std::abs(tracker)) : nullptr;
  constexpr int32_t kMetFont = 24, kUnmetFont = 23;
  int32_t drawn = 0;
  for (int32_t i = 1; i <= 3; ++i) {
    const CommandArg* goal = args.Get(i);
    if (!goal || goal->id == 0) continue;
    const int32_t count = record ? record->goals[static_cast<size_t>(i - 1)].count : 0;
    std::string text;
    bool met = false;
    if (!GoalLine(*goal, count, text, met)) continue;
    DrawText(met ? kMetFont : kUnmetFont, text, left + 48, my - 55 + 12 * drawn);
    ++drawn;
  }
}

// The balloon over an NPC's head, (x, y) its bottom centre: a top edge and a
// body cut to the height of its lines, the lines broken where they would
// reach 87 px and aligned in the balloon.
void DrawSpeechBubble(const Bubble& b, int32_t x, int32_t y) {
  constexpr int32_t kLineWidth = 87;
  const BitmapFont* font = itemManager::fonts.Get(1);
  int32_t h = b.lineCount * 15 + 12;
  int32_t top = y - h;
  core::engine->Render(kFontAtlas, x - 48, top - 5, 1145, 0, 96, 5, 1);
  core::engine->Render(kFontAtlas, x - 48, top, 1145, 167 - h, 96, h, 1);
  if (!font || !b.text.allocated()) return;
  auto advance = [&](const Cell& c) { return c.glyph < 95 ? font->advances[c.glyph] : 0; };
  // Cell 0 is never shown: the text is cells 1 to the last.
  int32_t first = std::max(b.text.lower(), 1), lineY = top;
  while (first <= b.text.upper()) {
    int32_t width = 0, end = first;
    while (end <= b.text.upper()) {
      const Cell& c = b.text[end];
      if (c.attribute == CellAttr::LineBreak) break;
      if (width + advance(c) >= kLineWidth && end > first) break;
      width += advance(c);
      ++end;
    }
    int32_t offset = b.alignment == 1 ? 0 : b.alignment == 2 ? 86 - width : RoundHalfEven(43 - width / 2.0);
    int32_t pen = 0;
    for (int32_t i = first; i < end; ++i) {
      const Cell& c = b.text[i];
      core::engine->Render(kFontAtlas, x + offset - 43 + pen, lineY, 11 * c.glyph, c.attribute, 11, 15, 1);
      pen += advance(c);
    }
    lineY += 15;
    first = end < b.text.upper() + 1 && b.text[end].attribute == CellAttr::LineBreak ? end + 1 : end;
  }
}

void DrawItemTooltipById(int32_t itemId) {
  if (itemId < INT16_MIN || itemId > INT16_MAX) return;
  itemManager::DrawItemTemplateTooltip(static_cast<int16_t>(itemId), 0, 0, 0);
}

}  // namespace d2d
