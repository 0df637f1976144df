// The developer foothold text import: each text and the nodes it gives.
#include "tests/world/mob_fixture.h"

namespace {

using mob::NodeType::End;
using mob::NodeType::Fork;
using mob::NodeType::Merge;
using mob::NodeType::Plain;
using mob::NodeType::Start;
using mob_fixture::NodeRow;

// Feeds foothold texts to the importer and compares the linked nodes it builds, field by field.
// Each case runs on a fresh record, while the mob templates and the dirty flag are globals shared
// by the cases of a test. One test covers texts that yield nodes, the other texts that must leave
// both record and flag untouched.
class FootholdImport : public mob_fixture::MobTest {};

TEST_F(FootholdImport, TextsAndTheNodesTheyGive) {
  // SLIME becomes template 1, which is why a matched Life line shows mob 1 in the rows below.
  InstallTemplates({Walker("SLIME")});
  struct Case {
    const char* name;
    std::string text;
    std::vector<NodeRow> nodes;  // type, mob, x, y, prev, next, alt
  };
  // Path fields run x, y, node type, slope. The slope predicts the height at the next point: from
  // (0,100) at -2, x 10 gives 100 - 2 x 10 = 80. In the merge case 50 + 15 x 3.3333334 reaches
  // 100, so both starts lead to node 3. A link of 0 means none.
  const std::vector<Case> cases = {
      {"a chain from START to END with a mob named in lower case",
       "Path=0,100,1,0\nLife=slime,5,100,0,0\nPath=10,100,2,0\n",
       {{Start, 0, 0, 100, 0, 2, 0}, {Plain, 1, 5, 100, 1, 3, 0}, {End, 0, 10, 100, 2, 0, 0}}},
      {"the last line without a line break is lost",
       "Path=0,100,1,0\nPath=10,100,2,0",
       {{Start, 0, 0, 100, 0, 0, 0}}},
      {"an unknown name places no mob; keys in another case are no points",
       "Path=0,100,1,0\nLife=GHOST,5,100,0,0\npath=7,100,0,0\nLIFE=slime,8,100,0,0\nPath=10,100,2,0\n",
       {{Start, 0, 0, 100, 0, 2, 0}, {Plain, 0, 5, 100, 1, 3, 0}, {End, 0, 10, 100, 2, 0, 0}}},
      {"of two points within 3 px of the line the first listed wins",
       "Path=0,100,1,0\nPath=10,102,2,0\nPath=10,99,2,0\n",
       {{Start, 0, 0, 100, 0, 2, 0}, {End, 0, 10, 102, 1, 0, 0}, {Plain, 0, 0, 0, 0, 0, 0}}},
      {"a slope climbs to the next point; a point on no chain keeps only its mob",
       "Path=0,100,1,-2\nPath=10,80,2,0\nLife=SLIME,50,50,0,0\n",
       {{Start, 0, 0, 100, 0, 2, 0}, {End, 0, 10, 80, 1, 0, 0}, {Plain, 1, 0, 0, 0, 0, 0}}},
      {"a second chain into a merge already entered becomes its alt",
       "Path=0,100,1,0\nPath=5,50,1,3.3333334\nPath=20,100,8,0\nPath=30,100,2,0\n",
       {{Start, 0, 0, 100, 0, 3, 0},
        {Start, 0, 5, 50, 0, 3, 0},
        {Merge, 0, 20, 100, 1, 4, 2},
        {End, 0, 30, 100, 3, 0, 0}}},
      {"a fork's next follows its slope, its alt the level branch",
       "Path=0,100,1,0\nPath=10,100,7,-2\nPath=20,80,0,0\nPath=30,80,2,0\nPath=20,100,0,0\nPath=40,100,2,0\n",
       {{Start, 0, 0, 100, 0, 2, 0},
        {Fork, 0, 10, 100, 1, 3, 5},
        {Plain, 0, 20, 80, 2, 4, 0},
        {End, 0, 30, 80, 3, 0, 0},
        {Plain, 0, 20, 100, 2, 6, 0},
        {End, 0, 40, 100, 5, 0, 0}}},
      {"more than ten fields: the rest of the line is dropped",
       "Path=0,100,1,0,1,2,3,4,5,6,7,8,9,10\n",
       {{Start, 0, 0, 100, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is global and SetUp runs once per test, so without this a earlier case's true would
    // satisfy the check below.
    mob::footholdsDirty = false;
    mob::SpawnRecord rec;
    mob::ImportFootholdLines(rec, c.text);
    // Stops here on a wrong count, so the loop never indexes nodes that were not made.
    ASSERT_EQ(rec.nodeCount, static_cast<int16_t>(c.nodes.size()));
    EXPECT_TRUE(mob::footholdsDirty);
    for (size_t i = 0; i < c.nodes.size(); ++i) {
      SCOPED_TRACE("node " + std::to_string(i + 1));
      // Nodes count from 1, as their links do, but the expected rows from 0.
      const mob::FootholdNode& n = rec.nodes[static_cast<int32_t>(i + 1)];
      const NodeRow& e = c.nodes[i];
      EXPECT_EQ(n.type, e.type);
      EXPECT_EQ(n.mob, e.mob);
      EXPECT_EQ(n.x, e.x);
      EXPECT_EQ(n.y, e.y);
      EXPECT_EQ(n.prev, e.prev);
      EXPECT_EQ(n.next, e.next);
      EXPECT_EQ(n.alt, e.alt);
    }
  }
}

TEST_F(FootholdImport, ATextWithoutPointsLeavesTheRecordEmptyAndClean) {
  // The last text has well-formed lines, but none with a Path or Life key.
  for (const char* text : {"", "\n\n", "Music=calm\nGate=1,2\n"}) {
    SCOPED_TRACE(text);
    mob::footholdsDirty = false;
    mob::SpawnRecord rec;
    mob::ImportFootholdLines(rec, text);
    EXPECT_EQ(rec.nodeCount, 0);
    EXPECT_FALSE(rec.nodes.allocated());
    // SaveFootholdData writes only when this flag is set, so an import that found nothing must not
    // cause a write.
    EXPECT_FALSE(mob::footholdsDirty);
  }
}

}  // namespace
