// The scripted window of the tests.
#include "platform/fake_window.h"

namespace platform {

void FakeWindow::Push(EventKind kind, int32_t code, int32_t x, int32_t y, int32_t buttons) {
  events.push_back(Event{kind, code, x, y, buttons});
}

bool FakeWindow::Create(const std::string& c, int32_t width, int32_t height) {
  created = true;
  caption = c;
  rect = {0, 0, width, height};
  // Later calls to SetRect and SetExclusiveMode change rect alone, so area keeps the size given
  // here.
  area = rect;
  return true;
}

// Hands out events in the order Push queued them; on an empty queue e is left untouched.
bool FakeWindow::PollEvent(Event& e) {
  if (events.empty()) return false;
  e = events.front();
  events.pop_front();
  return true;
}

void FakeWindow::SetRect(const Rect& r) {
  rect.x = r.x;
  rect.y = r.y;
  // Unless both sizes are positive this is only a move: {5, 6, 0, 300} on an 800x600 window leaves
  // it 800x600 at (5, 6).
  if (r.w > 0 && r.h > 0) {
    rect.w = r.w;
    rect.h = r.h;
  }
}

void FakeWindow::ClientSize(int32_t& w, int32_t& h) {
  w = rect.w;
  h = rect.h;
}

void FakeWindow::CursorPosition(int32_t& x, int32_t& y) {
  x = cursorX;
  y = cursorY;
}

bool FakeWindow::RightModifierDown(int32_t vk) {
  switch (vk) {
    case 16:
      return rightShift;
    case 17:
      return rightCtrl;
    case 18:
      return rightAlt;
    default:
      return false;
  }
}

void FakeWindow::DesktopSize(int32_t& w, int32_t& h) {
  w = desktopWidth;
  h = desktopHeight;
}

bool FakeWindow::GetDisplayMode(int32_t i, DisplayMode& m) {
  if (i < 0 || i >= static_cast<int32_t>(modes.size())) return false;
  m = modes[static_cast<size_t>(i)];
  return true;
}

bool FakeWindow::SetExclusiveMode(int32_t width, int32_t height) {
  // Recorded before the failure check, so refused requests are listed too. With failExclusive at
  // 2, two calls fail without touching rect or exclusive, and the third succeeds.
  exclusiveRequests.emplace_back(width, height);
  if (failExclusive > 0) {
    --failExclusive;
    return false;
  }
  exclusive = true;
  rect = {0, 0, width, height};
  return true;
}

void FakeWindow::RestoreDesktopMode() {
  ++desktopRestores;
  // rect keeps the exclusive size until something sets it again.
  exclusive = false;
}

bool FakeWindow::LoadTitlePicture(const std::vector<uint8_t>& png) {
  titlePicture = png;
  return !png.empty();
}

void FakeWindow::FillTitleStrip(int32_t width) {
  stripWidth = width;
  // Each fill starts the strip over, so blits holds just the pieces drawn since the last one.
  blits.clear();
}

void FakeWindow::BlitTitle(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
  blits.push_back({sx, sy, w, h, dx, dy});
}

}  // namespace platform
