// The demo item database holds an item for every rule that tells items
// apart: each weapon class, slot type, scroll target and consumable kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/codec.h"
#include "items/item.h"

namespace {

// Reads the item file of the build folder into templates and checks that the set as a whole covers
// what the game tells apart. LoadDemoItems finds the file through VORLA_BUILD_DIR, or the current
// folder without it, and gives an empty list when the file is missing, unreadable or has a count
// outside 1..32767; the test then skips. Otherwise a first pass gathers ids, types and families
// into sets, and the later checks compare those sets with fixed ranges.
std::vector<ItemTemplate> LoadDemoItems() {
  const char* build = std::getenv("VORLA_BUILD_DIR");
  std::string path = std::string(build ? build : ".") + "/data/ui/ui_items.dat";
  std::vector<uint8_t> bytes;
  if (!std::filesystem::exists(path) || !codec::ReadFile(path, bytes)) return {};
  codec::Reader r(bytes);
  int32_t n = r.I32();
  std::vector<ItemTemplate> out(static_cast<size_t>(n > 0 && n < 32768 ? n : 0));
  for (ItemTemplate& t : out) r(t);
  // ASSERT_TRUE needs a void function, so a read error is only recorded here and the list still
  // goes back.
  EXPECT_TRUE(r.ok()) << r.error();
  return out;
}

}  // namespace

TEST(DemoItems, CoverEveryRule) {
  std::vector<ItemTemplate> items = LoadDemoItems();
  if (items.empty()) GTEST_SKIP() << "no item file in the build's data folder";

  std::set<int> ids, types, classes, scrollTargets, consumableKinds, seats, weaponFamilies, ammoFamilies,
      rangedFamilies;
  bool katara = false, dagger = false, overall = false;
  for (const ItemTemplate& t : items) {
    EXPECT_TRUE(ids.insert(t.id).second) << "item " << t.id << " twice";
    EXPECT_GE(t.icon, 1) << t.id;
    EXPECT_LE(t.icon, 8815) << t.id;
    types.insert(t.type);
    if (t.type == 1) {
      classes.insert(t.tier);
      weaponFamilies.insert(t.family);
      // A weapon with a non-zero target counts as ranged, and its family must then turn up among
      // the ammunition.
      if (t.target != 0) rangedFamilies.insert(t.family);
      katara = katara || t.kind == 17;
      dagger = dagger || t.kind == 10;
    }
    overall = overall || t.type == 7;
    if (t.type == 18) seats.insert(t.id);
    if (t.type == 19) ammoFamilies.insert(t.family);
    if (t.type == 20) consumableKinds.insert(t.kind);
    if (t.type == 23) scrollTargets.insert(t.target);
  }
  // This needs a second pass because a scroll may stand in the file before the weapon it fits.
  for (const ItemTemplate& t : items) {
    if (t.type == 23 && t.target == 1) {
      EXPECT_TRUE(weaponFamilies.count(t.family)) << "scroll " << t.id << " fits no weapon";
    }
  }
  for (int type = 1; type <= 24; ++type) EXPECT_TRUE(types.count(type)) << "no item of type " << type;
  for (int c = 1; c <= 12; ++c) EXPECT_TRUE(classes.count(c)) << "no weapon of class " << c;
  for (int s = 1; s <= 16; ++s) EXPECT_TRUE(scrollTargets.count(s)) << "no scroll for slot type " << s;
  for (int k = 0; k <= 4; ++k) EXPECT_TRUE(consumableKinds.count(k)) << "no consumable of kind " << k;
  // Equality works both ways: a ranged family without ammunition fails, and so does ammunition
  // that no ranged weapon uses.
  EXPECT_EQ(ammoFamilies, rangedFamilies);
  EXPECT_TRUE(katara && dagger && overall);
  for (int seat : {2201, 2213, 2217, 2222}) EXPECT_TRUE(seats.count(seat)) << seat;
  // Items the game refers to by id: the status-bar icons and the jump-quest tokens.
  for (int id : {9801, 9802, 9803, 9704, 9705}) EXPECT_TRUE(ids.count(id)) << id;
}
