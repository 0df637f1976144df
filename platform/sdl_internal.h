// What the SDL implementations of the platform services share among
// themselves (and nothing outside platform/ includes).
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct SDL_Window;

namespace platform::sdl {

// The SDL implementations, created on first use.
Window* SdlWindow();
Graphics* SdlGraphics();
Audio* SdlAudio();
System* SdlSystem();

// The SDL window of SdlWindow() (nullptr before Create).
SDL_Window* NativeWindow();

// The title strip: width x 13 pixels as 0xAARRGGBB; `version` changes with
// every change of the pixels, so the graphics device re-uploads only then.
struct TitleStrip {
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 13;
  bool shown = false;
  uint64_t version = 0;
};
TitleStrip GetTitleStrip();

}  // namespace platform::sdl
