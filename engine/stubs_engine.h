// Temporary: what the stand-in bodies of the renderer and the audio player
// record, so the shell's tests can see the sounds and music it asks for.
#pragma once

#include <cstdint>
#include <vector>

namespace d2d {
extern float fadeAlpha;
}  // namespace d2d

namespace stubs {
extern std::vector<int32_t> soundsPlayed;   // directshow::PlaySound ids
extern std::vector<int32_t> musicCommands;  // directshow::vncontrol commands
extern int32_t rendererRestarts;
}  // namespace stubs
