// Helpers for tests and benchmarks that use the SDL graphics device on their
// own: a bare window for it to draw into, and PNG encoding of fixture pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Opens (once) a hidden SDL window of the given size that the SDL graphics
// device draws into while the window service has no window of its own. The
// returned Window answers only the calls the graphics device makes.
Window* OpenTestWindow(int32_t width, int32_t height);
void CloseTestWindow();
// A window object that answers every call and opens nothing, for tests that
// run the game's code on fake devices.
Window* NullWindow();

// One draw issued straight to the SDL renderer, without the checks and
// bookkeeping of the graphics device (the baseline of the benchmarks).
struct StraightDraw {
  TextureId texture = 0;
  FRect src, dst;
};
// Draws into `target` of the SDL graphics device.
void DrawStraight(TextureId target, const std::vector<StraightDraw>& draws);
// Makes the SDL graphics device carry out every queued draw now.
void FlushGraphics();
// Posts SDL's render-device reset, as when the device is lost.
void PostDeviceReset();

// PNG bytes of a picture given as 0xAARRGGBB pixels, row by row.
std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);

}  // namespace platform
