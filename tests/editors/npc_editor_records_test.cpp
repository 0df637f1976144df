// The NPC editor's record operations over a small NPC table (new, deleted,
// moved and re-kinded entries and NPCs, quest ids, the lists inside an
// entry), the sprite catalog with its usage index, and creating NPCs.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core.h"
#include "story/npc.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "world/login.h"

namespace {

// Sets only the quest id and the title. The other fields keep the defaults of Entry, so the lists
// an operation adds to start out empty.
Entry MakeEntry(int16_t questId, const std::string& title) {
  Entry e;
  e.questId = questId;
  e.title = title;
  return e;
}

// NPC 1 ANN (entries with quest ids 1, 2 and 4), 2 BO a linked copy of 3,
// 3 CY (one entry warping to NPC 3, with a WARP command to NPC 4), 4 DEE a
// linked copy of 4's neighbour 1, 5 EVE a linked copy of 4.
void SmallTable() {
  // The table, the editor's selection and the login data are globals shared by the tests here, so
  // the table is built from a reset each time and nothing carries over from an earlier case.
  npc::Reset();
  login::currentCharacter = 1;
  // Character 1 stands where all five NPCs are placed. The sprite catalog test relies on this and
  // moves single NPCs to another location to tell the current map from others.
  login::characters[1].location = {1, 1, 0};
  // The array starts at 0 but NPCs are numbered from 1. Slot 0 is a spare, which makes the array's
  // upper bound equal to npcCount.
  npc::npcs.Allocate(0, 5);
  npc::npcCount = 5;
  const char* keys[] = {"", "ANN", "BO", "CY", "DEE", "EVE"};
  for (int32_t n = 1; n <= 5; ++n) {
    npc::npcs[n].key = keys[n];
    npc::npcs[n].look.displayName = keys[n];
    npc::npcs[n].location = {1, 1, 0};
  }
  Npc& ann = npc::npcs[1];
  ann.entries.Allocate(1, 3);
  ann.entryCount = 3;
  ann.entries[1] = MakeEntry(1, "A1");
  ann.entries[2] = MakeEntry(2, "A2");
  ann.entries[3] = MakeEntry(4, "A3");
  // A negative entry count is a link: -3 means this NPC uses the entries of NPC 3 and has no array
  // of its own.
  npc::npcs[2].entryCount = -3;
  Npc& cy = npc::npcs[3];
  cy.entries.Allocate(1, 2);
  cy.entryCount = 2;
  cy.entries[1] = MakeEntry(5, "C1");
  // CY warps to her own number and, in the second entry, to a higher one. Deleting an NPC below
  // her must therefore change both targets.
  cy.entries[1].outcome.warpNpc = 3;
  cy.entries[2] = MakeEntry(6, "C2");
  cy.entries[2].outcome.warpNpc = 4;
  Command warp;
  warp.type = CommandType::Warp;
  // In a WARP command value2 holds the target NPC. It names the same NPC as the entry's warpNpc,
  // so the tests can see both kinds of reference being updated.
  warp.value2 = 4;
  cy.entries[2].document.commands.Allocate(1, 1);
  cy.entries[2].document.commands[1] = warp;
  cy.entries[2].document.commandCount = 1;
  npc::npcs[4].entryCount = -1;
  // EVE links to DEE, who is herself a link to ANN. Renumbering has to adjust each stored number
  // by itself and not follow the chain.
  npc::npcs[5].entryCount = -4;
}

template <class T>
int32_t Upper(const GrowArray<T>& a) {
  return a.allocated() ? a.upper() : 0;
}

// Every count matches its array (and an empty list has no array), every
// link and warp names an NPC of the table.
void ExpectConsistent() {
  // A fatal check, because the loop below indexes the array by npcCount. It leaves only this
  // function; the calling test goes on.
  ASSERT_EQ(Upper(npc::npcs), npc::npcCount);
  for (int32_t n = 1; n <= npc::npcCount; ++n) {
    const Npc& rec = npc::npcs[n];
    SCOPED_TRACE("NPC " + std::to_string(n));
    // A linked NPC owns no entries, so only the number it links to is checked and the rest of the
    // loop body is skipped.
    if (rec.entryCount < 0) {
      EXPECT_LE(-rec.entryCount, npc::npcCount);
      continue;
    }
    EXPECT_EQ(Upper(rec.entries), rec.entryCount);
    EXPECT_EQ(rec.entries.allocated(), rec.entryCount > 0);
    EXPECT_EQ(Upper(rec.bubbles), rec.bubbleCount);
    for (const Entry& e : rec.entries) {
      EXPECT_EQ(Upper(e.rules.conditions), e.rules.conditionCount);
      EXPECT_EQ(Upper(e.outcome.randomRewards), e.outcome.randomRewardCount);
      EXPECT_EQ(Upper(e.outcome.questJumps), e.outcome.questJumpCount);
      EXPECT_EQ(Upper(e.document.links), e.document.linkCount);
      EXPECT_EQ(Upper(e.document.commands), e.document.commandCount);
      // Only the upper bound is tested, so 0 passes: it is the value left behind when the target
      // NPC is deleted.
      EXPECT_LE(e.outcome.warpNpc, npc::npcCount);
      for (const Command& c : e.document.commands) {
        EXPECT_EQ(Upper(c.jumpPages), c.jumpCount);
        if (c.type == CommandType::Warp) {
          EXPECT_LE(c.value2, npc::npcCount);
        }
      }
    }
  }
}

std::vector<std::string> Titles(int32_t n) {
  std::vector<std::string> t;
  for (const Entry& e : npc::npcs[n].entries) t.push_back(e.title);
  return t;
}

Entry& Edited() {
  // The result is dereferenced unchecked, so a test must first select an existing entry, as Edit
  // does.
  return *npc::EditedEntry();
}

// Sets both globals that the editor operations read. The selection's meaning depends on the
// operation: here it is an entry, but AddBubble leaves a bubble's number in it and CreateSpriteNpc
// reads a catalog number from it.
void Edit(int32_t n, int32_t e) {
  npc::editorNpc = n;
  npc::editorSelection = e;
}

}  // namespace

TEST(NpcEditorRecords, OperationsKeepTheTableConsistent) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"deleting an NPC renumbers the links and warps above it and clears those to it",
       [] {
         // NPCs 4 and 5 move down to 3 and 4. A stored number above 3 drops by one, one equal to 3
         // becomes 0, and one below 3 stays as it is.
         npc::editorNpc = 3;
         npc::DeleteEditorNpc();
       },
       [] {
         EXPECT_EQ(npc::npcCount, 4);
         EXPECT_EQ(npc::npcs[3].key, "DEE");
         EXPECT_EQ(npc::npcs[2].entryCount, 0);   // linked to the deleted NPC
         EXPECT_EQ(npc::npcs[3].entryCount, -1);  // below it: unchanged
         EXPECT_EQ(npc::npcs[4].entryCount, -3);  // EVE followed DEE down
         EXPECT_EQ(npc::editorNpc, 0);
         EXPECT_EQ(npc::editorPage, 0);
       }},
      {"warps and WARP commands follow a deleted NPC below them",
       [] {
         // CY moves from 3 to 2, so her warp to herself goes from 3 to 2 and her warp to DEE from
         // 4 to 3, in the entry and in the command alike.
         npc::editorNpc = 2;
         npc::DeleteEditorNpc();
       },
       [] {
         const Npc& cy = npc::npcs[2];
         EXPECT_EQ(cy.key, "CY");
         EXPECT_EQ(cy.entries[1].outcome.warpNpc, 2);
         EXPECT_EQ(cy.entries[2].outcome.warpNpc, 3);
         EXPECT_EQ(cy.entries[2].document.commands[1].value2, 3);
         EXPECT_EQ(npc::npcs[3].entryCount, -1);
       }},
      {"a warp to the deleted NPC is cleared",
       [] {
         npc::editorNpc = 4;
         npc::DeleteEditorNpc();
       },
       [] {
         EXPECT_EQ(npc::npcs[3].entries[2].outcome.warpNpc, 0);
         EXPECT_EQ(npc::npcs[3].entries[2].document.commands[1].value2, 0);
         // EVE moved from slot 5 to 4. Had her link of -4 been kept, it would now point at
         // herself, so it must be cleared.
         EXPECT_EQ(npc::npcs[4].entryCount, 0);
       }},
      {"deleting every NPC leaves the empty slot 0",
       [] {
         for (int i = 0; i < 5; ++i) {
           // The remaining NPCs move down after each delete, so number 1 is the next to go every
           // time. It has to be set again because a delete puts editorNpc back to 0.
           npc::editorNpc = 1;
           npc::DeleteEditorNpc();
         }
       },
       [] {
         EXPECT_EQ(npc::npcCount, 0);
         EXPECT_EQ(npc::npcs.upper(), 0);
       }},
      {"a new entry takes the lowest free quest id and opens the talk page",
       [] {
         npc::editorNpc = 1;
         npc::NewEntry();
       },
       [] {
         const Npc& ann = npc::npcs[1];
         ASSERT_EQ(ann.entryCount, 4);
         const Entry& e = ann.entries[4];
         // The title is made from the entry's position, 4, and not from its quest id. Ids 1, 2 and
         // 4 belong to ANN and 5 and 6 to CY, so the lowest free id in the whole table is 3.
         EXPECT_EQ(e.title, "QUEST 4");
         EXPECT_EQ(e.questId, 3);
         EXPECT_EQ(e.kind, EntryKind::Dialogue);
         EXPECT_EQ(e.rules.initialVisibility, 5);
         EXPECT_EQ(e.rules.jobRule, 7);
         EXPECT_EQ(e.document.PageCount(), 1);
         EXPECT_EQ(npc::editorPage, 5);
         EXPECT_EQ(npc::editorSelection, 4);
       }},
      {"a new entry reuses an entry whose quest id is 0",
       [] {
         // Quest id 0 marks an entry as free. NewEntry fills that slot instead of growing the
         // array, and id 2, which nobody holds any more, is handed out again.
         npc::npcs[1].entries[2].questId = 0;
         npc::npcs[1].entries[2].outcome.expGiven = 70;
         npc::editorNpc = 1;
         npc::NewEntry();
       },
       [] {
         const Npc& ann = npc::npcs[1];
         EXPECT_EQ(ann.entryCount, 3);
         EXPECT_EQ(ann.entries[2].title, "QUEST 2");
         EXPECT_EQ(ann.entries[2].questId, 2);
         // Reusing an entry does not clear all of it: the experience set before the call is still
         // there.
         EXPECT_EQ(ann.entries[2].outcome.expGiven, 70);
       }},
      {"a deleted entry frees its quest id",
       [] {
         Edit(1, 2);
         npc::DeleteEditorEntry();
       },
       [] {
         EXPECT_EQ(Titles(1), (std::vector<std::string>{"A1", "A3"}));
         EXPECT_EQ(npc::AllocQuestId(), 2);
         EXPECT_EQ(npc::editorPage, 1);
       }},
      {"deleting the last entry frees the array",
       [] {
         Edit(3, 1);
         // The selection is not set again between the two deletes, so the first one must leave it
         // on the entry that remains.
         npc::DeleteEditorEntry();
         npc::DeleteEditorEntry();
       },
       [] { EXPECT_EQ(npc::npcs[3].entryCount, 0); }},
      {"entries move with their quest ids; the ends do not move further",
       [] {
         npc::editorNpc = 1;
         // This swaps A3 with A2. The two calls after it ask the first entry to go earlier and the
         // last to go later, and must change nothing.
         npc::MoveEntryEarlier(3);
         npc::MoveEntryEarlier(1);
         npc::MoveEntryLater(3);
       },
       [] {
         EXPECT_EQ(Titles(1), (std::vector<std::string>{"A1", "A3", "A2"}));
         EXPECT_EQ(npc::npcs[1].entries[2].questId, 4);
       }},
      {"the entry kind cycles through shop, stash and gachapon back to talk",
       [] {
         Edit(1, 1);
         // Gives the entry a link list, so that the check can see it freed when the entry stops
         // being a talk.
         npc::AddLinkTarget(LinkType::Item);
         npc::CycleEntryKind();
       },
       [] {
         const Entry& e = npc::npcs[1].entries[1];
         EXPECT_EQ(e.kind, EntryKind::Shop);
         EXPECT_EQ(npc::editorPage, 6);
         EXPECT_EQ(Upper(e.itemPages), 8);
         EXPECT_FALSE(e.document.links.allocated());
         EXPECT_FALSE(e.document.pages.allocated());
         npc::CycleEntryKind();
         npc::CycleEntryKind();
         npc::CycleEntryKind();
         EXPECT_EQ(e.kind, EntryKind::Dialogue);
         EXPECT_EQ(npc::editorPage, 5);
         EXPECT_FALSE(e.itemPages.allocated());
         EXPECT_EQ(e.document.PageCount(), 1);
       }},
      {"the shop type sets the item pages it uses",
       [] {
         Edit(1, 1);
         npc::CycleEntryKind();
         // Puts the editor on a page other than 0. Shop types 2 and 3 have an upper bound of 0,
         // where page 4 would lie outside the array, so a change of type must go back to page 0.
         npc::editorItemPage = 4;
       },
       [] {
         const int32_t upper[] = {8, 0, 0, 1, 8};  // types 1, 2, 3, 4, 0
         for (int32_t u : upper) {
           npc::CycleShopType();
           EXPECT_EQ(Upper(Edited().itemPages), u);
           EXPECT_EQ(npc::editorItemPage, 0);
         }
         EXPECT_EQ(Edited().subKind, 0);
       }},
      {"the lists of an entry grow at the end and close up on delete",
       [] {
         Edit(1, 1);
         npc::AddCondition(0);
         npc::AddCondition(11000);
         npc::AddCondition(-11000);
         // Removes 11000 from the middle, and -11000 moves down into its place, which gives the
         // list 0, -11000.
         npc::DeleteCondition(2);
         npc::AddRandomReward(1);
         npc::AddQuestJump(1);
         npc::AddQuestJump(0);
         npc::DeleteQuestJump(1);
         npc::AddRandomReward(2);
         npc::DeleteRandomReward(1);
         npc::DeleteRandomReward(1);
       },
       [] {
         const Entry& e = Edited();
         EXPECT_EQ(e.rules.conditions.items(), (std::vector<int16_t>{0, -11000}));
         ASSERT_EQ(e.outcome.questJumpCount, 1);
         EXPECT_EQ(e.outcome.questJumps[1].kind, 0);
         EXPECT_FALSE(e.outcome.randomRewards.allocated());
       }},
      {"a visibility quest jump starts at 3",
       [] {
         Edit(1, 1);
         npc::AddQuestJump(1);
       },
       [] { EXPECT_EQ(Edited().outcome.questJumps[1].value, 3); }},
      {"a new command takes the first free key and is a RUN with style 1",
       [] {
         Edit(1, 1);
         npc::AddCommand();
         npc::AddCommand();
         npc::AddCommand();
         npc::DeleteCommand(2);
         npc::AddCommand();
       },
       [] {
         const Document& d = Edited().document;
         ASSERT_EQ(d.commandCount, 3);
         // The three commands took the keys 1, 2 and 3. Deleting the second freed 2, so the new
         // command at position 3 gets key 2: a key does not follow the position.
         EXPECT_EQ(d.commands[3].key, '2');
         EXPECT_EQ(d.commands[3].type, 0);
         EXPECT_EQ(d.commands[3].style, 1);
       }},
      {"jump pages are added to and deleted from one command",
       [] {
         Edit(1, 1);
         npc::AddCommand();
         npc::AddJumpPage(1);
         npc::AddJumpPage(1);
         // Marks the second page with a value of its own, so that after the first is deleted the 9
         // shows which one was kept and moved down.
         Edited().document.commands[1].jumpPages[2] = 9;
         npc::DeleteJumpPage(1, 1);
       },
       [] { EXPECT_EQ(Edited().document.commands[1].jumpPages.items(), (std::vector<uint8_t>{9})); }},
      {"a new bubble takes the first free name",
       [] {
         npc::editorNpc = 1;
         npc::AddBubble();
         npc::AddBubble();
         npc::AddBubble();
         npc::DeleteBubble(2);
         npc::AddBubble();
       },
       [] {
         const Npc& ann = npc::npcs[1];
         ASSERT_EQ(ann.bubbleCount, 3);
         // As with command keys, the freed name is used again: the third bubble is called BUBBLE2
         // because BUBBLE1 and BUBBLE3 are still taken.
         EXPECT_EQ(ann.bubbles[3].name, "BUBBLE2");
         EXPECT_EQ(ann.bubbles[3].lineCount, 1);
         EXPECT_EQ(npc::editorSelection, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallTable();
    c.operation();
    c.check();
    // Runs after the check because some checks carry out further operations, such as cycling the
    // kind, and the table must be consistent after those too.
    ExpectConsistent();
  }
}

TEST(NpcEditorRecords, CommandTypesCycleWithTheirStyles) {
  SmallTable();
  Edit(1, 1);
  npc::AddCommand();
  Command& c = Edited().document.commands[1];
  // A positive type is the quest a RUN starts, so every such number has to step to the same next
  // type, EXIT.
  c.type = 12;  // a RUN of quest 12
  c.value = 3;
  const int16_t order[] = {CommandType::Exit,    CommandType::Trans, CommandType::Reward,
                           CommandType::Mission, CommandType::Jump,  CommandType::Give,
                           CommandType::Warp,    CommandType::GoTo,  0};
  for (int16_t type : order) {
    npc::CycleCommandType(1);
    SCOPED_TRACE(type);
    EXPECT_EQ(c.type, type);
    EXPECT_EQ(c.value, 0);
    EXPECT_EQ(c.caption, type == CommandType::Exit ? "CANCEL" : type == CommandType::Give ? "GIVE" : "");
    // The arguments belong to the type: MISSION brings three and GIVE two, and stepping on to the
    // next type removes them again.
    EXPECT_EQ(Upper(c.args), type == CommandType::Mission ? 3 : type == CommandType::Give ? 2 : 0);
    // JUMP and GIVE have no style; TRANS, WARP and RUN always one.
    const bool none = type == CommandType::Jump || type == CommandType::Give;
    EXPECT_EQ(c.style != 0, !none);
  }
  c.type = -20;  // out of range counts as a RUN
  npc::CycleCommandType(1);
  EXPECT_EQ(c.type, CommandType::Exit);
}

TEST(NpcEditorRecords, ValueCyclersAndWalkRange) {
  // The value goes up by one and becomes 0 when it reaches the limit: 12 of 13 wraps, 0 of 3 gives
  // 1. A value already past the limit, such as 20, also returns to 0.
  const struct { int32_t value, limit, next; } cycles[] = {{12, 13, 0}, {20, 13, 0}, {0, 3, 1}, {1, 2, 0}};
  for (const auto& c : cycles) {
    uint8_t v = static_cast<uint8_t>(c.value);
    npc::CycleValue(v, c.limit);
    EXPECT_EQ(v, c.next) << c.value << " limit " << c.limit;
  }
  uint8_t style = 8;
  npc::CycleValue(style, 9);
  // CycleValue has just wrapped the style from 8 to 0. A RUN may not have style 0, so it becomes
  // 1, while the EXIT below keeps its 0.
  npc::BumpZeroForRun(style, 0);
  EXPECT_EQ(style, 1);
  style = 0;
  npc::BumpZeroForRun(style, CommandType::Exit);
  EXPECT_EQ(style, 0);

  SmallTable();
  npc::editorNpc = 1;
  NpcLook& l = npc::npcs[1].look;
  // The half makes both ends of the band fall between two whole numbers, so the rounding shows.
  l.x = 100.5f;
  // The band is centred on x, each end to the nearest whole number (halves to even).
  const struct {
    int16_t range;
    int32_t delta, after, left, right;
  } walks[] = {{5, -10, 0, 100, 100}, {985, 10, 990, -890, 1090}, {30, 10, 40, 60, 140}};
  for (const auto& w : walks) {
    l.patrolRange = w.range;
    npc::AdjustWalkRange(w.delta);
    EXPECT_EQ(l.patrolRange, w.after);
    EXPECT_EQ(l.patrolLeft, w.left);
    EXPECT_EQ(l.patrolRight, w.right);
  }
}

TEST(NpcSpriteCatalog, ScansSheetsAndIndexesTheirUsers) {
  testing_support::FakePlatform platform;
  testing_support::TempDir dir;
  core::dataFolder = dir.path() + "data/";
  core::devFolder = dir.path() + "dev/";
  dir.Write("data/npc/abc.png", "x");
  dir.Write("data/npc/ANN.png", "x");
  dir.Write("data/npc/notes.txt", "x");
  dir.Write("dev/chibidata/ABC.txt", "Size=48,60,10,0,40,0\nSpeed=14,3\n");
  dir.Write("dev/chibidata/ANN.txt", "Stand=0,4,70\n");

  SmallTable();
  core::developerMode = false;
  npc::ScanNpcSprites();
  // The scan empties the NPC table even when developer mode is off and no catalog is built;
  // SmallTable had just put five NPCs in it.
  EXPECT_EQ(npc::npcCount, 0);
  EXPECT_EQ(npc::spriteCatalogCount, 0);

  core::developerMode = true;
  npc::ScanNpcSprites();
  core::developerMode = false;
  // The text file is not counted as a sheet, and the name of abc.png is stored in capitals.
  ASSERT_EQ(npc::spriteCatalogCount, 2);
  const npc::CatalogSprite& abc = npc::spriteCatalog[1];
  EXPECT_EQ(abc.name, "ABC");
  EXPECT_EQ(abc.frameWidth, 48);
  EXPECT_EQ(abc.frameHeight, 60);
  // A first line that is not a size line gives no frame size.
  EXPECT_EQ(npc::spriteCatalog[2].frameWidth, 0);

  // ANN is used on this map and elsewhere, ABC only elsewhere, by sprite NPCs.
  const auto catalog = npc::spriteCatalog;
  SmallTable();
  npc::spriteCatalog = catalog;
  npc::spriteCatalogCount = 2;
  npc::npcs[1].look.hasSprite = -1;
  npc::npcs[3].key = "ANN";
  npc::npcs[3].look.hasSprite = -1;
  npc::npcs[3].location = {2, 1, 0};
  npc::npcs[4].key = "ABC";
  npc::npcs[4].look.hasSprite = -1;
  npc::npcs[4].location = {2, 1, 0};
  npc::npcs[5].key = "ABC";  // a rectangle NPC with the same key is no user
  npc::IndexNpcsBySprite();
  EXPECT_EQ(abc.useFlag, 0);
  EXPECT_EQ(abc.userCount, 1);
  const npc::CatalogSprite& ann = npc::spriteCatalog[2];
  // The flag is 9 when a user stands on the current character's map, as NPC 1 does, and 0 when all
  // users are elsewhere, as for ABC.
  EXPECT_EQ(ann.useFlag, 9);
  EXPECT_EQ(ann.users.items(), (std::vector<int16_t>{1, 3}));
  EXPECT_EQ(ann.userMaps.count(), 2);
  npc::editorNpc = 4;
  EXPECT_EQ(npc::FindEditorNpcSprite(), 1);

  // Deleting a user re-indexes the catalog.
  npc::editorNpc = 3;
  npc::DeleteEditorNpc();
  EXPECT_EQ(ann.users.items(), (std::vector<int16_t>{1}));
  // DEE, who carries the key ABC, moved from 4 to 3 when NPC 3 was deleted, so the user list must
  // hold her new number.
  EXPECT_EQ(abc.users.items(), (std::vector<int16_t>{3}));
}

TEST(NpcSpriteCatalog, CreatesRectangleAndSpriteNpcs) {
  testing_support::FakePlatform platform;
  testing_support::TempDir dir;
  core::dataFolder = dir.path() + "data/";
  core::devFolder = dir.path() + "dev/";
  dir.Write("data/npc/ABC.png", "x");
  dir.Write("data/npc/A B.png", "x");
  dir.Write("dev/chibidata/ABC.txt", "Size=40,61,0,0,0,0\n");
  core::developerMode = true;
  npc::Reset();
  npc::ScanNpcSprites();
  core::developerMode = false;
  ASSERT_EQ(npc::spriteCatalogCount, 2);
  // The catalog is in name order, not in the order the files were written. The selections 2 and 1
  // further down depend on it.
  ASSERT_EQ(npc::spriteCatalog[1].name, "A B");
  login::currentCharacter = 1;
  login::characters[1].location = {1, 1, 0};
  core::cameraX = core::cameraY = 0;

  // An empty name creates nothing.
  npc::editorNewName.clear();
  npc::CreateRectangleNpc(0);
  // Selects a usable sheet, so that the empty name alone is what stops the sprite NPC.
  npc::editorSelection = 2;
  npc::CreateSpriteNpc(0);
  EXPECT_EQ(npc::npcCount, 0);

  npc::editorNewName = "POST";
  npc::CreateRectangleNpc(-1);
  ASSERT_EQ(npc::npcCount, 1);
  const Npc& post = npc::npcs[1];
  // The box is centred on the point 400, 300 of the view: 400 less the half width 40 is 360, and
  // 300 less half of 50 is 275.
  EXPECT_EQ(post.look.x, 360);
  EXPECT_EQ(post.look.y, 275);
  EXPECT_EQ(post.look.hitHalfWidth, 40);
  EXPECT_EQ(post.look.anchorY, 50);
  EXPECT_EQ(post.entryCount, -1);
  EXPECT_EQ(post.location, (Location{1, 1, 0}));
  ASSERT_EQ(npc::placementCount, 1);
  EXPECT_EQ(npc::placements[1].ownerNpc, 1);

  core::cameraX = 100;
  npc::editorNewName = "SAGE";
  npc::editorSelection = 2;
  npc::CreateSpriteNpc(0);
  ASSERT_EQ(npc::npcCount, 2);
  const Npc& sage = npc::npcs[2];
  // The key comes from the sheet and ties the NPC to its catalog entry; the typed name is only
  // displayed.
  EXPECT_EQ(sage.key, "ABC");
  EXPECT_EQ(sage.look.displayName, "SAGE");
  EXPECT_EQ(sage.look.hasSprite, -1);
  EXPECT_EQ(sage.look.x, 480);  // 100 + 400 - 40 / 2
  EXPECT_EQ(sage.look.y, 270);  // 300 - 61 / 2 = 269.5, to even
  EXPECT_EQ(npc::placements[2].ownerNpc, 2);
  // Creating the NPC also indexed the catalog again: the sheet now has a user on the current map.
  EXPECT_EQ(npc::spriteCatalog[2].useFlag, 9);
  EXPECT_EQ(npc::editorPage, 0);

  // A sheet whose name may not name files gives an NPC without a sprite.
  npc::editorNewName = "ODD";
  // Sheet 1 is "A B", whose space is not allowed in a file name. The NPC is still created, but
  // with its sprite switched off.
  npc::editorSelection = 1;
  npc::CreateSpriteNpc(0);
  EXPECT_EQ(npc::npcs[3].look.hasSprite, 0);
}
