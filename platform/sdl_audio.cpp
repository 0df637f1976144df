// Placeholder until the SDL audio service lands.
#include "platform/sdl_internal.h"

namespace platform::sdl {
Audio* SdlAudio() { return nullptr; }
}  // namespace platform::sdl
