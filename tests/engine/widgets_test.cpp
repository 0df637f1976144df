// The immediate-mode widgets against the recording device: button geometry
// and looks, the press-then-release latch, input-box focus, the editing
// modes, the caret and the tooltips.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/d2d.h"
#include "items/item_manager.h"
#include "tests/engine/render_rig.h"

using rig::Adv;
using rig::Box;

namespace {

// Plays one frame at a time: a test writes mouse, key and focus into the globals of core, calls a
// d2d widget, then checks its return value, the state it left behind, or the rectangles it drew.
// The widgets keep no object of their own, so whatever must last from one frame to the next lives
// in core::textFieldId, d2d::widgetState, d2d::helpIndex or a ControlLatch. ClearLog has to come
// between two measured draws, because the expected boxes are picked by their position in the log.
// Geometry is stated through rig::Adv, so it follows the test fonts.
struct Widgets : ::testing::Test {
  rig::Recording r;
  // These globals outlive a test, so a focused field, a pending key or the caret test's step of 20
  // would otherwise leak into the next one. The log is cleared last, leaving it empty when the
  // test body starts. Mouse position, helpIndex and widgetState are not reset here; a test that
  // depends on them sets them itself.
  void SetUp() override {
    rig::InstallFonts();
    r.LoadAtlases();
    r.ClearLog();
    core::stepBase = 1;
    core::textFieldId = 0;
    core::lastKey = 0;
    core::mouseHeld = false;
  }
  // Boxes come in draw order, each as source x, y, width, height and then the same four on the
  // screen. The result is a snapshot, so it must be fetched again after further drawing.
  std::vector<Box> Atlas(int32_t i) { return rig::Boxes(r.Draws(r.Atlas(i))); }
  void Mouse(int32_t x, int32_t y, bool held) {
    core::mouseX = x;
    core::mouseY = y;
    core::mouseHeld = held;
  }
};

}  // namespace

TEST_F(Widgets, ButtonGeometryAndLooks) {
  const int32_t w = Adv(13, 'O') + Adv(13, 'K');  // 29
  struct Case {
    int32_t mouseX;
    bool held, rightAligned, hovered;
    float leftX, frameX0, fillRow;
  };
  // With width 0 the button is w + 10 px wide, and both side edges lie outside the hover area: at
  // x = 100 the mouse hovers from 101 to 100 + w + 9. Holding moves the frame's source from 1775
  // to 1885 and puts the text fill back on the unhovered row 144.
  const Case cases[] = {
      {0, false, false, false, 100, 1775, 144},    // not hovered
      {120, false, false, true, 100, 1775, 133},   // hovered
      {120, true, false, true, 100, 1885, 144},    // hovered and held
      {100, false, false, false, 100, 1775, 144},  // the left edge is outside
      {100 + w + 9, false, false, true, 100, 1775, 133},
      {100 + w + 10, false, false, false, 100, 1775, 144},
      {90, false, true, true, float(100 - w - 10), 1775, 133},  // right-aligned ends at x
  };
  for (const Case& c : cases) {
    r.ClearLog();
    Mouse(c.mouseX, 55, c.held);
    bool hovered = d2d::DrawButton("OK", 100, 50, 0, 2, 1, c.rightAligned);
    SCOPED_TRACE(::testing::Message()
                 << "mouse " << c.mouseX << (c.held ? " held" : "") << (c.rightAligned ? " right" : ""));
    EXPECT_EQ(hovered, c.hovered);
    auto d = Atlas(5);
    // The indices below rely on this order: three frame pieces, then each letter as a pair, colour
    // row first and fill row second.
    ASSERT_EQ(d.size(), 3u + 4u);  // left cap, one middle piece, right cap; two glyphs twice
    EXPECT_EQ(d[0], (Box{c.frameX0, 406, 5, 16, c.leftX, 50, 5, 16}));  // frame row 374 + 16 look
    EXPECT_EQ(d[1], (Box{c.frameX0 + 5, 406, float(w), 16, c.leftX + 5, 50, float(w), 16}));
    EXPECT_EQ(d[2], (Box{c.frameX0 + 105, 406, 5, 16, c.leftX + w + 5, 50, 5, 16}));  // w + 10 wide in all
    EXPECT_EQ(d[3].sy, 166);  // colour row 155 + 11 x colour
    EXPECT_EQ(d[4].sy, c.fillRow);
    EXPECT_EQ(d[3].dx, c.leftX + 5);  // text centred: x + (width - w + 10) / 2
    EXPECT_EQ(d[3].dy, 53);
  }
  // A wide button's middle comes in pieces of at most 100 px.
  r.ClearLog();
  // The 250 is the middle part alone: pieces of 100, 100 and 50 px start at 5, 105 and 205, and
  // the right cap lands at 255, for 260 px in all.
  d2d::DrawButton("OK", 0, 0, 250, 0, 0, false);
  auto d = Atlas(5);
  ASSERT_GE(d.size(), 5u);
  EXPECT_EQ(d[1].dw, 100);
  EXPECT_EQ(d[2].dx, 105);
  EXPECT_EQ(d[3].dw, 50);
  EXPECT_EQ(d[4].dx, 255);
}

TEST_F(Widgets, PressOnOneControlReleaseOnAnotherDoesNothing) {
  d2d::ControlLatch latch;
  // One frame in the order the latch needs: BeginFrame, then a Hover report for each control.
  // Press and Release come after it and act on what that frame reported. With width 40 the buttons
  // span 50 px, so 120 is over A, 220 over B and 10 over neither.
  auto frame = [&](int32_t mouseX) {
    latch.BeginFrame();
    Mouse(mouseX, 55, false);
    latch.Hover(d2d::DrawButton("A", 100, 50, 40, 0, 0, false), 1);
    latch.Hover(d2d::DrawButton("B", 200, 50, 40, 0, 0, false), 2);
  };
  frame(120);
  latch.Press();
  frame(220);
  EXPECT_EQ(latch.Release(), 0);  // pressed A, released over B
  frame(220);
  latch.Press();
  frame(220);
  EXPECT_EQ(latch.Release(), 2);
  frame(10);
  latch.Press();  // over nothing
  frame(10);
  EXPECT_EQ(latch.Release(), 0);
  frame(120);
  EXPECT_EQ(latch.Release(), 0);  // a release without a press
}

TEST_F(Widgets, InputBoxFocusToggles) {
  // Field A at (100, 50), field B at (100, 80); ids x + 100 y.
  std::string a = "abc", b = "xyz";
  int32_t value = 0;
  // Both boxes are drawn in each frame, as each has to see the mouse to decide whether a press or
  // release concerns it.
  auto frame = [&](int32_t mouseY, bool held) {
    Mouse(110, mouseY, held);
    d2d::DrawInputBox(a, 100, 50, 80, 0, value, 0, 0, 200);
    d2d::DrawInputBox(b, 100, 80, 80, 0, value, 0, 0, 200);
  };
  // A click takes two frames, one held and one released; focus changes only if both fall on the
  // same box.
  auto click = [&](int32_t mouseY) {
    frame(mouseY, true);
    frame(mouseY, false);
  };
  const int32_t idA = 100 + 100 * 50;
  click(55);
  EXPECT_EQ(core::textFieldId, idA);
  click(85);  // another field while A is focused: nothing
  EXPECT_EQ(core::textFieldId, idA);
  click(55);  // A again ends editing
  EXPECT_EQ(core::textFieldId, 0);
  // Press on A, release on B: neither is focused.
  frame(55, true);
  frame(85, false);
  EXPECT_EQ(core::textFieldId, 0);
  // A further idle frame shows that the abandoned press on A does not give focus to B later.
  frame(85, false);
  EXPECT_EQ(core::textFieldId, 0);
}

TEST_F(Widgets, EditingModes) {
  struct Case {
    int32_t mode, minimum, maximum;
    const char* before;
    int32_t key;
    const char* after;
    bool endsEditing;
  };
  // Numeric modes test the value the key would produce and leave the text alone if it is out of
  // range: in mode 2, "25" and '6' would make 256, above 255. In mode 4 '-' flips the sign, so "7"
  // is refused with minimum -5 and "-7" with maximum 5, while '+' only drops a minus. Backspace on
  // the last digit leaves "0" in modes 3 and 4. Mode 5 replaces its character, and mode 1 stores
  // capitals.
  const Case cases[] = {
      {0, 0, 0, "ab", 'c', "abc", false},
      {0, 0, 0, "ab", 8, "a", false},
      {0, 0, 0, "", ' ', "", false},
      {0, 0, 0, "a", ' ', "a ", false},
      {0, 0, 0, "a", 13, "a", false},
      {99, 0, 0, "a", 13, "a", true},
      {0, 0, 0, "a", 127, "a", false},
      {1, 0, 0, "A", 'b', "AB", false},
      {1, 0, 0, "", ' ', "", false},
      {1, 0, 0, "A", 13, "A", true},
      {2, 0, 255, "25", '6', "25", false},
      {2, 0, 255, "25", '5', "255", false},
      {2, 0, 255, "25", 'x', "25", false},
      {2, 0, 255, "0", '7', "07", false},
      {4, -10, 10, "7", '-', "-7", false},
      {4, -10, 10, "-7", '-', "7", false},
      {4, -10, 10, "-7", 8, "0", false},
      {4, -10, 10, "-7", '+', "7", false},
      {4, -5, 10, "7", '-', "7", false},
      {4, -10, 5, "-7", '-', "-7", false},
      {4, -10, 10, "-1", '0', "-10", false},
      {4, -10, 10, "-1", '1', "-1", false},
      {4, -10, 10, "5", 13, "5", true},
      {3, 0, 1000000, "99999", '9', "999999", false},
      {3, 0, 1000000, "100000", '1', "100000", false},
      {3, 0, 100, "7", 8, "0", false},
      {3, 0, 100, "7", '-', "7", false},
      {5, 0, 0, "a", 'Q', "Q", false},
      {5, 0, 0, "a", 13, "a", true},
  };
  for (const Case& c : cases) {
    std::string text = c.before;
    // Any nonzero id will do here: EditTextField does not check whose field it is, it only clears
    // the id when Enter ends editing.
    core::textFieldId = 7;
    core::lastKey = static_cast<int16_t>(c.key);
    d2d::EditTextField(3, text, 0, 0, 500, c.mode, c.minimum, c.maximum);
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " '" << c.before << "' key " << c.key);
    EXPECT_EQ(text, c.after);
    EXPECT_EQ(core::textFieldId, c.endsEditing ? 0 : 7);
    // Refused keys are cleared too, so one key press cannot be applied again in the next frame.
    EXPECT_EQ(core::lastKey, 0);  // consumed
  }
  // A character goes in only when its advance fits in the room left.
  std::string text = "A";
  core::lastKey = 'B';
  // The room is one pixel less than the two advances together, so 'B' is dropped; the next call
  // has exactly enough and takes it.
  d2d::EditTextField(3, text, 0, 0, Adv(3, 'A') + Adv(3, 'B') - 1, 0, 0, 0);
  EXPECT_EQ(text, "A");
  core::lastKey = 'B';
  d2d::EditTextField(3, text, 0, 0, Adv(3, 'A') + Adv(3, 'B'), 0, 0, 0);
  EXPECT_EQ(text, "AB");
}

TEST_F(Widgets, InputBoxWritesTheValueBack) {
  struct Case {
    int32_t mode, value, key, after;
  };
  // The text starts empty, so the digits come from the value: 25 becomes "25", '5' makes "255",
  // and 255 is stored back. In mode 5 the value is a character code.
  const Case cases[] = {{2, 25, '5', 255}, {3, 70000, '1', 700001}, {4, -3, '-', 3}, {5, 'a', 'z', 'z'}};
  for (const Case& c : cases) {
    std::string text;
    int32_t value = c.value;
    // The box's own id, x + 100 y, gives it focus without a click; the mouse stays away and
    // unpressed so that focus does not toggle.
    core::textFieldId = 10 + 100 * 20;
    core::lastKey = static_cast<int16_t>(c.key);
    Mouse(0, 0, false);
    d2d::DrawInputBox(text, 10, 20, 0, c.mode, value, -100, 1000000, 200);
    EXPECT_EQ(value, c.after) << c.mode;
  }
}

TEST_F(Widgets, CaretBlinksOnceASecond) {
  core::stepBase = 20;  // seven frames a second
  std::string text = "A";
  // The caret is the last cell drawn: glyph 92, the "|", in font 3, whose cells are 7 px wide.
  // Typing goes into a copy, so every frame starts from "A" again.
  auto caretShown = [&](int16_t key) {
    r.ClearLog();
    core::lastKey = key;
    std::string t = text;
    d2d::EditTextField(3, t, 10, 10, 500, 0, 0, 0);
    auto d = Atlas(5);
    return !d.empty() && d.back().sx == 92 * 7;
  };
  // The phase is kept between calls, so the count below needs a known start.
  d2d::widgetState[3].single = 0;
  std::vector<bool> shown;
  for (int i = 0; i < 8; ++i) shown.push_back(caretShown(0));
  // Phase 20, 40, 60, 80, 100, 120, 140, 160 -> shows above 80, then wraps.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true, true, true, true}));
  EXPECT_EQ(d2d::widgetState[3].single, 0);  // wrapped above 140
  EXPECT_FALSE(caretShown(0));
  EXPECT_TRUE(caretShown('x'));  // a key shows it at once (81 + 20)
  EXPECT_FLOAT_EQ(d2d::widgetState[3].single, 101);
}

TEST_F(Widgets, HelpLabelsAndTheHelpTooltip) {
  // Only ids 1 to 3 have entries. Higher ids in the cases still set helpIndex, since a label only
  // records its id and the tooltip looks the entry up.
  itemManager::uiTables.helpEntries.Allocate(1, 3);
  itemManager::uiTables.helpEntries[3] = {"T", std::string(40, 'B') + "@B", 50};
  struct Case {
    int32_t id, mouseX, mouseY;
    bool sets;
  };
  // The hover area depends on the id: 3 reaches from x 97 to 142, 19 stops at 132 and 25 still
  // reacts at 179. Id 1 reaches lower, to y 27 at least, where 3 has ended by 26, and 40 does not
  // react.
  const Case cases[] = {{3, 97, 10, true},   {3, 96, 10, false},  {3, 142, 24, true},  {3, 143, 10, false},
                        {3, 100, 9, false},  {3, 100, 26, false}, {1, 100, 27, true},  {19, 133, 10, false},
                        {19, 132, 10, true}, {25, 179, 10, true}, {40, 100, 10, false}};
  for (const Case& c : cases) {
    // A label that is not hovered leaves helpIndex as it was, so an earlier hit would show up in
    // the next case.
    d2d::helpIndex = 0;
    Mouse(c.mouseX, c.mouseY, false);
    d2d::DrawHelpLabel(ByteText::FromString("ab"), 100, 10, c.id);
    EXPECT_EQ(d2d::helpIndex, c.sets ? c.id : 0) << c.id << " at " << c.mouseX << "," << c.mouseY;
  }
  // Lower-case letters show as capitals, advancing by font 13 less 1.
  r.ClearLog();
  d2d::DrawHelpLabel(ByteText::FromString("ab"), 100, 10, 0);
  auto d = Atlas(5);
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].sx, 9 * ('A' - 32));
  EXPECT_EQ(d[2].dx, 100 + Adv(13, 'A') - 1);
  // The tooltip: a long word breaks inside itself at 218 px; "@" starts a line.
  d2d::helpIndex = 3;
  Mouse(600, 100, false);
  r.ClearLog();
  d2d::DrawHelpTooltip();
  auto q = Atlas(7);
  ASSERT_EQ(q.size(), 2u);
  // The right edge meets the mouse, 600 - 234 = 366, and the top is 20 px below it. The body's
  // height of 50 is the number stored in the entry.
  EXPECT_EQ(q[0], (Box{0, 1712, 234, 6, 366, 120, 234, 6}));  // left of the mouse past x 557
  EXPECT_EQ(q[1], (Box{0, 1854, 234, 50, 366, 126, 234, 50}));
  // Row 921 picks out the body text and leaves the title aside. Forty letters at nine a line fill
  // lines of 9, 9, 9, 9 and 4; the "@" draws nothing and sends the last "B" to a sixth line.
  std::vector<Box> body;
  for (const Box& b : Atlas(5)) {
    if (b.sy == 921) body.push_back(b);
  }
  ASSERT_EQ(body.size(), 41u);
  const int32_t a = Adv(21, 'B');  // 23: nine fit in 218 px
  EXPECT_EQ(body[8].dy, 146);
  EXPECT_EQ(body[9], (Box{9.f * ('B' - 32), 921, float(a), 9, 374, 156, float(a), 9}));
  EXPECT_EQ(body[40].dx, 374);  // after the "@"
  EXPECT_EQ(body[40].dy, body[39].dy + 10);
}

TEST_F(Widgets, RewardTooltipIconsAndAmounts) {
  struct Case {
    int32_t iconCode, amount;
    float iconX, iconRow;
    bool coin;
    std::string text;
  };
  // A capital counts its icon column from 'A', so 'C' is column 2; 'c' is the same column on row
  // 205. Amounts of 0 and -1 read "Free" without a coin, '/' and '.' put a plus before the amount,
  // and '.' also appends the last argument, 4.
  const Case cases[] = {
      {'C', 50, 864 + 38 * 2, 300, true, "50"},  {'c', 0, 864 + 38 * 2, 205, false, "Free"},
      {'5', 7, 864 + 380, 205, true, "7"},       {'0', -1, 864 + 38 * 28, 300, false, "Free"},
      {'/', 9, 864 + 38 * 28, 300, false, "+9"}, {'.', 9, 864 + 38 * 28, 300, false, "+9 +4"},
      {3, 9, 864 + 38 * 3, 300, true, "9"},
  };
  for (const Case& c : cases) {
    r.ClearLog();
    Mouse(100, 200, false);
    d2d::DrawRewardTooltip(c.iconCode, "Gold", c.amount, 300, 4);
    SCOPED_TRACE(c.iconCode);
    auto atlas2 = Atlas(2);
    ASSERT_EQ(atlas2.size(), c.coin ? 3u : 2u);
    EXPECT_EQ(atlas2[0], (Box{234, 445, 234, 59, 110, 119, 234, 59}));
    std::string drawn;
    float textX = 0;
    const Box* icon = nullptr;
    // Kept in a named vector because icon points into it and is read after the loop.
    const std::vector<Box> font = Atlas(5);
    for (const Box& b : font) {
      if (b.sw == 38) icon = &b;
      if (b.sy == 559) {
        if (drawn.empty()) textX = b.dx;
        // Turns a source x back into its character: cells on this row are 23 px wide and start at
        // the space, code 32.
        drawn += static_cast<char>(b.sx / 23 + 32);
      }
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sx, c.iconX);
    EXPECT_EQ(icon->sy, c.iconRow);
    EXPECT_EQ(drawn, c.text);
    // The coin pushes the amount 15 px to the right.
    EXPECT_EQ(textX, c.coin ? 180 : 165);
  }
}

TEST_F(Widgets, EntryTagsByVisibility) {
  struct Case {
    int32_t visibility;
    float tagRow, textRow;
    int32_t gap;
  };
  // The gap is the space kept before the text for the visibility mark. For 5 the tag is 18 + 14 =
  // 32 px wide and starts at 400 - 38 / 2 = 381. Visibility 11 borrows the mark of 5.
  const Case cases[] = {{5, 450, 156, 18}, {11, 450, 156, 18}, {9, 467, 233, 11}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    r.ClearLog();
    Mouse(0, 0, false);
    EXPECT_FALSE(d2d::DrawEntryTag("A", 400, 100, c.visibility));
    auto d = Atlas(5);
    int32_t w = c.gap + Adv(13, 'A');
    float left = static_cast<float>(400 - (w + 6) / 2);
    SCOPED_TRACE(c.visibility);
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d[0], (Box{968, c.tagRow, float(w), 17, left, 100, float(w), 17}));
    EXPECT_EQ(d[1].dx, left + w);
    EXPECT_EQ(d[2].sx, 1217 + 19 * (c.visibility == 11 ? 5 : c.visibility));
    EXPECT_EQ(d[3].sy, c.textRow);
    EXPECT_EQ(d[3].dx, left + c.gap + 3);
    EXPECT_EQ(d.size(), c.textRow == 233 ? 4u : 5u);  // row 233 has no second cell
  }
  // Hovered: text row 156 and sources 306 px further right.
  r.ClearLog();
  Mouse(400, 105, false);
  EXPECT_TRUE(d2d::DrawEntryTag("A", 400, 100, 9));
  auto d = Atlas(5);
  EXPECT_EQ(d[0].sx, 968 + 306);
  EXPECT_EQ(d[3].sy, 156);
}

TEST_F(Widgets, SmallButtonsTagsAndCaptions) {
  struct Case {
    int32_t mouseX, mouseY;
    bool held, hovered;
    float sx;
  };
  // Both edges count here, unlike DrawButton's left edge: a 12 px button at 50 reacts from 50 to
  // 62. The three looks lie 12 px apart in the atlas.
  const Case cases[] = {{50, 50, false, true, 376},
                        {50, 50, true, true, 388},
                        {62, 62, false, true, 376},
                        {63, 50, false, false, 364},
                        {49, 50, false, false, 364}};
  for (const Case& c : cases) {
    r.ClearLog();
    Mouse(c.mouseX, c.mouseY, c.held);
    EXPECT_EQ(d2d::DrawSmallButton(50, 50), c.hovered);
    EXPECT_EQ(Atlas(2), (std::vector<Box>{{c.sx, 41, 12, 12, 50, 50, 12, 12}}));
  }
  // Name tag: body and right end of atlas 2 around the text, centred.
  r.ClearLog();
  d2d::DrawNameTag("AB", 100, 30, 155);
  const int32_t w = Adv(13, 'A') + Adv(13, 'B');  // 29
  // Integer division rounds down: (29 + 6) / 2 is 17, so the tag starts at 83.
  const float left = static_cast<float>(100 - (w + 6) / 2);
  EXPECT_EQ(Atlas(2), (std::vector<Box>{{0, 22, float(w), 19, left, 30, float(w), 19},
                                        {391, 22, 9, 19, left + w, 30, 9, 19}}));
  auto glyphs = Atlas(5);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0], (Box{9 * 33, 155, 9, 11, left + 3, 33, 9, 11}));
  // Caption labels: centred in 39 px, one pixel lower on box row 349.
  itemManager::uiTables.captionLabels.Allocate(0, 0);
  itemManager::uiTables.captionLabels[0] = "A";
  for (int32_t row : {330, 349}) {
    r.ClearLog();
    d2d::DrawCaptionLabel(0, row, 200, 300, 155, 144);
    d2d::DrawCaptionLabel(5, row, 200, 300, 155, 144);  // no such caption: the box only
    EXPECT_EQ(Atlas(2).size(), 2u);
    auto g = Atlas(5);
    ASSERT_EQ(g.size(), 2u);
    // Halves round to even: (39 - 14) / 2 is 12.5, which gives 12 and a start at 212.
    EXPECT_EQ(g[0].dx, 200 + std::nearbyint((39 - Adv(13, 'A')) / 2.0));
    EXPECT_EQ(g[0].dy, row == 349 ? 306 : 305);
  }
  // The label box: a button's frame from row 438 that never looks hovered.
  r.ClearLog();
  // The mouse is held inside the box on purpose: a button would switch its frame to 1885 here, the
  // label box stays at 1775.
  Mouse(110, 55, true);
  d2d::DrawLabelBox("A", 100, 50, 0, false);
  auto box = Atlas(5);
  ASSERT_GE(box.size(), 1u);
  EXPECT_EQ(box[0], (Box{1775, 438, 5, 16, 100, 50, 5, 16}));
}
