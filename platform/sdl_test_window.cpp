// A bare hidden SDL window for tests and benchmarks of the graphics device,
// and PNG encoding of their fixture pictures.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/test_window.h"

namespace platform {
namespace sdl {

// Keeps one hidden native SDL window and a stub Window that reports a fixed size, so the graphics
// device can run without the real window service. OpenTestWindow creates the native window on the
// first call and sets the size the stub reports; CloseTestWindow destroys it, after which the next
// open creates a new one. EncodePng stands apart and uses none of this state.
SDL_Window* testNative = nullptr;
SDL_Window* TestNativeWindow() {
  return testNative;
}

}  // namespace sdl

namespace {

// Answers only what the graphics device asks of a window.
class TestWindow : public Window {
 public:
  // Creates nothing: it only tells whether OpenTestWindow has already made the native window.
  bool Create(const std::string&, int32_t, int32_t) override { return sdl::testNative != nullptr; }
  void Show() override {}
  void Destroy() override {}
  bool PollEvent(Event&) override { return false; }
  Rect GetRect() override { return {0, 0, width, height}; }
  void SetRect(const Rect&) override {}
  void ClientSize(int32_t& w, int32_t& h) override {
    w = width;
    h = height;
  }
  void SetArea(const Rect& r) override { area = r; }
  Rect GetArea() override { return area; }
  void BringToForeground() override {}
  bool IsForeground() override { return true; }
  void CursorPosition(int32_t& x, int32_t& y) override { x = y = 0; }
  bool CursorOverFrame() override { return false; }
  bool RightModifierDown(int32_t) override { return false; }
  void SetCaption(const std::string&) override {}
  int32_t RefreshRate() override { return 60; }
  void DesktopSize(int32_t& w, int32_t& h) override {
    w = width;
    h = height;
  }
  bool GetDisplayMode(int32_t, DisplayMode&) override { return false; }
  bool SetExclusiveMode(int32_t, int32_t) override { return false; }
  void RestoreDesktopMode() override {}
  bool LoadTitlePicture(const std::vector<uint8_t>&) override { return false; }
  void FillTitleStrip(int32_t) override {}
  void BlitTitle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void ShowTitleStrip(bool) override {}

  int32_t width = 0, height = 0;
  Rect area;
};

TestWindow testWindow;
// Its width and height stay 0, since OpenTestWindow sizes only testWindow.
TestWindow nullWindow;

}  // namespace

Window* NullWindow() {
  return &nullWindow;
}

// Simulates a lost device by event alone. The event waits in SDL's own queue until something polls
// SDL; TestWindow::PollEvent does not.
void PostDeviceReset() {
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&e);
}

Window* OpenTestWindow(int32_t width, int32_t height) {
  if (!sdl::testNative) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      SDL_Log("test window: %s", SDL_GetError());
      return nullptr;
    }
    sdl::testNative = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!sdl::testNative) {
      SDL_Log("test window: %s", SDL_GetError());
      return nullptr;
    }
  }
  // Set on each successful call, also when the native window was already open, and the area again
  // covers the whole client size.
  testWindow.width = width;
  testWindow.height = height;
  testWindow.area = {0, 0, width, height};
  return &testWindow;
}

void CloseTestWindow() {
  if (sdl::testNative) SDL_DestroyWindow(sdl::testNative);
  sdl::testNative = nullptr;
}

std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  std::vector<uint8_t> out;
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return out;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return out;
  // Copied row by row because SDL may pad rows: a width of 3 needs 12 bytes, but the pitch can be
  // larger.
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width),
                static_cast<size_t>(width) * 4);
  }
  SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
  // The 0 keeps the stream open after encoding. Its position is then the PNG's length in bytes,
  // which must be read before seeking back to the start.
  if (rw && IMG_SavePNG_RW(s, rw, 0) == 0) {
    Sint64 n = SDL_RWtell(rw);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    out.resize(static_cast<size_t>(n));
    if (n > 0) SDL_RWread(rw, out.data(), 1, static_cast<size_t>(n));
  }
  // The stream owns the temporary file, so closing it also removes the file.
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace platform
