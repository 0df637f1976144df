// Walking on the foothold graph: the end of a segment at every node type in
// both directions, the slope's sign, placement on the spawn node, and the
// choice of the next action slot.
#include "tests/world/mob_fixture.h"

namespace {

using namespace mob::NodeType;

//   1 START --- 2 FORK --- 3 (plain) --- 4 MERGE --- 5 END
//                  \__ 6 ENDORGO --- 7 STARTORGO __/
// The upper branch leaves the fork and runs back into the merge.
class MobWalk : public mob_fixture::MobTest {
 protected:
  void SetUp() override {
    MobTest::SetUp();
    InstallTemplates({Walker("SLIME")});
    InstallRecord({{Start, 0, 0, 100, 0, 2, 0},
                   {Fork, 0, 100, 100, 1, 3, 6},
                   {Plain, 0, 200, 100, 2, 4, 0},
                   {Merge, 0, 300, 100, 3, 5, 7},
                   {End, 0, 400, 100, 4, 0, 0},
                   {EndOrGo, 0, 150, 60, 2, 7, 0},
                   {StartOrGo, 0, 250, 60, 6, 4, 0}});
  }
  mob::FootholdNode& Node(int32_t n) { return mob::spawnRecords[1].nodes[n]; }
};

TEST_F(MobWalk, TheEndOfASegmentAtEveryNodeTypeAndFacing) {
  struct Case {
    const char* name;
    uint8_t type;  // given to node `at` for the case
    int16_t at;
    bool right;
    int32_t action;
    int32_t roll;  // R(jumpOdds) for a roaming mob
    bool turned;
    int16_t segLeft, segRight;
    int32_t actionAfter;
  };
  const Case cases[] = {
      {"END facing right turns", End, 5, true, 6, 0, true, 4, 5, 6},
      {"START facing left turns", Start, 1, false, 6, 0, true, 1, 2, 6},
      {"plain facing right goes on to next", Plain, 3, true, 6, 0, false, 3, 4, 6},
      {"plain facing left goes on to prev", Plain, 3, false, 6, 0, false, 2, 3, 6},
      {"WALL is plain for mobs", Wall, 3, true, 6, 0, false, 3, 4, 6},
      {"ROPE is plain for mobs", Rope, 3, false, 6, 0, false, 2, 3, 6},
      {"a fork sends walkers along its level next", Fork, 2, true, 6, 0, false, 2, 3, 6},
      {"a roaming mob that jumps at a fork takes alt", Fork, 2, true, 8, 1, false, 2, 6, 30},
      {"a roaming mob that does not jump stays level", Fork, 2, true, 8, 0, false, 2, 3, 8},
      {"a merge sends walkers along its level prev", Merge, 4, false, 6, 0, false, 3, 4, 6},
      {"a roaming mob that jumps at a merge takes alt", Merge, 4, false, 8, 1, false, 7, 4, 30},
      {"a walker turns at ENDORGO", EndOrGo, 6, true, 6, 1, true, 2, 6, 6},
      {"a roaming mob jumps off ENDORGO", EndOrGo, 6, true, 8, 1, false, 6, 7, 30},
      {"a roaming mob that does not jump turns at ENDORGO", EndOrGo, 6, true, 8, 0, true, 2, 6, 8},
      {"a walker turns at STARTORGO", StartOrGo, 7, false, 6, 1, true, 7, 4, 6},
      {"a roaming mob jumps off STARTORGO", StartOrGo, 7, false, 8, 1, false, 6, 7, 30},
      {"a falling mob lands as on a plain node and roams on", End, 4, true, 30, 0, false, 4, 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint8_t kept = Node(c.at).type;
    Node(c.at).type = c.type;
    core::ScriptedRandom rolls;
    if (c.action == 8 && (c.type == Fork || c.type == Merge || c.type == EndOrGo || c.type == StartOrGo)) {
      rolls.Push(2, c.roll);
    }
    core::SetRandomSource(&rolls);
    mob::Mob m;
    m.templateId = 1;
    m.action = c.action;
    m.facingRight = c.right;
    // The segment that leads into the node, in the walking direction.
    const mob::FootholdNode& n = Node(c.at);
    m.segLeft = c.right ? (n.prev ? n.prev : (n.alt ? n.alt : c.at)) : c.at;
    m.segRight = c.right ? c.at : (n.next ? n.next : c.at);
    if (c.type == Merge && !c.right) m.segRight = n.next;
    if (c.at == 6 && !c.right) m.segRight = 7;
    if (c.at == 7 && c.right) m.segLeft = 6;
    const int16_t inLeft = m.segLeft, inRight = m.segRight;
    mob::AdvanceNode(m, false);
    EXPECT_EQ(m.node, c.at);
    EXPECT_EQ(m.facingRight != c.right, c.turned);
    if (c.turned) {
      EXPECT_EQ(m.segLeft, inLeft);
      EXPECT_EQ(m.segRight, inRight);
    } else {
      EXPECT_EQ(m.segLeft, c.segLeft);
      EXPECT_EQ(m.segRight, c.segRight);
    }
    EXPECT_EQ(m.action, c.actionAfter);
    if (c.actionAfter == 30) {
      EXPECT_EQ(m.jumpOdds, 5);
    }
    EXPECT_TRUE(rolls.Done());
    EXPECT_EQ(rolls.failures, "");
    core::SetRandomSource(nullptr);
    Node(c.at).type = kept;
  }
}

TEST_F(MobWalk, AMissingLinkTurnsTheMobInsteadOfReadingNodeZero) {
  Node(3).next = 0;
  mob::Mob m;
  m.templateId = 1;
  m.action = 6;
  m.facingRight = true;
  m.segLeft = 2;
  m.segRight = 3;
  mob::AdvanceNode(m, false);
  EXPECT_FALSE(m.facingRight);
  EXPECT_EQ(m.segLeft, 2);
  EXPECT_EQ(m.segRight, 3);
}

TEST_F(MobWalk, TheSlopeIsSignedForTheWalkingDirection) {
  Node(4).y = 90;  // the segment 3 - 4 climbs to the right
  mob::Mob m;
  m.templateId = 1;
  m.node = 3;
  m.segLeft = 3;
  m.segRight = 4;
  m.facingRight = true;
  mob::SetSegment(m, false);
  EXPECT_FLOAT_EQ(m.slope, -0.1f);
  EXPECT_EQ(m.x, 200);
  EXPECT_EQ(m.segLeftX, 200);
  EXPECT_EQ(m.segRightX, 300);
  m.facingRight = false;
  mob::SetSegment(m, true);
  EXPECT_FLOAT_EQ(m.slope, 0.1f);
  // Walking right along it rises by the slope until the next node is reached.
  m.facingRight = true;
  mob::SetSegment(m, false);
  m.action = 6;
  m.walkSpeed = 10;
  m.frameStep = 0;
  mob::liveMobs = {m};
  mob::liveCount = 1;
  for (int i = 0; i < 5; ++i) mob::StepAction(1);
  EXPECT_FLOAT_EQ(mob::liveMobs[0].x, 250);
  EXPECT_FLOAT_EQ(mob::liveMobs[0].y, 95);
}

TEST_F(MobWalk, PlacementOnTheSpawnNode) {
  struct Case {
    int16_t node;
    bool right;
    bool rightAfter;
    int16_t segLeft, segRight;
  };
  const Case cases[] = {
      {5, true, false, 4, 5},  // on an END facing right: turns at once, walks left from prev
      {3, true, true, 3, 4},   // on a plain node: the segment ahead
      {3, false, false, 2, 3},
      {1, false, true, 1, 2},  // on a START facing left: turns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    mob::Mob m;
    m.templateId = 1;
    m.spawnNode = c.node;
    m.facingRight = c.right;
    mob::PlaceOnSpawnNode(m);
    EXPECT_EQ(m.facingRight, c.rightAfter);
    EXPECT_EQ(m.segLeft, c.segLeft);
    EXPECT_EQ(m.segRight, c.segRight);
    EXPECT_EQ(m.x, Node(c.node).x);
    EXPECT_EQ(m.y, Node(c.node).y);
  }
}

TEST_F(MobWalk, TheNextSlotFollowsTheHint) {
  mob::MobTemplate& t = mob::templates[1];
  for (int s = 0; s <= 18; ++s) t.actions[static_cast<size_t>(s)] = {12, 0, 0, 2, 0, 0.1f, 0, 0, 0, {}};
  t.actions[0].weight = 100;
  t.actions[2].rowY = 2;
  t.actions[6].rowY = 6;
  t.actions[11].rowY = 11;
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  mob::liveMobs.assign(1, mob::Mob{});
  mob::liveCount = 1;
  mob::Mob& m = mob::liveMobs[0];
  m.templateId = 1;
  struct Case {
    int32_t hint, coin, rowY;
  };
  // -37: the first or the last digit, less one; 12: slot 11; -30: digit 0
  // names no slot, so the weighted choice (slot 0) is taken.
  for (Case c : {Case{-37, 0, 2}, Case{-37, 1, 6}, Case{12, 0, 11}, Case{-30, 1, 0}}) {
    SCOPED_TRACE(c.hint);
    r.answers[2] = c.coin;
    m.nextHint = c.hint;
    mob::ChooseAction(1);
    EXPECT_EQ(m.rowY, c.rowY);
  }
}

}  // namespace
