// The screen state machine: core::SetScreen closes the window being left,
// resets the input state and opens the requested screen with its sound and
// menu-bar layout, or acts on the codes for quitting, the menu bar and the
// title map.
#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/config.h"
#include "shell/shell.h"
#include "story/book_manager.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"
#include "world/world.h"

namespace core {
namespace {

void PlaySound(int32_t id) {
  if (audio) audio->PlaySound(id);
}

// ---- closing the window being left

void CloseCharacterWindow() {
  inventory::ReturnHeldItem();
  npc::RefreshMapNpcsAndAutoStart(0);
}
void CloseOptions() {
  inventory::RecalcCharacterStats(false);
}
void CloseShop() {
  inventory::ReturnHeldItem();
  inventory::CancelTrade();
}
void CloseStash() {
  inventory::ReturnHeldItem();
  npc::ApplyEntrySwitches();
}
void CloseCharacterPanel() {
  if (!developerMode) return;
  npc::SizeQuestStates();
  npc::RefreshMapNpcs();
}

struct Closing {
  int32_t screen;
  void (*close)();
};

constexpr Closing kClosing[] = {
    {Screen::CharacterWindow, &CloseCharacterWindow},
    {Screen::Options, &CloseOptions},
    {Screen::Shop, &CloseShop},
    {Screen::Stash, &CloseStash},
    {Screen::CharacterPanel, &CloseCharacterPanel},
};

// ---- opening a screen

bool Never() {
  return false;
}
bool Developer() {
  return developerMode;
}

void QuestListOfRegion() {
  npc::BuildQuestList(0);
}
void BestiaryOfRegion() {
  mob::BuildBestiaryList(0);
}
void SoundFromPlay() {
  if (screen == Screen::Play) PlaySound(14);
}
void SkipRelease() {
  skipNextRelease = true;
}
void RememberScreen() {
  previousScreen = screen;
}
void MarkStoryChanged() {
  npc::storyDirty = true;
}
void RequestQuit() {
  loopCode = 200;
}
void RequestTitleMap() {
  map::RequestMapChange("map\\Login\\Login", 0, 0, true, 0.09f);
}

struct Opening {
  int8_t sound = -1;  // fixed sound id, -1 for none
  int8_t mode = 0;    // menu-bar mode, 0 to leave it
  void (*prepare)() = nullptr;
  bool (*allow)() = nullptr;  // refused when it answers false
  bool keepScreen = false;    // the screen number stays as it is
};

struct OpeningRow {
  int32_t n;
  Opening normal;
  Opening special;  // on a special map (core::mapBaseScreen below 0)
};

constexpr Opening kRefused{-1, 0, nullptr, &Never, false};

constexpr OpeningRow kOpenings[] = {
    {Screen::CharacterWindow, {10, 4}, {10, 0}},
    {Screen::WorldMap, {10, 4, &world::RecalcTravelPrice}, {10, 0, &world::RecalcTravelPrice, &Developer}},
    {Screen::QuestList, {10, 4, &QuestListOfRegion}, kRefused},
    {Screen::Bestiary, {10, 4, &BestiaryOfRegion}, kRefused},
    {Screen::Options, {10, 4, &config::OpenOptions}, {10, 0, &config::OpenOptions}},
    {Screen::Shop, {2, 3}, {2, 3}},
    {Screen::Stash, {2, 3}, {2, 3}},
    {Screen::Death, {1, 0}, {1, 0}},
    {Screen::Dialogue, {-1, 3, &SoundFromPlay}, {-1, 3, &SoundFromPlay}},
    {Screen::RewardPopup, {11, 0, &SkipRelease}, {11, 0, &SkipRelease}},
    {Screen::DialogueHistory, {-1, 3}, {-1, 3}},
    // The rest scene sets its own sound and layout when it opens.
    {Screen::Rest, {-1, 0, nullptr, &skills::OpenRestScreen}, {-1, 0, nullptr, &skills::OpenRestScreen}},
    {Screen::Book, {-1, 0, &RememberScreen}, {-1, 0, &RememberScreen}},
    {Screen::Gachapon, {2, 3}, {2, 3}},
    {Screen::ItemBrowser,
     {10, 0, &itemManager::BuildItemBrowserList},
     {10, 0, &itemManager::BuildItemBrowserList}},
    {Screen::Title, {9, 5}, {9, 5}},
    {Screen::TitleOptions, {10, 0, &config::OpenOptions}, {}},
    {Screen::NpcEditor, {-1, 6, &MarkStoryChanged, &Developer}, {-1, 6, &MarkStoryChanged, &Developer}},
    {Screen::FootholdEditor,
     {-1, 6, &mob::ResetFootholdEditor, &Developer},
     {-1, 6, &mob::ResetFootholdEditor, &Developer}},
    {Screen::BookEditor,
     {-1, 0, &bookManager::OpenBookEditor, &Developer},
     {-1, 0, &bookManager::OpenBookEditor, &Developer}},
    {Screen::ChibiManager, {-1, 6, nullptr, &Developer}, {-1, 6, nullptr, &Developer}},
    {Screen::CharacterPanel, {-1, 6, nullptr, &Developer}, {-1, 6, nullptr, &Developer}},
    {Screen::Quit, {-1, 0, &RequestQuit}, {-1, 0, &RequestQuit}},
    {Screen::ResetMenuBar, {-1, 4, nullptr, nullptr, true}, {-1, 0, nullptr, nullptr, true}},
    {Screen::ToTitle, {-1, 0, &RequestTitleMap, nullptr, true}, {-1, 0, &RequestTitleMap, nullptr, true}},
};

// ---- returning to play: the closing sound of the screen being left

struct ClosingSound {
  int32_t screen;
  int8_t normal;
  int8_t special;
};

constexpr ClosingSound kClosingSounds[] = {
    {Screen::CharacterWindow, 9, 9}, {Screen::WorldMap, 9, 9}, {Screen::QuestList, 9, -1},
    {Screen::Bestiary, 9, -1},       {Screen::Options, 9, 9},  {Screen::ItemBrowser, 9, 9},
    {Screen::TitleOptions, 9, 9},    {Screen::Shop, 2, 2},     {Screen::Stash, 2, 2},
    {Screen::RewardPopup, 2, 2},     {Screen::Gachapon, 2, 2}, {Screen::Rest, 15, 15},
};

void ReturnToPlay(bool special) {
  if (!special) map::SetMenuBarMode(4);
  if (audio) audio->vncontrol(1);
  for (const ClosingSound& c : kClosingSounds) {
    if (c.screen != screen) continue;
    int8_t sound = special ? c.special : c.normal;
    if (sound >= 0) PlaySound(sound);
  }
  if (!special) {
    screen = Screen::Play;
  } else {
    screen = mapBaseScreen == Screen::RestrictedMap ? Screen::Play : mapBaseScreen;
  }
}

}  // namespace

void OpenScreen(int32_t n) {
  // Once the game is winding down, nothing opens any more.
  if (screen == Screen::Quitting) return;

  for (const Closing& c : kClosing) {
    if (c.screen == screen) c.close();
  }

  upHeld = downHeld = leftHeld = rightHeld = false;
  textFieldId = 0;
  inventory::heldItem = inventory::emptyItem;
  skipNextRelease = false;

  const bool special = mapBaseScreen < 0;
  if (special) map::SetMenuBarMode(developerMode ? 2 : 1);
  if (n == Screen::Play) {
    ReturnToPlay(special);
    return;
  }
  for (const OpeningRow& row : kOpenings) {
    if (row.n != n) continue;
    const Opening& o = special ? row.special : row.normal;
    if (o.allow && !o.allow()) return;
    if (o.prepare) o.prepare();
    if (o.sound >= 0) PlaySound(o.sound);
    if (o.mode > 0) map::SetMenuBarMode(o.mode);
    if (!o.keepScreen) screen = n;
    return;
  }
  // 15, 17, 25 and any other number: only the screen changes.
  screen = n;
}

}  // namespace core
