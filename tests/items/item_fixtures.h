// Item templates and a current character for the item tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/random.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"

namespace item_fixtures {

inline ItemTemplate Template(int16_t id, uint8_t type, uint8_t tab, int32_t buyPrice = 100) {
  ItemTemplate t;
  t.id = id;
  t.icon = static_cast<int16_t>(id + 1000);
  t.type = type;
  t.tab = tab;
  t.buyPrice = buyPrice;
  t.quality = 0.5f;
  t.count = 1;
  t.jobFlags = {1, 1, 1, 1, 1, 1};
  t.name = ByteText::FromString("Item " + std::to_string(id));
  return t;
}

// Installs the templates as the item database, in the order given.
inline void Install(std::initializer_list<ItemTemplate> templates) {
  itemManager::itemTemplates.Allocate(1, static_cast<int32_t>(templates.size()));
  int32_t i = 1;
  for (const ItemTemplate& t : templates) itemManager::itemTemplates[i++] = t;
  itemManager::itemTemplateCount = static_cast<int32_t>(templates.size());
}

// An item instance of a template.
inline Item Instance(const ItemTemplate& t, int32_t count = 1) {
  Item it = t;
  it.count = count;
  return it;
}

// The slot layout's accepted types: quick slots take consumables, 11 tops,
// 13 weapons, 14 shields, 16 bottoms, 25 ammunition, 26 seats; 6 hats.
inline void InstallSlotLayout() {
  auto& layout = itemManager::uiTables.slotLayout;
  layout.Allocate(1, 255);
  for (int s = 1; s <= 5; ++s) layout[s].acceptedType = 20;
  layout[6].acceptedType = 3;
  layout[11].acceptedType = 5;
  layout[13].acceptedType = 1;
  layout[14].acceptedType = 2;
  layout[16].acceptedType = 6;
  layout[25].acceptedType = 19;
  layout[26].acceptedType = 18;
}

// A character in play, level 50 with totals of 100, job 0, male.
inline Character& Player() {
  login::currentCharacter = 1;
  inventory::level = 50;
  inventory::job = 0;
  inventory::gender = 1;
  inventory::totalStr = inventory::totalDex = inventory::totalInt = inventory::totalLuk = 100;
  return login::characters[1];
}

// Random numbers from a script for the length of a test.
class ScriptedRolls {
 public:
  explicit ScriptedRolls(std::initializer_list<core::ScriptedRandom::Step> steps) : random_(steps) {
    core::SetRandomSource(&random_);
  }
  ~ScriptedRolls() { core::SetRandomSource(nullptr); }
  core::ScriptedRandom& random() { return random_; }
  // Every scripted call was made, each with the n the script expected.
  ::testing::AssertionResult Replayed() const {
    if (!random_.failures.empty()) return ::testing::AssertionFailure() << random_.failures;
    if (!random_.Done()) return ::testing::AssertionFailure() << "script not used up";
    return ::testing::AssertionSuccess();
  }

 private:
  core::ScriptedRandom random_;
};

}  // namespace item_fixtures
