// Temporary stand-in bodies of the renderer and the audio player methods
// that the shell calls, until the real ones land.
#include "engine/stubs_engine.h"

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"

namespace d2d {
float fadeAlpha = 1;
}  // namespace d2d

namespace stubs {
std::vector<int32_t> soundsPlayed;
std::vector<int32_t> musicCommands;
int32_t rendererRestarts = 0;
}  // namespace stubs

EngineD2D::EngineD2D() : state_(nullptr) {}
EngineD2D::~EngineD2D() = default;
void EngineD2D::LoadAssets() {}
void EngineD2D::Init(uint8_t&) {}
void EngineD2D::Restart(uint8_t&) {
  ++stubs::rendererRestarts;
}
void EngineD2D::Quality(int32_t) {}
void EngineD2D::Resize() {}
void EngineD2D::Cls() {}
// Paces frames as the software renderer does, so the loop does not spin.
void EngineD2D::Rendering() {
  core::WaitNextFrame();
}
void EngineD2D::Terminate() {}
void EngineD2D::Render(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, float) {}

directshow::directshow() : state_(nullptr) {}
directshow::~directshow() = default;
void directshow::initVolume(int32_t, int32_t) {}
void directshow::vncontrol(int32_t cmd) {
  stubs::musicCommands.push_back(cmd);
}
void directshow::musicloop() {}
void directshow::PlaySound(int32_t Id) {
  stubs::soundsPlayed.push_back(Id);
}
