// Requirement trackers: allocation and release, progress from kills and
// pick-ups with their notes, the check, and the hand-in.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "items/item_manager.h"
#include "story/npc.h"
#include "tests/items/item_fixtures.h"
#include "tests/story/quest_rig.h"
#include "world/login.h"
#include "world/map.h"

namespace {

using item_fixtures::Instance;
using item_fixtures::Template;

// Templates are installed in this order, so itemTemplates[1] is item 7 and itemTemplates[2] is
// item 8.
constexpr int16_t kPebble = 7;
constexpr int16_t kFluff = 8;
// Kind 255 marks a goal slot that is not in use.
constexpr TrackerGoal kEmpty{255, 0, 0, 0};

// The base constructor runs first and resets the mobs, so the live mob has to be added here, after
// it. Its template also supplies the name SPROUT that the kill note shows.
struct TrackerRig : rig::QuestRig {
  TrackerRig() : QuestRig(1) {
    item_fixtures::Install({Template(kPebble, 23, 2), Template(kFluff, 23, 2)});
    AddLiveMob(1);
  }
  // A new tracker with these goals, named by quest q when q is not 0.
  int16_t Track(std::array<TrackerGoal, 3> goals, int q = 0) {
    // AllocTracker picks the slot, and all three goals are then overwritten, so nothing from an
    // earlier user of that slot remains.
    int16_t t = npc::AllocTracker();
    Char().trackers[t].goals = goals;
    if (q != 0) Quest(q).tracker = t;
    return t;
  }
  int32_t Held(int16_t id) { return itemManager::CountItemInOwnTab(id); }
};

// Skips notices whose timer has run out. The result points into the notice list itself, so read it
// before that list changes again.
const map::Notice* NoteWithKey(int16_t key) {
  for (const map::Notice& n : map::MapEvent.notices) {
    if (n.timer > 0 && n.key == key) return &n;
  }
  return nullptr;
}

TEST(QuestTracker, FreedSlotsAreReusedUnlessAQuestStillNamesThem) {
  TrackerRig r;
  int16_t a = r.Track({TrackerGoal{0, 1, 5, 0}, kEmpty, kEmpty});
  int16_t b = r.Track({TrackerGoal{0, 1, 5, 0}, kEmpty, kEmpty});
  int16_t c = r.Track({TrackerGoal{0, 1, 5, 0}, kEmpty, kEmpty});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 3);
  npc::FreeTracker(3);
  // Freeing the last slot lowers the count from 3 to 2. Freeing slot 1 below does not, as slot 2
  // is still in use: trackerCount is the highest slot, not the number of live trackers.
  EXPECT_EQ(r.Char().trackerCount, 2);
  npc::FreeTracker(1);
  EXPECT_EQ(r.Char().trackerCount, 2);
  EXPECT_EQ(r.Char().trackers[1].goals[0].kind, 255);
  // An emptied tracker that quest 1 still names is not handed out again.
  r.Quest(1).tracker = -a;
  // The quest names slot 1 as -1, and the negative form protects the slot just as the positive one
  // does, so a new slot 3 is added.
  EXPECT_EQ(npc::AllocTracker(), 3);
  r.Quest(1).tracker = 0;
  EXPECT_EQ(npc::AllocTracker(), 1);
  EXPECT_EQ(b, 2);
  npc::FreeTracker(0);  // index 0 is no tracker
  npc::FreeTracker(9);
  EXPECT_EQ(r.Char().trackerCount, 3);
}

TEST(QuestTracker, KillsAndPickupsAdvanceTheirOwnGoalsWithNotes) {
  TrackerRig r;
  r.Track({TrackerGoal{1, kPebble, 2, 0}, TrackerGoal{0, 1, 5, 4}, kEmpty});
  r.Track({kEmpty, kEmpty, TrackerGoal{1, kFluff, 1, 0}});
  npc::RecordKill(1);
  npc::RecordKill(1);
  // The goal began at 4, and two kills make 6 although only 5 are needed: the count is not capped.
  EXPECT_EQ(r.Char().trackers[1].goals[1].count, 6);  // past what is needed
  const map::Notice* kill = NoteWithKey(1 + 10000);
  ASSERT_NE(kill, nullptr);
  EXPECT_EQ(kill->text, "SPROUT 6/5");  // one note per goal, refreshed in place
  // The total per mob is kept apart from the goals, so it starts at 0 and shows just these two
  // kills.
  EXPECT_EQ(r.Char().killCounts[1].kills, 2);

  npc::RecordPickup(kFluff);
  EXPECT_EQ(r.Char().trackers[1].goals[0].count, 0);
  EXPECT_EQ(r.Char().trackers[2].goals[2].count, 1);
  // Pick-up notes use another key range than kill notes, here -29998 against 10001, so neither
  // kind replaces the other.
  const map::Notice* pick = NoteWithKey(2 - 30000);
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->text, "Item 8 1/1");
  npc::RecordKill(2);  // no goal names mob 2
  EXPECT_EQ(r.Char().trackers[1].goals[1].count, 6);
}

TEST(QuestTracker, TheCheckCountsWhatIsHeldAndWhatIsPaidNow) {
  TrackerRig r;
  Character& ch = r.Char();
  // The state function runs after the shared character has been cleared, so it sets only what its
  // own case needs.
  struct Case {
    const char* what;
    TrackerGoal goal;
    std::function<void(Character&)> state;
    bool met;
  };
  const Case cases[] = {
      {"two pebbles held",
       {1, kPebble, 2, 9},
       [](Character& c) { c.Inv(2, 5) = Instance(itemManager::itemTemplates[1], 2); },
       true},
      {"the pebbles sold since the notes", {1, kPebble, 2, 9}, [](Character&) {}, false},
      {"1000 tavos with exactly 1000",
       {2, 1000, 1, 0},
       [](Character& c) { c.money = codec::Decimal::FromInt(1000); },
       true},
      {"1000 tavos with 999",
       {2, 1000, 1, 0},
       [](Character& c) { c.money = codec::Decimal::FromInt(999); },
       false},
      {"switch 5 on, second code 0", {3, 5, 0, 0}, [](Character& c) { c.switches[5] = 1; }, true},
      {"switch 5 on, switch 6 must be off",
       {3, 5, -6, 0},
       [](Character& c) {
         c.switches[5] = 1;
         c.switches[6] = 1;
       },
       false},
      {"item 7 held as the first code",
       {3, kPebble + 11000, 0, 0},
       [](Character& c) { c.Inv(2, 5) = Instance(itemManager::itemTemplates[1], 1); },
       true},
      {"kills short", {0, 1, 5, 4}, [](Character&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ch.Inv(2, 5) = Item{};
    ch.money = codec::Decimal::FromInt(0);
    ch.switches = {};
    c.state(ch);
    // Emptying the table makes the next tracker slot 1 again, which the expected index of 1 or -1
    // relies on.
    ch.trackers.Free();
    ch.trackerCount = 0;
    int16_t t = r.Track({c.goal, kEmpty, kEmpty});
    EXPECT_EQ(npc::CheckTracker(t), c.met);
    // CheckTracker takes the index by reference and returns the verdict in its sign as well: 1
    // becomes -1 when the goals are met and stays 1 when they are not.
    EXPECT_EQ(t, c.met ? -1 : 1);
    if (c.goal.kind == 1) {
      // The noted count of 9 is replaced by what is really held: 2 in the first case, 0 in the
      // second.
      EXPECT_EQ(ch.trackers[1].goals[0].count, r.Held(kPebble));
    }
    if (c.goal.kind == 3) {
      // For a switch goal, count holds 0 when it is met and 1 when it is not.
      EXPECT_EQ(ch.trackers[1].goals[0].count, c.met ? 0 : 1);
    }
  }
  // Index 0 means no tracker: it passes the check and keeps its value.
  int16_t none = 0;
  EXPECT_TRUE(npc::CheckTracker(none));
  EXPECT_EQ(none, 0);
}

TEST(QuestTracker, HandInTakesExactlyTheItemsAndTavosAskedFor) {
  TrackerRig r;
  Character& ch = r.Char();
  ch.Inv(2, 1) = Instance(itemManager::itemTemplates[1], 5);
  ch.Inv(2, 2) = Instance(itemManager::itemTemplates[2], 3);
  ch.money = codec::Decimal::FromInt(500);
  // HandInTracker finds the quest through the current talk entry, so these must be set before it
  // is called.
  npc::talkNpc = npc::talkEntry = 1;
  // Index 0 takes nothing.
  npc::HandInTracker();
  EXPECT_EQ(r.Held(kPebble), 5);
  // A stale met sign over goals no longer met takes nothing either.
  r.Track({TrackerGoal{1, kPebble, 6, 6}, TrackerGoal{2, 120, 1, 0}, kEmpty}, 1);
  r.Quest(1).tracker = -1;
  npc::HandInTracker();
  EXPECT_EQ(r.Held(kPebble), 5);
  // The goals are checked again before anything is taken. Six pebbles are asked for and five are
  // held, so the sign goes back to positive.
  EXPECT_EQ(r.Quest(1).tracker, 1);
  // Met: three pebbles and 120 tavos go, the fluff and the kills stay.
  ch.trackers[1].goals[0].needed = 3;
  // A kill goal that is already met, 2 of 2, is added to show that it does not hinder the hand-in.
  ch.trackers[1].goals[2] = TrackerGoal{0, 1, 2, 2};
  npc::HandInTracker();
  EXPECT_EQ(r.Held(kPebble), 2);
  EXPECT_EQ(r.Held(kFluff), 3);
  // 500 less the 120 asked for.
  EXPECT_EQ(ch.money.ToString(), "380");
  EXPECT_EQ(r.Quest(1).tracker, 0);
  EXPECT_EQ(ch.trackerCount, 0);  // the only tracker: the table is emptied
}

}  // namespace
