// A small mob world for the mob tests: step constants at k = 1, a current
// character, a template made to order and a spawn record built node by node.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

#include "base/random.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/shell.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"

namespace mob_fixture {

// Answers every call with a value chosen by its n (default: `otherwise`),
// for the tests whose subject is not the order of the rolls.
class RandomByN : public core::RandomSource {
 public:
  explicit RandomByN(int32_t otherwise) : otherwise_(otherwise) {}
  std::map<int32_t, int32_t> answers;
  int32_t Next(int32_t n) override {
    auto it = answers.find(n);
    return it != answers.end() ? it->second : otherwise_;
  }

 private:
  int32_t otherwise_;
};

struct NodeRow {
  uint8_t type;
  int16_t mob, x, y, prev, next, alt;
};

class MobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetStepConstants(140);  // k = 1
    mob::Reset();
    skills::Reset();
    inventory::Reset();
    map::MapEvent = {};
    login::currentCharacter = 1;
    login::characters[1] = Character{};
    login::Current().level = 1;
    inventory::level = 1;
    inventory::hp = inventory::maxHp = 100;
    inventory::mp = inventory::maxMp = 50;
    core::cameraX = core::cameraY = 0;
  }
  void TearDown() override {
    core::SetRandomSource(nullptr);
    mob::Reset();
  }

  // A walking mob type: slot 0 walks, 19 and 20 are the reactions.
  static mob::MobTemplate Walker(const std::string& name, int16_t kind = 0) {
    mob::MobTemplate t;
    t.name = name;
    t.displayName = name;
    t.level = 10;
    t.hp = 50;
    t.exp = 7;
    t.kind = kind;
    t.fireFactor = t.coldFactor = t.lightningFactor = t.holyFactor = 1;
    t.frameWidth = 40;
    t.frameHeight = 40;
    t.height = 36;
    t.hoverHalfWidth = 16;
    t.walkSpeed = 1;
    t.actions[0] = {6, 0, 100, 4, 0, 0.1f, 0, 0, 0, {}};
    t.actions[19] = {19, 0, 100, 1, 0, 0.1f, 40, 0, 0, {}};
    t.actions[20] = {20, 0, 0, 4, 0, 0.1f, 80, 0, 0, {}};
    return t;
  }

  static void InstallTemplates(std::initializer_list<mob::MobTemplate> ts) {
    mob::templates.Allocate(1, static_cast<int32_t>(ts.size()));
    int32_t i = 1;
    for (const auto& t : ts) mob::templates[i++] = t;
    mob::templateCount = static_cast<int32_t>(ts.size());
  }

  // One spawn record of the given nodes (1..n), made the current one.
  static mob::SpawnRecord& InstallRecord(std::initializer_list<NodeRow> rows) {
    mob::spawnRecords.Allocate(1, 1);
    mob::spawnRecordCount = 1;
    mob::SpawnRecord& rec = mob::spawnRecords[1];
    rec.map = {1, 1, 0};
    rec.nodes.Allocate(1, static_cast<int32_t>(rows.size()));
    int32_t i = 1;
    for (const NodeRow& r : rows) rec.nodes[i++] = {r.type, r.mob, r.x, r.y, r.prev, r.next, r.alt};
    rec.nodeCount = static_cast<int16_t>(rows.size());
    mob::currentSpawnRecord = 1;
    return rec;
  }

  // A live mob of template 1, alive and standing at x.
  static int32_t AddLiveMob(float x, float y = 100) {
    mob::Mob m;
    m.templateId = 1;
    m.x = x;
    m.y = y;
    m.action = mob::Kind::Walk;
    m.hp = m.maxHp = 1000;
    m.fireFactor = m.coldFactor = m.lightningFactor = m.holyFactor = 1;
    mob::liveMobs.push_back(m);
    mob::liveCount = static_cast<int32_t>(mob::liveMobs.size());
    return mob::liveCount;
  }
};

}  // namespace mob_fixture
