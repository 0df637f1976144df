// Gates: visibility by condition, the hit test, the combat timer, the
// animation, and the click that travels.
#include <algorithm>

#include "base/round.h"
#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"

namespace {

class GatesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    core::screen = Screen::Play;
    Current().location = {1, 1, 0};
    map::UnloadMap();
    map::combatTimer = 0;
  }
  // Puts the mouse inside gate i's hit box.
  void Hover(int32_t i) {
    const map::Gate& g = map::gates[i];
    core::mouseX = g.x - core::cameraX + (g.hitLeft + g.hitRight) / 2;
    core::mouseY = g.y - core::cameraY + (g.hitTop + g.hitBottom) / 2;
  }
};

TEST_F(GatesTest, VisibilityByConditionBeforeAndAfterARefresh) {
  struct Case {
    int16_t condition;
    bool afterLoad;      // with every switch clear
    bool afterSetting;   // map switch 2 and character switch 15 set, refreshed
    bool afterClearing;  // both cleared again, refreshed
  };
  const Case cases[] = {
      {0, true, true, true},        {2, false, true, false},    {3, false, false, false},
      {-15, false, true, false},    {-16, false, false, false}, {7, false, false, false},
      {-1000, false, false, false},
  };
  for (const Case& c : cases) map::AddSubGate(1, 0, 0, 0, 0, c.condition);
  map::RefreshGateVisibility();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(map::gates[int32_t(i + 1)].visible != 0, cases[i].afterLoad) << cases[i].condition;

  map::MapEvent.switches[2] = 1;
  Current().switches[15] = 1;
  for (size_t i = 0; i < std::size(cases); ++i)  // nothing changes without a refresh
    EXPECT_EQ(map::gates[int32_t(i + 1)].visible != 0, cases[i].afterLoad) << cases[i].condition;
  map::RefreshGateVisibility();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(map::gates[int32_t(i + 1)].visible != 0, cases[i].afterSetting) << cases[i].condition;

  map::MapEvent.switches[2] = 0;
  Current().switches[15] = 0;
  map::RefreshGateVisibility();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(map::gates[int32_t(i + 1)].visible != 0, cases[i].afterClearing) << cases[i].condition;
}

TEST_F(GatesTest, ALayerLineCanOpenAGate) {
  dir.Write("map/Alder/Open.txt", "Sub=1,0,0,0,0,2\nBack=none,4,0,0,0,0,0,0,2,1\n");
  map::RequestMapChange("map\\Alder\\Open", 0, 0, true, 0.03f);
  map::LoadPendingMap();
  EXPECT_NE(map::gates[1].visible, 0);
}

TEST_F(GatesTest, HitBoxIsStrictAndFollowsTheCamera) {
  map::AddGate(1, 1, 0, 200, 100, 0, 0, 0, 0);  // hit box 15..128 x 9..146
  map::RefreshGateVisibility();
  core::cameraX = 50;
  core::cameraY = 20;
  struct Case {
    int32_t mx, my;
    bool hovered;
  };
  const Case cases[] = {{150 + 16, 80 + 10, true},
                        {150 + 15, 80 + 50, false},
                        {150 + 127, 80 + 145, true},
                        {150 + 128, 80 + 50, false},
                        {150 + 50, 80 + 146, false}};
  for (const Case& c : cases) {
    core::mouseX = c.mx;
    core::mouseY = c.my;
    map::DrawGates();
    EXPECT_EQ(map::hoveredGate == 1, c.hovered) << c.mx << "," << c.my;
  }
}

TEST_F(GatesTest, HiddenWhileTheCombatTimerRuns) {
  map::AddSubGate(1, 100, 100, 0, 0, 0);
  map::RefreshGateVisibility();
  Hover(1);
  // 100 counted down by k x 0.25 a frame: 400 frames without gates.
  map::combatTimer = 100;
  for (int frame = 1; frame <= 400; ++frame) {
    map::DrawGates();
    ASSERT_EQ(map::hoveredGate, 0) << frame;
    ASSERT_TRUE(map::MapEvent.combatLock) << frame;
  }
  map::DrawGates();
  EXPECT_EQ(map::hoveredGate, 1);
  EXPECT_FALSE(map::MapEvent.combatLock);

  // The first-visit survival hides them for as long as it runs.
  map::MapEvent.timer.id = 1;
  map::DrawGates();
  EXPECT_EQ(map::hoveredGate, 0);
  map::MapEvent.timer.id = 0;

  // With an NPC under the mouse no gate is hovered.
  map::hoveredNpc = 3;
  map::DrawGates();
  EXPECT_EQ(map::hoveredGate, 0);
}

TEST_F(GatesTest, DrawnFromTheAnimationAtlasWithTheirOpacity) {
  // The gate columns live in image 1.
  dir.Write("atlas1.png", testing_support::SolidPng(1, 1));
  int32_t w = 0, h = 0;
  engine->LoadImage("atlas1", 0, 1, w, h);
  const platform::TextureId atlas = gfx.lastCreated;
  auto draws = [&] {
    gfx.log.clear();
    map::DrawGates();
    return gfx.Draws(atlas);
  };
  map::AddSubGate(1, 100, 100, 0, 0, 0);
  map::AddGate(1, 1, 0, 400, 100, 0, 0, 0, 1);  // clickable, not drawn
  map::RefreshGateVisibility();
  core::cameraX = 20;
  core::cameraY = 10;
  Hover(1);
  auto d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].src.x, 0);
  EXPECT_EQ(d[0].src.w, 128);
  EXPECT_EQ(d[0].src.h, 122);
  EXPECT_EQ(d[0].dst.x, 80);
  EXPECT_EQ(d[0].dst.y, 90);
  EXPECT_FLOAT_EQ(d[0].opacity, 1);
  core::mouseX = 0;
  d = draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].opacity, 0.3f);

  // The undrawn gate still answers the mouse; the editor draws it.
  Hover(2);
  EXPECT_EQ(draws().size(), 1u);
  EXPECT_EQ(map::hoveredGate, 2);
  gfx.log.clear();
  map::DrawGatesForEditor();
  EXPECT_EQ(gfx.Draws(atlas).size(), 2u);

  // After an attack nothing is drawn until the timer has run down.
  map::combatTimer = 100;
  for (int frame = 1; frame <= 400; ++frame) ASSERT_TRUE(draws().empty()) << frame;
  EXPECT_EQ(draws().size(), 1u);
}

TEST_F(GatesTest, AnimationRunsThroughTheFramesAndTransAlternatesItsLook) {
  map::AddSubGate(1, 0, 0, 0, 0, 0);
  map::AddTransGate(2, 1, 0, 0, 0, 0, 0, 0);
  map::AddGate(1, 1, 0, 0, 0, 0, 0, 0, 0);
  map::RefreshGateVisibility();
  core::mouseX = core::mouseY = -100;
  // At k = 1: Sub and Trans advance 0.08 a frame and start again once above
  // frame 6, Gate 0.04 a frame and above frame 5.
  int maxSub = 0, maxGate = 0;
  std::vector<int16_t> looks;
  for (int frame = 0; frame < 200; ++frame) {
    map::DrawGates();
    maxSub = std::max(maxSub, Truncate(map::gates[1].frame));
    maxGate = std::max(maxGate, Truncate(map::gates[3].frame));
    if (looks.empty() || looks.back() != map::gates[2].spriteX) looks.push_back(map::gates[2].spriteX);
  }
  EXPECT_GE(maxSub, 5);
  EXPECT_LE(maxSub, 6);
  EXPECT_GE(maxGate, 4);
  EXPECT_LE(maxGate, 5);
  EXPECT_EQ(looks, (std::vector<int16_t>{504, 633, 504}));
}

TEST_F(GatesTest, AClickOnAHoveredGateRequestsItsTarget) {
  map::AddTransGate(2, 1, 0, 100, 100, 30, 40, 0);
  map::RefreshGateVisibility();
  Hover(1);
  map::DrawGates();
  ASSERT_EQ(map::hoveredGate, 1);
  map::MapMouseDown(1);
  EXPECT_EQ(map::fadeState, 4);
  EXPECT_EQ(map::pendingPath, "map\\Brine\\Quay");
  EXPECT_EQ(map::pendingCameraX, 30);
  EXPECT_EQ(map::pendingCameraY, 40);
  EXPECT_TRUE(map::pendingBackToPlay);
  EXPECT_FLOAT_EQ(map::fadeStep, 0.03f);
  EXPECT_EQ(Current().location, (Location{2, 1, 0}));
  EXPECT_EQ(map::hoveredGate, 0);

  // The editor's click does not return to play.
  map::fadeState = 0;
  map::DrawGatesForEditor();
  map::EnterHoveredGate(1);
  EXPECT_EQ(map::fadeState, 4);
  EXPECT_FALSE(map::pendingBackToPlay);

  // Other buttons never travel.
  map::fadeState = 0;
  map::DrawGates();
  map::MapMouseDown(2);
  EXPECT_EQ(map::fadeState, 0);
}

}  // namespace
