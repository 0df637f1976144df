// The balloon editor: typing appends cells in the current colour, the text
// wraps at 86 pixels, ten lines at most, and Backspace takes the last cell.
#include <gtest/gtest.h>

#include <string>

#include "engine/core.h"
#include "engine/d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"

namespace {

// Every glyph 6 pixels wide: 14 fit on a line of 86, the 15th wraps.
void SixPixelFont() {
  itemManager::fonts.Allocate(1, 1);
  itemManager::fonts[1].advances.fill(6);
}

// One frame with `key` pending (0 none); the editor clears it.
void Frame(Bubble& b, int16_t key = 0) {
  core::lastKey = key;
  d2d::DrawBalloonEditor(b, 296, 300);
  EXPECT_EQ(core::lastKey, 0);
}

void Keys(Bubble& b, const std::string& keys) {
  for (char k : keys) Frame(b, k == '\n' ? 13 : k == '\b' ? 8 : static_cast<int16_t>(k));
  Frame(b);
}

// The text as typed: characters, '\n' for a line break.
std::string Text(const Bubble& b) {
  std::string s;
  for (int32_t i = 1; b.text.allocated() && i <= b.text.upper(); ++i)
    s += b.text[i].attribute == CellAttr::LineBreak ? '\n' : static_cast<char>(b.text[i].glyph + 32);
  return s;
}

Bubble NewBubble() {
  Bubble b;
  b.lineCount = 1;
  b.text.Allocate(0, 0);
  return b;
}

}  // namespace

TEST(BalloonEditor, KeySequencesGiveTheirText) {
  SixPixelFont();
  d2d::widgetState[13].whole = 0;
  core::mouseX = core::mouseY = 0;
  const std::string fourteen(14, 'a');
  const std::string nineBreaks(9, '\n');
  const struct {
    const char* name;
    std::string keys, text;
    int16_t lines;
  } cases[] = {
      {"typing", "Hi there", "Hi there", 1},
      {"Backspace on an empty balloon", "\b\b", "", 1},
      {"Enter then Backspace drops the line at once", "ab\n\b", "ab", 1},
      {"the fifteenth 6-pixel glyph wraps", fourteen + "b", fourteen + "b", 2},
      {"ten lines at most", nineBreaks + "\n\n" + "x", nineBreaks + "x", 10},
      {"a glyph needing an eleventh line is taken back", nineBreaks + fourteen + "z", nineBreaks + fourteen,
       10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bubble b = NewBubble();
    Keys(b, c.keys);
    EXPECT_EQ(Text(b), c.text);
    EXPECT_EQ(b.lineCount, c.lines);
    EXPECT_EQ(b.text.lower(), 0);  // cell 0 stays
  }
}

TEST(BalloonEditor, AColourChosenOnThePaletteTintsOnlyLaterCharacters) {
  SixPixelFont();
  d2d::widgetState[13].whole = 0;
  core::mouseX = core::mouseY = 0;
  core::mouseHeld = false;
  npc::storyDirty = false;
  Bubble b = NewBubble();
  Keys(b, "ab");
  // Swatch 2 spans x 296 + 100 .. 296 + 124 and y 270 .. 295.
  core::mouseX = 410;
  core::mouseY = 280;
  Frame(b);  // hovered only: the colour stays
  EXPECT_EQ(d2d::widgetState[13].whole, 0);
  core::mouseHeld = true;
  Frame(b);
  core::mouseHeld = false;
  EXPECT_EQ(d2d::widgetState[13].whole, 2);
  Keys(b, "c");
  ASSERT_EQ(b.text.upper(), 3);
  EXPECT_EQ(b.text[1].attribute, 0);
  EXPECT_EQ(b.text[2].attribute, 0);
  EXPECT_EQ(b.text[3].attribute, 30);
  EXPECT_TRUE(npc::storyDirty);
  d2d::widgetState[13].whole = 0;
}
