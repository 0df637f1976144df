// Who is offered an entry: the rules and condition codes against the
// character, the quest states' visibilities, automatic starts, the growth of
// the quest-state table and the quest list's card states.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core.h"
#include "items/inventory.h"
#include "story/npc.h"
#include "tests/story/quest_rig.h"
#include "world/login.h"
#include "world/map.h"

namespace {

using rig::QuestRig;

// The condition codes below are built from this id: 5 + 11000 = 11005 asks for the item, 5 - 11000
// = -10995 for its absence, and 5 + 21001 = 21006 for one that can be taken.
constexpr int16_t kItem = 5;

// Each case gets its own rig, changes the character, then the entry, and lets one refresh compute
// the availability that is compared.
TEST(QuestAvailability, RulesAndConditionsAgainstTheCharacter) {
  struct Case {
    const char* what;
    std::function<void(Character&)> character;
    std::function<void(Entry&, QuestState&)> entry;
    uint8_t expected;  // 0 not offered, 1 menu, 2 click on the NPC, 3 visible only
  };
  auto code = [](int16_t c) { return [c](Entry& e, QuestState&) { rig::SetConditions(e, {c}); }; };
  auto sw = [](int n, uint8_t v) { return [n, v](Character& c) { c.switches[static_cast<size_t>(n)] = v; }; };
  auto equip = [](Character& c) { c.Equip(3).id = kItem; };
  // In a tab, nothing equipped: this separates code 11005, which accepts either place, from 21006,
  // which refuses an item that is only equipped.
  auto carry = [](Character& c) {
    c.Inv(1, 4).id = kItem;
    c.Inv(1, 4).count = 2;
  };
  auto none = [](Character&) {};
  // With none and plain the rig's defaults decide. The cases lean on them: level 10, which passes
  // the bounds 10 to 10 and fails a maximum of 9, gender 1 and job 1.
  auto plain = [](Entry&, QuestState&) {};
  auto vis = [](uint8_t v) { return [v](Entry&, QuestState& q) { q.visibility = v; }; };
  auto job = [](uint8_t rule) { return [rule](Entry& e, QuestState&) { e.rules.jobRule = rule; }; };
  // Job, level and base stats are globals of inventory, so the Character argument goes unused. The
  // next case's rig has to put them back, or level 4 from one case would fail the later bounds of
  // 10 to 10.
  auto jobIs = [](uint8_t j) { return [j](Character&) { inventory::job = j; }; };
  // jobChange holds the target job plus one: change(2) means job 1, where STR 34 is refused and 35
  // accepted.
  auto change = [](uint8_t j) { return [j](Entry& e, QuestState&) { e.outcome.jobChange = j; }; };
  // A switch at 2 satisfies both code 5 and code -5, while 0 fails code 5 and 1 fails code -5.
  const Case cases[] = {
      {"open entry", none, plain, 1},
      {"switch on, switch 0", sw(5, 0), code(5), 0},
      {"switch on, switch 2", sw(5, 2), code(5), 1},
      {"switch off, switch 1", sw(5, 1), code(-5), 0},
      {"switch off, switch 2", sw(5, 2), code(-5), 1},
      {"switch off, switch 0", sw(5, 0), code(-5), 1},
      {"item held only equipped", equip, code(kItem + 11000), 1},
      {"item held in a tab", carry, code(kItem + 11000), 1},
      {"item not held", none, code(kItem + 11000), 0},
      {"no item, held equipped", equip, code(kItem - 11000), 0},
      {"no item, not held", none, code(kItem - 11000), 1},
      {"take, only equipped", equip, code(kItem + 21001), 0},
      {"take, in a tab", carry, code(kItem + 21001), 1},
      {"condition 0 never fails", none, code(0), 1},
      {"below the minimum level", [](Character&) { inventory::level = 4; },
       [](Entry& e, QuestState&) { e.rules.minLevel = 5; }, 0},
      {"above the maximum level", none, [](Entry& e, QuestState&) { e.rules.maxLevel = 9; }, 0},
      {"level at both bounds", none,
       [](Entry& e, QuestState&) {
         e.rules.minLevel = 10;
         e.rules.maxLevel = 10;
       },
       1},
      {"other gender", none, [](Entry& e, QuestState&) { e.rules.gender = 2; }, 0},
      {"same gender", none, [](Entry& e, QuestState&) { e.rules.gender = 1; }, 1},
      {"job rule 2, job 1", none, job(2), 0},
      {"job rule 1, job 1", none, job(1), 1},
      {"job rule 6, job 0", jobIs(0), job(6), 0},
      {"job rule 6, job 3", jobIs(3), job(6), 1},
      {"job rule 7, job 0", jobIs(0), job(7), 1},
      {"job rule 8 refuses job 1", none, job(8), 0},
      {"job rule 9, job 1", none, job(9), 1},
      {"job rule 12 refuses job 5", jobIs(5), job(12), 0},
      {"to job 1: STR 34", [](Character&) { inventory::baseStr = 34; }, change(2), 0},
      {"to job 1: STR 35", [](Character&) { inventory::baseStr = 35; }, change(2), 1},
      {"to job 2: INT 19", [](Character&) { inventory::baseInt = 19; }, change(3), 0},
      {"to job 3: DEX 24", [](Character&) { inventory::baseDex = 24; }, change(4), 0},
      {"to job 4: DEX 25", [](Character&) { inventory::baseDex = 25; }, change(5), 1},
      {"to job 5: DEX 20", [](Character&) { inventory::baseDex = 20; }, change(6), 1},
      {"closed quest", none, [](Entry&, QuestState& q) { q.progress = 255; }, 0},
      {"quest under way", none, [](Entry&, QuestState& q) { q.progress = 3; }, 1},
      {"visibility 0: visible only", none, vis(0), 3},
      {"visibility 1: dormant", none, vis(1), 0},
      {"visibility 2: automatic", none, vis(2), 0},
      {"visibility 3: own talk", none, vis(3), 2},
      {"visibility 4: after revive", none, vis(4), 0},
      {"visibility 10: menu", none, vis(10), 1},
      {"visibility 12: kill event", none, vis(12), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuestRig r(1);
    c.character(r.Char());
    c.entry(r.EntryAt(1), r.Quest(1));
    // Must follow both setup calls: availability and visible are results of the refresh and do not
    // follow the writes above by themselves.
    npc::RefreshMapNpcs();
    EXPECT_EQ(r.EntryAt(1).availability, c.expected);
    // A visibility-12 entry has the NPC counted though it offers nothing.
    bool visible = c.expected != 0 || r.Quest(1).visibility == 12;
    EXPECT_EQ(npc::placements[1].visible != 0, visible);
  }
}

// The one menu place goes to the first entry that passes its rules: entry 1 fails on gender
// without using the place up, entry 2 takes it, and entry 3 gets 0 although its rules hold.
TEST(QuestAvailability, OnlyTheFirstAvailableEntryOfVisibility11IsInTheMenu) {
  QuestRig r(3);
  for (int q = 1; q <= 3; ++q) r.Quest(q).visibility = 11;
  r.EntryAt(1).rules.gender = 2;  // the first is not available
  npc::RefreshMapNpcs();
  EXPECT_EQ(r.EntryAt(1).availability, 0);
  EXPECT_EQ(r.EntryAt(2).availability, 1);
  EXPECT_EQ(r.EntryAt(3).availability, 0);
}

TEST(QuestAvailability, KillEventArmsTheFirstKillLinksMobOnlyWhenItsRulesHold) {
  QuestRig r(1);
  r.Quest(1).visibility = 12;
  rig::AddLink(r.EntryAt(1), LinkType::Monster, 1);
  rig::AddLink(r.EntryAt(1), LinkType::Kill, 1);
  rig::AddLink(r.EntryAt(1), LinkType::Kill, 99);  // no such template: never armed
  mob::Mob& m = r.AddLiveMob(1);
  // Level 10 fails a minimum of 50, so the first refresh leaves the mob unarmed. The links stay
  // unchanged, so the lower minimum alone lets the second refresh arm it.
  r.EntryAt(1).rules.minLevel = 50;
  npc::RefreshMapNpcsAndAutoStart(-1);
  EXPECT_EQ(m.deathEvent, 0);
  r.EntryAt(1).rules.minLevel = 1;
  npc::RefreshMapNpcsAndAutoStart(-1);
  EXPECT_EQ(m.deathEvent, 1);
  // The map-wide refresh with auto-start does not count it for the NPC.
  EXPECT_EQ(npc::placements[1].visible, 0);
}

TEST(QuestAvailability, AutomaticEntriesStartOnlyWithTheFlagAndAfterAReviveOnce) {
  QuestRig r(2);
  r.Quest(1).visibility = 2;
  r.Quest(2).visibility = 4;
  rig::SetPages(r.EntryAt(1), 2);
  rig::SetPages(r.EntryAt(2), 2);
  npc::RefreshMapNpcsAndAutoStart(0);
  EXPECT_EQ(core::screen, Screen::Play);
  EXPECT_EQ(r.Quest(1).progress, 0);

  npc::RefreshMapNpcsAndAutoStart(-1);
  EXPECT_EQ(core::screen, Screen::Dialogue);
  EXPECT_EQ(npc::talkEntry, 1);
  EXPECT_EQ(r.Quest(1).progress, 1);
  EXPECT_EQ(map::menuBarMode, 3);
  EXPECT_EQ(r.Quest(2).progress, 0);

  // The start above left the dialogue screen, so play is restored before the pending revive lets
  // the visibility-4 entry start.
  core::screen = Screen::Play;
  core::reviveEventPending = true;
  npc::RefreshMapNpcsAndAutoStart(-1);
  EXPECT_EQ(npc::talkEntry, 2);  // the last started is the running one
  EXPECT_EQ(r.Quest(2).progress, 1);
  EXPECT_FALSE(core::reviveEventPending);
  // The refresh has used up the revive flag. With the progress cleared as well, a progress that
  // stays 0 shows that the entry needs a new revive.
  r.Quest(2).progress = 0;
  npc::RefreshMapNpcsAndAutoStart(-1);  // the map entered again
  EXPECT_EQ(r.Quest(2).progress, 0);
}

// Quest 1 is dormant with progress 0, so it is raised and offered. Quest 2 is dormant too, but its
// progress of 2 keeps it at visibility 1.
TEST(QuestAvailability, EnableQuestRaisesOnlyADormantQuestThatHasNotMovedOn) {
  QuestRig r(2);
  r.Quest(1).visibility = 1;
  r.Quest(2).visibility = 1;
  r.Quest(2).progress = 2;
  npc::EnableQuest(1, 6);
  npc::EnableQuest(2, 6);
  EXPECT_EQ(r.EntryAt(1).availability, 1);
  EXPECT_EQ(r.Quest(2).visibility, 1);
  npc::EnableQuest(77, 6);  // outside the table: nothing
}

TEST(QuestAvailability, SizingKeepsKnownQuestsAndGivesNewOnesTheirFirstVisibility) {
  QuestRig r(2);
  // The table now ends at quest 1, so id 6 below forces it to grow, while the stored visibility 9
  // must survive the entry's initial 3.
  login::Current().questStates.Allocate(0, 1);
  login::Current().questStates[1].visibility = 9;
  login::Current().questStates[1].progress = 4;
  r.EntryAt(1).rules.initialVisibility = 3;
  r.EntryAt(2).questId = 6;
  r.EntryAt(2).rules.initialVisibility = 12;
  npc::SizeQuestStates();
  const auto& states = login::Current().questStates;
  // Ends the test if the table did not grow, because states[6] is read below.
  ASSERT_TRUE(states.Has(6));
  EXPECT_EQ(states[1].visibility, 9);
  EXPECT_EQ(states[1].progress, 4);
  EXPECT_EQ(states[6].visibility, 12);
}

TEST(QuestAvailability, CardStatesAndOpenEntries) {
  QuestRig r(4);
  r.Quest(1).visibility = 0;  // visible only: available, but not open
  r.Quest(2).visibility = 2;  // automatic: nothing
  r.Quest(3).visibility = 6;
  r.Quest(4).visibility = 6;
  // Quest 4 is taken and waits on a tracker of five kills.
  Character& ch = r.Char();
  ch.trackers.Allocate(1, 1);
  ch.trackerCount = 1;
  // The first goal wants 5 kills of mob 1 and has 2. The goals marked 255 ask for nothing: the
  // card turns ready once the first is met.
  ch.trackers[1].goals = {TrackerGoal{0, 1, 5, 2}, TrackerGoal{255, 0, 0, 0}, TrackerGoal{255, 0, 0, 0}};
  r.Quest(4).tracker = 1;
  r.Quest(4).logMark = 1;
  r.Quest(4).progress = r.Quest(4).savedProgress = 2;
  // The state is worked out anew on each call, so raising the count from 2 to 5 shows in the next
  // card(4) without a refresh.
  auto card = [](int e) { return npc::GetEntryCardState(1, e); };
  EXPECT_TRUE(card(1).available && card(1).ready);
  EXPECT_FALSE(npc::IsEntryOpen(1, 1));
  EXPECT_FALSE(card(2).available);
  EXPECT_TRUE(card(3).ready);
  EXPECT_TRUE(card(4).available);
  EXPECT_FALSE(card(4).ready);
  EXPECT_EQ(r.Quest(4).tracker, 1);  // the card checks a copy
  ch.trackers[1].goals[0].count = 5;
  EXPECT_TRUE(card(4).ready);
  EXPECT_TRUE(npc::NpcHasOpenEntry(1));
  // Progress 255 closes both quests. Quest 1 is visible only and quest 2 automatic, and neither
  // counts as open, so the NPC has no open entry left.
  r.Quest(3).progress = r.Quest(4).progress = 255;
  EXPECT_FALSE(npc::NpcHasOpenEntry(1));
}

}  // namespace
