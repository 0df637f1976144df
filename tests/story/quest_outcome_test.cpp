// What finishing an entry does to a scripted character: switches, job,
// other quests, TAKE items, the progress action, follow-ups and warps.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "items/inventory.h"
#include "story/npc.h"
#include "tests/items/item_fixtures.h"
#include "tests/story/quest_rig.h"
#include "tests/world/world_fixture.h"
#include "world/login.h"
#include "world/map.h"

namespace {

class QuestOutcome : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    r = std::make_unique<rig::QuestRig>(3);
    map::pendingPath.clear();
    map::fadeState = map::Fade::None;
    for (int e = 1; e <= 3; ++e) rig::SetPages(r->EntryAt(e), 2);
    Talk(1);
  }
  void TearDown() override {
    r.reset();
    WorldTest::TearDown();
  }
  void Talk(int e) {
    npc::talkNpc = 1;
    npc::talkEntry = e;
    core::screen = Screen::Dialogue;
  }
  EntryOutcome& Outcome(int e = 1) { return r->EntryAt(e).outcome; }
  std::unique_ptr<rig::QuestRig> r;
};

TEST_F(QuestOutcome, SwitchesClearBeforeTheySetAndStayInsideTheTable) {
  struct Case {
    int16_t first, second;
    int sw;
    uint8_t before, after;
  };
  const Case cases[] = {
      {-7, 7, 7, 0, 1},      // cleared, then set: set
      {7, -7, 7, 0, 1},      // the same in the other order
      {-7, 0, 7, 1, 0},      // cleared
      {0, 12, 12, 0, 1},     // the second alone
      {-1000, 0, 999, 1, 1}  // outside 1..999: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
    r->Char().switches[static_cast<size_t>(c.sw)] = c.before;
    Outcome().switchChange1 = c.first;
    Outcome().switchChange2 = c.second;
    npc::ApplyEntrySwitches();
    EXPECT_EQ(r->Char().switches[static_cast<size_t>(c.sw)], c.after);
  }
}

TEST_F(QuestOutcome, JobQuestJumpsTakeItemsAndTheProgressAction) {
  using item_fixtures::Instance;
  using item_fixtures::Template;
  item_fixtures::Install({Template(4, 23, 2), Template(6, 23, 2)});
  Character& ch = r->Char();
  ch.Inv(2, 1) = Instance(itemManager::itemTemplates[1], 3);
  ch.Inv(2, 2) = Instance(itemManager::itemTemplates[2], 1);
  rig::SetConditions(r->EntryAt(1), {4 + 21001, 6 + 11000});  // TAKE item 4, hold item 6
  EntryOutcome& o = Outcome();
  o.jobChange = 3;
  o.progressAction = 0;  // closes the quest
  o.questJumps.Allocate(1, 3);
  o.questJumps[1] = QuestJump{2, 4, 0};    // quest 2 to progress 4
  o.questJumps[2] = QuestJump{3, 1, 1};    // quest 3 dormant
  o.questJumps[3] = QuestJump{900, 7, 0};  // no such quest: ignored
  o.questJumpCount = 3;
  inventory::baseInt = 20;  // what the change to job 2 asks for
  npc::RefreshMapNpcs();
  ASSERT_EQ(r->EntryAt(1).availability, 1);
  npc::ApplyEntryOutcome();
  EXPECT_EQ(ch.job, 2);
  EXPECT_EQ(r->Quest(1).progress, 255);
  EXPECT_EQ(r->Quest(2).progress, 4);
  EXPECT_EQ(r->Quest(3).visibility, 1);
  EXPECT_EQ(r->EntryAt(3).availability, 0);  // its NPC was re-evaluated
  EXPECT_EQ(ch.Inv(2, 1).count, 2);          // one taken
  EXPECT_EQ(ch.Inv(2, 2).count, 1);          // a plain condition takes nothing
  EXPECT_EQ(core::screen, Screen::Play);
}

TEST_F(QuestOutcome, WithoutRoomForItsItemsNothingIsGiven) {
  using item_fixtures::Instance;
  using item_fixtures::Template;
  item_fixtures::Install({Template(4, 23, 2), Template(6, 23, 2)});
  Character& ch = r->Char();
  for (int s = 1; s <= 75; ++s) ch.Inv(2, s) = Instance(itemManager::itemTemplates[2], 1);
  Outcome().itemIds[0] = 4;
  Outcome().itemCounts[0] = 1;
  Outcome().switchChange1 = 9;
  Outcome().progressAction = 0;
  npc::ApplyEntryOutcome();
  EXPECT_EQ(ch.switches[9], 0);
  EXPECT_EQ(r->Quest(1).progress, 0);  // not closed: finishing again gives it all
  EXPECT_EQ(core::screen, Screen::Play);
  bool said = false;
  for (const map::Notice& n : map::MapEvent.notices)
    said = said || (n.timer > 0 && n.text.find("full") != std::string::npos);
  EXPECT_TRUE(said);
  // A stack of the item already held makes room.
  ch.Inv(2, 75) = Instance(itemManager::itemTemplates[1], 1);
  Talk(1);
  npc::ApplyEntryOutcome();
  EXPECT_EQ(ch.switches[9], 1);
  EXPECT_EQ(r->Quest(1).progress, 255);
}

TEST_F(QuestOutcome, AFollowUpStartsAtOnceOrAfterTheFade) {
  Outcome().followUpQuest = 2;
  Outcome().progressAction = 0;
  npc::ApplyEntryOutcome();
  EXPECT_EQ(r->Quest(1).progress, 255);
  EXPECT_EQ(npc::talkEntry, 2);
  EXPECT_EQ(r->Quest(2).progress, 1);
  EXPECT_EQ(core::screen, Screen::Dialogue);

  Talk(2);
  Outcome(2).followUpQuest = 3;
  Outcome(2).fadeMode = 3;
  Outcome(2).progressAction = 1;
  npc::ApplyEntryOutcome();
  EXPECT_EQ(core::screen, Screen::Frozen);
  EXPECT_EQ(map::fadeState, map::Fade::ScriptedOut);
  EXPECT_EQ(map::fadeQuest, 3);
  EXPECT_EQ(map::fadeProgressAction, 1);
  EXPECT_EQ(r->Quest(2).progress, 1);  // the fade applies the action once the screen is black
}

TEST_F(QuestOutcome, AFollowUpThatNoNpcOffersReturnsToPlay) {
  Outcome().followUpQuest = 9;
  npc::ApplyEntryOutcome();
  EXPECT_EQ(core::screen, Screen::Play);
  EXPECT_EQ(r->Quest(1).progress, 255);
}

TEST_F(QuestOutcome, WarpsToAMapAndNextToAnNpc) {
  npc::npcs[1].location = {1, 1, 0};
  npc::npcs[1].look.x = 1000.5f;  // 600.5 rounds to the even 600
  npc::npcs[1].look.y = 450;
  struct Case {
    Location transfer;
    int16_t warpNpc;
    const char* path;
    int32_t cameraX, cameraY;
  };
  const Case cases[] = {
      {{1, 3, 2}, 0, "map\\Alder\\Wood!b", 0, 0},
      {{0, 0, 0}, 1, "map\\Alder\\Town", 600, 150},
      {{1, 3, 2}, 1, "map\\Alder\\Town", 600, 150},  // the later request wins
      {{1, 20, 0}, 0, "", 0, 0},                     // no such area: nothing
      {{0, 0, 0}, 7, "", 0, 0},                      // no such NPC: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    r->Quest(1).progress = 2;
    map::pendingPath.clear();
    map::pendingCameraX = map::pendingCameraY = 0;
    Talk(1);
    Outcome().transferTo = c.transfer;
    Outcome().warpNpc = c.warpNpc;
    npc::ApplyEntryOutcome();
    EXPECT_EQ(map::pendingPath, c.path);
    EXPECT_EQ(map::pendingCameraX, c.cameraX);
    EXPECT_EQ(map::pendingCameraY, c.cameraY);
  }
}

TEST_F(QuestOutcome, WhatCountsAsAnEffect) {
  EXPECT_FALSE(npc::OutcomeHasEffect(r->EntryAt(1)));
  Outcome().progressAction = 3;
  Outcome().rewardWindowMode = 1;
  EXPECT_FALSE(npc::OutcomeHasEffect(r->EntryAt(1)));
  Outcome().transferTo = {1, 0, 0};  // area 0 is no transfer
  EXPECT_FALSE(npc::OutcomeHasEffect(r->EntryAt(1)));
  Outcome().spawnChoice = 1;
  EXPECT_TRUE(npc::OutcomeHasEffect(r->EntryAt(1)));
}

}  // namespace
