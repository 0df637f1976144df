// The SDL set of platform services.
#include "platform/sdl_internal.h"

namespace platform {
Services SdlServices() {
  Services s;
  s.window = sdl::SdlWindow();
  s.graphics = sdl::SdlGraphics();
  s.audio = sdl::SdlAudio();
  s.system = sdl::SdlSystem();
  return s;
}
}  // namespace platform
