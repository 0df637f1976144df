// Temporary declarations of routines and variables that other parts of the
// game are providing (asset access for writing, the map change, the fades,
// locations); the real headers replace this one as that code lands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/stubs_render.h"
#include "world/character.h"

namespace EngineLoader {
// The path to write a file to.
std::string PathForWriting(const std::string& path);
// Reads a whole file found by ResolvePath.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
}  // namespace EngineLoader

namespace map {
extern int16_t fadeState;
extern float fadeLevel;
void SetMenuBarMode(int32_t mode);
void RequestMapChange(const std::string& path, int32_t cameraX, int32_t cameraY, bool backToPlay, float step);
}  // namespace map

namespace world {
std::string SetLocation(const Location& l);
void SizeVisitedFlags();
}  // namespace world

// Tests look at the map changes asked of the placeholder.
namespace stubs_title {
extern std::vector<std::string> mapRequests;
}  // namespace stubs_title
