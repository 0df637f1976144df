// Module d2d, its story part: the story-side reset, and the routines of later
// features (the reward popup, the information panels, the item tooltips).
#include "story/d2d_scenes.h"

#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"

namespace d2d {

void GiveReward(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void DrawMobInfoPanel(int32_t) {}
void DrawNpcInfoPanel(const NpcInfoCard&) {}
void DrawNameTooltip(const QuestSourceRow&) {}
void DrawObjectiveTooltip(const std::string&, const GrowArray<CommandArg>&, int32_t) {}
void DrawItemTooltipById(int32_t) {}

// The balloon over an NPC's head, (x, y) its bottom centre: a top edge and a
// body cut to the height of its lines, the lines broken where they would
// reach 87 px and aligned in the balloon.
void DrawSpeechBubble(const Bubble& b, int32_t x, int32_t y) {
  constexpr int32_t kFontAtlas = 5;
  constexpr int32_t kLineWidth = 87;
  const BitmapFont* font = itemManager::fonts.Get(1);
  int32_t h = b.lineCount * 15 + 12;
  int32_t top = y - h;
  core::engine->Render(kFontAtlas, x - 48, top - 5, 1145, 0, 96, 5, 1);
  core::engine->Render(kFontAtlas, x - 48, top, 1145, 167 - h, 96, h, 1);
  if (!font || !b.text.allocated()) return;
  auto advance = [&](const Cell& c) { return c.glyph < 95 ? font->advances[c.glyph] : 0; };
  int32_t first = b.text.lower(), lineY = top;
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

void ResetScenes() {
  hideDialogueBox = false;
  shakeOffset = 0;
  sceneLayers = {};
  scenePage = -1;
  sceneTitle.clear();
  sceneSubtitle.clear();
  sceneTint = 0;
  textStartX = 6;
  mcLayer = 0;
  revealedCell = 0;
  sceneImages = {};
  sceneImagesDirty = false;
}

}  // namespace d2d
