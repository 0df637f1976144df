// The chibi manager window: clicks on its buttons nudge hair and face
// offsets within 0..100, step ids and colour within their ranges, and the
// tuned offsets survive a restart through the hair tables file.
#include "world/chibi_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "engine/core.h"
#include "tests/world/title_rig.h"

namespace {

namespace cm = chibiManager;

// Male hair 1 with both layers, 2 without a back layer, 3 near the edge;
// faces 1..153 alike.
HairTables DemoTables() {
  HairTables t;
  t.maleHair.Allocate(0, 3);
  t.maleHair[1] = HairPart{0, 40, 30, 35, 40, 33, 39};
  t.maleHair[2] = HairPart{30, 40, 30, 255, 0, 20, 21};
  t.maleHair[3] = HairPart{60, 40, 30, 5, 5, 95, 95};
  t.maleFaces.Allocate(1, 153);
  for (auto& f : t.maleFaces.items()) f = FacePart{0, 30, 20, {4, 5, 6}, {20, 21, 22}};
  return t;
}

class ChibiManagerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    core::stepBase = 1;
    core::SetRandomSource(&random);
    random.SetFallback(0);
    cm::Reset();
    cm::LoadChibiSheets();
    cm::hairTables = DemoTables();
    cm::editHairId = 1;
    cm::editFaceId = 1;
  }
  void TearDown() override {
    core::mouseHeld = false;
    core::SetRandomSource(nullptr);
    cm::Reset();
  }

  // A press and release at (x, y) with the mouse button code, each after a
  // frame drawn as the game does.
  static void Click(int32_t x, int32_t y, int32_t code) {
    core::mouseX = x;
    core::mouseY = y;
    core::mouseHeld = false;
    cm::DrawChibiManager();
    core::mouseHeld = true;
    cm::ChibiManagerMouseDown();
    cm::DrawChibiManager();
    core::mouseHeld = false;
    cm::DrawChibiManager();
    cm::ChibiManagerMouseUp(code);
  }

  rig::Title title;
  core::ScriptedRandom random;
};

HairPart& Hair(int32_t id) {
  return cm::hairTables.maleHair[id];
}
FacePart& Face(int32_t id) {
  return cm::hairTables.maleFaces[id];
}

}  // namespace

TEST_F(ChibiManagerWindow, ButtonsStepOffsetsIdsAndLayers) {
  struct Case {
    const char* what;
    uint8_t hairId, hairLayer, faceLayer;
    int32_t x, y, code;
    int32_t (*read)();
    int32_t expected;
    bool dirty;
  };
  // Button centres: hair arrows e d c f at x 10 26 42 58, face arrows at
  // 310 326 342 358, all at y 125.
  const Case cases[] = {
      {"front x plus", 1, 1, 0, 61, 133, 1, [] { return int32_t{Hair(1).frontX}; }, 34, true},
      {"back x minus by ten", 1, 0, 0, 13, 133, 2, [] { return int32_t{Hair(1).backX}; }, 25, true},
      {"back y plus", 1, 0, 0, 45, 133, 1, [] { return int32_t{Hair(1).backY}; }, 41, true},
      {"front y minus", 1, 1, 0, 29, 133, 1, [] { return int32_t{Hair(1).frontY}; }, 38, true},
      {"95 plus 10 stops at 100", 3, 1, 0, 61, 133, 2, [] { return int32_t{Hair(3).frontX}; }, 100, true},
      {"5 minus 10 stops at 0", 3, 0, 0, 13, 133, 2, [] { return int32_t{Hair(3).backX}; }, 0, true},
      // A style without a back layer is forced to the front layer, which
      // the arrows then move; its 255 marker stays.
      {"no back: layer", 2, 0, 0, 61, 133, 1, [] { return int32_t{cm::editHairLayer}; }, 1, true},
      {"no back: front moves", 2, 0, 0, 61, 133, 1, [] { return int32_t{Hair(2).frontX}; }, 21, true},
      {"no back: marker kept", 2, 0, 0, 61, 133, 1, [] { return int32_t{Hair(2).backX}; }, 255, true},
      // With both layers shown the arrows are not there.
      {"both: no arrows", 1, 2, 0, 61, 133, 1, [] { return int32_t{Hair(1).frontX}; }, 33, false},
      {"hair layer cycles", 1, 2, 0, 80, 133, 1, [] { return int32_t{cm::editHairLayer}; }, 0, false},
      {"hair id up by ten", 1, 1, 0, 212, 48, 2, [] { return int32_t{cm::editHairId}; }, 11, false},
      {"hair id stops at 0", 1, 1, 0, 197, 48, 2, [] { return int32_t{cm::editHairId}; }, 0, false},
      {"colour stops at 7", 1, 1, 0, 212, 84, 2, [] { return int32_t{cm::editHairColour}; }, 7, false},
      {"hair gender", 1, 1, 0, 170, 30, 1, [] { return int32_t{cm::editHairGender}; }, 1, false},
      // "ALL" moves the three frames of the face, "L2" the second alone.
      {"all: frame 0", 1, 1, 0, 361, 133, 1, [] { return int32_t{Face(1).x[0]}; }, 5, true},
      {"all: frame 2", 1, 1, 0, 361, 133, 1, [] { return int32_t{Face(1).x[2]}; }, 7, true},
      {"L2: its frame", 1, 1, 2, 329, 133, 2, [] { return int32_t{Face(1).y[1]}; }, 11, true},
      {"L2: another frame", 1, 1, 2, 329, 133, 2, [] { return int32_t{Face(1).y[0]}; }, 20, true},
      {"face layer cycles", 1, 1, 3, 380, 133, 1, [] { return int32_t{cm::editFaceLayer}; }, 0, false},
      {"face id stops at 1", 1, 1, 0, 497, 48, 2, [] { return int32_t{cm::editFaceId}; }, 1, false},
      {"face id up by ten", 1, 1, 0, 512, 48, 2, [] { return int32_t{cm::editFaceId}; }, 11, false},
      {"face gender", 1, 1, 0, 470, 30, 1, [] { return int32_t{cm::editFaceGender}; }, 1, false},
      // Nothing under the press: nothing happens.
      {"empty spot", 1, 1, 0, 700, 133, 1, [] { return int32_t{Hair(1).frontX}; }, 33, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cm::hairTables = DemoTables();
    cm::hairTablesDirty = false;
    cm::editHairId = c.hairId;
    cm::editHairLayer = c.hairLayer;
    cm::editFaceLayer = c.faceLayer;
    cm::editHairColour = 0;
    cm::editHairGender = 0;
    cm::editFaceId = 1;
    cm::editFaceGender = 0;
    Click(c.x, c.y, c.code);
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(cm::hairTablesDirty, c.dirty);
  }
}

TEST_F(ChibiManagerWindow, PressAndReleaseOnDifferentButtonsDoNothing) {
  core::mouseX = 61;
  core::mouseY = 133;
  cm::editHairLayer = 1;
  cm::DrawChibiManager();
  cm::ChibiManagerMouseDown();
  core::mouseX = 13;  // released over "e"
  cm::DrawChibiManager();
  cm::ChibiManagerMouseUp(1);
  EXPECT_EQ(Hair(1).frontX, 33);
  EXPECT_FALSE(cm::hairTablesDirty);
}

TEST_F(ChibiManagerWindow, IdsOutsideTheTablesChangeNothing) {
  const std::vector<uint8_t> before = codec::Encode(cm::hairTables);
  cm::editHairId = 200;  // the table holds 0..3
  cm::editHairLayer = 1;
  cm::editFaceGender = 1;  // no female faces
  cm::StepHairOffset(5, 0);
  cm::StepFaceLayers(5, 1);
  cm::StepFaceOffset(5, 3, 0);  // no frame 3
  EXPECT_EQ(codec::Encode(cm::hairTables), before);
  EXPECT_FALSE(cm::hairTablesDirty);
}

TEST_F(ChibiManagerWindow, TunedOffsetsAreReadBackAfterARestart) {
  title.dir.Write("data/ui/ui_hair.dat", codec::Encode(DemoTables()));
  cm::LoadChibiData();
  cm::editHairLayer = 0;
  Click(13, 133, 2);  // hair 1 back x 35 - 10
  cm::editHairLayer = 1;
  Click(45, 133, 1);  // front y 39 + 1
  cm::editFaceId = 120;
  cm::editFaceLayer = 3;
  Click(361, 133, 2);  // face 120 frame 2 x 6 + 10
  ASSERT_TRUE(cm::hairTablesDirty);
  cm::ReleaseChibiData();  // the title map left for a game

  cm::Reset();
  cm::LoadChibiData();
  ASSERT_TRUE(cm::hairTables.maleHair.Has(1));
  EXPECT_EQ(Hair(1).backX, 25);
  EXPECT_EQ(Hair(1).frontY, 40);
  EXPECT_EQ(Hair(1).frontX, 33);
  EXPECT_EQ(Face(120).x[2], 16);
  EXPECT_EQ(Face(120).x[1], 5);
  EXPECT_EQ(Hair(2).backX, 255);
}
