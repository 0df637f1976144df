// The jump-quest avatar: its moves against the footholds (ground, walls,
// ceilings, ropes, the fall table) and the controller that steers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core.h"
#include "story/npc.h"
#include "tests/world/mob_fixture.h"
#include "world/mob.h"

namespace {

using mob::NodeType::End;
using mob::NodeType::Plain;
using mob::NodeType::Rope;
using mob::NodeType::Start;
using mob::NodeType::Wall;
using mob_fixture::NodeRow;

class JumpQuest : public mob_fixture::MobTest {
 protected:
  void SetUp() override {
    MobTest::SetUp();
    core::jumpCounter = 0;
    core::cameraMaxX = 1000;
    core::cameraMaxY = 400;
  }
};

TEST_F(JumpQuest, FallStepsFollowTheTableByCounter) {
  const struct {
    int16_t counter;
    float step;
  } cases[] = {{0, 0.2f},  {-3, 0.2f},  {-4, 1.5f}, {-5, 1.5f}, {-6, 2}, {-7, 2},
               {-8, 2.5f}, {-10, 2.5f}, {-11, 3},   {-30, 3},   {5, 3}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(mob::FallStep(c.counter), c.step) << "counter " << c.counter;
}

// A level chain 100..300 at y 300, a slope 400..500 from y 300 up to 200.
TEST_F(JumpQuest, FallingLandsOnTheGroundItPasses) {
  InstallRecord({{Start, 0, 100, 300, 0, 2, 0},
                 {End, 0, 300, 300, 1, 0, 0},
                 {Start, 0, 400, 300, 0, 4, 0},
                 {End, 0, 500, 200, 3, 0, 0}});
  const struct {
    const char* what;
    float x, y;
    int16_t counter;
    float y2;
    int16_t counter2;
  } cases[] = {
      {"standing on a level chain stays", 200, 299.8f, 0, 299.8f, 0},
      {"above the ground falls on", 200, 250, 0, 250.2f, -1},
      {"a fast fall through the ground lands", 200, 298, -12, 299.8f, 0},
      {"beyond the chain's end falls", 350, 299.8f, 0, 300, -1},
      {"on a slope lands at its height", 450, 249, -5, 249.8f, 0},
      {"the counter stops at -11", 50, 0, -11, 3, -11},
      {"below the ground keeps falling", 200, 310, -2, 310.2f, -3},
  };
  for (const auto& c : cases) {
    core::jumpCounter = c.counter;
    float y = c.y;
    mob::FallOrLand(c.x, y);
    EXPECT_NEAR(y, c.y2, 1e-3) << c.what;
    EXPECT_EQ(core::jumpCounter, c.counter2) << c.what;
  }
}

TEST_F(JumpQuest, MalformedChainsNeitherHangNorLandOnNothing) {
  // A chain whose links loop back, and one with a vertical piece.
  InstallRecord({{Start, 0, 100, 300, 0, 2, 0},
                 {Plain, 0, 200, 300, 1, 1, 0},
                 {Start, 0, 600, 100, 0, 4, 0},
                 {End, 0, 600, 300, 3, 0, 0}});
  float y = 50;
  mob::FallOrLand(900, y);
  EXPECT_FLOAT_EQ(y, 50.2f);
  y = 150;
  core::jumpCounter = 0;
  mob::FallOrLand(600, y);
  EXPECT_FLOAT_EQ(y, 150.2f);
}

TEST_F(JumpQuest, WallsStopWalkingOnlyWithinTheirHeight) {
  // A wall at x 200 from y 100 down to 300; a WALL node without a next node
  // is no wall at all.
  InstallRecord({{Wall, 0, 200, 100, 0, 2, 0}, {Plain, 0, 200, 300, 1, 0, 0}, {Wall, 0, 600, 0, 0, 0, 0}});
  const struct {
    const char* what;
    bool right;
    float x, y, x2;
  } cases[] = {
      {"right into the wall", true, 199.5f, 200, 199.5f},
      {"right over the wall", true, 199.5f, 50, 200.5f},
      {"right at the wall's bottom end", true, 199.5f, 300, 199.5f},
      {"left into the wall", false, 200.5f, 200, 200.5f},
      {"left away from the wall", false, 200, 200, 199},
      {"right onto the wall's x", true, 199, 200, 199},
      {"left onto the wall's x", false, 201, 200, 201},
      {"no segment without a next node", true, 599.5f, 0, 600.5f},
      {"left stops above x 20", false, 20.5f, 200, 20.5f},
      {"left to just above 20", false, 21.5f, 200, 20.5f},
      {"right stops 10 px before the map's edge", true, 1789.5f, 200, 1789.5f},
  };
  for (const auto& c : cases) {
    float x = c.x;
    if (c.right) {
      mob::MovePlayerRight(x, c.y);
    } else {
      mob::MovePlayerLeft(x, c.y);
    }
    EXPECT_FLOAT_EQ(x, c.x2) << c.what;
  }
}

TEST_F(JumpQuest, CeilingsStopTheHead) {
  // A ceiling from x 100 to 300 at y 100; the head is 50 above the feet.
  InstallRecord({{Wall, 0, 100, 100, 0, 2, 0}, {Plain, 0, 300, 100, 1, 0, 0}});
  const struct {
    const char* what;
    float x, y, y2;
  } cases[] = {
      {"the head would pass the ceiling", 200, 151, 151},
      {"at the ceiling's end", 300, 151, 151},
      {"beside the ceiling", 301, 151, 148},
      {"far below the ceiling", 200, 200, 197},
      {"above the ceiling", 200, 140, 137},
  };
  for (const auto& c : cases) {
    float y = c.y;
    mob::MovePlayerUp(c.x, y, 3, 50);
    EXPECT_FLOAT_EQ(y, c.y2) << c.what;
  }
}

TEST_F(JumpQuest, RopesAreGrabbedWithinFivePixelsAndTheirSpan) {
  // Ropes at x 200 and 203 from y 100 down to 300.
  InstallRecord({{Rope, 0, 200, 100, 0, 2, 0},
                 {Plain, 0, 200, 300, 1, 0, 0},
                 {Rope, 0, 203, 100, 0, 4, 0},
                 {Plain, 0, 203, 300, 3, 0, 0}});
  const struct {
    const char* what;
    float x, y;
    bool grabbed;
    float x2;
  } cases[] = {
      {"near the first only", 196, 200, true, 200},   {"near both: the last listed", 201, 200, true, 203},
      {"5 px away is too far", 195, 200, false, 195}, {"below the ropes", 200, 301, false, 200},
      {"at the top end", 207, 100, true, 203},
  };
  for (const auto& c : cases) {
    float x = c.x;
    EXPECT_EQ(mob::GrabRope(x, c.y), c.grabbed) << c.what;
    EXPECT_FLOAT_EQ(x, c.x2) << c.what;
  }
}

// The controller on a small course, with the avatar's sheet metrics set as
// the loader gives them for a 620 x 490 sheet.
class JumpController : public JumpQuest {
 protected:
  void SetUp() override {
    JumpQuest::SetUp();
    core::screen = Screen::JumpQuestMap;
    npc::avatar = npc::JumpAvatar{};
    npc::avatar.sheet = {620, 490, 62, 70, 1, 13, 3};
    npc::avatar.anchorX = 36;
  }
  void TearDown() override {
    npc::avatar = npc::JumpAvatar{};
    JumpQuest::TearDown();
  }
  struct Keys {
    int frames;
    bool left, right, up, jump;
  };
  // Runs the key phases; returns the highest point (smallest y) reached.
  float Run(const std::vector<Keys>& phases) {
    float top = npc::avatar.y;
    for (const Keys& k : phases) {
      for (int f = 0; f < k.frames; ++f) {
        core::leftHeld = k.left;
        core::rightHeld = k.right;
        core::upHeld = k.up;
        if (k.jump) npc::StartJump();
        npc::UpdateJumpQuest();
        top = std::min(top, npc::avatar.y);
        EXPECT_GE(core::cameraX, 0);
        EXPECT_LE(core::cameraX, core::cameraMaxX);
        EXPECT_GE(core::cameraY, 0);
        EXPECT_LE(core::cameraY, core::cameraMaxY);
      }
    }
    return top;
  }
};

TEST_F(JumpController, AJumpRisesItsArcThenFallsBackOnTheGround) {
  InstallRecord({{Start, 0, 0, 500, 0, 2, 0}, {End, 0, 1800, 500, 1, 0, 0}});
  npc::avatar.x = 300;
  npc::avatar.y = 499.8f;
  const float top = Run({{1, false, false, false, true}, {60, false, false, false, false}});
  EXPECT_NEAR(499.8f - top, 6 * 3 + 3 * 2.5 + 2 * 2 + 2 * 1.5 + 4 * 0.2, 1e-3);
  EXPECT_NEAR(npc::avatar.y, 499.8f, 1e-3);
  EXPECT_EQ(core::jumpCounter, 0);
}

TEST_F(JumpController, TheJumpKeyActsOnlyOnTheGroundOrOnARope) {
  InstallRecord({{Start, 0, 0, 500, 0, 2, 0},
                 {End, 0, 1800, 500, 1, 0, 0},
                 {Rope, 0, 300, 300, 0, 4, 0},
                 {Plain, 0, 300, 495, 3, 0, 0}});
  npc::avatar.x = 300;
  npc::avatar.y = 499.8f;
  npc::StartJump();
  Run({{3, false, false, false, false}});
  const int16_t rising = core::jumpCounter;
  npc::StartJump();
  EXPECT_EQ(core::jumpCounter, rising);
  // Up while passing the rope catches it and stops the jump there.
  Run({{1, false, false, true, false}});
  ASSERT_TRUE(npc::avatar.onRope);
  const float hanging = npc::avatar.y;
  Run({{30, false, false, false, false}});
  EXPECT_FLOAT_EQ(npc::avatar.y, hanging);
  EXPECT_EQ(npc::avatar.column, 8);
  // The jump key on the rope lets go and jumps from there.
  npc::StartJump();
  const float top = Run({{40, false, false, false, false}});
  EXPECT_FALSE(npc::avatar.onRope);
  EXPECT_LT(top, hanging - 30);
  // Elsewhere than the jump-quest map the key does nothing.
  Run({{200, false, false, false, false}});
  core::screen = Screen::Play;
  npc::StartJump();
  EXPECT_EQ(core::jumpCounter, 0);
}

// Floor, a ledge 30 px up, a rope from the ledge to the goal platform and a
// wall at the goal's far end: walk, jump up, climb the rope by jumps, jump
// over onto the goal, walk into the wall.
TEST_F(JumpController, AScriptedRunReachesTheGoal) {
  InstallRecord({{Start, 0, 0, 500, 0, 2, 0},
                 {End, 0, 1800, 500, 1, 0, 0},
                 {Start, 0, 300, 470, 0, 4, 0},
                 {End, 0, 500, 470, 3, 0, 0},
                 {Rope, 0, 462, 380, 0, 6, 0},
                 {Plain, 0, 462, 468, 5, 0, 0},
                 {Start, 0, 470, 380, 0, 8, 0},
                 {End, 0, 700, 380, 7, 0, 0},
                 {Wall, 0, 650, 300, 0, 10, 0},
                 {Plain, 0, 650, 380, 9, 0, 0}});
  npc::avatar.x = 100;
  npc::avatar.y = 499.8f;
  Run({{190, false, true, false, false},   // walk to x 290
       {1, false, true, false, true},      // jump onto the ledge
       {60, false, true, false, false},    // along it
       {110, false, true, false, false},   // to the rope's foot
       {1, false, false, false, true},     // jump ...
       {10, false, false, true, false}});  // ... and catch the rope
  ASSERT_TRUE(npc::avatar.onRope);
  for (int climb = 0; climb < 4 && npc::avatar.y > 410; ++climb)
    Run({{1, false, false, false, true}, {12, false, false, false, false}, {10, false, false, true, false}});
  ASSERT_TRUE(npc::avatar.onRope);
  ASSERT_LT(npc::avatar.y, 410);
  Run({{1, false, false, false, true}, {30, false, true, false, false}, {200, false, true, false, false}});
  EXPECT_NEAR(npc::avatar.y, 379.8f, 1e-3);
  EXPECT_LT(npc::avatar.x, 650);
  EXPECT_GT(npc::avatar.x, 640);
  EXPECT_EQ(npc::avatar.facing, 0);
}

TEST_F(JumpController, TheCameraFollowsByStepsWithinTheMapsLimits) {
  InstallRecord({{Start, 0, 0, 1300, 0, 2, 0}, {End, 0, 1800, 1300, 1, 0, 0}});
  // The avatar stands still; its screen point is x - camera x - 36 across
  // and y - camera y - 69 down (a 70-high frame, foot offset 1).
  const struct {
    float x, y;
    int32_t cameraX, cameraY, cameraX2, cameraY2;
  } cases[] = {
      {636, 669, 200, 300, 200, 300},     // on target: still
      {645, 669, 200, 300, 201, 300},     // 9 px right: 1 px
      {646, 669, 200, 300, 202, 300},     // 10 px right: 2 px
      {627, 669, 200, 300, 199, 300},     // 9 px left: 1 px
      {626, 669, 200, 300, 198, 300},     // 10 px left: 2 px
      {636, 685, 200, 300, 200, 302},     // 16 px low: 2 px
      {636, 769, 200, 300, 200, 306},     // 100 px low: at most 6 px
      {636, 653, 200, 300, 200, 298},     // 16 px high: 2 px back
      {1800, 669, 1000, 300, 1000, 300},  // never past the right limit
      {0, 669, 0, 300, 0, 300},           // nor the left
      {636, 2000, 200, 400, 200, 400},    // nor the bottom
  };
  for (const auto& c : cases) {
    npc::avatar.x = c.x;
    npc::avatar.y = c.y;
    core::cameraX = c.cameraX;
    core::cameraY = c.cameraY;
    core::jumpCounter = 0;
    npc::avatar.onRope = true;  // hangs still: only the camera moves
    npc::UpdateJumpQuest();
    EXPECT_EQ(core::cameraX, c.cameraX2) << c.x << ", " << c.y;
    EXPECT_EQ(core::cameraY, c.cameraY2) << c.x << ", " << c.y;
  }
}

}  // namespace
