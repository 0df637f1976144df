// The bitmap-font text primitives against the recording device: glyph
// rectangles and pen advances for the control codes, wrapping, labels,
// floating numbers and the coin tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/d2d.h"
#include "tests/engine/render_rig.h"
#include "world/login.h"
#include "world/world.h"

using rig::Adv;
using rig::Box;

namespace {

struct Text : ::testing::Test {
  rig::Recording r;
  void SetUp() override {
    rig::InstallFonts();
    r.LoadAtlases();
    r.ClearLog();
  }
  std::vector<Box> Glyphs() { return rig::Boxes(r.Draws(r.Atlas(5))); }
  std::vector<Box> Coins() { return rig::Boxes(r.Draws(r.Atlas(2))); }
};

// The cell of character c in test font f at (x, y).
Box Cell(int32_t f, char c, float x, float y) {
  float w = static_cast<float>(f + 4);
  return {static_cast<float>((c - 32) * (f + 4)), static_cast<float>(100 * f), w, 10, x, y, w, 10};
}
Box CellOfGlyph(int32_t f, int32_t g, float x, float y) {
  float w = static_cast<float>(f + 4);
  return {static_cast<float>(g * (f + 4)), static_cast<float>(100 * f), w, 10, x, y, w, 10};
}

}  // namespace

TEST_F(Text, ControlCodesMoveThePenAndSwitchFonts) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Box> glyphs;
  };
  const float x = 100, y = 50;
  const int32_t a = Adv(3, 'A');
  const Case cases[] = {
      {"plain", "AB", {Cell(3, 'A', x, y), Cell(3, 'B', x + a, y)}},
      {"code 0", std::string("A\0B", 3), {Cell(3, 'A', x, y), Cell(3, 'B', x, y + 10)}},
      {"code 11",
       "A\x0b"
       "B",
       {Cell(3, 'A', x, y), Cell(3, 'B', x + 21, y + 22)}},
      {"code 12",
       "A\x0c"
       "B",
       {Cell(3, 'A', x, y), Cell(3, 'B', x, y + 6)}},
      {"code 13",
       "A\x0d"
       "B",
       {Cell(3, 'A', x, y), Cell(3, 'B', x + 10, y + 28)}},
      {"code 30",
       "A\x1e"
       "B",
       {Cell(3, 'A', x, y), Cell(3, 'B', x + a + 2, y)}},
      // Code 1: the "+" cell of font 6 four pixels on, then font 6 to the end.
      {"code 1",
       "A\x01"
       "B",
       {Cell(3, 'A', x, y), CellOfGlyph(6, 11, x + a + 4, y), Cell(6, 'B', x + a + 4 + 6 + 11 % 4, y)}},
      {"code 2",
       "\x02"
       "B",
       {CellOfGlyph(6, 62, x, y), Cell(6, 'B', x + 6 + 62 % 4, y)}},
      // Codes without a glyph draw nothing and do not move the pen.
      {"no glyph",
       "A\x05\x1f\x7f\x80\x83\xc8"
       "B",
       {Cell(3, 'A', x, y), Cell(3, 'B', x + a, y)}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    r.ClearLog();
    d2d::DrawText(3, c.text, 100, 50);
    EXPECT_EQ(Glyphs(), c.glyphs) << c.name;
  }
}

TEST_F(Text, MeasuringAndAlignment) {
  EXPECT_EQ(d2d::MeasureText(3, ""), 0);
  EXPECT_EQ(d2d::MeasureText(3, "AB\x01"), Adv(3, 'A') + Adv(3, 'B'));
  EXPECT_EQ(d2d::MeasureText(99, "AB"), 0);  // no such font
  // "ABC" in font 1: advances 2 + 3 + 4 = 9; centred starts at 100 - 4.5 rounded to even.
  d2d::DrawTextCentered(1, "ABC", 100, 0);
  d2d::DrawTextRightAligned(1, "ABC", 100, 20);
  d2d::DrawLevelRange(12, 12, 0, 40);
  auto g = Glyphs();
  ASSERT_EQ(g.size(), 8u);
  EXPECT_EQ(g[0].dx, 96);
  EXPECT_EQ(g[3].dx, 91);
  EXPECT_EQ(g[6].sx, ('1' - 32) * 5);  // "12": just the number when both ends agree
  r.ClearLog();
  d2d::DrawLevelRange(3, 9, 0, 40);
  EXPECT_EQ(Glyphs().size(), 3u);  // "3~9"
}

TEST_F(Text, NumbersWithThousandsSeparators) {
  d2d::DrawText(1, core::FormatThousands("1234567"), 0, 0);
  std::string drawn;
  float pen = 0;
  for (const Box& b : Glyphs()) {
    char c = static_cast<char>(b.sx / 5 + 32);
    EXPECT_EQ(b.dx, pen);
    pen += static_cast<float>(Adv(1, c));
    drawn += c;
  }
  EXPECT_EQ(drawn, "1,234,567");
}

TEST_F(Text, WordWrapAndItsHeight) {
  // Font 2 advances: 2 + (code - 32) % 4; "a" 3, "b" 4, "c" 5, space 2.
  struct Case {
    const char* text;
    int32_t width;
    std::vector<std::pair<float, float>> pen;  // each glyph's (x, y)
  };
  const Case cases[] = {
      // Two words that fit: one line; the space belongs to the first word.
      {"ab c", 20, {{0, 0}, {3, 0}, {7, 0}, {9, 0}}},
      // The second word passes the width: a new line, 10 px lower.
      {"ab c", 10, {{0, 0}, {3, 0}, {7, 0}, {0, 10}}},
      // A first word wider than the width starts one line lower.
      {"abc a", 8, {{0, 10}, {3, 10}, {7, 10}, {12, 10}, {0, 20}}},
      // A final one-character word is drawn.
      {"aaa b", 9, {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {0, 10}}},
      {"", 10, {}},
  };
  for (const Case& c : cases) {
    r.ClearLog();
    ByteText t = ByteText::FromString(c.text);
    d2d::DrawWrappedByteText(2, t, 0, 0, 7, c.width);
    auto g = Glyphs();
    SCOPED_TRACE(c.text);
    ASSERT_EQ(g.size(), c.pen.size());
    float lowest = 0;
    for (size_t i = 0; i < g.size(); ++i) {
      EXPECT_EQ(std::make_pair(g[i].dx, g[i].dy), c.pen[i]) << i;
      EXPECT_EQ(g[i].sy, 207);  // the font's row plus the row offset
      lowest = std::max(lowest, g[i].dy);
    }
    // The height measure: lines times the cell height, by the same rule.
    int32_t lines = c.pen.empty() ? 1 : static_cast<int32_t>(lowest) / 10 + 1;
    EXPECT_EQ(d2d::MeasureWrappedByteTextHeight(2, t, c.width), lines * 10);
  }
  // The bulleted form: glyph 32 as the bullet, the text 8 px in, wrapped at 216.
  r.ClearLog();
  d2d::DrawBulletWrappedByteText(2, ByteText::FromString("a"), 10, 20, 0);
  EXPECT_EQ(Glyphs(), (std::vector<Box>{CellOfGlyph(2, 32, 10, 20), Cell(2, 'a', 18, 20)}));
}

TEST_F(Text, ByteTexts) {
  ByteText empty;
  EXPECT_EQ(d2d::ByteTextToString(empty), "");
  EXPECT_EQ(d2d::ByteTextToString(ByteText::FromString("Sword")), "Sword");
  // A "^" in font 7 is the "^" cell of font 6 and switches to font 6; so is a byte 2.
  d2d::DrawByteText(7, ByteText::FromString("A^B"), 0, 0);
  d2d::DrawByteText(3, ByteText::FromString("A^"), 0, 20);
  d2d::DrawByteText(3,
                    ByteText::FromString("\x02"
                                         "B"),
                    0, 40);
  const int32_t a7 = Adv(7, 'A');
  EXPECT_EQ(Glyphs(),
            (std::vector<Box>{Cell(7, 'A', 0, 0), CellOfGlyph(6, 62, a7, 0), Cell(6, 'B', a7 + 6 + 62 % 4, 0),
                              Cell(3, 'A', 0, 20), Cell(3, '^', Adv(3, 'A'), 20), CellOfGlyph(6, 62, 0, 40),
                              Cell(6, 'B', 6 + 62 % 4, 40)}));
}

TEST_F(Text, TwoLineLabels) {
  // Font 13 advances: 13 + (code - 32) % 4, so a five-letter word of "A"s is
  // 5 x 14 = 70 px, already past 65.
  struct Case {
    const char* text;
    int32_t breakPosition;
    std::vector<float> rows;  // the y of each glyph
  };
  const Case cases[] = {
      {"AB", 0, {5, 5}},                          // narrow: one line, 5 px lower
      {"AAAAAA B", 0, {5, 5, 5, 5, 5, 5, 5, 5}},  // first space after 65 px: one line
      {"AA AAAA", 0, {0, 0, 11, 11, 11, 11}},     // breaks at the space
      {"AA AAAA", -1, {0, 0, 0, 0, 0, 0, 0}},     // never
      {"AAA", 1, {0, 11}},                        // at index 1, whose character is skipped
  };
  for (const Case& c : cases) {
    r.ClearLog();
    d2d::DrawTwoLineLabel(c.text, 0, 0, 155, 144, c.breakPosition);
    auto g = Glyphs();
    SCOPED_TRACE(c.text);
    ASSERT_EQ(g.size(), c.rows.size() * 2);
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(g[2 * i].dy, c.rows[i]);
      EXPECT_EQ(g[2 * i].sy, 155);  // first row, then second, same place
      EXPECT_EQ(g[2 * i + 1].sy, 144);
      EXPECT_EQ(g[2 * i].dx, g[2 * i + 1].dx);
    }
  }
  // Codes below 11 pick a colour row; 11..31 move the pen.
  r.ClearLog();
  d2d::DrawTwoLineLabel(
      "\x02"
      "A\x0e"
      "A",
      0, 0, 155, 144, -1);
  auto g = Glyphs();
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].sy, 166);
  EXPECT_EQ(g[2].dx, 14 + 4);
}

TEST_F(Text, ScrollingLabelRunsToTheEndAndBack) {
  // Font 14 advances 15, 16, 17, 14 for A, B, C, D: "ABCDABCDAB" is 155 px,
  // so the label scrolls s = 0 .. 59 within its 96 px field.
  const std::string text = "ABCDABCDAB";
  std::vector<int32_t> starts(text.size() + 1, 0);  // each glyph's start in the text
  for (size_t i = 0; i < text.size(); ++i) starts[i + 1] = starts[i] + Adv(14, text[i]);
  ASSERT_EQ(starts.back(), 155);
  core::step0_08 = 1;
  float offset = 0;
  bool direction = false;
  std::vector<int32_t> shown;
  for (int frame = 0; frame < 130; ++frame) {
    r.ClearLog();
    d2d::DrawScrollingLabel(text, 400, 100, offset, direction, 476);
    auto g = Glyphs();
    ASSERT_GE(g.size(), 2u);
    // Fill cells: the first begins at the field's left edge, cut by s.
    EXPECT_EQ(g[0].dx, 352);
    int32_t sx = static_cast<int32_t>(g[0].sx);
    // The glyph repeats in the text: take the reading nearest the last one.
    int32_t previous = shown.empty() ? 0 : shown.back(), best = -1000;
    for (size_t k = 0; k < text.size(); ++k) {
      int32_t from = sx - 10 * (text[k] - 32);  // how far into glyph k the field starts
      int32_t at = starts[k] + from;
      if (from >= 0 && at < starts[k + 1] && std::abs(at - previous) < std::abs(best - previous)) {
        best = at;
      }
    }
    shown.push_back(best);
    float right = 0;
    for (size_t i = 0; i < g.size(); i += 2) right = std::max(right, g[i].dx + g[i].dw);
    EXPECT_LE(right, 352 + 96) << frame;  // the last glyph is cut at the field's edge
  }
  // Up one pixel a frame to w - 96; the step past it reverses (the offset
  // itself is not clamped, so the end shows for three frames); down to 0
  // the same way, and up again.
  std::vector<int32_t> expected;
  for (int32_t v = 1; v <= 59; ++v) expected.push_back(v);
  expected.insert(expected.end(), {59, 59});
  for (int32_t v = 58; v >= 0; --v) expected.push_back(v);
  expected.insert(expected.end(), {0, 0, 1, 2});
  shown.resize(expected.size());
  EXPECT_EQ(shown, expected);
}

TEST_F(Text, FloatingNumbersBobUnlessSlashOrJ) {
  core::step0_2 = 1;
  struct Case {
    const char* text;
    std::vector<float> lifts;  // from the last glyph
  };
  const Case cases[] = {{"123", {2, 0, 2}}, {"1/3", {0, 0, 0}}, {"J12", {0, 0, 0}}};
  for (const Case& c : cases) {
    r.ClearLog();
    float timer = 10;
    d2d::DrawFloatingNumber(c.text, timer, 200, 100, 30, 32);
    EXPECT_FLOAT_EQ(timer, 9);
    auto draws = r.Draws(r.Atlas(5));
    SCOPED_TRACE(c.text);
    ASSERT_EQ(draws.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(draws[i].dst.y, 100 - 30 - 20 + 10 - c.lifts[i]);
      EXPECT_FLOAT_EQ(draws[i].opacity, 0.5f);
    }
    // Laid right to left from x + width / 2, the last character first.
    int32_t width = Adv(16, c.text[0]) + Adv(16, c.text[1]) + Adv(16, c.text[2]);
    EXPECT_EQ(draws[0].dst.x, 200 + width / 2 - Adv(16, c.text[2]));
  }
}

TEST_F(Text, PriceAndPlaceTagsShowTheCoin) {
  core::step0_05 = 1.5f;
  login::currentCharacter = 1;
  login::characters[1].money = codec::Decimal::FromInt(100);
  std::vector<float> frames;
  for (int i = 0; i < 4; ++i) {
    r.ClearLog();
    d2d::DrawPriceTag(50, 200, 10, login::CannotPay(50));
    frames.push_back(Coins()[0].sx);
  }
  // Phases 1.5, 3, 4.5 -> 0, 1.5: frames 1, 3, 0, 1.
  EXPECT_EQ(frames, (std::vector<float>{317, 341, 305, 317}));
  // Above the character's money: frame 4, still.
  for (int i = 0; i < 2; ++i) {
    r.ClearLog();
    d2d::DrawPriceTag(500, 200, 10, login::CannotPay(500));
    EXPECT_EQ(Coins()[0].sx, 353);
  }
  // Zero is "FREE", centred with the coin's 12 px.
  r.ClearLog();
  d2d::DrawPriceTag(0, 200, 10, login::CannotPay(0));
  auto g = Glyphs();
  ASSERT_EQ(g.size(), 8u);  // each of F, R, E, E twice
  EXPECT_EQ(g[0].sx, ('F' - 32) * 17);
  EXPECT_EQ(g[0].sy, 221);
  EXPECT_EQ(g[1].sy, 133);
  int32_t width = 12 + Adv(13, 'F') + Adv(13, 'R') + 2 * Adv(13, 'E');
  EXPECT_EQ(Coins()[0].dx, 200 - std::nearbyint(width / 2.0));
  EXPECT_EQ(g[0].dx, Coins()[0].dx + 12);
  // The place tag: font 6 glyphs at y + 6; "$" draws the coin, then font 25.
  world::canAffordTravel = false;
  r.ClearLog();
  d2d::DrawPlaceTag("A$", 10, 20, !world::canAffordTravel);
  auto atlas2 = Coins();
  ASSERT_EQ(atlas2.size(), 3u);  // box, right end, coin
  int32_t tagWidth = Adv(6, 'A') + 11 + Adv(25, '$');
  EXPECT_EQ(atlas2[0], (Box{0, 0, float(tagWidth + 4), 22, 10, 20, float(tagWidth + 4), 22}));
  EXPECT_EQ(atlas2[2].sx, 353);  // cannot afford the travel
  g = Glyphs();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0], Cell(6, 'A', 17, 26));
  EXPECT_EQ(g[1], Cell(25, '$', 17 + Adv(6, 'A') + 11, 29));
}

TEST_F(Text, OutlinedFixedCellsAndBanners) {
  d2d::DrawOutlinedText("B", 10, 20, 300, 400);
  d2d::DrawOutlinedTextNarrow("B", 10, 40, 500);
  d2d::DrawOutlinedTextFixedRows("B", 10, 60);
  float opacity = 0.25f;
  d2d::DrawBannerText("BB", 10, 80, opacity);
  const int32_t g = 'B' - 32, a14 = Adv(14, 'B');
  EXPECT_EQ(Glyphs(), (std::vector<Box>{{10.f * g, 400, 10, 17, 10, 20, 10, 17},
                                        {10.f * g, 300, 10, 15, 11, 21, 10, 15},
                                        {670.f + 10 * g, 1031, 10, 17, 10, 40, 10, 17},
                                        {7.f * g, 500, 7, 15, 11, 41, 7, 15},
                                        {10.f * g, 275, float(a14), 15, 10, 60, float(a14), 15},
                                        {10.f * g, 476, float(a14 + 1), 17, 9, 59, float(a14 + 1), 17},
                                        {14.f * g, 1122, 14, 23, 10, 80, 14, 23},
                                        {14.f * g, 1122, 14, 23, float(10 + Adv(27, 'B') - 2), 80, 14, 23}}));
  EXPECT_EQ(d2d::MeasureBannerText("BB"), 2 * (Adv(27, 'B') - 2));
}

TEST_F(Text, FlowItemsWrapAndReportHover) {
  int32_t x = 700, y = 100;
  bool started = false;
  core::mouseX = 702;
  core::mouseY = 105;
  EXPECT_TRUE(d2d::DrawFlowTextItem("A", x, y, started));  // first item: no separator
  EXPECT_TRUE(started);
  EXPECT_EQ(x, 700 + Adv(6, 'A'));
  EXPECT_FALSE(d2d::DrawFlowTextItem("AB", x, y, started));  // separator, 5 px
  EXPECT_EQ(x, 700 + Adv(6, 'A') + 5 + Adv(6, 'A') + Adv(6, 'B'));
  auto g = Glyphs();
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[1], (Box{84, 600, 10, 10, float(700 + Adv(6, 'A')), 100, 10, 10}));
  std::string wide(10, 'D');  // reaches 723: next line at 256
  d2d::DrawFlowTextItem(wide, x, y, started);
  EXPECT_EQ(y, 112);
  EXPECT_EQ(x, 256 + 10 * Adv(6, 'D'));
}

TEST_F(Text, CentredVariantsWithRowsShadowsAndIcons) {
  login::currentCharacter = 1;
  login::characters[1].money = codec::Decimal::FromInt(1000);
  // Shadowed: from x - truncated(width / 2); each glyph from the row, then
  // the second row shifted left; the coin first above the centre.
  d2d::DrawTextCenteredShadowed(3, "AB", 101, 50, 700, 710, 2, 5, login::CannotPay(5));
  const int32_t w3 = Adv(3, 'A') + Adv(3, 'B');  // 7: starts at 101 - 3
  auto coin = Coins();
  ASSERT_EQ(coin.size(), 1u);
  EXPECT_EQ(coin[0].dx, 98);
  EXPECT_EQ(coin[0].dy, 37);
  auto g = Glyphs();
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0], (Box{33.f * 7, 700, 7, 10, float(101 - w3 / 2), 50, 7, 10}));
  EXPECT_EQ(g[1], (Box{33.f * 7, 710, 7, 10, float(101 - w3 / 2 - 2), 50, 7, 10}));
  // With icons: each "@" is a 38 px icon drawn 8 px higher.
  r.ClearLog();
  d2d::DrawTextCenteredWithIcons(2, "@A", 200, 100);
  g = Glyphs();
  ASSERT_EQ(g.size(), 2u);
  float left = 200 - std::nearbyint((38 + Adv(12, 'A')) / 2.0);
  EXPECT_EQ(g[0], (Box{864 + 76, 167, 38, 38, left, 92, 38, 38}));
  EXPECT_EQ(g[1], Cell(12, 'A', left + 38, 100));
  // At a row: font 15 takes its second glyph block 950 px to the right.
  r.ClearLog();
  d2d::DrawTextAtRow(15, "A", 0, 0, 275);
  d2d::DrawTextAtRow(3, "A", 0, 0, 275);
  g = Glyphs();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].sx, 950 + 33 * 19);
  EXPECT_EQ(g[0].sy, 275);
  EXPECT_EQ(g[1].sx, 33 * 7);
  // Wrapped and outlined: the fill cell, then the outline cell up-left and 2 px taller.
  r.ClearLog();
  d2d::DrawWrappedOutlinedText(2, "a", 10, 20, 300, 320, 100);
  EXPECT_EQ(Glyphs(),
            (std::vector<Box>{{65 * 6, 300, 6, 10, 10, 20, 6, 10}, {65 * 6, 320, 6, 12, 9, 19, 6, 12}}));
}
