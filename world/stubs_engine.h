// Temporary declarations of the map and world routines that are being built
// elsewhere right now, with what their stand-ins record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>


namespace map {
extern int16_t menuBarMode;
extern std::string pendingPath;
extern int32_t pendingCameraX, pendingCameraY;
extern bool pendingBackToPlay;
extern float fadeStep;
void RequestMapChange(const std::string& path, int32_t cameraX, int32_t cameraY, bool backToPlay,
                      float fadeStep);
void UpdateFadeAndMenuBar();
void DrawBackMiddleLayers();
void DrawFrontLayer();
void DrawGates();
void DrawGatesForEditor();
void DrawMapOverlays();
void AdvanceScreenShake();
void MapMouseDown(int32_t code);
void EnterHoveredGate(int32_t code);
void MenuBarMouseDown(int32_t code);
void MenuBarMouseUp(int32_t code);
void SetMenuBarMode(int32_t mode);
void UnloadMap();
void ClearLayerLists();
}  // namespace map

namespace world {
void LoadWorlds();
void RecalcTravelPrice();
}  // namespace world

namespace stubs {
// Calls of the map's press handlers, as "MapMouseDown 1" and the like.
extern std::vector<std::string> mapCalls;
// When set, the menu bar takes every mouse release.
extern bool menuBarTakesRelease;
}  // namespace stubs
