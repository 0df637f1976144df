// The main loop: one frame per turn (the frame counter and its ticks, the
// title-bar drag, the current screen's routines, presenting, the message
// pump), the loop codes between frames, and the shutdown at its end.
#include <algorithm>
#include <array>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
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

// Set on the frame where the frame counter wrapped to 0 (once a second).
bool secondTick = false;

// Frame routines that take arguments or act only on the second's tick.
void TickEffectsOnSecond() {
  if (secondTick) skills::TickEffects();
}
void TickRestOnSecond() {
  if (secondTick) {
    skills::TickEffects();
    skills::TickRestRecovery();
  }
}
void DrawRestVeil() {
  if (engine) engine->Render(2, 0, 0, 0, 953, 800, 600, 1);
}
void DrawRewardPopup() {
  d2d::GiveReward(-1, 0, 0, 0, 0, -1);
}
void Present() {
  if (engine) engine->Rendering();
}

enum class Scroll : uint8_t { None, ScrollSpeed, Step5 };

using FrameCall = void (*)();

struct FrameRow {
  int32_t screen;
  Scroll scroll;
  // Whether the common tail (fade and menu bar, then presenting) follows.
  bool tail;
  std::array<FrameCall, 13> calls;
};

// The frozen world under a window, then the window, then the overlays.
constexpr FrameRow WindowRow(int32_t screen, FrameCall draw) {
  return {screen,
          Scroll::None,
          true,
          {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive,
           &map::DrawFrontLayer, draw, &map::DrawMapOverlays}};
}

// The special play modes -1 and -5, and -2 and -3 with a routine of their own.
constexpr FrameRow SpecialMap(int32_t screen) {
  return {screen,
          Scroll::ScrollSpeed,
          true,
          {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcs, &mob::UpdateMobsPassive, &map::DrawGates,
           &map::DrawFrontLayer, &npc::DrawIdleBubbles, &npc::DrawEntryMenu, &map::DrawMapOverlays}};
}
constexpr FrameRow SpecialMapWith(int32_t screen, Scroll scroll, FrameCall extra) {
  return {screen,
          scroll,
          true,
          {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcs, &mob::UpdateMobsPassive, extra, &map::DrawGates,
           &map::DrawFrontLayer, &npc::DrawIdleBubbles, &npc::DrawEntryMenu, &map::DrawMapOverlays}};
}

constexpr FrameRow kFrameTable[] = {
    {Screen::Play,
     Scroll::ScrollSpeed,
     true,
     {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcs, &mob::UpdateMobs, &map::DrawGates,
      &map::DrawFrontLayer, &mob::DrawCombatOverlays, &npc::DrawIdleBubbles, &npc::DrawEntryMenu,
      &map::DrawMapOverlays, &skills::DrawStatusBar, &TickEffectsOnSecond}},
    SpecialMap(Screen::QuestMap),
    SpecialMap(Screen::PassiveMap),
    SpecialMapWith(Screen::PuzzleMap, Scroll::ScrollSpeed, &npc::UpdateFigurePuzzle),
    SpecialMapWith(Screen::JumpQuestMap, Scroll::None, &npc::UpdateJumpQuest),
    WindowRow(Screen::CharacterWindow, &inventory::DrawCharacterWindow),
    WindowRow(Screen::WorldMap, &world::DrawWorldMap),
    WindowRow(Screen::QuestList, &questManager::DrawQuestList),
    WindowRow(Screen::Bestiary, &questManager::DrawBestiary),
    WindowRow(Screen::Options, &config::DrawOptionsWindow),
    WindowRow(Screen::Shop, &inventory::DrawShopWindow),
    WindowRow(Screen::Stash, &inventory::DrawStashWindow),
    {Screen::Death,
     Scroll::Step5,
     true,
     {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive, &map::DrawFrontLayer,
      &mob::DrawCombatOverlaysPassive, &map::DrawDeathScreen}},
    WindowRow(Screen::Dialogue, &npc::DrawDialogue),
    {Screen::RewardPopup,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive, &map::DrawFrontLayer,
      &DrawRewardPopup}},
    WindowRow(Screen::DialogueHistory, &npc::DrawDialogueHistory),
    {Screen::Rest,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobs, &map::DrawFrontLayer,
      &mob::DrawCombatOverlays, &DrawRestVeil, &map::DrawMapOverlays, &skills::DrawStatusBar,
      &TickRestOnSecond, &skills::DrawRestScreen}},
    WindowRow(Screen::Book, &bookManager::DrawBook),
    WindowRow(Screen::Gachapon, &npc::DrawGachaponWindow),
    {Screen::Frozen,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &npc::UpdateMapNpcsPassive, &mob::UpdateMobsPassive, &map::DrawFrontLayer,
      &map::DrawMapOverlays}},
    WindowRow(Screen::ItemBrowser, &itemManager::DrawItemBrowser),
    {Screen::Title,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &login::DrawTitleScreen, &map::DrawFrontLayer, &login::DrawLinkCaptions}},
    {Screen::TitleOptions,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &login::DrawTitleScreenPassive, &map::DrawFrontLayer,
      &login::DrawLinkCaptions, &config::DrawTitleOptions}},
    {Screen::NpcEditor,
     Scroll::Step5,
     true,
     {&map::DrawBackMiddleLayers, &npc::DrawEditorMapNpcs, &mob::UpdateMobsPassive, &map::DrawGatesForEditor,
      &mob::DrawCombatOverlays, &map::AdvanceScreenShake, &npc::DrawNpcEditor}},
    {Screen::FootholdEditor,
     Scroll::Step5,
     true,
     {&map::DrawBackMiddleLayers, &mob::DrawMobMarkers, &mob::DrawFootholdEditor}},
    {Screen::BookEditor,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &mob::UpdateMobsPassive, &bookManager::DrawBookEditor}},
    {Screen::ChibiManager,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &login::DrawTitleScreen, &map::DrawFrontLayer,
      &chibiManager::DrawChibiManager}},
    {Screen::CharacterPanel,
     Scroll::None,
     true,
     {&map::DrawBackMiddleLayers, &mob::DrawMobMarkers, &npc::DrawCharacterPanel}},
    // The frame is presented before the next chunk of the story loads, so
    // the loading ring shows the state before each chunk.
    {Screen::StoryLoading,
     Scroll::None,
     false,
     {&map::DrawBackMiddleLayers, &login::DrawTitleScreen, &map::DrawFrontLayer, &map::UpdateFadeAndMenuBar,
      &npc::DrawStoryLoadProgress, &Present, &npc::LoadStoryChunk}},
};

const FrameRow* FrameRowFor(int32_t s) {
  for (const FrameRow& row : kFrameTable) {
    if (row.screen == s) return &row;
  }
  // -99, 17, 97 and anything else: nothing is drawn or presented.
  return nullptr;
}

void ScrollCamera(float speed) {
  if (upHeld) cameraY = std::max(0, RoundHalfEven(cameraY - static_cast<double>(speed)));
  if (downHeld) cameraY = std::min(cameraMaxY, RoundHalfEven(cameraY + static_cast<double>(speed)));
  if (leftHeld) cameraX = std::max(0, RoundHalfEven(cameraX - static_cast<double>(speed)));
  if (rightHeld) cameraX = std::min(cameraMaxX, RoundHalfEven(cameraX + static_cast<double>(speed)));
}

void RunFrame() {
  secondTick = false;
  if (++frameCounter >= refreshRate) {
    frameCounter = 0;
    secondTick = true;
    if (audio) audio->musicloop();
  }
  blink = frameCounter < halfRefresh;
  if (titleHover) mainForm::Title_Move();

  const FrameRow* row = FrameRowFor(screen);
  if (row) {
    if (row->scroll == Scroll::ScrollSpeed) ScrollCamera(inventory::scrollSpeed);
    if (row->scroll == Scroll::Step5) ScrollCamera(step5);
    for (FrameCall call : row->calls) {
      if (call) call();
    }
    if (row->tail) {
      map::UpdateFadeAndMenuBar();
      Present();
    }
  }
  if (frameHook) frameHook();
  PumpMessages();
}

platform::Window* Win() {
  return platform::Get().window;
}

void Sleep(uint32_t ms) {
  if (platform::System* s = platform::Get().system) s->Sleep(ms);
}

// The quit request: end drawing, save, and let the loop end.
void Quit() {
  if (engine) engine->Terminate();
  if (screen == Screen::NpcEditor) {
    npc::SizeQuestStates();
    npc::RefreshMapNpcs();
  }
  screen = Screen::Quitting;
  map::UnloadMap();
  login::SaveAll();
}

// Acts on the code that ended the frame loop; false when the loop ends.
bool ActOnLoopCode() {
  switch (loopCode) {
    case 200:
      Quit();
      return false;
    case 199: {
      StopFrameClock();
      login::sharedSave.renderType = 0;
      if (engine) engine->Restart(login::sharedSave.renderType);
      loopCode = 0;
      return true;
    }
    case 198: {
      StopFrameClock();
      login::sharedSave.renderType = 1;
      if (engine) engine->Restart(login::sharedSave.renderType);
      loopCode = 0;
      StartFrameClock();
      return true;
    }
    case 99:
    case 98: {
      // Wait, sleeping between checks, until the window is in front again.
      // A quit asked for meanwhile is not lost.
      for (;;) {
        PumpMessages();
        if (loopCode == 200) return ActOnLoopCode();
        platform::Window* w = Win();
        if (!w || w->IsForeground()) break;
        Sleep(10);
      }
      uint8_t keep = 2;
      if (engine) engine->Restart(keep);
      loopCode = 0;
      return true;
    }
    default:
      return false;
  }
}

// The process winds down: the desktop's display mode and the taskbar come
// back, and the engine objects are released over ten passes that still pump
// the window's messages.
void WindDown() {
  if (windowMode == 2) ApplyDisplayMode(desktopSize, 0);
  if (!taskbarShown) ShowTaskbar(true);
  login::sharedSave.windowMode = 3;
  for (loopCode = 200; loopCode > 0; loopCode = static_cast<uint8_t>(loopCode - 20)) {
    Sleep(1);
    PumpMessages();
    switch (loopCode) {
      case 200:
        delete engine;
        engine = nullptr;
        break;
      case 80:
        delete audio;
        audio = nullptr;
        break;
      // (At 60 the text view would be unbound; texts are read in place here.)
      case 40:
        StopFrameClock();
        break;
      default:
        break;
    }
  }
  mainForm::Form_Unload();
}

}  // namespace

void MainLoop() {
  if (login::sharedSave.windowMode > 0) SetWindowMode(login::sharedSave.windowMode);
  StartFrameClock();
  SetScreen(Screen::ToTitle);
  frameCounter = 0;
  for (;;) {
    if (loopCode != 0) break;
    if (engine) engine->Cls();
    while (loopCode == 0) RunFrame();
    if (!ActOnLoopCode()) break;
  }
  WindDown();
}

}  // namespace core

namespace login {

void SaveAll() {
  SaveCharacters();
  npc::SaveStory();
  mob::SaveFootholdData();
  d2d::SaveSceneImageLists();
  bookManager::SaveBooks();
}

}  // namespace login
