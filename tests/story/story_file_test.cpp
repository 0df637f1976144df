// The story file: one NPC against hand-written bytes, loads in one go and in
// chunks (the game is entered exactly once), damaged files kept aside, saving
// only when dirty with three backups, and the page repair.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "base/codec.h"
#include "engine/core.h"
#include "story/npc.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/temp_dir.h"
#include "world/login.h"
#include "world/map.h"

using testing_support::Bytes;
using testing_support::Put16;
using testing_support::Put32;

namespace {

// Writes a 16-bit byte count and then the characters without a terminator, so "AB" becomes 02 00
// 41 42.
void PutText(Bytes& b, const std::string& s) {
  Put16(b, static_cast<int>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
// Copies the float's bit pattern into an integer so that Put32 fixes the byte order: 0.5f is
// 0x3F000000 and is stored as 00 00 00 3F.
void PutF(Bytes& b, float f) {
  uint32_t u = 0;
  std::memcpy(&u, &f, 4);
  Put32(b, u);
}
void PutBytes(Bytes& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
}
// The element count comes before the lower bound, and the upper bound is never stored: count 3
// with lower 0 describes the indices 0 to 2.
void PutArrayHead(Bytes& b, int count, int lower) {
  Put16(b, 1);
  Put32(b, count);
  Put32(b, lower);
}

// NPC "AB" on map (1, 2, 0) with one entry of quest 7 whose document has one
// page: a link cell and a command button, one SD scene command, one link
// ORE (item 3001) and one EXIT button "OK" on key '1'.
Bytes SmallNpcBytes() {
  // The order of the writes is the record layout itself. Fields that SmallNpc leaves unset must
  // appear here with their default values, so a changed default or a moved field shows up as a
  // mismatch.
  Bytes b;
  PutText(b, "AB");
  PutBytes(b, {1, 2, 0});
  Put16(b, 1);
  PutArrayHead(b, 1, 1);
  // Entry
  PutText(b, "HI");
  Put16(b, 7);
  PutBytes(b, {0, 0});
  // Only the last byte is set by SmallNpc, as initialVisibility; the four before it are the
  // defaults of a new entry.
  PutBytes(b, {1, 200, 7, 0, 3});  // rules
  Put16(b, 0);
  PutBytes(b, {0});
  // outcome
  PutBytes(b, {0});
  Put16(b, 0);
  Put16(b, 0);
  PutBytes(b, {0});
  Put16(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put16(b, 0);
  PutBytes(b, {0, 0, 0, 0, 0, 0, 0});
  Put16(b, 0), Put16(b, 0), Put16(b, 0);
  PutBytes(b, {0, 0, 0});
  Put32(b, 0);
  PutBytes(b, {0, 0, 0});
  Put16(b, 0);
  Put16(b, 0);
  PutBytes(b, {0});
  Put16(b, 0);
  PutBytes(b, {0, 0});
  // item pages, reserved, availability
  Put16(b, 0);
  PutBytes(b, {0, 0, 0});
  // document: cells
  PutArrayHead(b, 2, 0);
  // Two bytes per cell, character first and attribute second. The second cell's character '1' is
  // also the key of the command below, which is how the button in the text and its command share a
  // value.
  PutBytes(b, {17, 97, '1', 99});
  // pages
  PutArrayHead(b, 1, 0);
  Put16(b, 0);
  Put16(b, 1);
  PutArrayHead(b, 1, 1);
  PutBytes(b, {4});
  Put16(b, 1);
  Put16(b, 0);
  PutArrayHead(b, 3, 0);
  PutBytes(b, {0, 0, 50});
  PutBytes(b, {1});
  // links
  PutArrayHead(b, 1, 1);
  PutText(b, "ORE");
  Put16(b, 3001);
  PutBytes(b, {0});
  PutBytes(b, {1});
  // commands
  PutArrayHead(b, 1, 1);
  PutBytes(b, {1, 0, 0, 0, 0});
  PutText(b, "OK");
  Put32(b, 0);
  Put16(b, 0);
  Put16(b, -1);
  PutBytes(b, {'1'});
  Put16(b, 0);
  PutBytes(b, {0});
  Put16(b, 0);
  PutBytes(b, {1});
  // look
  PutText(b, "AB");
  PutText(b, "AB");
  // A negative value goes out as its two's complement low bytes, here FF FF.
  Put16(b, -1);
  PutF(b, 100);
  PutF(b, 200);
  Put16(b, 90), Put16(b, 110), Put16(b, 10);
  PutBytes(b, {1});
  for (int v : {40, 60, 20, 20, 30, 15, 60}) Put16(b, v);
  PutF(b, 0.5f);
  Put16(b, 0);
  PutF(b, 0), PutF(b, 0), PutF(b, 0);
  PutBytes(b, {1, 100, 4, 0});
  Put16(b, 0), Put16(b, 0);
  PutF(b, 2), PutF(b, 0.25f);
  // One animation slot takes 16 bytes: four single bytes, two 16-bit values and two floats, as
  // written just above for the first slot. The eight slots after it are unused but still stored,
  // which gives 128 zero bytes.
  for (int i = 0; i < 8 * 16; ++i) b.push_back(0);
  // bubbles
  PutBytes(b, {0});
  Put16(b, 0);
  return b;
}

// Builds in memory the NPC that SmallNpcBytes spells out by hand; the two must be changed
// together. Values equal to the defaults are left out here, though they still take up bytes there.
Npc SmallNpc() {
  Npc n;
  n.key = "AB";
  n.location = {1, 2, 0};
  n.entryCount = 1;
  n.entries.Allocate(1, 1);
  Entry& e = n.entries[1];
  e.title = "HI";
  e.questId = 7;
  e.rules.initialVisibility = 3;
  Document& d = e.document;
  d.cells.Allocate(0, 1);
  d.cells[0] = {17, CellAttr::Link};
  d.cells[1] = {'1', CellAttr::CommandButton};
  d.pages.Allocate(0, 0);
  d.pages[0].lastCell = 1;
  d.pages[0].sceneCommands.Allocate(1, 1);
  PageCommand& sd = d.pages[0].sceneCommands[1];
  sd.kind = SceneKind::Sd;
  sd.value = 1;
  sd.params.Allocate(0, 2);
  sd.params[2] = 50;
  d.pages[0].sceneCommandCount = 1;
  d.links.Allocate(1, 1);
  d.links[1] = {"ORE", 3001, LinkType::Item};
  d.linkCount = 1;
  d.commands.Allocate(1, 1);
  Command& c = d.commands[1];
  c.style = 1;
  c.caption = "OK";
  c.type = CommandType::Exit;
  c.key = '1';
  d.commandCount = 1;
  NpcLook& l = n.look;
  l.spriteName = l.displayName = "AB";
  l.hasSprite = -1;
  l.x = 100, l.y = 200;
  l.patrolLeft = 90, l.patrolRight = 110, l.patrolRange = 10;
  l.facingRule = 1;
  l.frameWidth = 40, l.frameHeight = 60, l.anchorX = 20, l.anchorXMirrored = 20;
  l.hitWidth = 30, l.hitHalfWidth = 15, l.anchorY = 60;
  l.walkSpeed = 0.5f;
  l.animations[0] = {AnimKind::Stand, 100, 4, 0, 0, 0, 2, 0.25f};
  return n;
}

// Gives each test its own data folder and a cleared story table, with character 1 selected, and
// counts entries into the game instead of performing them.
struct StoryRig {
  testing_support::TempDir dir;
  int entered = 0;
  // The replacement for enterGame captures nothing, so it finds the counter through this pointer.
  // It names the rig built last, so only one rig should be alive at a time.
  static StoryRig* current;
  StoryRig() {
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    std::filesystem::create_directories(dir.path() + "data/ui");
    login::currentCharacter = 1;
    login::characters[1].classIndex = 1;
    npc::Reset();
    map::fadeState = 2;
    current = this;
    npc::enterGame = [] { ++current->entered; };
  }
  // The hook is global, so the real function is put back before the next test runs.
  ~StoryRig() { npc::enterGame = &login::EnterGame; }
  std::string File(const std::string& suffix) const { return "data/ui/ui_story1" + suffix; }
};
StoryRig* StoryRig::current = nullptr;

// A table of n NPCs named N1..Nn.
void MakeTable(int n) {
  // Slot 0 exists even when n is 0; the NPCs themselves start at index 1.
  npc::npcs.Allocate(0, n);
  npc::npcCount = static_cast<int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    npc::npcs[i] = SmallNpc();
    npc::npcs[i].key = "N" + std::to_string(i);
  }
  // One extra record goes along with the NPCs, so a load can be checked for bringing back more
  // than the NPC table.
  npc::storyExtras.Allocate(1, 1);
  npc::storyExtras[1].first = ByteText::FromString("tail");
  npc::storyExtraCount = 1;
}

}  // namespace

// Checks the writer against the hand-made bytes first and the reader second. A round trip alone
// would miss a mistake that both sides share.
TEST(StoryRecords, OneSmallNpcMatchesItsBytes) {
  Bytes fixture = SmallNpcBytes();
  EXPECT_EQ(codec::Encode(SmallNpc()), fixture);
  Npc read;
  testing_support::ExpectRoundTrip(fixture, read);
  EXPECT_EQ(read.entries[1].document.links[1].name, "ORE");
  EXPECT_EQ(read.entries[1].document.commands[1].type, CommandType::Exit);
}

TEST(StoryRecords, AFreshDocumentIs35Bytes) {
  Bytes b = codec::Encode(Document::Fresh());
  EXPECT_EQ(b.size(), 35u);
  EXPECT_TRUE(Document::Fresh().PageIsEmpty(0));
}

// Loads tables on both sides of the switch to chunked loading: 99 NPCs arrive within LoadStory,
// while 100 leave it with the first 6 read and the rest to LoadStoryChunk.
TEST(StoryFile, LoadsInOneGoOrInChunksAndEntersTheGameOnce) {
  struct Case {
    int count;
    bool chunked;
  };
  for (Case c : {Case{0, false}, Case{99, false}, Case{100, true}, Case{113, true}}) {
    SCOPED_TRACE(c.count);
    StoryRig rig;
    MakeTable(c.count);
    rig.dir.Write(rig.File(".dat"), npc::EncodeStory());
    // Clears the table that was just encoded, so the counts and keys checked below can only come
    // from the file.
    npc::Reset();
    npc::LoadStory();
    if (c.chunked) {
      EXPECT_EQ(map::fadeState, 3);
      EXPECT_EQ(npc::npcCount, 6);
      EXPECT_EQ(rig.entered, 0);
      int frames = 0;
      // The limit of 100 frames ends the loop with a failed check if the game is never entered.
      while (rig.entered == 0 && frames < 100) {
        int before = npc::npcCount;
        npc::LoadStoryChunk();  // the fade's step
        npc::LoadStoryChunk();  // the loading screen's frame routine
        if (rig.entered == 0) {
          EXPECT_LE(npc::npcCount - before, 12);
        }
        ++frames;
      }
      // Rounds up the NPCs left after the first 6, at 12 per frame: 100 gives (94 + 11) / 12 = 8
      // frames and 113 gives (107 + 11) / 12 = 9.
      EXPECT_EQ(frames, (c.count - 6 + 11) / 12);
      // The count of entries is checked after this extra call, so a second entry into the game
      // would be noticed.
      npc::LoadStoryChunk();  // nothing more once the table is in
    }
    EXPECT_EQ(rig.entered, 1);
    ASSERT_EQ(npc::npcCount, c.count);
    if (c.count > 0) {
      EXPECT_EQ(npc::npcs[c.count].key, "N" + std::to_string(c.count));
    }
    EXPECT_EQ(npc::storyExtraCount, 1);
    EXPECT_FALSE(npc::storyDirty);
  }
}

// A first start without a story file still enters the game, and slot 0 is allocated although there
// are no NPCs.
TEST(StoryFile, AMissingFileGivesAnEmptyTable) {
  StoryRig rig;
  npc::LoadStory();
  EXPECT_EQ(rig.entered, 1);
  EXPECT_EQ(npc::npcCount, 0);
  EXPECT_TRUE(npc::npcs.Has(0));
}

// Runs the damage through both ways of loading, since 5 NPCs are read at once and 120 in chunks.
// The table must end up empty even where earlier chunks were read without trouble.
TEST(StoryFile, ADamagedFileIsKeptAsideAndNeverOverwritten) {
  for (int count : {5, 120}) {
    SCOPED_TRACE(count);
    StoryRig rig;
    MakeTable(count);
    Bytes bytes = npc::EncodeStory();
    // Cutting off the last third leaves a valid beginning, so the damage is met only partway
    // through the read.
    bytes.resize(bytes.size() * 2 / 3);
    rig.dir.Write(rig.File(".dat"), bytes);
    npc::Reset();
    npc::LoadStory();
    for (int i = 0; i < 40 && rig.entered == 0; ++i) npc::LoadStoryChunk();
    EXPECT_EQ(rig.entered, 1);
    EXPECT_EQ(npc::npcCount, 0);
    EXPECT_FALSE(rig.dir.Exists(rig.File(".dat")));
    ASSERT_TRUE(rig.dir.Exists(rig.File(".dat.bad")));
    // Forces a real save, because an unchanged table would skip the write and prove nothing about
    // the file kept aside.
    npc::storyDirty = true;
    EXPECT_TRUE(npc::SaveStory());
    std::string kept = rig.dir.Read(rig.File(".dat.bad"));
    EXPECT_EQ(Bytes(kept.begin(), kept.end()), bytes);
  }
}

// Each file starts out holding its own suffix as text, so its contents afterwards tell which file
// it was moved from. With all four present, the old .backup.3 drops out and .backup.2 takes its
// place.
TEST(StoryFile, SavingRotatesThreeBackupsFromEachStartState) {
  struct Case {
    std::vector<std::string> before;  // files present: contents = their names
    std::vector<std::pair<std::string, std::string>> after;
  };
  const Case cases[] = {
      {{}, {{".dat", "new"}}},
      {{".dat"}, {{".dat", "new"}, {".backup.1", ".dat"}}},
      {{".dat", ".backup.1", ".backup.2", ".backup.3"},
       {{".dat", "new"}, {".backup.1", ".dat"}, {".backup.2", ".backup.1"}, {".backup.3", ".backup.2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.size());
    StoryRig rig;
    for (const std::string& f : c.before) rig.dir.Write(rig.File(f), f);
    MakeTable(2);
    npc::storyDirty = true;
    ASSERT_TRUE(npc::SaveStory());
    EXPECT_FALSE(npc::storyDirty);
    for (const auto& [file, from] : c.after) {
      std::string got = rig.dir.Read(rig.File(file));
      if (from == "new") {
        EXPECT_EQ(Bytes(got.begin(), got.end()), npc::EncodeStory()) << file;
      } else {
        EXPECT_EQ(got, from) << file;
      }
    }
    // Only the last case lists four files afterwards; the shorter histories must not produce a
    // third backup.
    EXPECT_EQ(rig.dir.Exists(rig.File(".backup.3")), c.after.size() == 4);
  }
}

// An unchanged table counts as a successful save. A failed write must leave the old file and the
// backups as they were, so rotation may start only once the new contents are written, and the
// dirty flag stays set for another try.
TEST(StoryFile, NothingChangedWritesNothingAndAFailedWriteKeepsTheFlag) {
  StoryRig rig;
  MakeTable(1);
  npc::storyDirty = false;
  EXPECT_TRUE(npc::SaveStory());
  EXPECT_FALSE(rig.dir.Exists(rig.File(".dat")));

  rig.dir.Write(rig.File(".dat"), "old");
  // A full disk: the write fails after the temporary file was begun.
  codec::failWritesForTesting = true;
  npc::storyDirty = true;
  EXPECT_FALSE(npc::SaveStory());
  // The switch is global and would make later saves fail too, so it is turned off straight after
  // the call.
  codec::failWritesForTesting = false;
  EXPECT_TRUE(npc::storyDirty);
  EXPECT_EQ(rig.dir.Read(rig.File(".dat")), "old");
  EXPECT_FALSE(rig.dir.Exists(rig.File(".backup.1")));
}

// Covers an Effect command without parameters, which gets the indices 0 to 1, and one that already
// has three, which keeps its size and its values.
TEST(StoryFile, RepairGivesEffectCommandsTwoParameters) {
  StoryRig rig;
  MakeTable(1);
  Page& page = npc::npcs[1].entries[1].document.pages[0];
  page.sceneCommands.Allocate(1, 3);
  page.sceneCommandCount = 3;
  page.sceneCommands[1].kind = SceneKind::Effect;  // no parameters at all
  page.sceneCommands[2].kind = SceneKind::Effect;
  page.sceneCommands[2].params.Allocate(0, 2);
  page.sceneCommands[2].params[1] = 9;
  page.sceneCommands[3].kind = SceneKind::Evt;  // other kinds are left alone
  npc::RepairEntryPages();
  EXPECT_EQ(page.sceneCommands[1].params.lower(), 0);
  EXPECT_EQ(page.sceneCommands[1].params.upper(), 1);
  EXPECT_EQ(page.sceneCommands[2].params.upper(), 2);
  EXPECT_EQ(page.sceneCommands[2].params[1], 9);
  EXPECT_FALSE(page.sceneCommands[3].params.allocated());
}

// A negative entryCount is a link to the NPC with that number: -1 leads to NPC 1. In a table of
// three, -9 leads nowhere, so the owner is 0, and slot 0 has no entries to offer.
TEST(StoryTable, ALinkedCopyOffersItsOwnersEntriesAndABrokenLinkNothing) {
  StoryRig rig;
  MakeTable(3);
  npc::npcs[2].entryCount = -1;
  npc::npcs[3].entryCount = -9;
  EXPECT_EQ(npc::OwnerOf(1), 1);
  EXPECT_EQ(npc::OwnerOf(2), 1);
  EXPECT_EQ(npc::OwnerOf(3), 0);
  EXPECT_EQ(npc::EntryCountOf(npc::OwnerOf(3)), 0);
}
