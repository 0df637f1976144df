// Input routing: every press and release of the keyboard and the mouse goes
// through core::OnInputDown and core::OnInputUp, which translate it through
// the current character's key map and hand it to the current screen.
#include <cstdio>
#include <span>

#include "engine/core.h"
#include "engine/d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/config.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "story/book_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "story/quest_manager.h"
#include "world/chibi_manager.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"
#include "world/world.h"

namespace core {
namespace {

const KeyMap& Keys() {
  return login::Current().keyMap;
}

// Is the code the key bound to action k?
bool IsAction(int32_t code, int32_t k) {
  const uint8_t bound = Keys().keys[static_cast<size_t>(k)];
  return bound != 0 && code == bound;
}

bool IsMouse(int32_t code) {
  return code >= 1 && code <= 4;
}

// ---- what the rules call

// The scroll flags set without the stun test (death screen, editors).
void HoldScroll(int32_t direction) {
  if (direction == 1 && cameraMaxX >= 1) leftHeld = true;
  if (direction == 2 && cameraMaxY >= 1) upHeld = true;
  if (direction == 3 && cameraMaxX >= 1) rightHeld = true;
  if (direction == 4 && cameraMaxY >= 1) downHeld = true;
}
void ReleaseScroll(int32_t direction) {
  if (direction == 1) leftHeld = false;
  if (direction == 2) upHeld = false;
  if (direction == 3) rightHeld = false;
  if (direction == 4) downHeld = false;
}
void ShopActionOn() {
  shopAction = true;
}
void ToggleDialogueBox() {
  d2d::hideDialogueBox = !d2d::hideDialogueBox;
}
void OptionsPress(int32_t code) {
  config::OptionsMouseDown(code);
  if (IsAction(code, Action::Options)) SetScreen(Screen::Play);
}
void NpcEditorPress(int32_t code) {
  npc::NpcEditorMouseDown();
  map::EnterHoveredGate(code);
}
void CharacterPanelPress() {
  npc::NpcEditorMouseDown();
}
// Leaving the NPC editor brings the quest states and the map's NPCs up to date.
void LeaveNpcEditor(int32_t n) {
  npc::SizeQuestStates();
  npc::RefreshMapNpcs();
  SetScreen(n);
}
void BookEditorNumLock(int32_t) {
  if (textFieldId != 999) SetScreen(Screen::FootholdEditor);
}
void ShopRelease(int32_t) {
  shopAction = false;
  if (releasePasses) inventory::ShopWindowMouseUp();
}
void CloseRewardPopup() {
  SetScreen(Screen::Play);
  d2d::GiveReward(-1, 0, 0, -1, 0, 0);
}
void ReturnFromBook() {
  SetScreen(previousScreen);
}
void NpcEditorRelease() {
  npc::NpcEditorMouseUp();
  lastPressedCode = 0;
}
void CharacterPanelRelease(int32_t code) {
  npc::CharacterPanelMouseUp(code);
}

// ---- the routing tables

enum class Match : uint8_t {
  Action,   // the code bound to action `value`
  Code,     // the code `value` itself
  Mouse,    // codes 1..4
  Passing,  // codes 1..4 whose release no menu-bar button took
  Any,      // every code
};

struct Rule {
  Match match;
  int16_t value;
  void (*withValue)(int32_t) = nullptr;  // called with `arg`, or with the code when passCode
  int32_t arg = 0;
  bool passCode = false;
  void (*plain)() = nullptr;
};

constexpr Rule To(int16_t action, int32_t screen) {
  return {Match::Action, action, &SetScreen, screen};
}
constexpr Rule KeyTo(int16_t code, int32_t screen) {
  return {Match::Code, code, &SetScreen, screen};
}
constexpr Rule ActionArg(int16_t action, void (*f)(int32_t), int32_t arg) {
  return {Match::Action, action, f, arg};
}
constexpr Rule ActionCall(int16_t action, void (*f)()) {
  return {Match::Action, action, nullptr, 0, false, f};
}
constexpr Rule CodeArg(int16_t code, void (*f)(int32_t), int32_t arg) {
  return {Match::Code, code, f, arg};
}
constexpr Rule MouseCode(void (*f)(int32_t)) {
  return {Match::Mouse, 0, f, 0, true};
}
constexpr Rule MouseArg(void (*f)(int32_t), int32_t arg) {
  return {Match::Mouse, 0, f, arg};
}
constexpr Rule MouseCall(void (*f)()) {
  return {Match::Mouse, 0, nullptr, 0, false, f};
}
constexpr Rule PassingCode(void (*f)(int32_t)) {
  return {Match::Passing, 0, f, 0, true};
}
constexpr Rule PassingCall(void (*f)()) {
  return {Match::Passing, 0, nullptr, 0, false, f};
}
constexpr Rule AnyCode(void (*f)(int32_t)) {
  return {Match::Any, 0, f, 0, true};
}

constexpr Rule kTitleKey = To(Action::TitleMap, Screen::ToTitle);

#define VORLA_SCROLL_RULES(f)                                                      \
  ActionArg(Action::ScrollLeft, f, 1), ActionArg(Action::ScrollLeft2, f, 1),       \
      ActionArg(Action::ScrollUp, f, 2), ActionArg(Action::ScrollUp2, f, 2),       \
      ActionArg(Action::ScrollRight, f, 3), ActionArg(Action::ScrollRight2, f, 3), \
      ActionArg(Action::ScrollDown, f, 4), ActionArg(Action::ScrollDown2, f, 4)

// Presses, by screen; the first rule that matches acts.
constexpr Rule kPlayPress[] = {
    CodeArg(1, &map::MapMouseDown, 1),
    CodeArg(2, &map::MapMouseDown, 2),
    CodeArg(4, &map::MapMouseDown, 4),
    VORLA_SCROLL_RULES(&StartScroll),
    To(Action::CharacterWindow, Screen::CharacterWindow),
    To(Action::WorldMap, Screen::WorldMap),
    To(Action::QuestList, Screen::QuestList),
    To(Action::Bestiary, Screen::Bestiary),
    To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::ItemBrowser),
    To(Action::Rest, Screen::Rest),
    // The developer keys; outside developer mode the screens refuse to open.
    KeyTo(19, Screen::NpcEditor),
    KeyTo(91, Screen::CharacterPanel),
    KeyTo(92, Screen::CharacterPanel),
    KeyTo(255, Screen::CharacterPanel),
    KeyTo(144, Screen::FootholdEditor),
    KeyTo(145, Screen::BookEditor),
    kTitleKey,
    ActionCall(Action::Jump, &npc::StartJump),
    ActionArg(Action::QuickSlot1, &map::UseQuickSlotItem, 1),
    ActionArg(Action::QuickSlot1 + 1, &map::UseQuickSlotItem, 2),
    ActionArg(Action::QuickSlot1 + 2, &map::UseQuickSlotItem, 3),
    ActionArg(Action::QuickSlot1 + 3, &map::UseQuickSlotItem, 4),
    ActionArg(Action::QuickSlot1 + 4, &map::UseQuickSlotItem, 5),
    ActionArg(11, &skills::UseSkillSlot, 1),
    ActionArg(12, &skills::UseSkillSlot, 2),
    ActionArg(13, &skills::UseSkillSlot, 3),
    ActionArg(14, &skills::UseSkillSlot, 4),
    ActionArg(15, &skills::UseSkillSlot, 5),
    ActionArg(16, &skills::UseSkillSlot, 6),
    ActionArg(17, &skills::UseSkillSlot, 7),
    ActionArg(18, &skills::UseSkillSlot, 8),
    ActionArg(19, &skills::UseSkillSlot, 9),
    ActionArg(20, &skills::UseSkillSlot, 10),
    ActionArg(21, &skills::UseSkillSlot, 11),
    ActionArg(22, &skills::UseSkillSlot, 12),
    ActionArg(23, &skills::UseSkillSlot, 13),
    ActionArg(24, &skills::UseSkillSlot, 14),
    ActionArg(25, &skills::UseSkillSlot, 15),
    ActionArg(26, &skills::UseSkillSlot, 16),
    ActionArg(27, &skills::UseSkillSlot, 17),
    ActionArg(28, &skills::UseSkillSlot, 18),
    ActionArg(29, &skills::UseSkillSlot, 19),
    ActionArg(30, &skills::UseSkillSlot, 20),
};

constexpr Rule kCharacterWindowPress[] = {
    MouseCode(&inventory::CharacterWindowMouseDown), To(Action::CharacterWindow, Screen::Play),
    To(Action::WorldMap, Screen::WorldMap),          To(Action::QuestList, Screen::QuestList),
    To(Action::Bestiary, Screen::Bestiary),          To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::ItemBrowser),    kTitleKey,
};

constexpr Rule kWorldMapPress[] = {
    CodeArg(1, &world::WorldMapMouseDown, 1),
    CodeArg(2, &world::WorldMapMouseDown, 2),
    To(Action::WorldMap, Screen::Play),
    To(Action::CharacterWindow, Screen::CharacterWindow),
    To(Action::QuestList, Screen::QuestList),
    To(Action::Bestiary, Screen::Bestiary),
    To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::ItemBrowser),
    kTitleKey,
};

constexpr Rule kQuestListPress[] = {
    MouseCall(&questManager::QuestWindowMouseDown),
    To(Action::QuestList, Screen::Play),
    To(Action::CharacterWindow, Screen::CharacterWindow),
    To(Action::WorldMap, Screen::WorldMap),
    To(Action::Bestiary, Screen::Bestiary),
    To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::ItemBrowser),
};

constexpr Rule kBestiaryPress[] = {
    MouseCall(&questManager::QuestWindowMouseDown),
    To(Action::Bestiary, Screen::Play),
    To(Action::CharacterWindow, Screen::CharacterWindow),
    To(Action::WorldMap, Screen::WorldMap),
    To(Action::QuestList, Screen::QuestList),
    To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::ItemBrowser),
};

constexpr Rule kOptionsPress[] = {AnyCode(&OptionsPress)};

constexpr Rule kShopPress[] = {
    MouseCall(&inventory::ShopWindowMouseDown),
    ActionCall(Action::ShopAction, &ShopActionOn),
    kTitleKey,
};

constexpr Rule kStashPress[] = {MouseCall(&inventory::StashWindowMouseDown), kTitleKey};

constexpr Rule kDeathPress[] = {
    MouseArg(&map::MapMouseDown, 3),
    VORLA_SCROLL_RULES(&HoldScroll),
    kTitleKey,
};

constexpr Rule kDialoguePress[] = {
    MouseCall(&npc::DialogueMouseDown),
    ActionCall(Action::ScrollLeft, &npc::DialogueMouseDown),
    ActionCall(Action::ScrollLeft2, &npc::DialogueMouseDown),
    ActionCall(Action::DialogueAction, &npc::DialogueConfirmKeyDown),
    ActionCall(Action::HideDialogue, &ToggleDialogueBox),
    kTitleKey,
};

constexpr Rule kDialogueHistoryPress[] = {
    MouseCall(&npc::DialogueMouseDown),
    ActionCall(Action::ScrollLeft, &npc::DialogueMouseDown),
    ActionCall(Action::ScrollLeft2, &npc::DialogueMouseDown),
    ActionCall(Action::ScrollRight, &npc::DialogueMouseDown),
    ActionCall(Action::ScrollRight2, &npc::DialogueMouseDown),
    ActionCall(Action::DialogueAction, &npc::DialogueHistoryConfirmKeyDown),
    ActionCall(Action::HideDialogue, &ToggleDialogueBox),
    kTitleKey,
};

constexpr Rule kRestPress[] = {To(Action::Rest, Screen::Play), kTitleKey};

constexpr Rule kBookPress[] = {
    To(Action::CharacterWindow, Screen::CharacterWindow),
    To(Action::WorldMap, Screen::WorldMap),
    To(Action::QuestList, Screen::QuestList),
    To(Action::Bestiary, Screen::Bestiary),
    To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::ItemBrowser),
    kTitleKey,
};

constexpr Rule kGachaponPress[] = {MouseCall(&npc::GachaponWindowMouseDown), kTitleKey};

constexpr Rule kItemBrowserPress[] = {
    MouseCall(&itemManager::ItemBrowserMouseDown), To(Action::CharacterWindow, Screen::CharacterWindow),
    To(Action::WorldMap, Screen::WorldMap),        To(Action::QuestList, Screen::QuestList),
    To(Action::Bestiary, Screen::Bestiary),        To(Action::Options, Screen::Options),
    To(Action::ItemBrowser, Screen::Play),         kTitleKey,
};

constexpr Rule kTitlePress[] = {
    MouseCode(&login::TitleMouseDown),
    KeyTo(19, Screen::ChibiManager),
    KeyTo(255, Screen::TitleOptions),
};

constexpr Rule kTitleOptionsPress[] = {MouseCode(&config::OptionsMouseDown)};

constexpr Rule kNpcEditorPress[] = {
    MouseCode(&NpcEditorPress),
    VORLA_SCROLL_RULES(&HoldScroll),
    CodeArg(19, &LeaveNpcEditor, Screen::Play),
    CodeArg(91, &LeaveNpcEditor, Screen::CharacterPanel),
    CodeArg(92, &LeaveNpcEditor, Screen::CharacterPanel),
    CodeArg(255, &LeaveNpcEditor, Screen::CharacterPanel),
    CodeArg(144, &LeaveNpcEditor, Screen::FootholdEditor),
    CodeArg(145, &LeaveNpcEditor, Screen::BookEditor),
    ActionArg(Action::TitleMap, &LeaveNpcEditor, Screen::ToTitle),
};

constexpr Rule kFootholdEditorPress[] = {
    MouseCall(&mob::FootholdEditorMouseDown),
    VORLA_SCROLL_RULES(&HoldScroll),
    KeyTo(19, Screen::NpcEditor),
    KeyTo(91, Screen::CharacterPanel),
    KeyTo(92, Screen::CharacterPanel),
    KeyTo(255, Screen::CharacterPanel),
    KeyTo(144, Screen::Play),
    KeyTo(145, Screen::BookEditor),
    kTitleKey,
};

constexpr Rule kBookEditorPress[] = {
    MouseCall(&bookManager::BookEditorMouseDown),
    KeyTo(19, Screen::NpcEditor),
    KeyTo(91, Screen::CharacterPanel),
    KeyTo(92, Screen::CharacterPanel),
    KeyTo(255, Screen::CharacterPanel),
    CodeArg(144, &BookEditorNumLock, 0),
    KeyTo(145, Screen::Play),
    kTitleKey,
};

constexpr Rule kChibiManagerPress[] = {
    MouseCall(&chibiManager::ChibiManagerMouseDown),
    KeyTo(19, Screen::Title),
};

constexpr Rule kCharacterPanelPress[] = {
    MouseCall(&CharacterPanelPress), KeyTo(19, Screen::NpcEditor),
    KeyTo(91, Screen::Play),         KeyTo(92, Screen::Play),
    KeyTo(255, Screen::Play),        KeyTo(144, Screen::FootholdEditor),
    KeyTo(145, Screen::BookEditor),  kTitleKey,
};

std::span<const Rule> PressRules(int32_t s) {
  switch (s) {
    case Screen::Play:
    case Screen::QuestMap:
    case Screen::PuzzleMap:
    case Screen::JumpQuestMap:
    case Screen::PassiveMap:
      return kPlayPress;
    case Screen::CharacterWindow:
      return kCharacterWindowPress;
    case Screen::WorldMap:
      return kWorldMapPress;
    case Screen::QuestList:
      return kQuestListPress;
    case Screen::Bestiary:
      return kBestiaryPress;
    case Screen::Options:
      return kOptionsPress;
    case Screen::Shop:
      return kShopPress;
    case Screen::Stash:
      return kStashPress;
    case Screen::Death:
      return kDeathPress;
    case Screen::Dialogue:
      return kDialoguePress;
    case Screen::DialogueHistory:
      return kDialogueHistoryPress;
    case Screen::Rest:
      return kRestPress;
    case Screen::Book:
      return kBookPress;
    case Screen::Gachapon:
      return kGachaponPress;
    case Screen::ItemBrowser:
      return kItemBrowserPress;
    case Screen::Title:
      return kTitlePress;
    case Screen::TitleOptions:
      return kTitleOptionsPress;
    case Screen::NpcEditor:
      return kNpcEditorPress;
    case Screen::FootholdEditor:
      return kFootholdEditorPress;
    case Screen::BookEditor:
      return kBookEditorPress;
    case Screen::ChibiManager:
      return kChibiManagerPress;
    case Screen::CharacterPanel:
      return kCharacterPanelPress;
    default:
      return {};  // 10, 15, 17, 25: nothing
  }
}

// Releases, by screen.
constexpr Rule kPlayRelease[] = {VORLA_SCROLL_RULES(&ReleaseScroll)};
constexpr Rule kCharacterWindowRelease[] = {PassingCode(&inventory::CharacterWindowMouseUp)};
constexpr Rule kQuestWindowRelease[] = {PassingCall(&questManager::QuestWindowMouseUp)};
constexpr Rule kOptionsRelease[] = {AnyCode(&config::OptionsMouseUp)};
constexpr Rule kShopRelease[] = {AnyCode(&ShopRelease)};
constexpr Rule kStashRelease[] = {PassingCall(&inventory::StashWindowMouseUp)};
constexpr Rule kDialogueRelease[] = {
    MouseArg(&npc::DialogueMouseUp, 0),
    ActionArg(Action::ScrollLeft, &npc::DialogueMouseUp, 100),
    ActionArg(Action::ScrollLeft2, &npc::DialogueMouseUp, 100),
};
constexpr Rule kRewardPopupRelease[] = {PassingCall(&CloseRewardPopup)};
constexpr Rule kDialogueHistoryRelease[] = {
    MouseArg(&npc::DialogueMouseUp, 101),
    ActionArg(Action::ScrollRight, &npc::DialogueMouseUp, 101),
    ActionArg(Action::ScrollRight2, &npc::DialogueMouseUp, 101),
    ActionArg(Action::ScrollLeft, &npc::DialogueMouseUp, 102),
    ActionArg(Action::ScrollLeft2, &npc::DialogueMouseUp, 102),
};
constexpr Rule kBookRelease[] = {PassingCall(&ReturnFromBook)};
constexpr Rule kGachaponRelease[] = {PassingCall(&npc::GachaponWindowMouseUp)};
constexpr Rule kItemBrowserRelease[] = {PassingCode(&itemManager::ItemBrowserMouseUp)};
constexpr Rule kTitleRelease[] = {PassingCode(&login::TitleMouseUp)};
constexpr Rule kNpcEditorRelease[] = {MouseCall(&NpcEditorRelease), VORLA_SCROLL_RULES(&ReleaseScroll)};
constexpr Rule kFootholdEditorRelease[] = {MouseCall(&mob::FootholdEditorMouseUp),
                                           VORLA_SCROLL_RULES(&ReleaseScroll)};
constexpr Rule kBookEditorRelease[] = {PassingCall(&bookManager::BookEditorMouseUp)};
constexpr Rule kChibiManagerRelease[] = {PassingCode(&chibiManager::ChibiManagerMouseUp)};
constexpr Rule kCharacterPanelRelease[] = {PassingCode(&CharacterPanelRelease)};

#undef VORLA_SCROLL_RULES

std::span<const Rule> ReleaseRules(int32_t s) {
  switch (s) {
    case Screen::Play:
    case Screen::Death:
    case Screen::QuestMap:
    case Screen::PuzzleMap:
    case Screen::JumpQuestMap:
    case Screen::PassiveMap:
      return kPlayRelease;
    case Screen::CharacterWindow:
      return kCharacterWindowRelease;
    case Screen::QuestList:
    case Screen::Bestiary:
      return kQuestWindowRelease;
    case Screen::Options:
    case Screen::TitleOptions:
      return kOptionsRelease;
    case Screen::Shop:
      return kShopRelease;
    case Screen::Stash:
      return kStashRelease;
    case Screen::Dialogue:
      return kDialogueRelease;
    case Screen::RewardPopup:
      return kRewardPopupRelease;
    case Screen::DialogueHistory:
      return kDialogueHistoryRelease;
    case Screen::Book:
      return kBookRelease;
    case Screen::Gachapon:
      return kGachaponRelease;
    case Screen::ItemBrowser:
      return kItemBrowserRelease;
    case Screen::Title:
      return kTitleRelease;
    case Screen::NpcEditor:
      return kNpcEditorRelease;
    case Screen::FootholdEditor:
      return kFootholdEditorRelease;
    case Screen::BookEditor:
      return kBookEditorRelease;
    case Screen::ChibiManager:
      return kChibiManagerRelease;
    case Screen::CharacterPanel:
      return kCharacterPanelRelease;
    default:
      return {};
  }
}

bool Matches(const Rule& r, int32_t code) {
  switch (r.match) {
    case Match::Action:
      return IsAction(code, r.value);
    case Match::Code:
      return code == r.value;
    case Match::Mouse:
      return IsMouse(code);
    case Match::Passing:
      return IsMouse(code) && releasePasses;
    case Match::Any:
      return true;
  }
  return false;
}

void Dispatch(std::span<const Rule> rules, int32_t code) {
  for (const Rule& r : rules) {
    if (!Matches(r, code)) continue;
    if (r.withValue) r.withValue(r.passCode ? code : r.arg);
    if (r.plain) r.plain();
    return;
  }
}

// With the editors' multi-line text field active, the navigation keys
// become pseudo characters for it.
struct Pseudo {
  int16_t code;
  int16_t key;
};
constexpr Pseudo kPseudoKeys[] = {{33, 26}, {34, 27}, {35, 25}, {36, 24}, {37, 30},
                                  {38, 28}, {39, 31}, {40, 29}, {46, 7}};

bool TakePseudoKey(int32_t code) {
  if (textFieldId != 999) return false;
  for (const Pseudo& p : kPseudoKeys) {
    if (p.code == code) {
      lastKey = p.key;
      return true;
    }
  }
  return false;
}

// Keys bound to the mouse-button actions act as those buttons, except while
// a text field takes the keys or the options window rebinds them.
void TranslateButtons(int16_t& code) {
  if (textFieldId != 0 || screen == Screen::Options) return;
  if (IsAction(code, Action::LeftButton)) {
    code = 1;
  } else if (IsAction(code, Action::RightButton)) {
    code = 2;
  } else if (IsAction(code, Action::MiddleButton)) {
    code = 4;
  }
}

}  // namespace

void MapRightModifier(int16_t& code) {
  platform::Window* w = platform::Get().window;
  if (!w || code < 16 || code > 18 || !w->RightModifierDown(code)) return;
  if (code == 16)
    code = 15;
  else if (code == 17)
    code = 14;
  else
    code = 11;
}

void StartScroll(int32_t direction) {
  if (skills::effectValues[8] == 1) return;  // stunned
  HoldScroll(direction);
}

void OnInputDown(int16_t code) {
  MapRightModifier(code);
  skipNextRelease = false;
  if (developerMode) {
    char number[8];
    int n = std::snprintf(number, sizeof number, "%d", code);
    d2d::DrawTitleText(std::string_view(number, static_cast<size_t>(n)), areaWidth - 300);
  }
  TranslateButtons(code);
  if (code == 1 || code == 2 || code == 4) mouseHeld = true;
  lastPressedCode = code;
  if (login::sharedSave.menuBarOff == 0) map::MenuBarMouseDown(code);
  if ((screen == Screen::NpcEditor || screen == Screen::BookEditor) && TakePseudoKey(code)) return;
  Dispatch(PressRules(screen), code);
}

void OnInputUp(int16_t code) {
  mouseHeld = false;
  if (skipNextRelease) {
    skipNextRelease = false;
    return;
  }
  MapRightModifier(code);
  TranslateButtons(code);
  if (!IsMouse(code)) {
    releasePasses = false;
  } else {
    releasePasses = true;
    if (login::sharedSave.menuBarOff == 0) map::MenuBarMouseUp(code);
  }
  Dispatch(ReleaseRules(screen), code);
  lastPressedCode = 0;
}

}  // namespace core
