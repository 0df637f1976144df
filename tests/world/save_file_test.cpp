// The save file: record layouts against hand-written bytes, whole-file round
// trips, defaults, and damaged files kept aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/codec.h"
#include "engine/core.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/temp_dir.h"
#include "world/character.h"
#include "world/login.h"
#include "world/map.h"

using codec::Decimal;
using testing_support::Bytes;

namespace {

using testing_support::ExpectRoundTrip;
using testing_support::Put16;
using testing_support::Put32;

// The values hang on id so that a field read from the wrong place shows up. For id 3002 the icon
// is 3002 % 97 = 92, the price 30020 and stats[3] is -3002, which also takes a negative number
// through the file. The quality of 0.75 is exact in binary, so it can be compared after a round
// trip.
Item MakeItem(int16_t id, int32_t count, const char* name) {
  Item it;
  it.id = id;
  it.icon = static_cast<int16_t>(id % 97);
  it.count = count;
  it.name = ByteText::FromString(name);
  it.quality = 0.75f;
  it.buyPrice = id * 10;
  it.stats[3] = static_cast<int16_t>(-id);
  it.type = 20;
  it.tab = 1;
  return it;
}

// A character that uses every kind of field, different in each slot.
Character MakeCharacter(int n) {
  // Keep n to one digit. Both names are then five characters long, which the glyph length of 5
  // below and the byte offsets worked out in DamagedFileIsKeptAsideAndDefaultsUsed rely on.
  Character c;
  c.name = "Hero" + std::to_string(n);
  c.upperName = "HERO" + std::to_string(n);
  c.nameGlyphs.glyphs.Allocate(1, 5);
  c.nameGlyphs.upperGlyphs.Allocate(1, 5);
  c.nameGlyphs.length = 5;
  c.level = static_cast<uint8_t>(10 * n);
  c.job = static_cast<uint8_t>(n % 6);
  c.classIndex = 1;
  c.abilityPoints = 9;
  c.skillPoints = {2, 0, 0, 1};
  c.skills[0].skillId = 5;
  c.skills[0].tier = 1;
  c.skills[0].name = ByteText::FromString("Blade Arc");
  c.skills[0].description = ByteText::FromString("A wide cut.");
  c.skills[0].level = 3;
  c.exp = Decimal::FromInt(123456789LL * n);
  c.strength = 4;
  c.baseMaxHp = 50;
  // More than 32 bits hold, so the decimal's middle word is used too: for n = 1 the amount
  // 5000000001 is 1 x 4294967296 + 705032705.
  c.money = Decimal::FromInt(5000000000LL + n);
  c.look = {1, 2, 3, 130, 4, 1};
  c.visited.Allocate(1, 2);
  // Only the first of the two entries gets its areas, so the file carries an allocated and a never
  // allocated inner array side by side.
  c.visited[1].areas.Allocate(1, 3);
  c.visited[1].areas[2] = 0x0005;
  c.reviveLocation = {0, 1, 0};
  c.location = {1, 2, 3};
  c.equipment[12] = MakeItem(201, 3, "Short Sword");
  c.inventory[1][39] = MakeItem(3002, 17 + n, "Red Tonic");
  c.inventory[2][0] = MakeItem(4100, 2, "");
  c.switches[999] = 1;
  c.questStates.Allocate(0, 4);
  c.questStates[2] = {3, 2, 1, 1, -2};
  c.trackers.Allocate(1, 1);
  c.trackers[1].goals[0] = {1, 3002, 5, 2};
  c.trackerCount = 1;
  c.keyMap.keys[3] = 'C';
  c.killCounts.Allocate(0, 3);
  c.killCounts[0] = {2, 40};
  // 70000 does not fit in 16 bits, so a kill count stored too narrowly would come back changed.
  c.killCounts[3] = {1, 70000};
  c.collection[120].values[11] = 1;
  return c;
}

// SetUp redirects only the data folder, which gives each test an empty one. The characters and the
// shared save are globals that keep what an earlier test left in them, so a test has to set or
// load whatever it relies on.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { core::dataFolder = dir.path(); }
  Bytes FileBytes(const std::string& rel) const {
    std::string s = dir.Read(rel);
    return Bytes(s.begin(), s.end());
  }
  // Means something only if the caller put other values in memory or on disk first, since globals
  // that already held the defaults would pass without any loading. Level 0 stands for an unused
  // slot; slots run from 1 to 6.
  void ExpectDefaults() const {
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(login::characters[i].level, 0) << i;
    const SharedSave& s = login::sharedSave;
    EXPECT_EQ(s.textSpeed, 999);
    EXPECT_EQ(s.expRate, 1);
    EXPECT_EQ(s.upgradeSlotRule, 0);
    EXPECT_EQ(s.menuBarOff, 0);
    EXPECT_EQ(s.soundLevel, 10);
    EXPECT_EQ(s.musicLevel, 10);
    EXPECT_EQ(s.renderType, 0);
    EXPECT_EQ(s.quality, 1);
    EXPECT_EQ(s.windowMode, 0);
    EXPECT_EQ(s.fullscreenResolution, (Resolution{0, 0}));
    EXPECT_EQ(s.stash[0][0].id, 0);
  }
  testing_support::TempDir dir;
};

}  // namespace

TEST(SaveRecords, HandWrittenLayouts) {
  {
    // Each record starts out default, so the values checked after the round trip can only have
    // come from decoding the fixture. Here four single bytes are followed by a signed 16-bit
    // tracker, six bytes in all.
    QuestState q;
    Bytes fixture = {3, 2, 1, 4};
    Put16(fixture, -2);
    ExpectRoundTrip(fixture, q);
    EXPECT_EQ(q.progress, 3);
    EXPECT_EQ(q.logMark, 4);
    EXPECT_EQ(q.tracker, -2);
  }
  {
    KillCount k;
    Bytes fixture;
    Put16(fixture, 7);
    Put32(fixture, 70000);
    ExpectRoundTrip(fixture, k);
    EXPECT_EQ(k.defeatedBy, 7);
    EXPECT_EQ(k.kills, 70000);
  }
  {
    // An empty item: two texts never allocated (16-bit 0 and the length
    // byte each), then 22 bytes of job flags and requirements and 63 bytes
    // from quality to reserved, all zero.
    Item it;
    Bytes fixture(6 + 22 + 63, 0);
    // Encoding the untouched item first ties the 91 bytes to the defaults themselves, before the
    // round trip writes to the item.
    EXPECT_EQ(codec::Encode(it), fixture);
    ExpectRoundTrip(fixture, it);
  }
  {
    // 12.345: tag 14, scale 3, sign 0, hi 0, lo 12345, mid 0.
    Decimal d;
    Bytes fixture;
    Put16(fixture, 14);
    fixture.push_back(3);
    fixture.push_back(0);
    Put32(fixture, 0);
    Put32(fixture, 12345);
    Put32(fixture, 0);
    ExpectRoundTrip(fixture, d);
    EXPECT_EQ(d.ToString(), "12.345");
    EXPECT_EQ(d.Whole().ToString(), "12");
  }
}

// Slot 2 and the text speed are changed beforehand, so a load that simply returned when it found
// no file would fail here.
TEST_F(SaveFileTest, MissingFileGivesDefaults) {
  login::sharedSave.textSpeed = 3;
  login::characters[2].level = 9;
  login::LoadCharacters();
  ExpectDefaults();
}

// The first file is not compared, because loading it alters two experience values. After that load
// the data is settled: the second save is the reference, and one more load and save must reproduce
// it exactly.
TEST_F(SaveFileTest, FullSaveRoundTripsByteForByte) {
  for (int i = 1; i <= 6; ++i) login::characters[static_cast<size_t>(i)] = MakeCharacter(i);
  // A fraction is cut to its whole part on the first load, and an
  // experience never set becomes 0.
  login::characters[2].exp = Decimal::FromDouble(99.75, 2);
  login::characters[3].exp = Decimal{};
  login::sharedSave.stash[2][74] = MakeItem(4100, 9, "Pebble");
  // Unlike experience, the stash money must keep its fraction: 10.5 is still 10.5 after the load.
  login::sharedSave.stashMoney = Decimal::FromDouble(10.5, 1);
  login::sharedSave.textSpeed = 24;
  login::sharedSave.fullscreenResolution = {1024, 768};
  ASSERT_TRUE(login::SaveCharacters());

  login::LoadCharacters();
  // Rounding 99.75 would give 100, so 99 shows that the fraction is cut off.
  EXPECT_EQ(login::characters[2].exp.ToString(), "99");
  EXPECT_EQ(login::characters[3].exp.ToString(), "0");
  EXPECT_EQ(login::characters[6].killCounts[3].kills, 70000);
  // 17 + 5, the count MakeCharacter gives slot 5.
  EXPECT_EQ(login::characters[5].inventory[1][39].count, 22);
  EXPECT_EQ(login::sharedSave.stashMoney.ToString(), "10.5");
  ASSERT_TRUE(login::SaveCharacters());
  Bytes once = FileBytes("ui/ui_char.dat");

  login::LoadCharacters();
  ASSERT_TRUE(login::SaveCharacters());
  EXPECT_EQ(FileBytes("ui/ui_char.dat"), once);
  // The file is exactly the encoded records, with nothing added before or after them by the save.
  EXPECT_EQ(login::EncodeSave(login::characters, login::sharedSave), once);
}

TEST_F(SaveFileTest, BytesAfterTheRecordsAreIgnored) {
  login::characters[4] = MakeCharacter(4);
  Bytes bytes = login::EncodeSave(login::characters, login::sharedSave);
  bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef, 1, 2, 3});
  dir.Write("ui/ui_char.dat", bytes);
  login::LoadCharacters();
  EXPECT_EQ(login::characters[4].name, "Hero4");
  EXPECT_FALSE(dir.Exists("ui/ui_char.dat.bad"));
  ASSERT_TRUE(login::SaveCharacters());
  // The new file holds the records alone.
  EXPECT_EQ(FileBytes("ui/ui_char.dat"), login::EncodeSave(login::characters, login::sharedSave));
}

TEST_F(SaveFileTest, SaveInAnotherCaseIsReadAndWrittenInPlace) {
  login::characters[4] = MakeCharacter(4);
  dir.Write("UI/UI_Char.DAT", login::EncodeSave(login::characters, login::sharedSave));
  // Clears the slot in memory, so that the name found below must have come from the file.
  login::characters[4] = Character{};
  login::LoadCharacters();
  EXPECT_EQ(login::characters[4].name, "Hero4");
  login::characters[4].level = 77;
  ASSERT_TRUE(login::SaveCharacters());
  // A save that used the lower-case path would have made a second folder beside UI, and the next
  // load would have two files to choose from.
  EXPECT_FALSE(dir.Exists("ui"));
  login::LoadCharacters();
  EXPECT_EQ(login::characters[4].level, 77);
}

TEST_F(SaveFileTest, DamagedFileIsKeptAsideAndDefaultsUsed) {
  login::characters[1] = MakeCharacter(1);
  login::characters[1].money = Decimal::FromInt(77);
  Bytes good = login::EncodeSave(login::characters, login::sharedSave);
  // Offsets of fields in the first character, from its own layout.
  size_t nameGlyphsAt = 2 + 5 + 2 + 5;  // two counted texts
  Bytes huge = good;
  std::memcpy(&huge[nameGlyphsAt + 2], "\xff\xff\xff\x00", 4);  // glyph count 16777215
  Bytes twoDims = good;
  twoDims[nameGlyphsAt] = 2;
  Bytes badTag = good;
  {
    // The money decimal of slot 1: find it by encoding the fields before it.
    Character c = login::characters[1];
    // This list must match the order of the record up to the money. A field added before the money
    // in Character has to be added here too; the assertion on tag 14 catches a list that has
    // fallen behind.
    codec::Writer w;
    w(c.name, c.upperName, c.nameGlyphs, c.level, c.job, c.classIndex, c.abilityPoints, c.skillPoints,
      c.skills, c.exp, c.strength, c.dexterity, c.intelligence, c.luck, c.baseMaxHp, c.baseMaxMp);
    ASSERT_EQ(badTag[w.bytes.size()], 14);
    badTag[w.bytes.size()] = 9;
  }
  struct Case {
    const char* what;
    Bytes bytes;
  };
  for (const Case& c :
       {Case{"truncated", Bytes(good.begin(), good.begin() + good.size() / 2)}, Case{"huge count", huge},
        Case{"bad decimal tag", badTag}, Case{"two dimensions", twoDims}}) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps the name ui_char.dat.bad free. In a shared folder the
    // second case would be kept under a numbered name instead.
    testing_support::TempDir d;
    core::dataFolder = d.path();
    d.Write("ui/ui_char.dat", c.bytes);
    // Loading is all or nothing. In the bad tag case the name and level 10 of slot 1 decode well
    // before the money fails, yet the level must end up as 0.
    login::characters[1] = MakeCharacter(1);
    login::sharedSave.textSpeed = 3;
    testing::internal::CaptureStderr();
    login::LoadCharacters();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ui_char.dat"), std::string::npos) << err;
    EXPECT_NE(err.find("at byte"), std::string::npos) << err;
    ExpectDefaults();
    EXPECT_FALSE(d.Exists("ui/ui_char.dat"));
    EXPECT_EQ(d.Read("ui/ui_char.dat.bad"), std::string(c.bytes.begin(), c.bytes.end()));
    // The next save writes a new file and leaves the damaged one alone.
    ASSERT_TRUE(login::SaveCharacters());
    EXPECT_EQ(d.Read("ui/ui_char.dat.bad"), std::string(c.bytes.begin(), c.bytes.end()));
    EXPECT_TRUE(d.Exists("ui/ui_char.dat"));
  }
}

TEST_F(SaveFileTest, EarlierDamagedFileIsNeverOverwritten) {
  dir.Write("ui/ui_char.dat.bad", std::string("first"));
  // Six characters of text are far too short for the records, so this file counts as damaged. With
  // the .bad name taken, it must go to .bad2.
  dir.Write("ui/ui_char.dat", std::string("second"));
  testing::internal::CaptureStderr();
  login::LoadCharacters();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(dir.Read("ui/ui_char.dat.bad"), "first");
  EXPECT_EQ(dir.Read("ui/ui_char.dat.bad2"), "second");
  EXPECT_NE(err.find("ui_char.dat.bad2"), std::string::npos) << err;
  ExpectDefaults();
}

namespace {

// The offset of the header (dimensions 1, count, lower) of the one array
// allocated with `count` elements from `lower`.
size_t ArrayHeaderAt(const Bytes& bytes, int32_t count, int32_t lower) {
  Bytes header;
  Put16(header, 1);
  Put32(header, count);
  Put32(header, lower);
  auto at = std::search(bytes.begin(), bytes.end(), header.begin(), header.end());
  EXPECT_NE(at, bytes.end());
  // A second match would mean that a patch might hit some other array, and the test would then
  // blame the wrong name.
  EXPECT_EQ(std::search(at + 1, bytes.end(), header.begin(), header.end()), bytes.end()) << "not unique";
  return static_cast<size_t>(at - bytes.begin());
}

// Overwrites four bytes in place, lowest first, so every later offset stays valid. A negative
// value keeps its low 32 bits: -2147483647 becomes 01 00 00 80.
void Set32(Bytes& b, size_t at, int64_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = uint8_t(v >> (8 * i));
}

}  // namespace

// Every growable array of a character, decodable but outside the bounds its
// layout allows: the file is kept aside whole, the message names the array
// and its offset, the player is told on the title screen, and the game goes
// on with new slots.
TEST_F(SaveFileTest, ArraysOutsideTheirBoundsAreRefusedByName) {
  struct Array {
    const char* name;
    int32_t lower;  // the layout's lower bound
    int32_t upper;  // its highest index
    int32_t count;  // a count only this array has in the fixture
  };
  const Array arrays[] = {
      {"NameGlyphs.glyphs", 1, 255, 201},       {"NameGlyphs.upperGlyphs", 1, 255, 202},
      {"Character.visited", 1, 255, 203},       {"VisitedFlags.areas", 1, 255, 204},
      {"Character.questStates", 0, 32767, 205}, {"Character.trackers", 1, 32767, 206},
      {"Character.killCounts", 0, 32767, 207},  {"ByteText.codes", 1, 255, 208},
  };
  Character c = MakeCharacter(2);
  // Allocate takes the first and last index, so the count equals the upper index for arrays from 1
  // but is one more for arrays from 0: 0 to 204 gives the 205 listed above.
  c.nameGlyphs.glyphs.Allocate(1, 201);
  c.nameGlyphs.upperGlyphs.Allocate(1, 202);
  c.visited.Allocate(1, 203);
  c.visited[1].areas.Allocate(1, 204);
  c.questStates.Allocate(0, 204);
  c.trackers.Allocate(1, 206);
  c.killCounts.Allocate(0, 206);
  c.skills[4].name.codes.Allocate(1, 208);
  login::characters[2] = c;
  const Bytes good = login::EncodeSave(login::characters, login::sharedSave);
  ASSERT_FALSE(good.empty());

  for (const Array& a : arrays) {
    const size_t at = ArrayHeaderAt(good, a.count, a.lower);
    struct Patch {
      const char* what;
      size_t field;  // 2: the count, 6: the lower bound
      int64_t value;
    };
    // The third patch puts the last index one past the limit. For bounds 1 to 255 the count
    // becomes 256, and for 0 to 32767 it becomes 32769.
    for (const Patch& p : {Patch{"lower bound 3", 6, 3}, Patch{"lower bound -2147483647", 6, -2147483647LL},
                           Patch{"past the last index", 2, int64_t{a.upper} - a.lower + 2}}) {
      SCOPED_TRACE(std::string(a.name) + ", " + p.what);
      Bytes bad = good;
      Set32(bad, at + p.field, p.value);
      testing_support::TempDir d;
      core::dataFolder = d.path();
      d.Write("ui/ui_char.dat", bad);
      testing::internal::CaptureStderr();
      login::LoadCharacters();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find(std::string(a.name) + ": "), std::string::npos) << err;
      // The offset reported must be that of the array's header, not of the place where reading its
      // elements would have run out.
      EXPECT_NE(err.find("at byte " + std::to_string(at)), std::string::npos) << err;
      ExpectDefaults();
      EXPECT_EQ(d.Read("ui/ui_char.dat.bad"), std::string(bad.begin(), bad.end()));
      EXPECT_NE(login::saveNotice.find("kept as ui_char.dat.bad"), std::string::npos) << login::saveNotice;
    }
  }
}

// A save that cannot be written leaves the old file whole and no temporary
// file, and the player sees it on the map and on the title screen each time.
TEST_F(SaveFileTest, FailedSavesKeepTheOldFileAndShowANotice) {
  login::LoadCharacters();
  login::characters[3] = MakeCharacter(3);

  struct Case {
    const char* what;
    // mendIt must fully undo breakIt: the next case begins with a save that has to succeed, and
    // the write failure flag is a global that would otherwise outlive this test.
    std::function<void()> breakIt, mendIt;
  };
  const std::string save = dir.path() + "ui/ui_char.dat";
  for (const Case& c : {Case{"full disk", [] { codec::failWritesForTesting = true; },
                             [] { codec::failWritesForTesting = false; }},
                        Case{"the save's name is a folder",
                             [&] {
                               std::filesystem::rename(save, save + ".old");
                               std::filesystem::create_directory(save);
                             },
                             [&] {
                               // This remove deletes a folder only when it is empty, so a failed
                               // save must have put nothing inside it.
                               std::filesystem::remove(save);
                               std::filesystem::rename(save + ".old", save);
                             }}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(login::SaveCharacters());
    const Bytes old = FileBytes("ui/ui_char.dat");
    // Makes the data in memory differ from the file, so the comparison with the old bytes would
    // notice a save that got through.
    login::characters[3].level++;
    map::MapEvent.notices = {};
    c.breakIt();
    for (int attempt = 0; attempt < 2; ++attempt) {
      // Setting the timer back to 0 proves that the second failure raises the notice again, not
      // just the first.
      map::MapEvent.notices[0].timer = 0;
      testing::internal::CaptureStderr();
      EXPECT_FALSE(login::SaveCharacters());
      EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be written"), std::string::npos);
      EXPECT_NE(login::saveNotice.find("could not be saved"), std::string::npos) << login::saveNotice;
      EXPECT_EQ(map::MapEvent.notices[0].text, login::saveNotice);
      EXPECT_EQ(map::MapEvent.notices[0].timer, 1.0f);
    }
    c.mendIt();
    EXPECT_EQ(FileBytes("ui/ui_char.dat"), old);
    // Runs after mendIt, when the renamed original is back in place, so any other name in the
    // folder is a leftover of the failed saves.
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "ui")) {
      EXPECT_EQ(e.path().filename(), "ui_char.dat");
    }
    // A save that works again clears the title screen's line.
    ASSERT_TRUE(login::SaveCharacters());
    EXPECT_EQ(login::saveNotice, "");
  }
}
