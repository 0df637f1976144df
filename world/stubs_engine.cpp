// Temporary stand-ins of the map and world routines, until the real ones land.
#include "world/stubs_engine.h"

#include "engine/core.h"

namespace map {
int16_t menuBarMode = 0;
std::string pendingPath;
int32_t pendingCameraX = 0, pendingCameraY = 0;
bool pendingBackToPlay = false;
float fadeStep = 0;
// Only records the request and loads nothing; a second call overwrites the first.
void RequestMapChange(const std::string& path, int32_t cameraX, int32_t cameraY, bool backToPlay,
                      float step) {
  pendingPath = path;
  pendingCameraX = cameraX;
  pendingCameraY = cameraY;
  pendingBackToPlay = backToPlay;
  fadeStep = step;
}
// Empty bodies let callers link and run without any effect.
void UpdateFadeAndMenuBar() {}
void DrawBackMiddleLayers() {}
void DrawFrontLayer() {}
void DrawGates() {}
void DrawGatesForEditor() {}
void DrawMapOverlays() {}
void AdvanceScreenShake() {}
// Appends the call with its code, so mapCalls keeps the order of presses across both handlers.
void MapMouseDown(int32_t code) {
  stubs::mapCalls.push_back("MapMouseDown " + std::to_string(code));
}
void EnterHoveredGate(int32_t code) {
  stubs::mapCalls.push_back("EnterHoveredGate " + std::to_string(code));
}
void MenuBarMouseDown(int32_t) {}
// Clears releasePasses only while menuBarTakesRelease is set, and never sets it back to true.
void MenuBarMouseUp(int32_t) {
  if (stubs::menuBarTakesRelease) core::releasePasses = false;
}
// Stores the mode narrowed to 16 bits, with no range check.
void SetMenuBarMode(int32_t mode) {
  menuBarMode = static_cast<int16_t>(mode);
}
void UnloadMap() {}
void ClearLayerLists() {}
}  // namespace map

namespace world {
void LoadWorlds() {}
void RecalcTravelPrice() {}
}  // namespace world

namespace stubs {
// Grows with each recorded press; nothing here empties it.
std::vector<std::string> mapCalls;
bool menuBarTakesRelease = false;
}  // namespace stubs
