// Entering a map: the spawn record of a map entered for the first time, from
// the developer foothold text when there is one, and the mobs it places.
#include "tests/world/world_fixture.h"
#include "world/mob.h"

namespace {

class MobMapEntry : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    mob::Reset();
    mob::MobTemplate t;
    t.name = "SLIME";
    t.kind = 0;
    t.hp = 10;
    t.actions[0] = {6, 0, 100, 2, 0, 0.1f, 0, 0, 0, {}};
    t.actions[19] = {19, 0, 100, 1, 0, 0.1f, 0, 0, 0, {}};
    t.actions[20] = {20, 0, 0, 1, 0, 0.1f, 0, 0, 0, {}};
    mob::templates.Allocate(1, 1);
    mob::templates[1] = t;
    mob::templateCount = 1;
  }
  void TearDown() override {
    mob::Reset();
    WorldTest::TearDown();
  }
};

TEST_F(MobMapEntry, AFirstEntryImportsTheDeveloperTextOnceAndPlacesItsMobs) {
  dir.Write("dev/foothold/Alder/Wood.txt", "Path=0,300,1,0\nLife=slime,100,300,0,0\nPath=200,300,2,0\n");
  Current().location = {1, 3, 0};
  mob::EnterMapMobs();
  ASSERT_EQ(mob::spawnRecordCount, 1);
  const mob::SpawnRecord& rec = mob::spawnRecords[1];
  EXPECT_EQ(rec.map, (Location{1, 3, 0}));
  EXPECT_EQ(rec.region, 3);
  EXPECT_EQ(rec.nodeCount, 3);
  EXPECT_TRUE(mob::footholdsDirty);
  EXPECT_EQ(mob::currentSpawnRecord, 1);
  ASSERT_EQ(mob::liveCount, 1);
  EXPECT_EQ(mob::liveMobs[0].spawnNode, 2);
  EXPECT_EQ(mob::liveMobs[0].action, mob::State::Spawn);

  // The next entry finds the record and reads no text: a changed text is not
  // imported again.
  dir.Write("dev/foothold/Alder/Wood.txt", "Path=0,300,1,0\nPath=200,300,2,0\n");
  mob::UnloadMapMobs();
  mob::EnterMapMobs();
  EXPECT_EQ(mob::spawnRecordCount, 1);
  EXPECT_EQ(mob::spawnRecords[1].nodeCount, 3);
  EXPECT_EQ(mob::liveCount, 1);
}

TEST_F(MobMapEntry, AMapWithoutATextGetsAnEmptyRecordAndNoMobs) {
  Current().location = {1, 1, 0};
  mob::EnterMapMobs();
  ASSERT_EQ(mob::spawnRecordCount, 1);
  EXPECT_EQ(mob::spawnRecords[1].nodeCount, 0);
  EXPECT_FALSE(mob::spawnRecords[1].nodes.allocated());
  EXPECT_EQ(mob::liveCount, 0);
  // Only an import marks the file for writing.
  EXPECT_FALSE(mob::footholdsDirty);
}

}  // namespace
