// The dialogue runtime: starting an NPC entry, showing its dialogue page by
// page in screen 9, progress actions, random page branches, trackers on page
// entry, the commands of a page (buttons and automatic ones), the history
// view of earlier pages (screen 11), and the hand-over to the outcome.
#include <algorithm>

#include "base/random.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/world.h"

namespace npc {

// Index pair of the running entry, set by TalkToNpc. TalkEntry and TalkQuest look it up again on
// each call, so code that needs the old entry must run before another one is started.
int32_t talkNpc = 0, talkEntry = 0;
// 0 means no button. A positive value is a command number that RunCommand accepts; the draw
// functions refresh the hover, so a click acts on what was drawn last.
int32_t hoveredControl = 0, pressedControl = 0;
// Both count from 1 like a quest's progress, not from 0 like page indexes.
uint8_t historyPage = 0, historyStart = 0;

namespace {

constexpr uint8_t kClosed = 255;
// Being negative, it fails the range test in ApplyProgressAction, which then changes nothing.
constexpr int32_t kNoAction = -1;
// Matches no hovered control, so releasing the click that opened a dialogue does not also press
// something in it.
constexpr int32_t kPressedAtStart = -1;
namespace Reward = d2d::RewardKind;
constexpr int32_t kHighestSwitch = 999;

const std::string kNoText;

// The page of the running quest (progress - 1).
int32_t CurrentPageIndex(const QuestState& q) {
  // Progress 1 is page index 0, and a quest not yet started gives -1.
  return static_cast<int32_t>(q.progress) - 1;
}

bool ValidQuest(int32_t id) {
  return login::Current().questStates.Has(id);
}

// The commands of the document tied to a command-button cell with this key.
template <class F>
void ForCommandsWithKey(const Document& d, int32_t key, F f) {
  // Command numbers start at 1, and several commands may share one key; f runs for each of them.
  for (int32_t n = 1; n <= d.CommandCount(); ++n) {
    const Command* c = d.CommandAt(n);
    if (c->key == key) f(n, *c);
  }
}

template <class F>
void ForButtonCells(const Document& d, int32_t pageIndex, F f) {
  const Page* p = d.PageAt(pageIndex);
  if (!p) return;
  // The cell range includes lastCell.
  for (int32_t i = p->firstCell; i <= p->lastCell; ++i) {
    const Cell* c = d.cells.Get(i);
    if (c && c->attribute == CellAttr::CommandButton) f(*c);
  }
}

// A JUMP command's target page, or 0 when it has no valid one.
int32_t JumpTarget(const Document& d, const Command& c) {
  // The stored count may exceed the pages really held, so the smaller one limits the pick: a count
  // of 4 with three stored pages draws from those three.
  int32_t n = std::min<int32_t>(c.jumpCount, c.jumpPages.allocated() ? c.jumpPages.upper() : 0);
  if (n <= 0) return 0;
  const uint8_t* page = c.jumpPages.Get(1 + core::RandomInt(n));
  // One draw is made. If it names page 0 or a page past the end, there is no jump and no second
  // draw.
  if (!page || *page < 1 || *page > d.PageCount()) return 0;
  return *page;
}

void GiveArg(const Command& c) {
  // Only the first argument is used. Its kind selects the quest's progress (0), the quest's
  // visibility (1) or a character switch (2).
  const CommandArg* a = c.args.Get(1);
  if (!a) return;
  Character& ch = login::Current();
  if (a->kind == 0 || a->kind == 1) {
    QuestState* q = ch.questStates.Get(a->id);
    if (!q) return;
    if (a->kind == 0) {
      q->progress = static_cast<uint8_t>(a->amount & 0xff);
    } else {
      q->visibility = static_cast<uint8_t>(a->amount & 0xff);
      // A changed visibility has to reach the NPC that carries the quest; a changed progress asks
      // for no refresh here.
      RefreshQuestNpc(a->id);
    }
  } else if (a->kind == 2) {
    // The sign holds the new state: 12 turns switch 12 on, -12 turns it off. An amount of 0 or
    // 1000 falls outside the range and is ignored.
    int32_t sw = a->amount < 0 ? -a->amount : a->amount;
    if (sw < 1 || sw > kHighestSwitch) return;
    ch.switches[static_cast<size_t>(sw)] = a->amount > 0 ? 1 : 0;
  }
}

void GiveCommandReward(const Command& c) {
  // For rewards the target location is not a place: world selects the kind of reward, area and sub
  // carry its numbers.
  int32_t first = c.target.area, second = c.target.sub;
  switch (c.target.world) {
    case 0:
      if (c.value > 0) d2d::GiveReward(Reward::Item, c.value, c.value2, 0, 0, 0);
      break;
    case 1:
      d2d::GiveReward(Reward::MaxHp, 0, first, 0, 0, 0);
      d2d::GiveReward(Reward::MaxMp, 0, second, 0, 0, 0);
      break;
    case 2:
      if (c.value > 0) d2d::GiveReward(Reward::Skill, c.value, 0, 0, 0, 0);
      break;
    case 3:
      d2d::GiveReward(Reward::AbilityPoints, 0, first, 0, 0, 0);
      break;
    case 4:
      if (second != 0) d2d::GiveReward(Reward::SkillPoints, second, first, 0, 0, 0);
      break;
    case 5:
      d2d::GiveReward(Reward::Tavos, 0, c.value, 0, 0, 0);
      break;
    case 6:
      if (c.value > 0) d2d::GiveReward(Reward::Exp, 0, c.value, 0, 0, 0);
      break;
    default:
      break;
  }
}

// Takes a price when the character can pay it.
bool Pay(int32_t price) {
  Character& ch = login::Current();
  codec::Decimal p = codec::Decimal::FromInt(price);
  // The test comes before the subtraction, so a refused payment changes nothing. A price equal to
  // the money held is accepted and leaves zero.
  if (ch.money < p) return false;
  ch.money = ch.money - p;
  return true;
}

bool ValidWarpNpc(int32_t n) {
  return NpcAt(n) != nullptr;
}
bool ValidTarget(const Location& l) {
  std::string text;
  return world::ValidateLocation(l, text);
}

// Ends a step that names no entry to start: back to play, the popup done.
void BackToPlay() {
  // Only a frozen screen is released; whatever other screen is open stays.
  if (core::screen == Screen::Frozen) core::SetScreen(Screen::Play);
  d2d::GiveReward(Reward::None, 0, 0, 0, -1, 0);
}

}  // namespace

Entry* TalkEntry() {
  return EntryOf(talkNpc, talkEntry);
}

QuestState* TalkQuest() {
  Entry* e = TalkEntry();
  return e ? login::Current().questStates.Get(e->questId) : nullptr;
}

void StartEntryByQuestId(int32_t questId, int32_t noFade) {
  const QuestState* q = login::Current().questStates.Get(questId);
  // The first entry in NPC order that carries the quest decides, even when the quest is closed and
  // nothing starts.
  for (int32_t n = 1; n <= npcCount; ++n) {
    if (npcs[n].entryCount <= 0) continue;
    for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
      if (EntryOf(n, e)->questId != questId) continue;
      // A closed quest starts nothing.
      if (!q || q->progress == kClosed) {
        BackToPlay();
        return;
      }
      // TalkToNpc takes its target from the hover state and refuses to run under the combat lock,
      // so all three are set as if the player had clicked the entry.
      map::hoveredNpc = n;
      hoveredEntry = e;
      map::MapEvent.combatLock = false;
      TalkToNpc(noFade);
      // No mouse press opened this entry, so the start marker left by TalkToNpc is dropped and the
      // player's first click counts.
      pressedControl = 0;
      return;
    }
  }
  BackToPlay();
}

void BeginEntry(int32_t owner, int32_t entry) {
  Entry* e = EntryOf(owner, entry);
  if (!e) return;
  QuestState* q = login::Current().questStates.Get(e->questId);
  if (!q) return;
  // 0 means never started; pages begin at 1.
  if (q->progress == 0) q->progress = 1;
  // A dialogue gets its saved progress when a page is entered, through SetupPageTrackers. The
  // other kinds have no such step, so it is stored here.
  if (e->kind != EntryKind::Dialogue) q->savedProgress = q->progress;
  // The history view goes back no further than the page on which this conversation opened.
  historyStart = q->progress;
  if (!npcs[owner].look.displayName.empty() && q->logMark == 0) q->logMark = 1;
}

void TalkToNpc(int32_t noFade) {
  // -1 marks an NPC already found to have nothing to start; it blocks further tries until the
  // hover state is reset.
  if (map::MapEvent.combatLock || hoveredEntry == -1) return;
  int32_t owner = map::hoveredNpc;
  // 0 means the NPC itself was clicked and not a row of its menu. The first entry with
  // availability 2 is taken, while the menu lists those with availability 1.
  if (hoveredEntry == 0) {
    for (int32_t e = 1; e <= EntryCountOf(owner); ++e) {
      if (EntryOf(owner, e)->availability == 2) {
        hoveredEntry = e;
        break;
      }
    }
    if (hoveredEntry == 0) {
      hoveredEntry = -1;
      return;
    }
    CheckPuzzleSolved();
  }
  // Kept in a local because the hover state is cleared below, before the entry is used for the
  // last time.
  int32_t entryIndex = hoveredEntry;
  Entry* entry = EntryOf(owner, entryIndex);
  if (!entry || !ValidQuest(entry->questId)) {
    hoveredEntry = 0;
    return;
  }
  d2d::ResetSceneLayers();
  d2d::hideDialogueBox = false;
  BeginEntry(owner, entryIndex);
  talkNpc = owner;
  hoveredControl = 0;
  pressedControl = kPressedAtStart;
  talkEntry = entryIndex;
  map::hoveredNpc = 0;
  hoveredEntry = 0;
  // The ValidQuest test above guarantees that this quest state exists.
  QuestState& q = *login::Current().questStates.Get(entry->questId);
  // The talk indexes are already set at this point. A nonzero noFade passes over this branch, so a
  // start that follows the fade does not fade again.
  if (entry->outcome.fadeMode >= 2 && noFade == 0) {
    core::screen = Screen::Frozen;
    map::fadeState = map::Fade::ScriptedOut;
    map::fadeQuest = entry->questId;
    // The fade only starts the entry: its progress is kept as it is.
    map::fadeProgressAction = kNoAction;
    return;
  }
  switch (entry->kind) {
    case EntryKind::Dialogue:
      if (core::screen == Screen::Dialogue || entry->rules.initialVisibility == 4) return;
      // A dialogue with an empty first page never opens the dialogue screen; it only applies its
      // outcome, if it has one.
      if (entry->document.PageIsEmpty(0)) {
        if (OutcomeHasEffect(*entry)) ApplyEntryOutcome();
        return;
      }
      // The screen must change first: GoToPage returns before setting up the text when the screen
      // is not the dialogue.
      core::SetScreen(Screen::Dialogue);
      GoToPage(q.progress);
      break;
    case EntryKind::Shop:
      OpenShop();
      break;
    case EntryKind::Stash:
      if (login::currentCharacter < 7) core::SetScreen(Screen::Stash);
      break;
    case EntryKind::Gachapon:
      OpenGachapon();
      break;
    default:
      break;
  }
}

void SetProgress(QuestState& q, int32_t progress, int32_t saved, int32_t mark, bool refresh) {
  q.progress = static_cast<uint8_t>(progress);
  q.savedProgress = static_cast<uint8_t>(saved);
  // The log mark only rises, so a mark of 0 leaves it alone.
  if (q.logMark < mark) q.logMark = static_cast<uint8_t>(mark);
  if (refresh) RefreshMapNpcs();
}

void ApplyProgressAction(int32_t action, int32_t value) {
  QuestState* qp = TalkQuest();
  Entry* e = TalkEntry();
  if (!qp || !e || action < 0 || action > 7) return;
  QuestState& q = *qp;
  // With visibility 4, whatever action was asked for closes the quest.
  if (q.visibility == 4) action = 0;
  int32_t p = q.progress;
  switch (action) {
    case 0:
      SetProgress(q, kClosed, kClosed, 9, true);
      break;
    case 1:
      // Actions 1 and 7 both restart at page 1; they differ in the saved progress, 1 here and 0
      // there.
      SetProgress(q, 1, 1, 8, true);
      break;
    case 2:
      SetProgress(q, p, p, 7, false);
      break;
    case 3:
      // Moves on but keeps the old page as saved progress: from page 3, progress becomes 4 and
      // saved stays 3.
      SetProgress(q, p + 1, p, 0, false);
      break;
    case 4:
      SetProgress(q, value, value, 6, false);
      break;
    case 5:
    case 6:
      // The map refresh inside SetProgress sees a saved progress of 0. SetupPageTrackers then
      // overwrites it: action 5 from page 3 ends with both at 4.
      SetProgress(q, action == 5 ? p + 1 : value, 0, 0, true);
      SetupPageTrackers(e->document, q, true, true);
      break;
    case 7:
      SetProgress(q, 1, 0, 8, true);
      break;
    default:
      break;
  }
}

bool SetupPageTrackers(const Document& d, QuestState& q, bool checkAll, bool save) {
  bool met = false;
  ForButtonCells(d, CurrentPageIndex(q), [&](const Cell& cell) {
    ForCommandsWithKey(d, cell.glyph, [&](int32_t, const Command& c) {
      if (c.type != CommandType::Mission) return;
      // A tracker the quest already holds is kept with its goals, so entering the page again does
      // not restart a mission.
      if (q.tracker == 0) {
        q.tracker = AllocTracker();
        Tracker* t = login::Current().trackers.Get(q.tracker);
        // Arguments 1 to 3 fill goals 0 to 2. Each goal is reset first, since a tracker may hold
        // old values, and a missing argument or an id of 0 marks the goal unused with 255.
        for (int32_t g = 0; t && g < 3; ++g) {
          const CommandArg* a = c.args.Get(g + 1);
          TrackerGoal& goal = t->goals[static_cast<size_t>(g)];
          goal = TrackerGoal{};
          if (!a || a->id == 0) {
            goal.kind = 255;
          } else {
            goal.kind = a->kind;
            goal.value = a->id;
            goal.needed = a->amount;
          }
        }
      }
      // Without checkAll, only commands whose captionColour is 0 have their tracker checked.
      if (checkAll || c.captionColour == 0) met = CheckTracker(q.tracker);
    });
  });
  if (save) q.savedProgress = q.progress;
  return met;
}

bool EnterPage(const Document& d, QuestState& q) {
  // Jumps that lead to one another stop after as many jumps as there are
  // pages.
  for (int32_t jumps = 0; jumps <= d.PageCount(); ++jumps) {
    int32_t target = 0;
    ForButtonCells(d, CurrentPageIndex(q), [&](const Cell& cell) {
      // The first button cell whose jump has a valid target wins; a jump without one leaves target
      // at 0 and lets a later cell try.
      if (target != 0 || d.CommandCount() == 0) return;
      for (int32_t n = 1; n <= d.CommandCount(); ++n) {
        const Command* c = d.CommandAt(n);
        if (c->key == cell.glyph && c->type == CommandType::Jump) {
          target = JumpTarget(d, *c);
          break;
        }
      }
    });
    if (target == 0) break;
    // The next round examines the page just landed on, so jumps can be chained.
    q.progress = static_cast<uint8_t>(target);
  }
  // Runs after the jumps, so the tracker and the saved progress belong to the page that is really
  // shown.
  bool met = SetupPageTrackers(d, q, false, true);
  if (const Page* p = d.PageAt(CurrentPageIndex(q))) d2d::revealedCell = p->firstCell;
  return met;
}

// Returns true when the request ended in the entry's outcome, false when a page is shown or
// nothing could be done.
bool GoToPage(int32_t page) {
  Entry* e = TalkEntry();
  QuestState* q = TalkQuest();
  if (!e || !q || page < 1) return false;
  const Document& d = e->document;
  // A page past the end of the dialogue finishes it.
  if (page > d.PageCount()) {
    ApplyEntryOutcome();
    return true;
  }
  q->progress = static_cast<uint8_t>(page);
  // A mission already met continues without a click. That call can change page or screen, or come
  // back into this function, so both are read afresh below.
  if (EnterPage(d, *q)) ContinueDialogue();
  if (core::screen != Screen::Dialogue) return false;
  // The page shown is the one landed on after any jump.
  int32_t shown = CurrentPageIndex(*q);
  if (d.PageIsEmpty(shown)) {
    ApplyEntryOutcome();
    return true;
  }
  d2d::SetPageTextStart(d, shown);
  return false;
}

void NextPage() {
  Entry* e = TalkEntry();
  QuestState* q = TalkQuest();
  if (!e || !q) return;
  // On page 5 of 5 the outcome follows; from page 4 page 5 is opened.
  if (q->progress >= e->document.PageCount())
    ApplyEntryOutcome();
  else
    GoToPage(q->progress + 1);
}

bool PageHasCommand(const Document& d, const Command& c, int32_t pageIndex) {
  bool found = false;
  ForButtonCells(d, pageIndex, [&](const Cell& cell) { found = found || cell.glyph == c.key; });
  return found;
}

void ContinueDialogue() {
  Entry* e = TalkEntry();
  QuestState* q = TalkQuest();
  if (!e || !q) return;
  const Document& d = e->document;
  int32_t page = CurrentPageIndex(*q);
  // A command with style 0 is automatic, any other style is a button the player must press.
  bool button = false, automatic = false;
  for (int32_t n = 1; n <= d.CommandCount(); ++n) {
    const Command& c = *d.CommandAt(n);
    if (!PageHasCommand(d, c, page)) continue;
    (c.style != 0 ? button : automatic) = true;
  }
  // When the page has buttons and nothing automatic, only a choice by the player may move it on.
  if (button && !automatic) return;
  auto marked = [&](const Command& c, int16_t type) {
    return c.style == 0 && c.type == type && PageHasCommand(d, c, page);
  };
  for (int32_t n = 1; n <= d.CommandCount(); ++n) {
    const Command& c = *d.CommandAt(n);
    if (!marked(c, CommandType::Mission)) continue;
    // While the quest still holds a tracker, the player returns to play on the same progress,
    // before any reward below is given.
    if (q->tracker > 0) {
      core::SetScreen(Screen::Play);
      return;
    }
    HandInTracker();
  }
  // Rewards come after the mission test and before warps and exits, so they are granted while this
  // page is still the current one.
  for (int32_t n = 1; n <= d.CommandCount(); ++n) {
    const Command& c = *d.CommandAt(n);
    if (marked(c, CommandType::Reward)) GiveCommandReward(c);
    if (marked(c, CommandType::Give)) GiveArg(c);
  }
  for (int32_t n = 1; n <= d.CommandCount(); ++n) {
    const Command& c = *d.CommandAt(n);
    // The automatic warps take no price, unlike the buttons in RunCommand, and the dialogue closes
    // even when the target is not valid.
    if (marked(c, CommandType::Trans)) {
      if (ValidTarget(c.target)) WarpToLocation(c.target);
      core::SetScreen(Screen::Play);
    }
    if (marked(c, CommandType::Warp)) {
      if (ValidWarpNpc(c.value2)) WarpToNpc(c.value2);
      core::SetScreen(Screen::Play);
    }
    if (marked(c, CommandType::GoTo)) {
      // Returns at once, because the remaining commands belong to the page being left.
      GoToPage(c.value2 & 0xff);
      return;
    }
  }
  for (int32_t n = 1; n <= d.CommandCount(); ++n) {
    const Command& c = *d.CommandAt(n);
    if (!marked(c, CommandType::Exit)) continue;
    ApplyProgressAction(c.value, c.value2);
    core::SetScreen(Screen::Play);
  }
  // If the screen value is still above 0, the next page follows. Otherwise the closing reward call
  // is made, with rewardWindowMode deciding which argument carries the -1.
  if (core::screen > 0) {
    NextPage();
  } else {
    d2d::GiveReward(Reward::None, 0, 0, e->outcome.rewardWindowMode != 0 ? -1 : 0,
                    e->outcome.rewardWindowMode == 0 ? -1 : 0, 0);
    inventory::RecalcCharacterStats(false);
  }
}

void RunCommand(int32_t n) {
  Entry* e = TalkEntry();
  if (!e) return;
  const Command* cp = e->document.CommandAt(n);
  if (!cp) return;
  const Command& c = *cp;
  inventory::RecalcCharacterStats(false);
  switch (c.type) {
    case CommandType::GoTo:
      GoToPage(c.value2 & 0xff);
      break;
    case CommandType::Warp:
      // The target is tested before Pay, so no money is taken for a warp that cannot happen. The
      // TRANS case keeps the same order.
      if (ValidWarpNpc(c.value2) && Pay(c.value)) WarpToNpc(c.value2);
      break;
    case CommandType::Mission:
      HandInTracker();
      NextPage();
      break;
    case CommandType::Reward:
      GiveCommandReward(c);
      inventory::RecalcCharacterStats(false);
      NextPage();
      break;
    case CommandType::Trans:
      if (ValidTarget(c.target) && Pay(c.value)) WarpToLocation(c.target);
      break;
    case CommandType::Exit:
      ApplyProgressAction(c.value, c.value2);
      core::SetScreen(Screen::Play);
      break;
    case CommandType::Give:
      // A pressed GIVE acts as its automatic form, then the dialogue goes on.
      GiveArg(c);
      NextPage();
      break;
    case CommandType::Jump: {
      int32_t target = JumpTarget(e->document, c);
      if (target != 0) GoToPage(target);
      break;
    }
    default:
      // Any type not handled above is itself the id of the quest to start.
      if (c.type < 0) break;
      // Must be set before the start: BackToPlay leads to play only from a frozen screen.
      core::screen = Screen::Frozen;
      if (c.value2 != 0) {
        map::fadeState = map::Fade::ScriptedOut;
        map::fadeQuest = c.type;
        map::fadeProgressAction = c.value;
      } else {
        // The action works on the entry being talked to, so it has to run before
        // StartEntryByQuestId switches to another one. The fade branch stores it for later
        // instead.
        ApplyProgressAction(c.value, 0);
        StartEntryByQuestId(c.type, 0);
      }
      break;
  }
}

void DialogueMouseDown() {
  // Only the first press is kept, and the start marker also blocks a new one until the button is
  // released.
  if (pressedControl == 0) pressedControl = hoveredControl;
}

void DialogueMouseUp(int32_t code) {
  if (code == 100) {
    OpenDialogueHistory();
  } else if (code == 101) {
    if (hoveredControl == 0) HistoryForward();
  } else if (code == 102) {
    HistoryBack();
  } else if (hoveredControl == pressedControl) {
    if (hoveredControl != 0)
      RunCommand(hoveredControl);
    else
      ContinueDialogue();
  }
  pressedControl = 0;
}

void DialogueConfirmKeyDown() {
  ContinueDialogue();
  pressedControl = 0;
}

void DialogueHistoryConfirmKeyDown() {
  HistoryForward();
  pressedControl = 0;
}

void OpenDialogueHistory() {
  const QuestState* q = TalkQuest();
  if (!q) return;
  historyPage = q->progress;
  // Opened on page 3 and now at 5, the history starts on page 4. Without an earlier page in this
  // conversation the screen does not change.
  if (historyStart < historyPage) {
    core::screen = Screen::DialogueHistory;
    historyPage = static_cast<uint8_t>(q->progress - 1);
  }
}

void HistoryForward() {
  const QuestState* q = TalkQuest();
  if (!q) return;
  ++historyPage;
  // Reaching the quest's current page leaves the history: from 4 with progress 5, the step returns
  // to the live dialogue.
  if (historyPage >= q->progress) {
    historyPage = q->progress;
    core::screen = Screen::Dialogue;
  }
}

void HistoryBack() {
  if (historyStart < historyPage) --historyPage;
}

void DrawDialogue() {
  Entry* e = TalkEntry();
  QuestState* q = TalkQuest();
  if (!e || !q) return;
  int32_t page = CurrentPageIndex(*q);
  if (!d2d::hideDialogueBox) {
    d2d::PlayScenePage(e->document, page, npcs[talkNpc].look.displayName, e->title, 0);
    hoveredControl = d2d::DrawPageText(e->document, *q, 0);
  } else {
    d2d::PlayScenePage(e->document, page, kNoText, kNoText, -1);
    // With the box hidden no button is visible, so none may stay hovered and be run by a click.
    hoveredControl = 0;
  }
}

void DrawDialogueHistory() {
  Entry* e = TalkEntry();
  QuestState* q = TalkQuest();
  if (!e || !q) return;
  int32_t page = historyPage - 1;
  if (!d2d::hideDialogueBox) {
    d2d::PlayScenePage(e->document, page, npcs[talkNpc].look.displayName, e->title, 0);
    // The history page is passed where the live view passes 0.
    hoveredControl = d2d::DrawPageText(e->document, *q, historyPage);
  } else {
    d2d::PlayScenePage(e->document, page, kNoText, kNoText, -1);
    hoveredControl = 0;
  }
}

}  // namespace npc
