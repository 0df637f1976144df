// The foothold and spawn editor: the node operations on the current spawn
// record, the mouse driving them frame by frame, COPY / PASTE / ERASE, and
// UPDATE writing the foothold file that the next start reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/engine_loader.h"
#include "tests/engine/render_rig.h"
#include "tests/world/mob_fixture.h"

// Node rows compare and print field by field in the failure messages.
namespace mob_fixture {

// Sits in NodeRow's own namespace so that the vector comparison inside EXPECT_EQ finds it by
// argument-dependent lookup. All seven fields count, so a freed slot matches only a row of zeros.
bool operator==(const NodeRow& a, const NodeRow& b) {
  return a.type == b.type && a.mob == b.mob && a.x == b.x && a.y == b.y && a.prev == b.prev &&
         a.next == b.next && a.alt == b.alt;
}

// Found by gtest through the same lookup. The type is cast to int because a byte would be streamed
// as a character.
void PrintTo(const NodeRow& r, std::ostream* os) {
  *os << "{" << int(r.type) << "," << r.mob << "," << r.x << "," << r.y << "," << r.prev << "," << r.next
      << "," << r.alt << "}";
}

}  // namespace mob_fixture

namespace {

using mob_fixture::NodeRow;
namespace T = mob::NodeType;

// Nodes are numbered from 1, so row k of the result (from 0) is node k + 1. Freed slots up to
// nodeCount are kept as rows, which lets prev, next and alt be compared as plain node numbers.
std::vector<NodeRow> Nodes(const mob::SpawnRecord& rec) {
  std::vector<NodeRow> out;
  for (int32_t i = 1; i <= rec.nodeCount; ++i) {
    const mob::FootholdNode& n = rec.nodes[i];
    out.push_back({n.type, n.mob, n.x, n.y, n.prev, n.next, n.alt});
  }
  return out;
}

class FootholdEditor : public mob_fixture::MobTest {
 protected:
  // The editor keeps its state in namespace variables that outlive a test, so each test starts by
  // clearing them: -1 means no control armed or latched, 0 an empty clipboard.
  void SetUp() override {
    MobTest::SetUp();
    rig::InstallFonts();
    mob::ResetFootholdEditor();
    mob::footholdPending = mob::footholdLatched = -1;
    mob::footholdClipboard = 0;
  }
  // One editor frame: the mouse state has to be in place before the draw call, because drawing is
  // also what updates the hover, moves a dragged node and runs an armed click. Button presses and
  // releases are separate calls.
  void Frame(int32_t x, int32_t y, bool held) {
    core::mouseX = x;
    core::mouseY = y;
    core::mouseHeld = held;
    mob::DrawFootholdEditor();
  }
  rig::Recording render;
};

// One command on one record. Row k of before and after is node k; a hovered node or segment of 0
// means none, and a segment goes by the number of the node it starts from.
struct EditCase {
  const char* what;
  std::vector<NodeRow> before;
  int16_t node, segment;  // the hovered node and segment
  int32_t mouseX, mouseY;
  int32_t command;
  std::vector<NodeRow> after;
  int16_t toolAfter;
};

// Insert takes x from the mouse and y from the segment: 140 + 10 = 150 is halfway from y 200 to
// 201, and 200.5 gives 200; 115 + 10 = 125 is a quarter of the way from 200 to 300, giving 225.
// Append places the new node 20 to the right of the chain's last node. On the two-node cycle the
// walk goes 1, 2, 1 and stops, so node 3 hangs on node 1 at x 120.
TEST_F(FootholdEditor, NodeOperationsEditTheGraph) {
  // The camera stands at (10, 0): the mouse is in screen pixels, nodes in map pixels.
  const std::vector<EditCase> cases = {
      {"insert on a slope: y on the line, a half rounded to even",
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 200, 201, 1, 0, 0}},
       0,
       1,
       140,
       0,
       2,
       {{T::Start, 0, 100, 200, 0, 3, 0}, {T::End, 0, 200, 201, 3, 0, 0}, {T::Plain, 0, 150, 200, 1, 2, 0}},
       1},
      {"insert on a slope below the half",
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 200, 300, 1, 0, 0}},
       0,
       1,
       115,
       0,
       2,
       {{T::Start, 0, 100, 200, 0, 3, 0}, {T::End, 0, 200, 300, 3, 0, 0}, {T::Plain, 0, 125, 225, 1, 2, 0}},
       1},
      {"insert on a flat segment takes its y",
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 200, 200, 1, 0, 0}},
       0,
       1,
       160,
       999,
       2,
       {{T::Start, 0, 100, 200, 0, 3, 0}, {T::End, 0, 200, 200, 3, 0, 0}, {T::Plain, 0, 170, 200, 1, 2, 0}},
       1},
      {"delete the last of two leaves one START",
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 200, 200, 1, 0, 0}},
       2,
       0,
       0,
       0,
       3,
       {{T::Start, 0, 100, 200, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
       0},
      {"delete the end of a longer chain makes its predecessor END",
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::Plain, 0, 150, 200, 1, 3, 0}, {T::End, 0, 200, 200, 2, 0, 0}},
       3,
       0,
       0,
       0,
       3,
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 150, 200, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
       0},
      {"delete the first makes the second START whatever the first was",
       {{T::Wall, 0, 100, 200, 0, 2, 0}, {T::Plain, 0, 150, 200, 1, 3, 0}, {T::End, 0, 200, 200, 2, 0, 0}},
       1,
       0,
       0,
       0,
       3,
       {{0, 0, 0, 0, 0, 0, 0}, {T::Start, 0, 150, 200, 0, 3, 0}, {T::End, 0, 200, 200, 2, 0, 0}},
       0},
      {"delete a middle node joins its neighbours and clears every link to it",
       {{T::Start, 0, 100, 200, 0, 2, 0},
        {T::Plain, 0, 150, 200, 1, 3, 0},
        {T::End, 0, 200, 200, 2, 0, 0},
        {T::Fork, 0, 300, 200, 0, 0, 2}},
       2,
       0,
       0,
       0,
       3,
       {{T::Start, 0, 100, 200, 0, 3, 0},
        {0, 0, 0, 0, 0, 0, 0},
        {T::End, 0, 200, 200, 1, 0, 0},
        {T::Fork, 0, 300, 200, 0, 0, 0}},
       0},
      {"a new chain reuses the first free slot",
       {{T::Start, 0, 100, 200, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
       0,
       0,
       50,
       60,
       4,
       {{T::Start, 0, 100, 200, 0, 0, 0}, {T::Start, 0, 60, 60, 0, 0, 0}},
       0},
      {"append from any node goes after the END, which becomes plain",
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 200, 210, 1, 0, 0}},
       1,
       0,
       0,
       0,
       5,
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::Plain, 0, 200, 210, 1, 3, 0}, {T::End, 0, 220, 210, 2, 0, 0}},
       4},
      {"append to a lone START keeps it START",
       {{T::Start, 0, 100, 200, 0, 0, 0}},
       1,
       0,
       0,
       0,
       5,
       {{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 120, 200, 1, 0, 0}},
       4},
      {"append on a cycle stops after the node count",
       {{T::Start, 0, 100, 200, 2, 2, 0}, {T::Plain, 0, 200, 200, 1, 1, 0}},
       1,
       0,
       0,
       0,
       5,
       {{T::Start, 0, 100, 200, 2, 3, 0}, {T::Plain, 0, 200, 200, 1, 1, 0}, {T::End, 0, 120, 200, 1, 0, 0}},
       4},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    mob::SpawnRecord& rec = InstallRecord({});
    // Exactly as many slots as nodes, with none spare: the cases that finish with one more node
    // also need the command to make room for it.
    rec.nodes.Allocate(1, static_cast<int32_t>(c.before.size()));
    for (size_t i = 0; i < c.before.size(); ++i) {
      const NodeRow& r = c.before[i];
      rec.nodes[static_cast<int32_t>(i + 1)] = {r.type, r.mob, r.x, r.y, r.prev, r.next, r.alt};
    }
    rec.nodeCount = static_cast<int16_t>(c.before.size());
    core::cameraX = 10;
    core::mouseX = c.mouseX;
    core::mouseY = c.mouseY;
    // A tool's number is one below its command's. Starting from the matching tool shows which
    // commands keep it (append stays on 4) and which fall back to tool 0 (delete starts on 2).
    mob::footholdTool = static_cast<int16_t>(c.command - 1);
    mob::hoveredNode = c.node;
    mob::hoveredSegment = c.segment;
    mob::RunFootholdCommand(c.command);
    // A deleted node leaves a zero row and the count does not shrink, so the other nodes keep
    // their numbers and the links to them stay valid.
    EXPECT_EQ(Nodes(rec), c.after);
    EXPECT_EQ(mob::footholdTool, c.toolAfter);
  }
}

// The first six rows close two loops of three types; END, FORK and MERGE map to themselves. Every
// step gets a new record, so the result depends on the starting type alone.
TEST_F(FootholdEditor, ModeCyclesTheTwoFamiliesAndKeepsTheRest) {
  const std::vector<std::pair<uint8_t, uint8_t>> steps = {
      {T::Plain, T::EndOrGo}, {T::EndOrGo, T::StartOrGo}, {T::StartOrGo, T::Plain},
      {T::Start, T::Wall},    {T::Wall, T::Rope},         {T::Rope, T::Start},
      {T::End, T::End},       {T::Fork, T::Fork},         {T::Merge, T::Merge}};
  for (const auto& [from, to] : steps) {
    mob::SpawnRecord& rec = InstallRecord({{from, 0, 100, 200, 0, 0, 0}});
    mob::hoveredNode = 1;
    mob::CycleFootholdNodeType();
    EXPECT_EQ(rec.nodes[1].type, to) << int(from);
  }
}

// One continuous session: node positions and the appended node carry over from step to step, so
// the order of the blocks matters.
TEST_F(FootholdEditor, TheMouseDragsHoversAndRunsEachClickOnce) {
  InstallTemplates({Walker("SLIME"), Walker("BAT")});
  mob::SpawnRecord& rec = InstallRecord({{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 300, 200, 1, 0, 0}});
  // Map x 100 and 300 now appear at screen x 50 and 250.
  core::cameraX = 50;

  // MOVE: hover the first node (screen 50, 200), then drag it.
  Frame(52, 198, false);
  // The pointer is two pixels off on both axes, so the pick allows some distance.
  EXPECT_EQ(mob::hoveredNode, 1);
  Frame(80, 240, true);
  Frame(90, 250, true);
  // The node follows the pointer itself, 90 + 50 = 140, without keeping the two-pixel offset of
  // the grab. It stays held although the first held frame was already far from its old place.
  EXPECT_EQ(rec.nodes[1].x, 140);
  EXPECT_EQ(rec.nodes[1].y, 250);
  Frame(400, 400, false);
  EXPECT_EQ(mob::hoveredNode, 0);

  // The ADD NEXT button: hovered, pressed and released over it.
  mob::footholdPending = 104;  // as the hovered button arms it
  mob::FootholdEditorMouseDown();
  mob::FootholdEditorMouseUp();
  EXPECT_EQ(mob::footholdTool, 4);

  // A held click on the second node arms the append; it runs once, on the
  // first frame after the release.
  Frame(250, 200, false);
  EXPECT_EQ(mob::hoveredNode, 2);
  Frame(250, 200, true);
  Frame(250, 200, true);
  // Two held frames have passed and nothing is appended yet; holding the button must not repeat
  // the command.
  EXPECT_EQ(rec.nodeCount, 2);
  mob::FootholdEditorMouseUp();
  Frame(250, 200, false);
  Frame(250, 200, false);
  // The second frame after the release adds nothing more. The new node stands at 300 + 20 = 320.
  EXPECT_EQ(rec.nodeCount, 3);
  EXPECT_EQ(rec.nodes[3].x, 320);
  EXPECT_EQ(rec.nodes[2].next, 3);

  // ADD DOT hovers only a segment drawn left to right, under the mouse.
  mob::footholdTool = 1;
  // Screen 170 is map 220, the middle of 140 and 300, where the line is at y 225.
  Frame(170, 225, false);  // on the line from (140, 250) to (300, 200), screen x 90..250
  EXPECT_EQ(mob::hoveredSegment, 1);
  // Exchanging the two x values mirrors the segment about its middle, so it still passes through
  // the same point under the mouse. Only its direction changes, which isolates the left-to-right
  // rule.
  auto swapXs = [&] {
    const int16_t x = rec.nodes[1].x;
    rec.nodes[1].x = rec.nodes[2].x;
    rec.nodes[2].x = x;
  };
  swapXs();
  Frame(170, 225, false);
  EXPECT_EQ(mob::hoveredSegment, 0);
  // Puts node 2 back at map x 300, where the next block expects it at screen x 250.
  swapXs();

  // MOB: a held click picks the node whose mob the id box edits.
  mob::footholdTool = 7;
  Frame(250, 200, false);
  Frame(250, 200, true);
  // Set while the button is still held; unlike the append, picking does not wait for the release.
  EXPECT_EQ(mob::mobAssignNode, 2);
}

TEST_F(FootholdEditor, CopyPasteAndEraseWorkOnTheCurrentRecord) {
  InstallTemplates({Walker("SLIME")});
  mob::spawnRecords.Allocate(1, 2);
  mob::spawnRecordCount = 2;
  mob::SpawnRecord& a = mob::spawnRecords[1];
  a.nodes.Allocate(1, 2);
  // The only node with a mob, which is why one live mob is expected after the paste.
  a.nodes[1] = {T::Start, 1, 100, 200, 0, 2, 0};
  a.nodes[2] = {T::End, 0, 200, 200, 1, 0, 0};
  a.nodeCount = 2;
  mob::currentSpawnRecord = 1;
  mob::RunFootholdCommand(197);
  // The clipboard holds the number of the copied record.
  EXPECT_EQ(mob::footholdClipboard, 1);

  mob::currentSpawnRecord = 2;
  mob::RunFootholdCommand(198);
  const mob::SpawnRecord& b = mob::spawnRecords[2];
  EXPECT_EQ(Nodes(b), Nodes(mob::spawnRecords[1]));
  EXPECT_EQ(mob::footholdClipboard, 2);  // PASTE is no longer offered here
  EXPECT_EQ(mob::liveCount, 1);          // the mobs stand on the pasted nodes
  EXPECT_FALSE(mob::footholdsDirty);

  mob::RunFootholdCommand(108);
  // ERASE empties the current record, 2, and removes its live mob; the source record keeps both
  // its nodes.
  EXPECT_EQ(b.nodeCount, 0);
  EXPECT_EQ(mob::liveCount, 0);
  EXPECT_EQ(mob::spawnRecords[1].nodeCount, 2);
}

TEST_F(FootholdEditor, UpdateRespawnsWritesTheFileAndARestartKeepsTheEdits) {
  InstallTemplates({Walker("SLIME"), Walker("BAT")});
  mob::SpawnRecord& rec = InstallRecord({{T::Start, 0, 100, 200, 0, 2, 0}, {T::End, 0, 300, 200, 1, 0, 0}});
  mob::hoveredNode = 1;
  // Though node 1 is hovered, the new node goes after the END, node 2, and becomes node 3.
  mob::AppendFootholdNode();
  rec.nodes[3].mob = 2;
  rec.nodes[1].mob = 1;
  mob::RunFootholdCommand(199);
  // Asserted because the next lines index liveMobs, which counts from 0 while nodes count from 1.
  // Node 2 has no mob and is skipped, so live mob 1 stands on node 3.
  ASSERT_EQ(mob::liveCount, 2);  // placed on the edited nodes
  EXPECT_EQ(mob::liveMobs[0].spawnNode, 1);
  EXPECT_EQ(mob::liveMobs[1].spawnNode, 3);
  EXPECT_EQ(mob::liveMobs[1].templateId, 2);
  EXPECT_FALSE(mob::footholdsDirty);
  // A copy, taken before the reset, since rec refers into the record table that is about to be
  // rebuilt.
  const std::vector<NodeRow> edited = Nodes(rec);

  const std::string file = core::dataFolder + "ui/ui_fh.dat";
  ASSERT_TRUE(std::filesystem::exists(file));
  EngineLoader::ForgetFolders();
  mob::Reset();
  mob::LoadMobAndFootholdData();
  // Stops the test if the load gave no record, before record 1 is read below.
  ASSERT_EQ(mob::spawnRecordCount, 1);
  EXPECT_EQ(Nodes(mob::spawnRecords[1]), edited);
}

}  // namespace
