// World files, locations, regions, travel costs, visited flags and return
// points.
#include "world/world.h"

#include "tests/world/world_fixture.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"

using testing_support::WorldTest;

// SetUp has already written the files and called LoadWorlds, so this test only reads the result.
// Worlds run from 0 to 3 because the fixture allocates four world names, and Realm has no file
// there.
TEST_F(WorldTest, WorldFilesFillAreasSubMapsAndTrans) {
  ASSERT_EQ(world::worlds.lower(), 0);
  ASSERT_EQ(world::worlds.upper(), 3);
  // The count includes region 0, "Nowhere".
  EXPECT_EQ(world::regionCount, 4);
  EXPECT_EQ(world::worlds[0].areaCount, 0);  // no file: no areas

  const world::World& alder = world::worlds[1];
  ASSERT_EQ(alder.areaCount, 9);
  const world::Area& town = alder.areas[1];
  EXPECT_EQ(town.name, "Town");
  // The file's 10,20 comes out as 90,91: loading adds 80 to x and 71 to y. Positions read from an
  // area are therefore not the file's numbers.
  EXPECT_EQ(town.iconX, 90);
  EXPECT_EQ(town.iconY, 91);
  // The size goes with the kind: Town, of kind 0, gets 38, while kinds 2 and 4 below get 32.
  EXPECT_EQ(town.iconSize, 38);
  EXPECT_EQ(town.region, 1);
  const world::Area& fields = alder.areas[2];
  EXPECT_EQ(fields.kind, 4);
  EXPECT_EQ(fields.iconSize, 32);
  // The J in the Fields line is no part of these values; they start with the number after it. C3
  // in the Reef line is left out the same way.
  EXPECT_EQ(fields.extraValues, std::vector<uint8_t>{7});
  ASSERT_EQ(fields.subCount, 4);
  // Sub names count from 1 in file order, so the fourth Sub line is index 4; sub 0 of a location
  // means the area itself.
  EXPECT_EQ(fields.subNames[4], "Fields Hut");
  EXPECT_EQ(alder.areas[3].iconSize, 32);  // kind 2
  ASSERT_EQ(alder.transCount, 1);
  // In "Trans=2,1,0,5" the first three numbers are the location and the last is the number.
  EXPECT_EQ(alder.trans[0].location, (Location{2, 1, 0}));
  EXPECT_EQ(alder.trans[0].number, 5);

  // A "Sub" line before any "Area" joins nothing.
  const world::World& brine = world::worlds[2];
  ASSERT_EQ(brine.areaCount, 2);
  EXPECT_EQ(brine.areas[1].subCount, 0);
  EXPECT_EQ(brine.areas[2].extraValues, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

// The bad line takes no index, so Ember becomes area 2, not 3. Parsing world 3 a second time also
// replaces its areas: Ash from SetUp would otherwise make the count three.
TEST_F(WorldTest, AnAreaLineWithAFurtherEqualsIsIgnored) {
  dir.Write("world/Cinder.txt", "Area=Ash,0,0,0,3\nArea=Bad,1=2,3,0,1\nArea=Ember,0,0,0,3\n");
  world::ParseWorldFile(3);
  ASSERT_EQ(world::worlds[3].areaCount, 2);
  EXPECT_EQ(world::worlds[3].areas[2].name, "Ember");
}

TEST_F(WorldTest, SetLocationGivesTheMapPathAndStoresTheLocation) {
  struct Case {
    Location l;
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {{2, 1, 0}, "map\\Brine\\Quay", "Quay"},
      {{1, 2, 1}, "map\\Alder\\Fields Cave", "Fields Cave"},
      {{1, 2, 4}, "map\\Alder\\Fields Hut", "Fields Hut"},
      {{1, 3, 2}, "map\\Alder\\Wood!b", "Wood!b"},
      // Out of range: the path names no map file.
      {{1, 20, 0}, "map\\Alder\\", ""},
      {{1, 3, 7}, "map\\Alder\\", ""},
  };
  // An out-of-range location is still stored as the current one; only its name comes back empty.
  // GetLocationFolderPath takes no argument and depends on the SetLocation call before it. Its
  // result is the same path without the four characters of "map\", hence substr(4).
  for (const Case& c : cases) {
    EXPECT_EQ(world::SetLocation(c.l), c.path);
    EXPECT_EQ(Current().location, c.l);
    EXPECT_EQ(world::GetLocationName(c.l), c.name);
    EXPECT_EQ(world::GetLocationFolderPath(), std::string(c.path).substr(4));
  }
}

TEST_F(WorldTest, ValidateLocation) {
  struct Case {
    Location l;
    const char* caption;
    bool valid;
    const char* after;
  };
  const Case cases[] = {
      {{1, 1, 0}, "?", true, "TOWN"},  {{1, 2, 2}, "?", true, "FIELDS DEN"},
      {{1, 2, 2}, "Den", true, "Den"},  // a caption that is not "?" is kept
      {{0, 0, 0}, "x", false, "?"},     // world 0 is no playable world
      {{4, 1, 0}, "x", false, "?"},    {{1, 10, 0}, "x", false, "?"},
      {{1, 0, 0}, "x", false, "?"},    {{1, 2, 5}, "x", false, "?"},
  };
  // The caption is both input and output, so each case works on a fresh copy. A valid location
  // replaces "?" with its name in capitals, and an invalid one overwrites any caption with "?".
  // The invalid cases sit just past the limits: world 4 of 3, area 10 of 9, sub-map 5 of 4, and
  // area 0.
  for (const Case& c : cases) {
    std::string caption = c.caption;
    EXPECT_EQ(world::ValidateLocation(c.l, caption), c.valid)
        << int(c.l.world) << int(c.l.area) << int(c.l.sub);
    EXPECT_EQ(caption, c.after);
  }
}

TEST_F(WorldTest, Regions) {
  // Harbour's line says region 3, which GetAreaRegion returns, but GetLocationRegion makes an
  // exception for this location and answers 2.
  EXPECT_EQ(world::GetLocationRegion({1, 9, 0}), 2);  // whatever the file says
  EXPECT_EQ(world::GetAreaRegion({1, 9, 0}), 3);
  EXPECT_EQ(world::GetLocationRegion({1, 3, 1}), 3);

  Current().location = {1, 9, 0};
  int16_t region = 0;  // the current area's own region, without the exception
  // Region 0 asks for the current area's region: the call writes 3 back and returns false. The
  // repeat below, with that 3, returns true.
  EXPECT_FALSE(world::SetQuestListRegion(region));
  EXPECT_EQ(region, 3);
  EXPECT_EQ(world::questListTitle, "Quest List of @ Heights");
  EXPECT_TRUE(world::SetQuestListRegion(region));
  // The answer depends on the region set just above: Wood lies in region 3, Town in region 1.
  EXPECT_TRUE(world::IsInQuestListRegion({1, 3, 0}));
  EXPECT_FALSE(world::IsInQuestListRegion({1, 1, 0}));
  EXPECT_FALSE(world::IsInQuestListRegion({0, 0, 0}));

  region = 2;
  // A region other than 0 is taken as given, so the title names region 2 although the current
  // area's own region is 3.
  EXPECT_FALSE(world::SetBestiaryRegion(region));
  EXPECT_EQ(world::bestiaryTitle, "Bestiary of @ Coast");
}

TEST_F(WorldTest, TravelCosts) {
  struct Case {
    int from, to, cost;
  };
  // Only the trips between worlds 1 and 2 cost anything here; 2 to 3, a trip within one world and
  // one from world 0 are free.
  for (const Case& c : {Case{1, 2, 1000}, Case{2, 1, 1000}, Case{2, 3, 0}, Case{1, 1, 0}, Case{0, 2, 0}}) {
    EXPECT_EQ(world::GetTravelCost(c.from, c.to), c.cost) << c.from << "->" << c.to;
  }
  core::developerMode = true;
  EXPECT_EQ(world::GetTravelCost(1, 2), 0);
  // The switch is global and TearDown leaves it alone, so it must be cleared here or later tests
  // would run in developer mode.
  core::developerMode = false;
}

TEST_F(WorldTest, VisitedFlagsSetAndTested) {
  int16_t word = 0;
  world::SetFlagBit(word, 1);
  world::SetFlagBit(word, 5);
  world::SetFlagBit(word, 16);
  // Bits count from 1, so bit n has the value 1 << (n - 1): 0x0001 + 0x0010 + 0x8000 = 0x8011. Bit
  // 16 is the sign bit, so without the cast the word would compare as a negative number.
  EXPECT_EQ(static_cast<uint16_t>(word), 0x8011);
  EXPECT_TRUE(world::TestFlagBit(word, 1));
  EXPECT_TRUE(world::TestFlagBit(word, 5));
  EXPECT_TRUE(world::TestFlagBit(word, 16));
  EXPECT_FALSE(world::TestFlagBit(word, 2));
  EXPECT_FALSE(world::TestFlagBit(word, 17));  // a 16-bit word has no bit 16

  // Sizing grows every world to its areas and keeps what is there.
  Character& c = Current();
  // The starting state has no world 3 and gives world 1 twelve areas, more than its nine, to show
  // that sizing adds what is lacking but never cuts.
  c.visited.Allocate(1, 2);
  c.visited[1].areas.Allocate(1, 12);
  c.visited[1].areas[12] = 3;
  world::SizeVisitedFlags();
  ASSERT_EQ(c.visited.upper(), 3);
  EXPECT_EQ(c.visited[1].areas.upper(), 12);
  EXPECT_EQ(c.visited[1].areas[12], 3);
  EXPECT_EQ(c.visited[2].areas.upper(), 2);
  EXPECT_EQ(c.visited[3].areas.upper(), 1);

  // The quest list's fee: -1 until the bit is set, then the fare.
  c.location = {1, 1, 0};
  EXPECT_EQ(world::GetVisitedLocationCost({2, 2, 0}), -1);
  world::SetFlagBit(c.visited[2].areas[2], 1);
  EXPECT_EQ(world::GetVisitedLocationCost({2, 2, 0}), 1000);
  EXPECT_EQ(world::GetVisitedLocationCost({2, 2, 3}), -1);
  world::SetFlagBit(c.visited[1].areas[2], 4);  // sub-map 3
  // Sub-map s is kept in bit s + 1. The 0 here means known and free of charge, since the trip
  // stays in world 1; callers must tell it from -1, not known.
  EXPECT_EQ(world::GetVisitedLocationCost({1, 2, 3}), 0);
}

TEST_F(WorldTest, RecordMapEntry) {
  struct Case {
    const char* name;
    Location l;
    int16_t wordBefore;
    int32_t liveMobs;
    bool known;
    int16_t wordAfter;
    bool reviveHere;
  };
  const Case cases[] = {
      {"safe area", {1, 1, 0}, 0, 0, true, 0x1, true},
      {"hostile area, first visit", {1, 2, 0}, 0, 3, false, 0, false},
      {"hostile area, sub-map 4 first", {1, 2, 4}, 0, 3, true, 0x10, false},
      {"hostile area already known", {1, 2, 0}, 0x1, 0, true, 0x1, true},
      // Only sub-map 15 was seen: the word is negative, still not 0.
      {"hostile area seen through sub-map 15", {1, 2, 0}, int16_t(0x8000), 1, true, int16_t(0x8001), false},
  };
  // The revive location moves only in the cases without live mobs. A first visit to a hostile
  // area's own map leaves the word at 0 and returns false, while sub-map 4 sets bit 5, 0x10, at
  // once.
  for (const Case& c : cases) {
    Character& ch = Current();
    ch = Character{};
    // The fresh character has no sized flags, so this must come before the word is written.
    world::SizeVisitedFlags();
    ch.visited[c.l.world].areas[c.l.area] = c.wordBefore;
    ch.location = c.l;
    // No case uses this location, so a match afterwards proves that the entry stored it.
    ch.reviveLocation = {9, 9, 9};
    mob::liveCount = c.liveMobs;
    EXPECT_EQ(world::RecordMapEntry(), c.known) << c.name;
    EXPECT_EQ(ch.visited[c.l.world].areas[c.l.area], c.wordAfter) << c.name;
    EXPECT_EQ(ch.reviveLocation == c.l, c.reviveHere) << c.name;
  }
  mob::liveCount = 0;
}

TEST_F(WorldTest, CompleteAreaChallengeMarksTheAreaKnown) {
  world::SizeVisitedFlags();
  // The function takes no argument and marks the location stored here. Sub 0 is bit 1, so the word
  // becomes 1.
  map::MapEvent.firstVisitLocation = {1, 2, 0};
  world::CompleteAreaChallenge();
  EXPECT_EQ(Current().visited[1].areas[2], 1);
}

// The targets are tried in order: the map's death return, an added revive point, the character's
// revive location, then the class start. Each step below adds a stronger one, and the last
// withdraws the strongest.
TEST_F(WorldTest, ReviveTargetIsAlwaysAMap) {
  Character& c = Current();
  c.classIndex = 2;
  login::classes.Allocate(1, 2);
  login::classes[2].start = {1, 3, 0};

  // Never on a mob-free map: (0, 0, 0) names no map; the class start instead.
  EXPECT_EQ(world::GetReviveTarget(), (Location{1, 3, 0}));
  c.reviveLocation = {1, 1, 0};
  EXPECT_EQ(world::GetReviveTarget(), (Location{1, 1, 0}));
  // The last three numbers are the location. The second call has the same first number, so it is
  // dropped and the count stays at 1.
  world::AddRevivePoint(2, 2, 1, 0);
  world::AddRevivePoint(2, 3, 1, 0);  // the first definition stays
  EXPECT_EQ(world::revivePointCount, 1);
  EXPECT_EQ(world::GetReviveTarget(), (Location{2, 1, 0}));
  world::SetMapDeathReturn(true, 1, 2, 0);
  EXPECT_EQ(world::GetReviveTarget(), (Location{1, 2, 0}));
  // With false the three zeros are not used as a location; the revive point applies again.
  world::SetMapDeathReturn(false, 0, 0, 0);
  EXPECT_EQ(world::GetReviveTarget(), (Location{2, 1, 0}));
}
