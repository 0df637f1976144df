// The demo field, headless, for 10,000 frames with the system's random
// numbers: the mobs walk, jump and fight, and the test keeps killing them.
// No mob leaves its chain or stands on a missing node, and every mob that
// respawns comes back.
#include <algorithm>

#include "tests/world/mob_fixture.h"

namespace {

class DemoField : public mob_fixture::MobTest {};

bool Load(const std::string& path, bool (*decode)(const std::vector<uint8_t>&, std::string&)) {
  std::vector<uint8_t> bytes;
  std::string error;
  return codec::ReadFile(path, bytes) && decode(bytes, error);
}

TEST_F(DemoField, TenThousandFramesOfWalkingFightingDyingAndRespawning) {
  const std::string ui = std::string(VORLA_BUILD_DIR) + "/data/ui/";
  if (!Load(ui + "ui_mob.dat", &mob::DecodeMobFile)) GTEST_SKIP() << "the demo content is not built";
  ASSERT_TRUE(Load(ui + "ui_fh.dat", &mob::DecodeFootholdFile));
  std::vector<uint8_t> items;
  std::string error;
  ASSERT_TRUE(codec::ReadFile(ui + "ui_items.dat", items));
  ASSERT_TRUE(itemManager::DecodeItemFile(items, itemManager::itemTemplates, error)) << error;
  itemManager::itemTemplateCount = itemManager::itemTemplates.count();

  // The field east of the town, at a refresh of 60 Hz (k above 2).
  core::SetStepConstants(60);
  int32_t record = 0;
  for (int32_t r = 1; r <= mob::spawnRecordCount; ++r) {
    if (mob::spawnRecords[r].map == Location{1, 2, 0}) record = r;
  }
  ASSERT_NE(record, 0);
  login::Current().location = {1, 2, 0};
  mob::SpawnMapMobs(record);
  const mob::SpawnRecord& rec = mob::spawnRecords[record];
  int16_t minX = 32767, maxX = -32768, minY = 32767, maxY = -32768;
  for (int32_t n = 1; n <= rec.nodeCount; ++n) {
    minX = std::min(minX, rec.nodes[n].x);
    maxX = std::max(maxX, rec.nodes[n].x);
    minY = std::min(minY, rec.nodes[n].y);
    maxY = std::max(maxY, rec.nodes[n].y);
  }
  // A step never carries a mob more than a few pixels past a node.
  const float slack = 8;
  inventory::accuracy = {200, 200};
  inventory::attackInterval = 0.4f;

  std::vector<int32_t> diedAt(static_cast<size_t>(mob::liveCount), -1);
  std::vector<int32_t> before(static_cast<size_t>(mob::liveCount), 0);
  int32_t deaths = 0, comebacks = 0, alive = 0;
  for (int32_t frame = 0; frame < 10000; ++frame) {
    inventory::hp = inventory::maxHp = 1000000;  // the character stands through it all
    core::cameraX = std::clamp(static_cast<int32_t>(frame / 4) % 1000, 0, 1000);
    mob::UpdateMobs();
    mob::DrawCombatOverlays();
    // Every 40 frames a hard blow at the first mob in reach of the camera.
    if (frame % 40 == 0) {
      for (int32_t i = 1; i <= mob::liveCount; ++i) {
        const mob::Mob& m = mob::liveMobs[static_cast<size_t>(i - 1)];
        if (m.action >= 1 && m.action <= 18) {
          mob::DamageMob(i, 100, 60, 40, 5, 5, mob::AttackKind::Left,
                         mob::liveMobs[static_cast<size_t>(i - 1)].damageText1, 0, true, 0);
          break;
        }
      }
    }
    for (int32_t i = 1; i <= mob::liveCount; ++i) {
      const mob::Mob& m = mob::liveMobs[static_cast<size_t>(i - 1)];
      const size_t k = static_cast<size_t>(i - 1);
      // The dying animation hands over to the death within a frame.
      if (before[k] == mob::Kind::Dying && m.action < 0) {
        ++deaths;
        diedAt[k] = frame;
      }
      before[k] = m.action;
      if (m.action <= 0) continue;
      ++alive;
      if (diedAt[k] >= 0) {
        ++comebacks;
        diedAt[k] = -1;
      }
      ASSERT_GE(m.segLeft, 1) << "mob " << i << " frame " << frame;
      ASSERT_LE(m.segLeft, rec.nodeCount);
      ASSERT_GE(m.segRight, 1) << "mob " << i << " frame " << frame;
      ASSERT_LE(m.segRight, rec.nodeCount);
      ASSERT_GE(m.node, 1);
      ASSERT_LE(m.node, rec.nodeCount);
      // A leaping mob is where its leap has carried it.
      ASSERT_GE(m.x + m.offsetX, minX - slack) << "mob " << i << " frame " << frame;
      ASSERT_LE(m.x + m.offsetX, maxX + slack) << "mob " << i << " frame " << frame;
      ASSERT_GE(m.y, minY - slack) << "mob " << i << " frame " << frame;
      ASSERT_LE(m.y, maxY + slack) << "mob " << i << " frame " << frame;
    }
  }
  EXPECT_GT(deaths, 20);
  // Every death of a mob that respawns was followed by its return, unless it
  // died too late in the run for its respawn delay (at most 400 + 1000 +
  // 5 x level step units, under 700 frames at 60 Hz, plus its dying frames).
  for (int32_t i = 1; i <= mob::liveCount; ++i) {
    const mob::Mob& m = mob::liveMobs[static_cast<size_t>(i - 1)];
    const mob::MobTemplate& t = *mob::Template(m.templateId);
    const bool respawns = m.parent == 0 && t.kind != -2 && t.kind != -3 && t.kind != -8;
    if (respawns && diedAt[static_cast<size_t>(i - 1)] >= 0) {
      EXPECT_GT(diedAt[static_cast<size_t>(i - 1)], 10000 - 900) << t.name << " never came back";
    }
  }
  EXPECT_GT(comebacks, 10);
  EXPECT_GT(alive, 0);
}

}  // namespace
