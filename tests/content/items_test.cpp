// The built item file: the starting equipment of the title screen fits the
// slots it is created into, and the templates hold their source values.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/content/built_content.h"

using content_test::LoadBuiltItems;
using content_test::LoadBuiltTables;
using content_test::SourceValue;

namespace {

const ItemTemplate* Find(const std::vector<ItemTemplate>& items, int id) {
  for (const ItemTemplate& t : items) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

}  // namespace

TEST(ItemFile, StartingEquipmentFitsItsSlots) {
  auto items = LoadBuiltItems();
  auto tables = LoadBuiltTables();
  // The pieces a new character may start with, the equipment slot each is
  // created into, and the gender it is given to (0 both).
  struct Case {
    int slot, gender;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {13, 0, {1, 201, 401}},      {21, 0, {3201, 3204, 3205, 3206}},
      {11, 1, {3004, 3003, 3018}}, {11, 2, {3007, 3010, 3008, 3017}},
      {16, 1, {3014, 3015}},       {16, 2, {3002, 3016}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      const ItemTemplate* t = Find(items, id);
      ASSERT_NE(t, nullptr) << "item " << id;
      EXPECT_EQ(t->type, tables.ui.slotLayout[c.slot].acceptedType) << "item " << id << " in slot " << c.slot;
      if (t->type >= 5 && t->type <= 7) {
        EXPECT_EQ(t->family, c.gender) << "item " << id;
      }
      // A new character has job 0 and level 1 with the base statistics.
      EXPECT_NE(t->jobFlags[0], 0) << "item " << id;
      EXPECT_LE(t->reqLevel, 1) << "item " << id;
      EXPECT_EQ(t->reqStr + t->reqDex + t->reqInt + t->reqLuk, 0) << "item " << id;
      EXPECT_EQ(t->tab, 0) << "item " << id;
      EXPECT_GT(t->name.length, 0) << "item " << id;
      EXPECT_TRUE(tables.ui.iconPositions.Has(t->icon) && t->icon > 0) << "item " << id;
    }
  }
  // The weapons are one-handed, so a shield can go beside them.
  for (int id : {1, 201, 401}) EXPECT_LE(Find(items, id)->tier, 4) << id;
}

TEST(ItemFile, TemplatesHoldTheirSourceValues) {
  auto items = LoadBuiltItems();
  const std::string file = "items/starting_equipment.txt";
  struct Case {
    int id;
    const char* key;
    std::function<std::string(const ItemTemplate&)> value;
  };
  const Case cases[] = {
      {1, "name", [](const ItemTemplate& t) { return t.name.ToString(); }},
      {1, "stat.attack",
       [](const ItemTemplate& t) {
         return std::to_string(t.stats[0]) + " ~ " + std::to_string(t.variance[0]);
       }},
      {401, "param", [](const ItemTemplate& t) { return std::to_string(t.param); }},
      {3206, "stat.speed", [](const ItemTemplate& t) { return std::to_string(t.stats[13]); }},
      {3016, "description", [](const ItemTemplate& t) { return t.description.ToString(); }},
      {3017, "family", [](const ItemTemplate& t) { return std::to_string(t.family); }},
  };
  for (const Case& c : cases) {
    const ItemTemplate* t = Find(items, c.id);
    ASSERT_NE(t, nullptr) << c.id;
    EXPECT_EQ(c.value(*t), SourceValue(file, "item " + std::to_string(c.id), c.key)) << c.id << " " << c.key;
  }
  // Fields a source leaves out take their defaults.
  const ItemTemplate* sword = Find(items, 1);
  EXPECT_FLOAT_EQ(sword->quality, 0.5f);
  EXPECT_EQ(sword->stats[5], 0);
  EXPECT_EQ(sword->variance[5], 0);
  for (int16_t flag : sword->jobFlags) EXPECT_EQ(flag, -1);
}
