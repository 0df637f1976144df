// NPCs exported to and imported from ".npc" files in the program's folder:
// the bytes of a round trip, the extension always added, fresh quest ids
// with the references that follow them, keys, refused names and bad files.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "editors/d2d_document_files.h"
#include "engine/core.h"
#include "story/npc.h"
#include "tests/support/fake_platform.h"
#include "tests/support/queued_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

Entry QuestEntry(int16_t questId, const std::string& title) {
  Entry e;
  e.questId = questId;
  e.title = title;
  e.document = Document::Fresh();
  return e;
}

// The program's folder is a temporary one, and the dialogs are answered
// from a queue (the requests are kept).
struct NpcFiles : ::testing::Test, testing_support::QueuedDialogs {
  testing_support::TempDir dir;
  testing_support::FakePlatform fake;

  void SetUp() override {
    core::dataFolder = dir.path() + "data/";
    npc::Reset();
    // NPC 1 ANN: quests 1, 2 and 4 that name one another; NPC 2 BO: quests 5 and 6.
    npc::npcs.Allocate(0, 2);
    npc::npcCount = 2;
    Npc& ann = npc::npcs[1];
    ann.key = "ANN";
    ann.location = {1, 2, 0};
    ann.look.spriteName = "ann";
    ann.look.displayName = "ANN";
    ann.look.hasSprite = -1;
    ann.look.x = 120;
    ann.entries.Allocate(1, 3);
    ann.entryCount = 3;
    ann.entries[1] = QuestEntry(1, "FIRST");
    ann.entries[2] = QuestEntry(2, "SECOND");
    ann.entries[3] = QuestEntry(4, "THIRD");
    EntryOutcome& o = ann.entries[1].outcome;
    o.followUpQuest = 2;
    o.questJumps.Allocate(1, 2);
    o.questJumps[1].questId = 4;
    o.questJumps[2].questId = 5;  // BO's quest: not in the file, kept
    o.questJumpCount = 2;
    Document& d = ann.entries[2].document;
    d.commands.Allocate(1, 3);
    d.commandCount = 3;
    d.commands[1].type = 1;  // RUN quest 1
    d.commands[2].type = CommandType::Give;
    d.commands[2].args.Allocate(1, 3);
    d.commands[2].args[1] = {0, 4, 2};  // progress of quest 4
    d.commands[2].args[2] = {1, 2, 1};  // visibility of quest 2
    d.commands[2].args[3] = {2, 4, 1};  // switch 4: not a quest
    d.commands[3].type = CommandType::Warp;
    d.commands[3].value2 = 2;  // an NPC, not a quest
    Npc& bo = npc::npcs[2];
    bo.key = "BO";
    bo.location = {1, 3, 0};
    bo.look.displayName = "BO";
    bo.look.x = 300;
    bo.entries.Allocate(1, 2);
    bo.entryCount = 2;
    bo.entries[1] = QuestEntry(5, "B1");
    bo.entries[2] = QuestEntry(6, "B2");
  }

  std::vector<uint8_t> FileBytes(const std::string& name) {
    std::string s = dir.Read(name);
    return {s.begin(), s.end()};
  }
  size_t FilesInFolder() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++n;
    return n;
  }
};

TEST_F(NpcFiles, ExportWritesTheRecordAndImportReadsTheSameBytesBack) {
  Answer("ann");
  d2d::ExportNpc(npc::npcs[1]);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_EQ(requests[0].title, "Save Npc Data");
  EXPECT_EQ(requests[0].name, "ann");
  EXPECT_EQ(requests[0].folder, dir.path());
  ASSERT_EQ(requests[0].filters.size(), 1u);
  EXPECT_EQ(requests[0].filters[0].description, "Npc Data (*.npc)");
  const std::vector<uint8_t> file = FileBytes("ann.npc");
  EXPECT_EQ(file, codec::Encode(npc::npcs[1]));

  // Into a table where nothing clashes, over an NPC of the same place and look.
  const Npc exported = npc::npcs[1];
  npc::npcs[1] = Npc{};
  npc::npcs[1].key = "TEMP";
  npc::npcs[1].location = exported.location;
  npc::npcs[1].look = exported.look;
  npc::npcs[2].entries.Free();
  npc::npcs[2].entryCount = 0;
  Answer("ann.npc");
  d2d::ImportNpc(npc::npcs[1]);
  EXPECT_EQ(requests.back().title, "Open Npc Data");
  EXPECT_FALSE(requests.back().save);
  EXPECT_EQ(requests.back().name, "");
  EXPECT_EQ(codec::Encode(npc::npcs[1]), file);
  EXPECT_TRUE(fake.system.messages.empty());
}

TEST_F(NpcFiles, ExportAlwaysAddsTheExtension) {
  Answer("old.npc");
  d2d::ExportNpc(npc::npcs[1]);
  EXPECT_TRUE(dir.Exists("old.npc.npc"));
  EXPECT_FALSE(dir.Exists("old.npc"));
  // Over an existing longer file, nothing of its old tail remains.
  dir.Write("short.npc", std::string(100000, 'x'));
  Answer("short");
  d2d::ExportNpc(npc::npcs[2]);
  EXPECT_EQ(FileBytes("short.npc"), codec::Encode(npc::npcs[2]));
}

TEST_F(NpcFiles, ReimportOverItselfRenumbersEveryEntryAndWhatNamesThem) {
  Answer("ann");
  d2d::ExportNpc(npc::npcs[1]);
  npc::npcs[1].look.displayName = "KEPT";
  npc::npcs[1].location = {2, 2, 2};
  Answer("ann.npc");
  d2d::ImportNpc(npc::npcs[1]);
  const Npc& ann = npc::npcs[1];
  ASSERT_EQ(ann.entryCount, 3);
  // The table uses 1, 2, 4 (ANN's own) and 5, 6: the fresh ids are 3, 7, 8.
  EXPECT_EQ(ann.entries[1].questId, 3);
  EXPECT_EQ(ann.entries[2].questId, 7);
  EXPECT_EQ(ann.entries[3].questId, 8);
  EXPECT_EQ(ann.entries[1].title, "FIRST");
  const EntryOutcome& o = ann.entries[1].outcome;
  EXPECT_EQ(o.followUpQuest, 7);
  EXPECT_EQ(o.questJumps[1].questId, 8);
  EXPECT_EQ(o.questJumps[2].questId, 5);
  const Document& d = ann.entries[2].document;
  EXPECT_EQ(d.commands[1].type, 3);
  EXPECT_EQ(d.commands[2].args[1].id, 8);
  EXPECT_EQ(d.commands[2].args[2].id, 7);
  EXPECT_EQ(d.commands[2].args[3].id, 4);
  EXPECT_EQ(d.commands[3].value2, 2);
  // The NPC kept its place and look; the key came from the file.
  EXPECT_EQ(ann.look.displayName, "KEPT");
  EXPECT_EQ(ann.location.world, 2);
  EXPECT_EQ(ann.key, "ANN");
}

TEST_F(NpcFiles, RenumberingSkipsEntriesWithoutAQuestAndIdsTheFileAloneUses) {
  Npc read;
  read.entries.Allocate(1, 4);
  read.entryCount = 4;
  read.entries[1] = QuestEntry(0, "FREE");
  read.entries[2] = QuestEntry(9, "UNUSED");
  read.entries[3] = QuestEntry(5, "CLASH");      // BO's: becomes 3
  read.entries[4] = QuestEntry(3, "NOW TAKEN");  // 3 was just given: becomes 7
  ASSERT_TRUE(d2d::RenumberImportedQuestIds(read));
  EXPECT_EQ(read.entries[1].questId, 0);
  EXPECT_EQ(read.entries[2].questId, 9);
  EXPECT_EQ(read.entries[3].questId, 3);
  EXPECT_EQ(read.entries[4].questId, 7);
}

TEST_F(NpcFiles, ImportedKeysThatMayNotNameFilesLoseTheSprite) {
  struct Case {
    std::string key;
    bool imported;
    int16_t hasSprite;
  };
  const Case cases[] = {
      {"CAT", true, -1}, {"cat_2-b.x", true, -1}, {"../ui/x", true, 0},
      {"A..B", true, 0}, {"A B", true, 0},        {"", false, -1},
  };
  for (const Case& c : cases) {
    Npc file = npc::npcs[2];
    file.key = c.key;
    dir.Write("k.npc", codec::Encode(file));
    const std::vector<uint8_t> before = codec::Encode(npc::npcs[1]);
    fake.system.messages.clear();
    Answer("k.npc");
    d2d::ImportNpc(npc::npcs[1]);
    if (c.imported) {
      EXPECT_EQ(npc::npcs[1].key, c.key);
      EXPECT_EQ(npc::npcs[1].look.hasSprite, c.hasSprite) << c.key;
    } else {
      EXPECT_EQ(codec::Encode(npc::npcs[1]), before);
      ASSERT_EQ(fake.system.messages.size(), 1u);
      EXPECT_NE(fake.system.messages[0].find("no key"), std::string::npos);
    }
    npc::npcs[1].look.hasSprite = -1;
  }
}

TEST_F(NpcFiles, BadFilesChangeNothingAndSayWhy) {
  const std::vector<uint8_t> whole = codec::Encode(npc::npcs[2]);
  std::vector<uint8_t> trailing = whole;
  trailing.push_back(0);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"cut short", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}, "cut short"},
      {"empty", {}, "cut short"},
      {"a byte after the record", trailing, "1 byte after the record"},
      {"foreign bytes", std::vector<uint8_t>(64, 0xff), "cut short or damaged"},
  };
  const std::vector<uint8_t> before = codec::Encode(npc::npcs[1]);
  for (const Case& c : cases) {
    dir.Write("bad.npc", c.bytes);
    fake.system.messages.clear();
    Answer("bad.npc");
    d2d::ImportNpc(npc::npcs[1]);
    EXPECT_EQ(codec::Encode(npc::npcs[1]), before) << c.what;
    ASSERT_EQ(fake.system.messages.size(), 1u) << c.what;
    EXPECT_NE(fake.system.messages[0].find(c.reason), std::string::npos) << fake.system.messages[0];
  }
  // A file larger than any import is refused before it is read.
  dir.Write("huge.npc", whole);
  fs::resize_file(dir.path() + "huge.npc", d2d::kMaxImportBytes + 1);
  fake.system.messages.clear();
  Answer("huge.npc");
  d2d::ImportNpc(npc::npcs[1]);
  EXPECT_EQ(codec::Encode(npc::npcs[1]), before);
  ASSERT_EQ(fake.system.messages.size(), 1u);
  EXPECT_NE(fake.system.messages[0].find("larger than"), std::string::npos);
}

TEST_F(NpcFiles, CancelledBlankMissingAndRefusedNamesDoNothing) {
  const std::vector<uint8_t> before = codec::Encode(npc::npcs[1]);
  // Each answer is given to an export and then to an import.
  struct Case {
    d2d::FileDialogAnswer answer;
    size_t reports;
  };
  const Case cases[] = {
      {{false, "ann", 1}, 0},
      {{true, "    ", 1}, 0},
      {{true, "../ann", 1}, 2},
      {{true, "/tmp/ann", 1}, 2},
      {{true, "sub\\ann", 1}, 2},
      {{true, "a\x01", 1}, 2},
      {{true, std::string(252, 'n'), 1}, 1},  // 256 characters with the extension; no such file to read
  };
  for (const Case& c : cases) {
    fake.system.messages.clear();
    answers.push_back(c.answer);
    d2d::ExportNpc(npc::npcs[1]);
    answers.push_back(c.answer);
    d2d::ImportNpc(npc::npcs[1]);
    EXPECT_EQ(FilesInFolder(), 0u) << c.answer.name;
    EXPECT_EQ(codec::Encode(npc::npcs[1]), before) << c.answer.name;
    EXPECT_EQ(fake.system.messages.size(), c.reports) << c.answer.name;
  }
  // A file that is not there: nothing happens and nothing is said.
  fake.system.messages.clear();
  Answer("nothing.npc");
  d2d::ImportNpc(npc::npcs[1]);
  EXPECT_EQ(codec::Encode(npc::npcs[1]), before);
  EXPECT_TRUE(fake.system.messages.empty());
}

}  // namespace
