// A scripted window for tests: events are pushed by the test, the desktop,
// the display modes and the foreground state are set by it, and placement,
// display-mode changes and the title strip are recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class FakeWindow : public Window {
 public:
  // What the test sets.
  int32_t refreshRate = 60;
  int32_t desktopWidth = 1024, desktopHeight = 768;
  std::vector<DisplayMode> modes;
  bool foreground = true;
  bool rightShift = false, rightCtrl = false, rightAlt = false;
  int32_t cursorX = 0, cursorY = 0;
  bool cursorOverFrame = false;
  // The next this many exclusive-mode changes fail.
  int32_t failExclusive = 0;

  // What the game did.
  bool created = false, shown = false, destroyed = false;
  std::string caption;
  Rect rect;
  Rect area;
  int32_t foregroundRequests = 0;
  std::vector<std::pair<int32_t, int32_t>> exclusiveRequests;
  bool exclusive = false;
  int32_t desktopRestores = 0;
  std::vector<uint8_t> titlePicture;
  int32_t stripWidth = 0;
  bool stripShown = false;
  struct Blit {
    int32_t sx, sy, w, h, dx, dy;
  };
  std::vector<Blit> blits;

  void Push(const Event& e) { events.push_back(e); }
  void Push(EventKind kind, int32_t code = 0, int32_t x = 0, int32_t y = 0, int32_t buttons = 0);
  std::deque<Event> events;

  bool Create(const std::string& caption, int32_t width, int32_t height) override;
  void Show() override { shown = true; }
  void Destroy() override { destroyed = true; }
  bool PollEvent(Event& e) override;
  Rect GetRect() override { return rect; }
  void SetRect(const Rect& r) override;
  void ClientSize(int32_t& w, int32_t& h) override;
  void SetArea(const Rect& r) override { area = r; }
  Rect GetArea() override { return area; }
  void BringToForeground() override { ++foregroundRequests; }
  bool IsForeground() override { return foreground; }
  void CursorPosition(int32_t& x, int32_t& y) override;
  bool CursorOverFrame() override { return cursorOverFrame; }
  bool RightModifierDown(int32_t vk) override;
  void SetCaption(const std::string& c) override { caption = c; }
  int32_t RefreshRate() override { return refreshRate; }
  void DesktopSize(int32_t& w, int32_t& h) override;
  bool GetDisplayMode(int32_t i, DisplayMode& m) override;
  bool SetExclusiveMode(int32_t width, int32_t height) override;
  void RestoreDesktopMode() override;
  bool LoadTitlePicture(const std::vector<uint8_t>& png) override;
  void FillTitleStrip(int32_t width) override;
  void BlitTitle(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) override;
  void ShowTitleStrip(bool s) override { stripShown = s; }
};

}  // namespace platform
