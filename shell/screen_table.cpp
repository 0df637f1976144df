// The screen table and the small routines its rows call: what each screen
// draws every frame, how its presses and releases are routed, and what
// opening, closing and double-clicking it do.
#include "shell/screen_table.h"

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/config.h"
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

// ------------------------------------------------------------ frame routines

void TickEffectsOnSecond() {
  // RunFrame raises secondTick for one frame each time frameCounter reaches refreshRate, so at a
  // refreshRate of 60 the effects tick on one frame in 60. The flag is cleared at the start of the
  // next frame, so a missed tick is not made up later.
  if (secondTick) skills::TickEffects();
}
// Used by the rest screen in place of TickEffectsOnSecond. A frame that listed both routines would
// tick the effects twice per second.
void TickRestOnSecond() {
  if (secondTick) {
    skills::TickEffects();
    skills::TickRestRecovery();
  }
}
// The rest frame calls this after the combat overlays and before the map overlays and the status
// bar, so the veil covers the scene but not what is drawn later.
void DrawRestVeil() {
  engine->Render(2, 0, 0, 0, 953, kFrameWidth, kFrameHeight, 1);
}
// Runs each frame while the popup is up. It differs from the call in CloseRewardPopup only in the
// fourth and sixth arguments, where the -1 changes place, so the two calls must not be mixed up.
void DrawRewardPopup() {
  d2d::GiveReward(-1, 0, 0, 0, 0, -1);
}

// The frozen world under a window, then the window, then the overlays.
constexpr FrameRoutine WindowFrame(FrameCall draw) {
  // RunFrame makes the calls in list order, so a later entry paints over an earlier one. The
  // camera does not scroll, the passive updates stand in for the playing ones, and
  // TickEffectsOnSecond is not in the list.
  return {Scroll::None,
          true,
          {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive,
           &map::DrawFrontLayer, draw, &map::DrawMapOverlays}};
}

// The special play modes -1 and -5, and -2 and -3 with a routine of their own.
constexpr FrameRoutine SpecialMapFrame() {
  // Compared with kPlayFrame, the mobs get their passive update, and the combat overlays, the
  // status bar and the effect tick are left out. The camera still scrolls at the character's
  // scroll speed.
  return {Scroll::ScrollSpeed,
          true,
          {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcs, &mob::UpdateMobsPassive, &map::DrawGates,
           &map::DrawFrontLayer, &npc::DrawIdleBubbles, &npc::DrawEntryMenu, &map::DrawMapOverlays}};
}
// The extra routine runs after the NPCs and mobs but before the gates and the front layer, so
// these are painted over whatever it draws. The jump quest passes Scroll::None, which keeps
// RunFrame from moving the camera by the scroll flags.
constexpr FrameRoutine SpecialMapFrameWith(Scroll scroll, FrameCall extra) {
  return {scroll,
          true,
          {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcs, &mob::UpdateMobsPassive, extra, &map::DrawGates,
           &map::DrawFrontLayer, &npc::DrawIdleBubbles, &npc::DrawEntryMenu, &map::DrawMapOverlays}};
}

// Order matters here: the back comes first, then NPCs and mobs, then the front layer, with
// overlays and the status bar on top. Effects tick last, so an effect that ends on this frame has
// still been drawn in it.
constexpr FrameRoutine kPlayFrame{
    Scroll::ScrollSpeed,
    true,
    {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcs, &mob::UpdateMobs, &map::DrawGates, &map::DrawFrontLayer,
     &mob::DrawCombatOverlays, &npc::DrawIdleBubbles, &npc::DrawEntryMenu, &map::DrawMapOverlays,
     &skills::DrawStatusBar, &TickEffectsOnSecond}};

// ------------------------------------------------------------ what the input rules call

// The scroll flags set without the stun test (death screen, editors).
void HoldScroll(int32_t direction) {
  // Directions are 1 left, 2 up, 3 right and 4 down. A flag is set only when the map has room on
  // that axis: with cameraMaxX at 0, directions 1 and 3 do nothing. ScrollCamera reads the flags
  // each frame until ReleaseScroll clears them.
  if (direction == 1 && cameraMaxX >= 1) leftHeld = true;
  if (direction == 2 && cameraMaxY >= 1) upHeld = true;
  if (direction == 3 && cameraMaxX >= 1) rightHeld = true;
  if (direction == 4 && cameraMaxY >= 1) downHeld = true;
}
void ReleaseScroll(int32_t direction) {
  // Unlike HoldScroll, this does not test the camera range. A flag set on a wide map is therefore
  // still cleared if the key comes up on a map that cannot scroll.
  if (direction == 1) leftHeld = false;
  if (direction == 2) upHeld = false;
  if (direction == 3) rightHeld = false;
  if (direction == 4) downHeld = false;
}
// Reached both by the shop's action key and by its double-click. The flag stays up until
// ShopRelease lowers it.
void ShopActionOn() {
  shopAction = true;
}
void ToggleDialogueBox() {
  d2d::hideDialogueBox = !d2d::hideDialogueBox;
}
// The options screen has a single catch-all rule, so its own key has to be handled here. The key
// is tested after the window has seen the press, and so against the key map as the window leaves
// it.
void OptionsPress(int32_t code) {
  config::OptionsMouseDown(code);
  if (IsAction(code, Action::Options)) SetScreen(Screen::Play);
}
// The editor sees the press before the gate does, and the gate routine also gets the button code.
void NpcEditorPress(int32_t code) {
  npc::NpcEditorMouseDown();
  map::EnterHoveredGate(code);
}
// The panel shares the NPC editor's press routine but has a release routine of its own, so a
// change to the editor's press handling reaches both screens.
void CharacterPanelPress() {
  npc::NpcEditorMouseDown();
}
// Leaving the NPC editor brings the quest states and the map's NPCs up to date.
void LeaveNpcEditor(int32_t n) {
  // Both updates run while the editor is still the current screen. Quit makes the same two calls
  // when the game is closed from the editor, so a new way out of the editor needs them too.
  npc::SizeQuestStates();
  npc::RefreshMapNpcs();
  SetScreen(n);
}
// While text field 999 is active the press does nothing, but it still counts as matched. Dispatch
// stops there, and the general developer-key rule further down the list never sees Num Lock.
void BookEditorNumLock(int32_t) {
  if (textFieldId != 999) SetScreen(Screen::FootholdEditor);
}
// Bound to any code, because the shop action can be started by a key as well as by a double-click.
// The window's own release handling needs releasePasses, which OnInputUp clears for a key release.
void ShopRelease(int32_t) {
  shopAction = false;
  if (releasePasses) inventory::ShopWindowMouseUp();
}
// The screen goes back to play first, so GiveReward finishes with play as the current screen and a
// screen it might open is not overwritten afterwards.
void CloseRewardPopup() {
  SetScreen(Screen::Play);
  d2d::GiveReward(-1, 0, 0, -1, 0, 0);
}
// Relies on RememberScreen having run when the book was opened. A book opened from the character
// window returns there, not to play.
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

// ------------------------------------------------------------ opening and closing

bool Never() {
  // A gate for an Opening: false turns the opening down. It is used through kRefused.
  return false;
}
// The gate of the editors, and also of the world map's special opening, which is thus limited to
// developer mode.
bool Developer() {
  return developerMode;
}
void QuestListOfRegion() {
  npc::BuildQuestList(0);
}
void BestiaryOfRegion() {
  mob::BuildBestiaryList(0);
}
// This has to run while screen still holds the screen being left. Coming from play the sound is
// heard; coming back from the dialogue history it is not.
void SoundFromPlay() {
  if (screen == Screen::Play) PlayScreenSound(14);
}
// The popup can open while a button or key is still down, and a passing mouse release closes it.
// Swallowing the next release keeps that same click from closing it at once. OnInputDown clears
// the flag, so a fresh click works normally.
void SkipRelease() {
  skipNextRelease = true;
}
// Has to run before screen takes its new value, or the book would return to itself.
void RememberScreen() {
  previousScreen = screen;
}
// The story is marked as changed as soon as the editor opens, whether or not an edit follows.
void MarkStoryChanged() {
  npc::storyDirty = true;
}
// Nothing is torn down here. The frame in progress finishes, the inner loop in MainLoop ends, and
// ActOnLoopCode then calls Quit, which unloads the map and saves.
void RequestQuit() {
  loopCode = LoopCode::Quit;
}
void RequestTitleMap() {
  map::RequestMapChange("map\\Login\\Login", 0, 0, true, 0.09f);
}

// The special opening of the quest list and the bestiary, whose ordinary openings stay available.
constexpr Opening kRefused{-1, 0, nullptr, &Never, false};

// The held item goes back first, so the NPC refresh and any automatic start run with nothing held.
void CloseCharacterWindow() {
  inventory::ReturnHeldItem();
  npc::RefreshMapNpcsAndAutoStart(0);
}
void CloseOptions() {
  inventory::RecalcCharacterStats(false);
}
// The held item is returned before the trade is cancelled; keep that order.
void CloseShop() {
  inventory::ReturnHeldItem();
  inventory::CancelTrade();
}
void CloseStash() {
  inventory::ReturnHeldItem();
  npc::ApplyEntrySwitches();
}
// The panel is left through plain SetScreen, so the work LeaveNpcEditor does for the editor is
// done here on closing instead. Outside developer mode there is nothing to bring up to date.
void CloseCharacterPanel() {
  if (!developerMode) return;
  npc::SizeQuestStates();
  npc::RefreshMapNpcs();
}

// ------------------------------------------------------------ the input rules of each screen

#define VORLA_SCROLL_RULES(f)                                                      \
  ActionArg(Action::ScrollLeft, f, 1), ActionArg(Action::ScrollLeft2, f, 1),       \
      ActionArg(Action::ScrollUp, f, 2), ActionArg(Action::ScrollUp2, f, 2),       \
      ActionArg(Action::ScrollRight, f, 3), ActionArg(Action::ScrollRight2, f, 3), \
      ActionArg(Action::ScrollDown, f, 4), ActionArg(Action::ScrollDown2, f, 4)

// Placed last in the lists that use it, so a key also bound to an earlier action does that action
// and does not leave for the title. The NPC editor has its own version, which must go through
// LeaveNpcEditor.
constexpr Rule kTitleKey = To(Action::TitleMap, Screen::ToTitle);

// Dispatch runs the first matching rule and stops, so order decides when one key is bound twice: a
// key bound to both scrolling and a quick slot only scrolls. Actions 11 to 30 are skill slots 1 to
// 20, the slot being the action less 10, so action 17 uses slot 7. The special map modes share
// this list.
constexpr Rule kPlayPress[] = {
    CodeArg(Key::LeftButton, &map::MapMouseDown, Key::LeftButton),
    CodeArg(Key::RightButton, &map::MapMouseDown, Key::RightButton),
    CodeArg(Key::MiddleButton, &map::MapMouseDown, Key::MiddleButton),
    VORLA_SCROLL_RULES(&StartScroll),
    kWindowKeys,
    To(Action::Rest, Screen::Rest),
    // Outside developer mode the editors refuse to open.
    DeveloperKeys(&SetScreen),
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
// The window keys work from inside a window too: its own key goes back to play, and another
// window's key switches straight to that window.
constexpr Rule kCharacterWindowPress[] = {MouseCode(&inventory::CharacterWindowMouseDown), kWindowKeys,
                                          kTitleKey};
// Left and right are listed one by one with their codes, so the middle button does not reach the
// map window.
constexpr Rule kWorldMapPress[] = {CodeArg(Key::LeftButton, &world::WorldMapMouseDown, Key::LeftButton),
                                   CodeArg(Key::RightButton, &world::WorldMapMouseDown, Key::RightButton),
                                   kWindowKeys, kTitleKey};
// Shared by the quest list and the bestiary. WindowKeyTarget compares with the current screen, so
// the same rule closes whichever of the two is open.
constexpr Rule kQuestWindowPress[] = {MouseCall(&questManager::QuestWindowMouseDown), kWindowKeys};
// AnyCode matches everything, so a rule added after it would never run. TranslateButtons leaves
// codes alone on this screen, which lets a key bound to a mouse button arrive as itself.
constexpr Rule kOptionsPress[] = {AnyCode(&OptionsPress)};
constexpr Rule kShopPress[] = {MouseCall(&inventory::ShopWindowMouseDown),
                               ActionCall(Action::ShopAction, &ShopActionOn), kTitleKey};
constexpr Rule kStashPress[] = {MouseCall(&inventory::StashWindowMouseDown), kTitleKey};
// Whichever button is pressed, the map routine gets the fixed death-screen value. Scrolling uses
// HoldScroll, so a stun still in effect at death does not block looking around.
constexpr Rule kDeathPress[] = {MouseArg(&map::MapMouseDown, map::kDeathScreenPress),
                                VORLA_SCROLL_RULES(&HoldScroll), kTitleKey};
// The scroll-left keys act as a press of the mouse here; the release list tells them apart by
// value.
constexpr Rule kDialoguePress[] = {
    MouseCall(&npc::DialogueMouseDown),
    ActionCall(Action::ScrollLeft, &npc::DialogueMouseDown),
    ActionCall(Action::ScrollLeft2, &npc::DialogueMouseDown),
    ActionCall(Action::DialogueAction, &npc::DialogueConfirmKeyDown),
    ActionCall(Action::HideDialogue, &ToggleDialogueBox),
    kTitleKey,
};
// Left and right make the same call on the press. The direction is settled on release, by the
// values in kDialogueHistoryRelease.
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
// A mouse press does nothing in a book; the release closes it.
constexpr Rule kBookPress[] = {kWindowKeys, kTitleKey};
constexpr Rule kGachaponPress[] = {MouseCall(&npc::GachaponWindowMouseDown), kTitleKey};
constexpr Rule kItemBrowserPress[] = {MouseCall(&itemManager::ItemBrowserMouseDown), kWindowKeys, kTitleKey};
// Pause and Menu have meanings of their own on the title, so the general developer-key rule is
// absent. The chibi manager's gate still refuses Pause outside developer mode.
constexpr Rule kTitlePress[] = {MouseCode(&login::TitleMouseDown), KeyTo(Key::Pause, Screen::ChibiManager),
                                KeyTo(Key::Menu, Screen::TitleOptions)};
constexpr Rule kTitleOptionsPress[] = {MouseCode(&config::OptionsMouseDown)};
// Leaving goes through LeaveNpcEditor, for the title key as well, so the quest states are updated.
// While the multi-line field is active, OnInputDown takes the navigation keys before this list, so
// arrows move in the text and do not scroll.
constexpr Rule kNpcEditorPress[] = {
    MouseCode(&NpcEditorPress),
    VORLA_SCROLL_RULES(&HoldScroll),
    DeveloperKeys(&LeaveNpcEditor),
    ActionArg(Action::TitleMap, &LeaveNpcEditor, Screen::ToTitle),
};
constexpr Rule kFootholdEditorPress[] = {MouseCall(&mob::FootholdEditorMouseDown),
                                         VORLA_SCROLL_RULES(&HoldScroll), DeveloperKeys(&SetScreen),
                                         kTitleKey};
// Num Lock goes to the foothold editor only while no multi-line field has the keys.
constexpr Rule kBookEditorPress[] = {MouseCall(&bookManager::BookEditorMouseDown),
                                     CodeArg(Key::NumLock, &BookEditorNumLock, 0), DeveloperKeys(&SetScreen),
                                     kTitleKey};
// Pause goes back to the title, where this screen is opened from, and not to play as in the other
// editors.
constexpr Rule kChibiManagerPress[] = {MouseCall(&chibiManager::ChibiManagerMouseDown),
                                       KeyTo(Key::Pause, Screen::Title)};
// Both Windows keys and the Menu key name this panel in kDeveloperKeyList, so any of the three
// closes it to play.
constexpr Rule kCharacterPanelPress[] = {MouseCall(&CharacterPanelPress), DeveloperKeys(&SetScreen),
                                         kTitleKey};

// Also used by the death screen and the special map modes. Those screens set scroll flags on a
// press, so without these rules the camera would keep moving after the key came up.
constexpr Rule kPlayRelease[] = {VORLA_SCROLL_RULES(&ReleaseScroll)};
constexpr Rule kCharacterWindowRelease[] = {PassingCode(&inventory::CharacterWindowMouseUp)};
constexpr Rule kQuestWindowRelease[] = {PassingCall(&questManager::QuestWindowMouseUp)};
constexpr Rule kOptionsRelease[] = {AnyCode(&config::OptionsMouseUp)};
constexpr Rule kShopRelease[] = {AnyCode(&ShopRelease)};
constexpr Rule kStashRelease[] = {PassingCall(&inventory::StashWindowMouseUp)};
// The value tells the release routine its source: 0 for the mouse, 100 for a scroll-left key.
constexpr Rule kDialogueRelease[] = {
    MouseArg(&npc::DialogueMouseUp, 0),
    ActionArg(Action::ScrollLeft, &npc::DialogueMouseUp, 100),
    ActionArg(Action::ScrollLeft2, &npc::DialogueMouseUp, 100),
};
constexpr Rule kRewardPopupRelease[] = {PassingCall(&CloseRewardPopup)};
// A mouse button or a scroll-right key sends 101, a scroll-left key 102.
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
// Uses MouseCall and not a passing rule, so the editor gets the release even when releasePasses
// has been cleared.
constexpr Rule kNpcEditorRelease[] = {MouseCall(&NpcEditorRelease), VORLA_SCROLL_RULES(&ReleaseScroll)};
constexpr Rule kFootholdEditorRelease[] = {MouseCall(&mob::FootholdEditorMouseUp),
                                           VORLA_SCROLL_RULES(&ReleaseScroll)};
constexpr Rule kBookEditorRelease[] = {PassingCall(&bookManager::BookEditorMouseUp)};
constexpr Rule kChibiManagerRelease[] = {PassingCode(&chibiManager::ChibiManagerMouseUp)};
constexpr Rule kCharacterPanelRelease[] = {PassingCode(&CharacterPanelRelease)};

#undef VORLA_SCROLL_RULES

// ------------------------------------------------------------ the table

constexpr ScreenRow kScreens[] = {
    {.screen = Screen::Play, .frame = kPlayFrame, .press = kPlayPress, .release = kPlayRelease},
    {.screen = Screen::QuestMap, .frame = SpecialMapFrame(), .press = kPlayPress, .release = kPlayRelease},
    {.screen = Screen::PassiveMap, .frame = SpecialMapFrame(), .press = kPlayPress, .release = kPlayRelease},
    {.screen = Screen::PuzzleMap,
     .frame = SpecialMapFrameWith(Scroll::ScrollSpeed, &npc::UpdateFigurePuzzle),
     .press = kPlayPress,
     .release = kPlayRelease},
    {.screen = Screen::JumpQuestMap,
     .frame = SpecialMapFrameWith(Scroll::None, &npc::UpdateJumpQuest),
     .press = kPlayPress,
     .release = kPlayRelease},
    {.screen = Screen::CharacterWindow,
     .frame = WindowFrame(&inventory::DrawCharacterWindow),
     .press = kCharacterWindowPress,
     .release = kCharacterWindowRelease,
     .doubleClick = &inventory::UseHeldBookOrArtifact,
     .open = {10, 4},
     .openSpecial = {10, 0},
     .close = &CloseCharacterWindow,
     .closeSound = 9,
     .closeSoundSpecial = 9},
    {.screen = Screen::WorldMap,
     .frame = WindowFrame(&world::DrawWorldMap),
     .press = kWorldMapPress,
     .open = {10, 4, &world::RecalcTravelPrice},
     .openSpecial = {10, 0, &world::RecalcTravelPrice, &Developer},
     .closeSound = 9,
     .closeSoundSpecial = 9},
    {.screen = Screen::QuestList,
     .frame = WindowFrame(&questManager::DrawQuestList),
     .press = kQuestWindowPress,
     .release = kQuestWindowRelease,
     .open = {10, 4, &QuestListOfRegion},
     .openSpecial = kRefused,
     .closeSound = 9},
    {.screen = Screen::Bestiary,
     .frame = WindowFrame(&questManager::DrawBestiary),
     .press = kQuestWindowPress,
     .release = kQuestWindowRelease,
     .open = {10, 4, &BestiaryOfRegion},
     .openSpecial = kRefused,
     .closeSound = 9},
    {.screen = Screen::Options,
     .frame = WindowFrame(&config::DrawOptionsWindow),
     .press = kOptionsPress,
     .release = kOptionsRelease,
     .open = {10, 4, &config::OpenOptions},
     .openSpecial = {10, 0, &config::OpenOptions},
     .close = &CloseOptions,
     .closeSound = 9,
     .closeSoundSpecial = 9},
    {.screen = Screen::Shop,
     .frame = WindowFrame(&inventory::DrawShopWindow),
     .press = kShopPress,
     .release = kShopRelease,
     .doubleClick = &ShopActionOn,
     .open = {2, 3},
     .openSpecial = {2, 3},
     .close = &CloseShop,
     .closeSound = 2,
     .closeSoundSpecial = 2},
    {.screen = Screen::Stash,
     .frame = WindowFrame(&inventory::DrawStashWindow),
     .press = kStashPress,
     .release = kStashRelease,
     .open = {2, 3},
     .openSpecial = {2, 3},
     .close = &CloseStash,
     .closeSound = 2,
     .closeSoundSpecial = 2},
    {.screen = Screen::Death,
     .frame = {Scroll::Step5,
               true,
               {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive,
                &map::DrawFrontLayer, &mob::DrawCombatOverlaysPassive, &map::DrawDeathScreen}},
     .press = kDeathPress,
     .release = kPlayRelease,
     .open = {1, 0},
     .openSpecial = {1, 0}},
    {.screen = Screen::Dialogue,
     .frame = WindowFrame(&npc::DrawDialogue),
     .press = kDialoguePress,
     .release = kDialogueRelease,
     .open = {-1, 3, &SoundFromPlay},
     .openSpecial = {-1, 3, &SoundFromPlay}},
    {.screen = Screen::RewardPopup,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive,
                &map::DrawFrontLayer, &DrawRewardPopup}},
     .release = kRewardPopupRelease,
     .open = {11, 0, &SkipRelease},
     .openSpecial = {11, 0, &SkipRelease},
     .closeSound = 2,
     .closeSoundSpecial = 2},
    {.screen = Screen::DialogueHistory,
     .frame = WindowFrame(&npc::DrawDialogueHistory),
     .press = kDialogueHistoryPress,
     .release = kDialogueHistoryRelease,
     .open = {-1, 3},
     .openSpecial = {-1, 3}},
    // The rest scene sets its own sound and layout when it opens.
    {.screen = Screen::Rest,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobs,
                &map::DrawFrontLayer, &mob::DrawCombatOverlays, &DrawRestVeil, &map::DrawMapOverlays,
                &skills::DrawStatusBar, &TickRestOnSecond, &skills::DrawRestScreen}},
     .press = kRestPress,
     .open = {-1, 0, nullptr, &skills::OpenRestScreen},
     .openSpecial = {-1, 0, nullptr, &skills::OpenRestScreen},
     .closeSound = 15,
     .closeSoundSpecial = 15},
    {.screen = Screen::Book,
     .frame = WindowFrame(&bookManager::DrawBook),
     .press = kBookPress,
     .release = kBookRelease,
     .open = {-1, 0, &RememberScreen},
     .openSpecial = {-1, 0, &RememberScreen}},
    {.screen = Screen::Gachapon,
     .frame = WindowFrame(&npc::DrawGachaponWindow),
     .press = kGachaponPress,
     .release = kGachaponRelease,
     .open = {2, 3},
     .openSpecial = {2, 3},
     .closeSound = 2,
     .closeSoundSpecial = 2},
    {.screen = Screen::Frozen,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive,
                &map::DrawFrontLayer, &map::DrawMapOverlays}}},
    {.screen = Screen::ItemBrowser,
     .frame = WindowFrame(&itemManager::DrawItemBrowser),
     .press = kItemBrowserPress,
     .release = kItemBrowserRelease,
     .open = {10, 0, &itemManager::BuildItemBrowserList},
     .openSpecial = {10, 0, &itemManager::BuildItemBrowserList},
     .closeSound = 9,
     .closeSoundSpecial = 9},
    {.screen = Screen::Title,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &login::DrawTitleScreen, &map::DrawFrontLayer,
                &login::DrawLinkCaptions}},
     .press = kTitlePress,
     .release = kTitleRelease,
     .open = {9, 5},
     .openSpecial = {9, 5}},
    {.screen = Screen::TitleOptions,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &login::DrawTitleScreenPassive, &map::DrawFrontLayer,
                &login::DrawLinkCaptions, &config::DrawTitleOptions}},
     .press = kTitleOptionsPress,
     .release = kOptionsRelease,
     .open = {10, 0, &config::OpenOptions},
     .closeSound = 9,
     .closeSoundSpecial = 9},
    {.screen = Screen::NpcEditor,
     .frame = {Scroll::Step5,
               true,
               {&map::DrawBackMiddleLayers, &npc::DrawEditorMapNpcs, &mob::UpdateMobsPassive,
                &map::DrawGatesForEditor, &mob::DrawCombatOverlays, &map::AdvanceScreenShake,
                &npc::DrawNpcEditor}},
     .press = kNpcEditorPress,
     .release = kNpcEditorRelease,
     .open = {-1, 6, &MarkStoryChanged, &Developer},
     .openSpecial = {-1, 6, &MarkStoryChanged, &Developer}},
    {.screen = Screen::FootholdEditor,
     .frame = {Scroll::Step5,
               true,
               {&map::DrawBackMiddleLayers, &mob::DrawMobMarkers, &mob::DrawFootholdEditor}},
     .press = kFootholdEditorPress,
     .release = kFootholdEditorRelease,
     .open = {-1, 6, &mob::ResetFootholdEditor, &Developer},
     .openSpecial = {-1, 6, &mob::ResetFootholdEditor, &Developer}},
    {.screen = Screen::BookEditor,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &mob::UpdateMobsPassive, &bookManager::DrawBookEditor}},
     .press = kBookEditorPress,
     .release = kBookEditorRelease,
     .open = {-1, 6, &bookManager::OpenBookEditor, &Developer},
     .openSpecial = {-1, 6, &bookManager::OpenBookEditor, &Developer}},
    {.screen = Screen::ChibiManager,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &login::DrawTitleScreen, &map::DrawFrontLayer,
                &chibiManager::DrawChibiManager}},
     .press = kChibiManagerPress,
     .release = kChibiManagerRelease,
     .open = {-1, 6, nullptr, &Developer},
     .openSpecial = {-1, 6, nullptr, &Developer}},
    {.screen = Screen::CharacterPanel,
     .frame = {Scroll::None,
               true,
               {&map::DrawBackMiddleLayers, &mob::DrawMobMarkers, &npc::DrawCharacterPanel}},
     .press = kCharacterPanelPress,
     .release = kCharacterPanelRelease,
     .open = {-1, 6, nullptr, &Developer},
     .openSpecial = {-1, 6, nullptr, &Developer},
     .close = &CloseCharacterPanel},
    // The frame is presented before the next chunk of the story loads, so
    // the loading ring shows the state before each chunk.
    {.screen = Screen::StoryLoading,
     .frame = {Scroll::None,
               false,
               {&map::DrawBackMiddleLayers, &login::DrawTitleScreen, &map::DrawFrontLayer,
                &map::UpdateFadeAndMenuBar, &npc::DrawStoryLoadProgress, &PresentFrame,
                &npc::LoadStoryChunk}}},
    {.screen = Screen::Quit, .open = {-1, 0, &RequestQuit}, .openSpecial = {-1, 0, &RequestQuit}},
    {.screen = Screen::ResetMenuBar,
     .open = {-1, 4, nullptr, nullptr, true},
     .openSpecial = {-1, 0, nullptr, nullptr, true}},
    {.screen = Screen::ToTitle,
     .open = {-1, 0, &RequestTitleMap, nullptr, true},
     .openSpecial = {-1, 0, &RequestTitleMap, nullptr, true}},
};

// A screen has one row: a second one would never be reached.
constexpr bool EachScreenOnce() {
  // Each row is compared with the whole table, itself included, so a unique screen number counts 1
  // and a repeated one counts 2 or more. The work is done by the compiler and costs nothing at run
  // time.
  for (const ScreenRow& a : kScreens) {
    int count = 0;
    for (const ScreenRow& b : kScreens) count += a.screen == b.screen ? 1 : 0;
    if (count != 1) return false;
  }
  return true;
}
static_assert(EachScreenOnce(), "two rows of the screen table have the same screen number");

}  // namespace

// Returns null for a number without a row, which callers must test. The pointer leads into the
// constant table, so it stays valid for the whole run and nobody frees it.
const ScreenRow* ScreenRowFor(int32_t n) {
  for (const ScreenRow& row : kScreens) {
    if (row.screen == n) return &row;
  }
  return nullptr;
}

// The scroll start for play and its special modes. A stun stops a new scroll from starting, but
// flags already set are left as they are until their key is released.
void StartScroll(int32_t direction) {
  if (skills::effectValues[skills::Effect::Stun] == 1) return;
  HoldScroll(direction);
}

}  // namespace core
