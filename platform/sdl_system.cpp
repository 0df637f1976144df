// Placeholder until the SDL system service lands.
#include "platform/sdl_internal.h"

namespace platform::sdl {
System* SdlSystem() { return nullptr; }
}  // namespace platform::sdl
