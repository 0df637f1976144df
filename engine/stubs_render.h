// Temporary declarations of routines and variables that other parts of the
// game provide (asset access, the table files, the save file); the real
// headers replace this one when that code lands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec.h"
#include "engine/tables.h"
#include "world/character.h"

namespace EngineLoader {
// True when the path opens for reading.
bool FileExists(const std::string& path);
// The path as it lies on disk ("\" turned into "/"), or empty when no such
// file exists.
std::string ResolvePath(const std::string& path);
// The bytes of a picture asset (data folder, then dev folder); empty, after
// the message "epg/png file not found: " + name, when none exists.
std::vector<uint8_t> LoadImageAsset(const std::string& name);
}  // namespace EngineLoader

namespace itemManager {
extern UiTables uiTables;
extern codec::GrowArray<BitmapFont> fonts;  // 1-based
}  // namespace itemManager

namespace login {
extern std::array<Character, 8> characters;
extern int32_t currentCharacter;
}  // namespace login
