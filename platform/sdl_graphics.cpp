// Placeholder until the SDL graphics service lands.
#include "platform/sdl_internal.h"

namespace platform::sdl {
Graphics* SdlGraphics() { return nullptr; }
}  // namespace platform::sdl
