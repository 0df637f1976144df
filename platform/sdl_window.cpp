// Placeholder until the SDL window service lands.
#include "platform/sdl_internal.h"

namespace platform::sdl {
Window* SdlWindow() { return nullptr; }
}  // namespace platform::sdl

namespace platform::sdl {
SDL_Window* NativeWindow() { return nullptr; }
TitleStrip GetTitleStrip() { return {}; }
}  // namespace platform::sdl
