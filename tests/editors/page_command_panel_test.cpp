// The page-command panel of the document editor: new commands start with
// their kinds' values, the row buttons step and wrap their values, delete
// and move keep the other commands in order, marking hides the row beside
// the marked one, ANM2's frame width splits over two bytes, and the rows
// place their boxes where their kinds put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editors/d2d_page_command_panel.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "story/d2d_scenes.h"
#include "tests/engine/render_rig.h"

namespace {

namespace Ctl = d2d::PageCommandControl;

class PageCommandPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    rig::InstallFonts();
    rec.LoadAtlases();
    doc = Document::Fresh();
    d2d::widgetState[11].whole = 1;  // page-command mode, no row marked
    d2d::sceneImages.portraitCount = 5;
    d2d::sceneImages.eventCount = 9;
    core::textFieldId = 0;
    core::lastKey = 0;
    core::mouseHeld = false;
  }
  void TearDown() override {
    d2d::widgetState[11] = {};
    d2d::widgetState[4] = {};
    d2d::sceneImages = {};
    d2d::helpIndex = 0;
    core::textFieldId = 0;
    core::mouseHeld = false;
  }

  Page& Current() { return doc.pages[0]; }
  void Add(std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds) ASSERT_TRUE(d2d::AddPageCommand(Current(), k));
  }
  std::vector<int32_t> Kinds() {
    std::vector<int32_t> out;
    for (int32_t k = 1; k <= Current().CommandCount(); ++k) out.push_back(Current().sceneCommands[k].kind);
    return out;
  }
  // A frame with the mouse at (x, y); the control under it.
  int32_t Hover(int32_t x, int32_t y) {
    core::mouseX = x;
    core::mouseY = y;
    return d2d::DrawPageCommandPanel(doc, 0);
  }
  // A click as the editor's latch makes it: the control under the mouse runs.
  void Click(int32_t x, int32_t y) {
    int32_t id = Hover(x, y);
    if (id != 0) d2d::RunPageCommandControl(doc, 0, id);
  }
  // Presses and releases over an input box, giving it the focus, then types.
  void Type(int32_t x, int32_t y, const std::string& keys) {
    core::mouseHeld = true;
    Hover(x, y);
    core::mouseHeld = false;
    Hover(x, y);
    for (char c : keys) {
      core::lastKey = c;
      Hover(x, y);
      core::lastKey = 0;
    }
    core::textFieldId = 0;
  }

  rig::Recording rec;
  Document doc;
};

// Row k's left edge and top.
int32_t RowX(int32_t k) {
  return k <= 4 ? 288 : 544;
}
int32_t RowY(int32_t k) {
  return k <= 4 ? 398 + 15 * k : 338 + 15 * k;
}

TEST_F(PageCommandPanel, EachKindStartsWithItsValues) {
  const struct {
    int32_t kind;
    int16_t value;
    std::vector<uint8_t> params;
    std::vector<std::string> texts;
  } cases[] = {
      {SceneKind::Effect, 0, {0, 0}, {}},
      {SceneKind::Opacity, 0, {}, {}},
      {SceneKind::Title, 2, {}, {"$$"}},
      {SceneKind::Sd, 0, {0, 0, 66}, {}},
      {SceneKind::Evt, 0, {0, 0}, {}},
      {SceneKind::Evt2, 0, {0, 0, 0}, {}},
      {SceneKind::Anim, 0, {0, 0, 0, 0, 0}, {}},
      {SceneKind::Sd3, 0, {0, 0, 0, 66}, {}},
      {SceneKind::Mc, 0, {0, 0, 0}, {}},
      {SceneKind::Mo, 0, {0, 0, 0, 0, 0, 0}, {}},
      {SceneKind::Snd, 0, {}, {}},
      {SceneKind::Bgm, 0, {}, {}},
      {SceneKind::Anm2, 0, {0, 0, 0, 0, 0, 0, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Page page;
    ASSERT_TRUE(d2d::AddPageCommand(page, c.kind));
    ASSERT_EQ(page.sceneCommandCount, 1);
    ASSERT_EQ(page.sceneCommands.lower(), 1);
    ASSERT_EQ(page.sceneCommands.upper(), 1);
    const PageCommand& cmd = page.sceneCommands[1];
    EXPECT_EQ(cmd.kind, c.kind);
    EXPECT_EQ(cmd.value, c.value);
    EXPECT_EQ(cmd.params.items(), c.params);
    if (!c.params.empty()) {
      EXPECT_EQ(cmd.params.lower(), 0);
    }
    EXPECT_EQ(cmd.texts.items(), c.texts);
  }
}

TEST_F(PageCommandPanel, PlusButtonsAppendAndEightCommandsHideThem) {
  Click(108, 442);  // EFFECT's "+"
  Click(269, 412);  // ANM2's "+"
  Click(223, 442);  // TITLE's "+"
  EXPECT_EQ(Kinds(), (std::vector<int32_t>{SceneKind::Effect, SceneKind::Anm2, SceneKind::Title}));

  Add({4, 5, 6, 7, 8});
  ASSERT_EQ(Current().CommandCount(), 8);
  rec.ClearLog();
  EXPECT_EQ(Hover(108, 442), 0) << "no add panel at eight commands";
  for (const auto& r : rec.gfx.log) {
    if (r.kind == platform::DrawRecord::Kind::FillRect) {
      EXPECT_NE(r.dst.x, 68.f) << "the add panel's box";
    }
  }
  EXPECT_FALSE(d2d::AddPageCommand(Current(), SceneKind::Mc));
  d2d::RunPageCommandControl(doc, 0, Ctl::Add + int32_t{SceneKind::Mc});
  EXPECT_EQ(Current().CommandCount(), 8);
  EXPECT_EQ(Current().sceneCommands.upper(), 8);
  EXPECT_EQ(Hover(270, 427), Ctl::Reset) << "R stays";
}

TEST_F(PageCommandPanel, DeleteAndMoveKeepTheOthersInOrder) {
  const struct {
    const char* name;
    std::vector<int32_t> controls;
    std::vector<int32_t> kinds;
  } cases[] = {
      {"delete the second", {Ctl::Row(2, Ctl::Delete)}, {1, 3, 4, 5}},
      {"delete the last", {Ctl::Row(5, Ctl::Delete)}, {1, 2, 3, 4}},
      {"move the third up", {Ctl::Row(3, Ctl::MoveUp)}, {1, 3, 2, 4, 5}},
      {"move the first down", {Ctl::Row(1, Ctl::MoveDown)}, {2, 1, 3, 4, 5}},
      {"the last does not move down", {Ctl::Row(5, Ctl::MoveDown)}, {1, 2, 3, 4, 5}},
      {"the first does not move up", {Ctl::Row(1, Ctl::MoveUp)}, {1, 2, 3, 4, 5}},
      {"a row past the count does nothing", {Ctl::Row(6, Ctl::Delete)}, {1, 2, 3, 4, 5}},
      {"down then delete", {Ctl::Row(4, Ctl::MoveDown), Ctl::Row(1, Ctl::Delete)}, {2, 3, 5, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc = Document::Fresh();
    Add({1, 2, 3, 4, 5});
    for (int32_t id : c.controls) d2d::RunPageCommandControl(doc, 0, id);
    EXPECT_EQ(Kinds(), c.kinds);
    EXPECT_EQ(Current().sceneCommands.upper(), Current().sceneCommandCount) << "array and count agree";
  }
  for (int32_t k = 4; k >= 1; --k) d2d::RunPageCommandControl(doc, 0, Ctl::Row(1, Ctl::Delete));
  EXPECT_EQ(Current().sceneCommandCount, 0);
  EXPECT_FALSE(Current().sceneCommands.allocated()) << "emptied with the last command";
}

TEST_F(PageCommandPanel, MarkingShowsMoveButtonsAndHidesTheRowBeside) {
  Add({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Hover(300, RowY(2) + 5), Ctl::Row(2, Ctl::Delete));
  EXPECT_EQ(d2d::MarkedCommandRow(), 2);
  // Over the "g" of row 2, where row 6's "*" would be; the mark holds in the band.
  rec.ClearLog();
  EXPECT_EQ(Hover(546, RowY(2) + 5), Ctl::Row(2, Ctl::MoveUp));
  for (const auto& d : rec.Draws(rec.Atlas(5))) {
    if (d.dst.y == RowY(6) || d.dst.y == RowY(6) + 2 || d.dst.y == RowY(6) + 3) {
      EXPECT_LT(d.dst.x, 600) << "row 6 is not drawn beside the marked row 2";
    }
  }
  EXPECT_EQ(Hover(557, RowY(2) + 5), Ctl::Row(2, Ctl::MoveDown));
  EXPECT_EQ(d2d::MarkedCommandRow(), 2);
  // Past the band the mark moves to row 6, the last: only its "g", at 533.
  Hover(600, RowY(6) + 5);
  EXPECT_EQ(d2d::MarkedCommandRow(), 6);
  EXPECT_EQ(Hover(536, RowY(6) + 5), Ctl::Row(6, Ctl::MoveUp));
  Click(536, RowY(6) + 5);
  EXPECT_EQ(Kinds(), (std::vector<int32_t>{1, 2, 3, 4, 6, 5}));
  // Row 1 moves only down, its "h" at 543.
  Hover(200, 300);
  EXPECT_EQ(d2d::MarkedCommandRow(), 0);
  Hover(300, RowY(1) + 5);
  EXPECT_EQ(Hover(546, RowY(1) + 5), Ctl::Row(1, Ctl::MoveDown));
}

TEST_F(PageCommandPanel, RowButtonsStepAndWrapTheirValues) {
  const struct {
    const char* name;
    int32_t kind;
    int32_t value;     // the value before the click
    int32_t param;     // the parameter the click steps (-1: the value)
    int32_t before;    // that parameter before the click
    int32_t dx;        // the button's offset in the row
    int32_t expected;  // the value or parameter after the click
  } cases[] = {
      {"shake 2 wraps", SceneKind::Effect, 2, -1, 0, 56, 0},
      {"shake 0 steps", SceneKind::Effect, 0, -1, 0, 56, 1},
      {"move-out 4 wraps", SceneKind::Effect, 0, 0, 4, 157, 0},
      {"opacity NO steps", SceneKind::Opacity, 0, -1, 0, 65, 1},
      {"opacity minus", SceneKind::Opacity, 1, -1, 0, 65, 0},
      {"opacity 50 wraps", SceneKind::Opacity, 50, -1, 0, 82, 0},
      {"title B wraps", SceneKind::Title, 2, -1, 0, 239, 0},
      {"anim mode OE wraps", SceneKind::Anim, 1, 3, 2, 234, 0},
      {"anm2 mode steps", SceneKind::Anm2, 1, 3, 0, 234, 1},
      {"switch F wraps", SceneKind::Mo, 0, 5, 2, 222, 0},
      {"switch A steps", SceneKind::Mo, 0, 0, 0, 77, 1},
      {"sound 16 wraps", SceneKind::Snd, 16, -1, 0, 56, 0},
      {"music 9 wraps", SceneKind::Bgm, 9, -1, 0, 45, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc = Document::Fresh();
    Add({c.kind});
    PageCommand& cmd = Current().sceneCommands[1];
    cmd.value = static_cast<int16_t>(c.value);
    if (c.param >= 0) cmd.params[c.param] = static_cast<uint8_t>(c.before);
    Click(RowX(1) + c.dx + 3, RowY(1) + 5);
    EXPECT_EQ(c.param >= 0 ? cmd.Param(c.param) : cmd.value, c.expected);
  }
}

TEST_F(PageCommandPanel, OpacityShowsItsBandAndPercentage) {
  const struct {
    int32_t level;
    const char* label;
  } cases[] = {{0, "NO"},         {1, "BLACK:10%"},  {10, "BLACK:100%"}, {13, "RED:30%"},
               {21, "GREEN:10%"}, {40, "BLUE:100%"}, {50, "GRAY:100%"}};
  for (const auto& c : cases) EXPECT_EQ(d2d::OpacityLabel(c.level), c.label) << c.level;
}

TEST_F(PageCommandPanel, Anm2FrameWidthSplitsOverTwoBytes) {
  const struct {
    int32_t width, p5, p6;
  } cases[] = {{300, 255, 45}, {100, 100, 0}, {255, 255, 0}, {256, 255, 1}, {510, 255, 255}, {0, 0, 0}};
  for (const auto& c : cases) {
    PageCommand cmd = d2d::NewPageCommand(SceneKind::Anm2);
    d2d::SetAnm2FrameWidth(cmd, c.width);
    EXPECT_EQ(cmd.Param(5), c.p5) << c.width;
    EXPECT_EQ(cmd.Param(6), c.p6) << c.width;
    EXPECT_EQ(d2d::Anm2FrameWidth(cmd), c.width);
  }
  // Typed into the row's sum box.
  Add({SceneKind::Anm2});
  Type(RowX(1) + 213, RowY(1) + 5, "300");
  EXPECT_EQ(Current().sceneCommands[1].Param(5), 255);
  EXPECT_EQ(Current().sceneCommands[1].Param(6), 45);
}

TEST_F(PageCommandPanel, OlderCommandsGrowAndLabelsShowHelp) {
  Add({SceneKind::Anim, SceneKind::Sd, SceneKind::Title});
  Current().sceneCommands[1].params.Allocate(0, 2);  // an ANIM with three parameters
  Current().sceneCommands[2].params.Free();          // an SD with none
  Current().sceneCommands[3].texts.Free();           // a TITLE without its text
  Hover(RowX(1) + 72, RowY(1) + 5);                  // over "R,S,E"
  EXPECT_EQ(d2d::helpIndex, 18);
  EXPECT_EQ(Current().sceneCommands[1].params.upper(), 4);
  // The SD's body box takes a number without reading past the empty array,
  // and only an edit grows it.
  EXPECT_FALSE(Current().sceneCommands[2].params.allocated());
  Type(RowX(2) + 105, RowY(2) + 5, "7");
  EXPECT_EQ(Current().sceneCommands[2].Param(0), 7);
  Type(RowX(3) + 20, RowY(3) + 5, "ANN");
  EXPECT_EQ(Current().sceneCommands[3].Text(0), "ANN");
}

TEST_F(PageCommandPanel, RowsPlaceTheirBoxesByKind) {
  Add({SceneKind::Sd, SceneKind::Title, SceneKind::Mc, SceneKind::Evt, SceneKind::Anm2});
  rec.ClearLog();
  Hover(0, 0);
  const platform::TextureId font = rec.Atlas(5);
  // The left ends of the labels and input boxes (one frame look) in a row.
  auto boxes = [&](int32_t k) {
    std::vector<float> xs;
    for (const auto& d : rec.Draws(font)) {
      if (d.src.x == 1775 && d.src.y == 454 && d.src.w == 5 && d.dst.y == RowY(k) && d.dst.x >= RowX(k) &&
          d.dst.x < RowX(k) + 256) {
        xs.push_back(d.dst.x);
      }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  EXPECT_EQ(boxes(1), (std::vector<float>{303, 322, 356, 390, 415, 448, 473, 488})) << "SD";
  EXPECT_EQ(boxes(3), (std::vector<float>{303, 356, 381, 414, 439, 473})) << "MC";
  EXPECT_EQ(boxes(5), (std::vector<float>{559, 578, 612, 654, 679, 704, 729, 754})) << "ANM2";
  // A new TITLE shows "$$" in its box (font 3 at x + 4) and "B" on its button.
  int32_t dollars = 0, b = 0;
  for (const auto& d : rec.Draws(font)) {
    if (d.src.x == 7 * 4 && d.src.y == 300 && d.dst.y == RowY(2) + 2 && d.dst.x >= 307) ++dollars;
    if (d.src.x == 9 * ('B' - 32) && d.src.y == 155 && d.dst.y == RowY(2) + 3 && d.dst.x > 288 + 239) ++b;
  }
  EXPECT_EQ(dollars, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace
