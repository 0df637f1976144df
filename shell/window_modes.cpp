// Window modes: the layout of the drawing area and the mouse scales, the
// switch between windowed, borderless desktop and exclusive full screen, the
// display-mode change and the list of offered resolutions.
#include <algorithm>

#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "world/login.h"

namespace core {
namespace {

platform::Window* Win() {
  return platform::Get().window;
}

// How often a display-mode change is tried before the game gives up and
// goes back to the window, and the wait between tries.
constexpr int32_t kDisplayModeTries = 5;
constexpr uint32_t kDisplayModeRetryMs = 100;

void Sleep(uint32_t ms) {
  if (platform::System* s = platform::Get().system) s->Sleep(ms);
}

// WindowRect holds edges, platform::Rect a size: left 100 and right 900 give a width of 800.
platform::Rect RectOf(const WindowRect& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Compares the size only; refresh rate and colour depth are ignored.
bool FindDisplayMode(const Resolution& r) {
  platform::Window* w = Win();
  if (!w) return false;
  platform::DisplayMode m;
  for (int32_t i = 0; w->GetDisplayMode(i, m); ++i) {
    if (m.width == r.width && m.height == r.height) return true;
  }
  return false;
}

// Set while SetWindowMode runs, so that a failing ApplyDisplayMode does not start a second switch
// inside the first.
bool inWindowModeSwitch = false;

}  // namespace

void SetWindowMode(int32_t m) {
  platform::Window* w = Win();
  if (!w) return;
  int32_t was = windowMode;
  inWindowModeSwitch = true;
  // The rectangle is kept only when leaving windowed mode, so a change between modes 1 and 2 does
  // not overwrite the place the window returns to.
  if (was == 0) {
    platform::Rect r = w->GetRect();
    windowRect = {r.x, r.y, r.x + r.w, r.y + r.h};
  }
  if (was == 1 && m == 2) w->SetRect(RectOf(windowRect));
  // Exclusive mode is left before the new mode is set up. With 0 as `how`, the saved full-screen
  // resolution is not replaced by the desktop's.
  if (was == 2) {
    ApplyDisplayMode(desktopSize, 0);
    if (m == 1) w->SetRect(RectOf(windowRect));
  }
  w->ShowTitleStrip(false);
  Resolution full;
  if (m == 2) {
    full = login::sharedSave.fullscreenResolution;
    // A width of 0 means no saved choice; the first entry is the desktop size, which StartUp adds
    // first.
    if (full.width == 0 && !resolutions.empty()) full = resolutions[0];
    // A display that refuses the mode leaves the game in its window.
    if (!ApplyDisplayMode(full, 1)) m = 0;
  }
  // Both copies must be set before Form_Refresh below, because Form_Resize and Form_Paint go by
  // the saved mode.
  login::sharedSave.windowMode = static_cast<uint8_t>(m);
  windowMode = static_cast<uint8_t>(m);
  bool taskbar = true;
  switch (m) {
    case 1:
      w->SetRect({0, 0, desktopSize.width, desktopSize.height});
      taskbar = false;
      break;
    case 2:
      w->SetRect({0, 0, full.width, full.height});
      taskbar = false;
      break;
    case 0:
      w->SetRect(RectOf(windowRect));
      taskbar = true;
      break;
    // Any other mode number is stored, but the window's rectangle and the taskbar state stay as
    // they are.
    default:
      w->BringToForeground();
      mainForm::Form_Refresh();
      inWindowModeSwitch = false;
      return;
  }
  ShowTaskbar(taskbar);
  w->BringToForeground();
  mainForm::Form_Refresh();
  inWindowModeSwitch = false;
}

// `how` says what follows a successful change: 0 nothing more, 1 the resolution is also saved, 2
// the window is also fitted to it and redrawn. Failure restores the desktop mode and leaves the
// saved resolution untouched.
bool ApplyDisplayMode(const Resolution& r, int32_t how) {
  platform::Window* w = Win();
  if (!w) return false;
  bool changed = false;
  if (r == desktopSize) {
    w->RestoreDesktopMode();
    if (how == 0) return true;
    changed = true;
  } else if (FindDisplayMode(r)) {
    // Five tries with a wait before all but the first: at most 400 ms of waiting.
    for (int32_t attempt = 0; attempt < kDisplayModeTries && !changed; ++attempt) {
      if (attempt > 0) Sleep(kDisplayModeRetryMs);
      if (!w->SetExclusiveMode(r.width, r.height)) continue;
      if (how == 0) return true;
      uint8_t keep = 2;
      engine->Restart(keep);
      changed = true;
    }
  }
  if (!changed) {
    w->RestoreDesktopMode();
    // Picked in the options: the game goes back to its window.
    if (how == 2 && windowMode == 2 && !inWindowModeSwitch) SetWindowMode(0);
    return false;
  }
  login::sharedSave.fullscreenResolution = r;
  if (how == 2) {
    w->SetRect({0, 0, r.width, r.height});
    w->BringToForeground();
    mainForm::Form_Refresh();
  }
  return true;
}

void ShowTaskbar(bool show) {
  // The desktop's panels are the window manager's own; only the state is kept.
  if (show != taskbarShown) taskbarShown = show;
}

// Keeps at most five sizes in order of arrival and drops duplicates, since one size can be listed
// under several display modes.
void AddResolution(int32_t width, int32_t height) {
  if (resolutions.size() >= 5) return;
  Resolution r{static_cast<int16_t>(width), static_cast<int16_t>(height)};
  if (std::find(resolutions.begin(), resolutions.end(), r) != resolutions.end()) return;
  resolutions.push_back(r);
  resolutionCount = static_cast<int32_t>(resolutions.size());
}

void EnumResolutions() {
  platform::Window* w = Win();
  if (!w) return;
  platform::DisplayMode m;
  for (int32_t i = 0; w->GetDisplayMode(i, m); ++i) {
    if (m.bitsPerPixel < 32) break;
    // The height limit holds only for listed modes: a 1080-high desktop is still offered, because
    // StartUp adds it directly.
    if (m.refreshRate == refreshRate && m.height >= kFrameHeight && m.height <= 720)
      AddResolution(m.width, m.height);
  }
}

// Needs the filled list, so StartUp calls it after EnumResolutions; a saved size that is not
// offered becomes the first entry.
void ValidateResolution() {
  Resolution& r = login::sharedSave.fullscreenResolution;
  if (std::find(resolutions.begin(), resolutions.end(), r) == resolutions.end() && !resolutions.empty()) {
    r = resolutions[0];
  }
}

}  // namespace core

namespace mainForm {

void Form_Resize() {
  platform::Window* w = platform::Get().window;
  if (!w) return;
  int32_t cw = 0, ch = 0;
  w->ClientSize(cw, ch);
  // An unchanged client size ends the call here, so repeated refreshes do not resize the engine
  // again.
  if (cw == 0 || ch == 0 || (cw == core::clientWidth && ch == core::clientHeight)) return;
  int32_t x, y, aw, ah;
  switch (login::sharedSave.windowMode) {
    case 0:
      x = 2, y = 13, aw = core::kFrameWidth, ah = core::kFrameHeight;
      break;
    case 1:
      ah = core::desktopSize.height;
      // The area takes the full desktop height at about 4:3, centred across: 1920 x 1080 gives a
      // width of 1440 (from 1439.64) and x = 240.
      aw = RoundHalfEven(ah * 1.333);
      x = RoundHalfEven((core::desktopSize.width - aw) * 0.5);
      y = 0;
      break;
    case 2:
      aw = core::kFrameWidth, ah = core::kFrameHeight;
      x = RoundHalfEven((cw - core::kFrameWidth) * 0.5);
      y = RoundHalfEven((ch - core::kFrameHeight) * 0.5);
      break;
    default:
      // Shutting down: the layout stands still.
      return;
  }
  core::areaX = x;
  core::areaY = y;
  core::areaWidth = aw;
  core::areaHeight = ah;
  w->SetArea({x, y, aw, ah});
  core::clientWidth = cw;
  core::clientHeight = ch;
  core::titleHover = false;
  // Factors from area pixels to frame pixels; they are 1 in modes 0 and 2, where the area has the
  // frame's own size.
  core::mouseScaleX = static_cast<float>(core::kFrameWidth) / static_cast<float>(aw);
  core::mouseScaleY = static_cast<float>(core::kFrameHeight) / static_cast<float>(ah);
  core::engine->Resize();
}

// The layout comes first because painting uses the client width and area offset that Form_Resize
// sets.
void Form_Refresh() {
  Form_Resize();
  Form_Paint();
}

}  // namespace mainForm
