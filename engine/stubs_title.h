// Temporary declarations of routines and variables that other parts of the
// game are providing (asset access, the renderer's text and widgets, the
// table files, the save file, item creation, the map change and the fades);
// the real headers replace this one as that code lands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/byte_text.h"
#include "engine/codec.h"
#include "engine/tables.h"
#include "world/character.h"

namespace EngineLoader {
// True when the path opens for reading.
bool FileExists(const std::string& path);
// The path as it lies on disk ("\" turned into "/"), or empty when no such
// file exists.
std::string ResolvePath(const std::string& path);
// The path to write a file to.
std::string PathForWriting(const std::string& path);
// Reads a whole file found by ResolvePath.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
}  // namespace EngineLoader

namespace itemManager {
extern UiTables uiTables;
extern codec::GrowArray<BitmapFont> fonts;  // 1-based
int16_t CreateItem(int16_t id, int32_t destination, int32_t base, int32_t quantity, int32_t bonus);
}  // namespace itemManager

namespace login {
extern std::array<Character, 8> characters;
extern int32_t currentCharacter;
extern SharedSave sharedSave;
}  // namespace login

namespace d2d {
void DrawText(int32_t font, const std::string& text, int32_t x, int32_t y);
int32_t MeasureText(int32_t font, const std::string& text);
void DrawTextCentered(int32_t font, const std::string& text, int32_t x, int32_t y);
void DrawTextAtRow(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t row);
void DrawByteText(int32_t font, const ByteText& text, int32_t x, int32_t y);
void DrawNameTag(const std::string& text, int32_t x, int32_t y, int32_t row);
void EditTextField(int32_t font, std::string& text, int32_t x, int32_t y, int32_t widthLimit, int32_t mode,
                   int32_t minimum, int32_t maximum);
}  // namespace d2d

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

// Tests look at what the placeholder renderer was asked to draw.
namespace stubs_title {
struct DrawCall {
  int32_t slot, x, y, sx, sy, sw, sh;
  float opacity;
};
extern std::vector<DrawCall> draws;
extern std::vector<std::string> loaded;   // picture names, by slot - 9
extern std::vector<int32_t> removed;
extern std::vector<int32_t> sounds;
extern std::vector<std::string> mapRequests;
}  // namespace stubs_title
