// The NPC editor's balloon editor: the selected idle balloon drawn as it
// will appear, with a three-colour palette, a caret and append-only typing.
#include <algorithm>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"

namespace d2d {

namespace {

constexpr int32_t kFontAtlas = 5;
constexpr int32_t kLineWidth = 86, kLastLine = 9, kLineHeight = 15;
constexpr int16_t kBackspace = 8, kEnter = 13;

void Append(Bubble& b, Cell c) {
  if (!b.text.allocated()) b.text.Allocate(0, 0);
  b.text.EnsureIndex(b.text.upper() + 1, 0);
  b.text[b.text.upper()] = c;
}

}  // namespace

void DrawBalloonEditor(Bubble& b, int32_t x, int32_t y) {
  float& caretTimer = widgetState[12].single;
  int32_t& colour = widgetState[13].whole;
  colour = std::clamp(colour, 0, 2);

  // The palette: a hovered swatch under a held button becomes the colour.
  bool hovered[3] = {};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t sx = x + 50 + 25 * i;
    hovered[i] = core::mouseX > sx && core::mouseX < sx + 24 && core::mouseY > y - 30 && core::mouseY < y - 5;
    if (hovered[i] && core::mouseHeld) colour = i;
  }
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t sx = x + 50 + 25 * i;
    core::engine->Render(kFontAtlas, sx, y - 30, 1600 + 25 * i, 460, 24, 24,
                         i == colour || hovered[i] ? 1 : 0.5f);
    if (i == colour) core::engine->Render(kFontAtlas, sx - 1, y - 31, 1880, 790, 26, 26, 1);
  }

  // The frame, as high as the lines the text took last frame.
  const int32_t h = b.lineCount * kLineHeight + 12;
  const int32_t bodyTop = y - h;
  core::engine->Render(kFontAtlas, x - 48, bodyTop - 5, 1145, 0, 96, 5, 1);
  core::engine->Render(kFontAtlas, x - 48, bodyTop, 1145, 167 - h, 96, h, 1);

  // The text from the left, cells 1 to the last; a cell that would need an
  // eleventh line is taken back by the Backspace it turns the key into.
  int16_t key = core::lastKey;
  const BitmapFont* font = itemManager::fonts.Get(1);
  int32_t pen = 0, line = 0;
  const int32_t last = b.text.allocated() ? b.text.upper() : 0;
  for (int32_t i = 1; i <= last; ++i) {
    const Cell& c = b.text[i];
    if (c.attribute == CellAttr::LineBreak) {
      ++line;
      pen = 0;
      continue;
    }
    const int32_t advance = font && c.glyph < 95 ? font->advances[c.glyph] : 0;
    if (pen + advance > kLineWidth) {
      if (line == kLastLine) {
        key = kBackspace;
        continue;
      }
      ++line;
      pen = 0;
    }
    if (advance == 0) continue;
    core::engine->Render(kFontAtlas, x - 43 + pen, bodyTop + kLineHeight * line, 11 * c.glyph, c.attribute,
                         11, kLineHeight, 1);
    pen += advance;
  }
  b.lineCount = static_cast<int16_t>(line + 1);

  if (key == kBackspace) {
    if (last >= 1) b.text.Resize(last - 1);
  } else if (key == kEnter) {
    if (line < kLastLine) Append(b, Cell{0, CellAttr::LineBreak});
  } else if (key >= 32 && key <= 126) {
    Append(b, Cell{static_cast<uint8_t>(key - 32), static_cast<uint8_t>(colour * kLineHeight)});
  }
  if (key != 0) {
    caretTimer = 81;
    npc::storyDirty = true;
  }
  caretTimer += core::stepBase;
  if (caretTimer > 80) {
    core::engine->Render(kFontAtlas, x - 43 + pen, bodyTop + kLineHeight * line, 1012, colour * kLineHeight,
                         2, kLineHeight, 1);
  }
  if (caretTimer > 140) caretTimer = 0;
  core::lastKey = 0;
}

}  // namespace d2d
