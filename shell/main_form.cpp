// The form's life: load (start-up and placement), activate (the main loop)
// and unload, and the delivery of window events to the handlers.
#include "shell/main_form.h"

#include <cstdio>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/screen_table.h"
#include "shell/shell.h"

namespace mainForm {

bool Form_Load() {
  platform::Window* w = platform::Get().window;
  if (!w || !w->Create("vorla.x", 804, 615)) return false;
  core::StartUp();
  // Without its table files the game could show a title screen but never
  // create or play a character: start-up stops and says what to do.
  if (std::string problem = itemManager::TableFilesProblem(); !problem.empty()) {
    std::fprintf(stderr, "vorla.x: %s\n", problem.c_str());
    core::CriticalMessage(problem);
    core::engine.Release();
    core::audio.Release();
    w->Destroy();
    return false;
  }
  // The title-bar picture is supplied with the game.
  w->LoadTitlePicture(EngineLoader::LoadImageAsset("ui\\ui_title"));
  int32_t sw = 0, sh = 0;
  w->DesktopSize(sw, sh);
  w->SetRect({RoundHalfEven(sw / 2.0 - 402), RoundHalfEven(sh / 2.0 - 306), 804, 615});
  w->Show();
  Form_Refresh();
  return true;
}

void Form_Unload() {
  if (platform::Window* w = platform::Get().window) w->Destroy();
}

int Run() {
  if (!Form_Load()) return 1;
  // Activate: the main loop runs until quit, then the shutdown unloads the form.
  core::MainLoop();
  return 0;
}

}  // namespace mainForm

namespace core {

void HandleEvent(const platform::Event& e) {
  using platform::EventKind;
  switch (e.kind) {
    case EventKind::KeyDown:
      OnInputDown(static_cast<int16_t>(e.code));
      break;
    case EventKind::KeyUp:
      OnInputUp(static_cast<int16_t>(e.code));
      break;
    case EventKind::KeyPress:
      lastKey = static_cast<int16_t>(e.code);
      break;
    case EventKind::AreaMouseDown:
      cursorState = 1;
      OnInputDown(static_cast<int16_t>(e.code));
      break;
    case EventKind::AreaMouseUp:
      cursorState = 0;
      OnInputUp(static_cast<int16_t>(e.code));
      break;
    case EventKind::AreaMouseMove:
      mouseX = RoundHalfEven(e.x * static_cast<double>(mouseScaleX));
      mouseY = RoundHalfEven(e.y * static_cast<double>(mouseScaleY));
      cursorState = e.buttons != 0 ? 1 : 0;
      break;
    case EventKind::AreaDblClick:
      if (const ScreenRow* row = ScreenRowFor(screen); row && row->doubleClick) row->doubleClick();
      break;
    case EventKind::FrameMouseDown:
      mainForm::Form_MouseDown(e.code);
      break;
    case EventKind::FrameMouseUp:
      mainForm::Form_MouseUp(e.code);
      break;
    case EventKind::FrameMouseMove:
      mainForm::Form_MouseMove();
      break;
    case EventKind::FrameDblClick:
      mainForm::Form_DblClick();
      break;
    case EventKind::Close:
      SetScreen(Screen::Quit);
      break;
    case EventKind::DeviceReset:
      // The device lost its pictures: rebuild the renderer as after a failed present.
      if (loopCode == LoopCode::Run) loopCode = LoopCode::PresentFailed;
      break;
    case EventKind::FocusGained:
      break;
    case EventKind::Resized:
      mainForm::Form_Resize();
      break;
  }
}

void PumpMessages() {
  platform::Window* w = platform::Get().window;
  if (!w) return;
  platform::Event e;
  while (w->PollEvent(e)) HandleEvent(e);
}

}  // namespace core
