// A character in play for the growth tests: level 1, an EXP table of 100 a
// level, no effects, the derived statistics at their start, k = 1.
#pragma once

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/shell.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"

namespace testing_support {

class GrowthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetStepConstants(140);
    login::currentCharacter = 1;
    login::characters[1] = Character{};
    ch().level = 1;
    ch().look.gender = 1;
    ch().killCounts.Allocate(0, 10);
    login::sharedSave.expRate = 1;
    auto& table = itemManager::uiTables.expTable;
    table.Allocate(1, 200);
    for (int32_t l = 1; l <= 200; ++l) table[l] = 100;
    skills::Reset();
    inventory::ResetDerivedStats();
    map::MapEvent = map::MapEventRecord{};
    map::MapEvent.expLossOnDeath = true;
    core::SetRandomSource(&random);
  }
  void TearDown() override { core::SetRandomSource(nullptr); }

  Character& ch() { return login::characters[1]; }
  // HP and MP maxima from the base values, both refilled.
  void Vitals(int32_t hp, int32_t mp) {
    ch().baseMaxHp = hp;
    ch().baseMaxMp = mp;
    inventory::RecalcCharacterStats(true);
  }
  int64_t Exp() { return ch().exp.ToInt64(); }

  core::ScriptedRandom random;
};

}  // namespace testing_support
