// The dialogue runtime: starting an entry, buttons and automatic commands,
// random page branches, progress actions, the history view, and the safe
// ends of steps that name nothing.
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/core.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "tests/engine/render_rig.h"
#include "world/login.h"
#include "world/map.h"

namespace {

constexpr int16_t kQuest = 4;

// Glyphs count from the space character, so 'A' is stored as 33. Attribute 0 is plain text.
Cell Text(char c) {
  return {static_cast<uint8_t>(c - 32), 0};
}
// Holds the key as it is, without taking off 32, because it has to equal the key of the command it
// stands for.
Cell Button(char key) {
  return {static_cast<uint8_t>(key), CellAttr::CommandButton};
}

// Style 0 makes a command that runs by itself, style 1 one that waits for its button to be
// pressed.
Command Cmd(uint8_t style, int16_t type, char key) {
  Command c;
  c.style = style;
  c.type = type;
  c.key = static_cast<uint8_t>(key);
  c.caption = "GO";
  return c;
}

// NPC 1 "ANN" with one dialogue entry of quest 4 whose pages hold the
// given cells (one page per list) and the given commands.
struct DialogueRig {
  rig::Recording renderer;
  // Points into the global NPC table, so it holds until that table is reset or allocated again.
  Document* doc = nullptr;
  // Lays the pages end to end in one cell array. Pages count from 0 here while quest progress
  // counts from 1, so progress 1 shows pages[0].
  DialogueRig(const std::vector<std::vector<Cell>>& pages, const std::vector<Command>& commands) {
    npc::Reset();
    npc::npcs.Allocate(0, 1);
    npc::npcCount = 1;
    Npc& n = npc::npcs[1];
    n.key = n.look.displayName = "ANN";
    n.entryCount = 1;
    n.entries.Allocate(1, 1);
    Entry& e = n.entries[1];
    e.title = "TALK";
    e.questId = kQuest;
    e.availability = 2;
    Document& d = e.document;
    int32_t total = 0;
    for (const auto& p : pages) total += static_cast<int32_t>(p.size());
    // Bounds are inclusive, hence the minus one; a test must pass at least one cell.
    d.cells.Allocate(0, total - 1);
    d.pages.Allocate(0, static_cast<int32_t>(pages.size()) - 1);
    int32_t at = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      d.pages[static_cast<int32_t>(p)].firstCell = static_cast<int16_t>(at);
      for (const Cell& c : pages[p]) d.cells[at++] = c;
      // lastCell is inclusive too. A first page of three cells spans 0 to 2 and the next starts at
      // 3.
      d.pages[static_cast<int32_t>(p)].lastCell = static_cast<int16_t>(at - 1);
    }
    // Commands count from 1, unlike cells and pages. Without commands the array stays unallocated.
    if (!commands.empty()) {
      d.commands.Allocate(1, static_cast<int32_t>(commands.size()));
      for (size_t i = 0; i < commands.size(); ++i) d.commands[static_cast<int32_t>(i + 1)] = commands[i];
      d.commandCount = static_cast<uint8_t>(commands.size());
    }
    doc = &d;
    login::currentCharacter = 1;
    Character& ch = login::characters[1];
    ch.questStates.Allocate(0, 10);
    ch.questStates[kQuest].visibility = 3;
    map::MapEvent.combatLock = false;
    core::screen = Screen::Play;
  }
  // Returns a reference, so tests can set the state before a click as well as read it afterwards.
  QuestState& Quest() { return login::characters[1].questStates[kQuest]; }
  void Click() {
    map::hoveredNpc = 1;
    npc::hoveredEntry = 0;
    npc::TalkToNpc(0);
  }
};

}  // namespace

TEST(Dialogue, AClickStartsTheEntryAndPagesAdvanceToTheEnd) {
  DialogueRig r({{Text('A')}, {Text('B')}}, {});
  r.Click();
  EXPECT_EQ(core::screen, Screen::Dialogue);
  EXPECT_EQ(r.Quest().progress, 1);
  EXPECT_EQ(npc::talkNpc, 1);
  npc::DialogueConfirmKeyDown();
  EXPECT_EQ(r.Quest().progress, 2);
  npc::DialogueConfirmKeyDown();
  EXPECT_EQ(core::screen, Screen::Play);  // the end hands over to the outcome
}

TEST(Dialogue, TheStartingClickPressesNoButtonAndAPageOfButtonsWaitsForOne) {
  DialogueRig r({{Text('A'), Button('1'), Button('2')}, {Text('B')}, {Text('C')}},
                {Cmd(1, CommandType::GoTo, '1'), Cmd(1, CommandType::Exit, '2')});
  // For a GOTO, value2 is the target page counted from 1, so pressing button 1 ends at progress 3.
  r.doc->commands[1].value2 = 3;
  r.Click();
  // The click that opened the dialogue must not count as a press, or its release would run
  // whichever button lies under the mouse.
  EXPECT_EQ(npc::pressedControl, -1);
  // The release of the starting click over button 1 does nothing.
  npc::hoveredControl = 1;
  npc::DialogueMouseUp(0);
  EXPECT_EQ(r.Quest().progress, 1);
  // Clicks beside the buttons and the dialogue key do nothing either.
  npc::hoveredControl = 0;
  npc::DialogueMouseDown();
  npc::DialogueMouseUp(0);
  npc::DialogueConfirmKeyDown();
  EXPECT_EQ(r.Quest().progress, 1);
  EXPECT_EQ(core::screen, Screen::Dialogue);
  // A press and release on button 1 runs its GOTO.
  npc::hoveredControl = 1;
  npc::DialogueMouseDown();
  npc::DialogueMouseUp(0);
  EXPECT_EQ(r.Quest().progress, 3);
}

// The roll counts from 0 but jumpPages from 1: a roll of 1 takes jumpPages[2], which is 4, so
// progress becomes 4 and the page shown is pages[3].
TEST(Dialogue, AJumpLandsOnEachTargetAndTheProgressNamesIt) {
  for (int pick = 0; pick < 3; ++pick) {
    SCOPED_TRACE(pick);
    Command jump = Cmd(0, CommandType::Jump, '1');
    jump.jumpPages.Allocate(1, 3);
    jump.jumpPages[1] = 3, jump.jumpPages[2] = 4, jump.jumpPages[3] = 5;
    jump.jumpCount = 3;
    DialogueRig r({{Button('1')}, {Text('B')}, {Text('C')}, {Text('D')}, {Text('E')}}, {jump});
    core::ScriptedRandom random{{3, pick}};
    // Set before the click, because the first page holds nothing but the automatic jump, which is
    // taken as the dialogue opens.
    core::SetRandomSource(&random);
    r.Click();
    // The source is a local object, so it is detached before it goes out of scope.
    core::SetRandomSource(nullptr);
    EXPECT_EQ(random.failures, "");
    EXPECT_EQ(r.Quest().progress, 3 + pick);
    EXPECT_EQ(d2d::revealedCell, r.doc->pages[2 + pick].firstCell);
  }
}

// The sole target is the page itself. Without a limit on such jumps the click would not return;
// here at most two rolls are made and the progress stays at 1.
TEST(Dialogue, JumpsThatLeadToEachOtherStop) {
  Command jump = Cmd(0, CommandType::Jump, '1');
  jump.jumpPages.Allocate(1, 1);
  jump.jumpPages[1] = 1;  // back to its own page, for ever
  jump.jumpCount = 1;
  DialogueRig r({{Button('1'), Text('A')}}, {jump});
  core::ScriptedRandom random;
  random.SetFallback(0);
  core::SetRandomSource(&random);
  r.Click();
  core::SetRandomSource(nullptr);
  EXPECT_EQ(r.Quest().progress, 1);
  EXPECT_LE(random.calls, 2);
}

// The switch and the progress are checked after the page is continued. Give comes first and Exit
// ends the dialogue, so both results show that the commands on a page run in turn. Progress 9 is
// stored as given, although the entry has two pages.
TEST(Dialogue, AutomaticCommandsRunWhenThePageIsContinued) {
  Command give = Cmd(0, CommandType::Give, '1');
  give.args.Allocate(1, 1);
  give.args[1] = {2, 0, 12};  // set switch 12
  Command exit = Cmd(0, CommandType::Exit, '2');
  exit.value = 4;  // progress action 4: progress := value2
  exit.value2 = 9;
  DialogueRig r({{Text('A'), Button('1'), Button('2')}, {Text('B')}}, {give, exit});
  r.Click();
  npc::DialogueConfirmKeyDown();
  EXPECT_EQ(login::characters[1].switches[12], 1);
  EXPECT_EQ(r.Quest().progress, 9);
  EXPECT_EQ(core::screen, Screen::Play);
}

// Each case starts from progress 3, saved progress 2 and log mark 1. Action 2, for example, saves
// the current 3 and sets mark 7, while action 4 puts its value 7 in both progress fields. Progress
// 255 means closed.
TEST(Dialogue, ProgressActions) {
  struct Case {
    int action, value, visibility;
    int progress, saved, mark;
  };
  const Case cases[] = {
      {0, 0, 3, 255, 255, 9}, {1, 0, 3, 1, 1, 8}, {2, 0, 3, 3, 3, 7},     {3, 0, 3, 4, 3, 1},
      {4, 7, 3, 7, 7, 6},     {7, 0, 3, 1, 0, 8}, {1, 0, 4, 255, 255, 9},  // a revive event always closes
      {-1, 0, 3, 3, 2, 1},                                                 // no action
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    DialogueRig r({{Text('A')}}, {});
    // There is no click here, so the NPC and entry being talked to are set by hand.
    npc::talkNpc = npc::talkEntry = 1;
    r.Quest() = {3, 2, static_cast<uint8_t>(c.visibility), 1, 0};
    npc::ApplyProgressAction(c.action, c.value);
    EXPECT_EQ(r.Quest().progress, c.progress);
    EXPECT_EQ(r.Quest().savedProgress, c.saved);
    EXPECT_EQ(r.Quest().logMark, c.mark);
  }
}

TEST(Dialogue, TheHistoryGoesBackToTheFirstPageShownAndForwardToTheLivePage) {
  DialogueRig r({{Text('A')}, {Text('B')}, {Text('C')}, {Text('D')}}, {});
  // The dialogue opens on page 2, which makes page 2, not page 1, the earliest the history may
  // show.
  r.Quest().progress = 2;
  r.Click();
  npc::OpenDialogueHistory();  // on the first page shown: no history
  EXPECT_EQ(core::screen, Screen::Dialogue);
  npc::DialogueConfirmKeyDown();
  npc::DialogueConfirmKeyDown();
  ASSERT_EQ(r.Quest().progress, 4);
  npc::DialogueMouseUp(100);
  EXPECT_EQ(core::screen, Screen::DialogueHistory);
  EXPECT_EQ(npc::historyPage, 3);
  // Control 102 goes back one page. The first release moves from 3 to 2 and the second stays at 2.
  npc::DialogueMouseUp(102);
  npc::DialogueMouseUp(102);
  EXPECT_EQ(npc::historyPage, 2);
  npc::DialogueHistoryConfirmKeyDown();
  EXPECT_EQ(npc::historyPage, 3);
  EXPECT_EQ(core::screen, Screen::DialogueHistory);
  // The page after 3 is the live page 4, so the history closes instead of showing it.
  npc::DialogueHistoryConfirmKeyDown();
  EXPECT_EQ(core::screen, Screen::Dialogue);
}

TEST(Dialogue, StepsThatNameNothingReturnToPlay) {
  Command run = Cmd(1, 8, '1');  // RUN of quest 8, which no NPC offers
  DialogueRig r({{Text('A'), Button('1')}, {Text('B')}}, {run});
  r.Click();
  npc::pressedControl = 0;
  npc::hoveredControl = 1;
  npc::DialogueMouseDown();
  npc::DialogueMouseUp(0);
  EXPECT_EQ(core::screen, Screen::Play);

  // A closed quest starts nothing.
  r.Quest().progress = 255;
  // The screen is already Play from the step above, so it is changed first; otherwise the check
  // would pass even if the call did nothing.
  core::screen = Screen::Frozen;
  npc::StartEntryByQuestId(kQuest, 0);
  EXPECT_EQ(core::screen, Screen::Play);
  // GOTO page 0 names no page and is ignored.
  EXPECT_FALSE(npc::GoToPage(0));
}
