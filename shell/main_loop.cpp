// The main loop: one frame per turn (the frame counter and its ticks, the
// title-bar drag, the current screen's routines, presenting, the message
// pump), the loop codes between frames, and the shutdown at its end.
#include <algorithm>
#include <array>
#include <string>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/config.h"
#include "shell/main_form.h"
#include "shell/screen_table.h"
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
    audio->musicloop();
  }
  blink = frameCounter < halfRefresh;
  if (titleHover) mainForm::Title_Move();

  // -99, 17, 97 and anything else without a frame: nothing is drawn or presented.
  if (const ScreenRow* row = ScreenRowFor(screen)) {
    const FrameRoutine& f = row->frame;
    if (f.scroll == Scroll::ScrollSpeed) ScrollCamera(inventory::scrollSpeed);
    if (f.scroll == Scroll::Step5) ScrollCamera(step5);
    for (FrameCall call : f.calls) {
      if (call) call();
    }
    if (f.tail) {
      map::UpdateFadeAndMenuBar();
      PresentFrame();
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
  engine->Terminate();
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
    case LoopCode::Quit:
      Quit();
      return false;
    case LoopCode::SwitchToHardware: {
      StopFrameClock();
      login::sharedSave.renderType = 0;
      engine->Restart(login::sharedSave.renderType);
      loopCode = LoopCode::Run;
      return true;
    }
    case LoopCode::SwitchToSoftware: {
      StopFrameClock();
      login::sharedSave.renderType = 1;
      engine->Restart(login::sharedSave.renderType);
      loopCode = LoopCode::Run;
      StartFrameClock();
      return true;
    }
    case LoopCode::PresentFailed:
    case LoopCode::PresentFailedAgain: {
      // Wait, sleeping between checks, until the window is in front again.
      // A quit asked for meanwhile is not lost.
      for (;;) {
        PumpMessages();
        if (loopCode == LoopCode::Quit) return ActOnLoopCode();
        platform::Window* w = Win();
        if (!w || w->IsForeground()) break;
        Sleep(10);
      }
      uint8_t keep = 2;
      engine->Restart(keep);
      loopCode = LoopCode::Run;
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
        engine.Release();
        break;
      case 80:
        audio.Release();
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

void PresentFrame() {
  engine->Rendering();
}

void MainLoop() {
  if (login::sharedSave.windowMode > 0) SetWindowMode(login::sharedSave.windowMode);
  StartFrameClock();
  SetScreen(Screen::ToTitle);
  frameCounter = 0;
  for (;;) {
    if (loopCode != LoopCode::Run) break;
    engine->Cls();
    while (loopCode == LoopCode::Run) RunFrame();
    if (!ActOnLoopCode()) break;
  }
  WindDown();
}

}  // namespace core

namespace login {

void SaveAll() {
  // The window closes next, so a save that fails now is the player's last
  // chance to hear of it.
  if (!SaveCharacters()) core::CriticalMessage(saveNotice + ". The progress since the last save is lost.");
  // The files the developer editors change are written now too; a content
  // author hears which of them failed, since their changes go with the
  // window.
  std::string failed;
  auto note = [&failed](bool written, const std::string& file) {
    if (!written) failed += (failed.empty() ? "" : ", ") + file;
  };
  note(npc::SaveStory(), npc::StoryFileName(login::Current().classIndex, ".dat"));
  mob::SaveFootholdData();
  note(!mob::footholdsDirty, "ui\\ui_fh.dat");
  d2d::SaveSceneImageLists();
  note(!d2d::sceneImagesDirty, "ui\\ui_sd.dat");
  note(bookManager::SaveBooks(), "ui\\ui_books.dat");
  if (core::developerMode && !failed.empty())
    core::CriticalMessage(
        "These files could not be written, so the editors' changes to them are lost: " + failed + ".");
}

}  // namespace login
