// Temporary declarations of engine routines the maps branch calls before
// they land on main.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec.h"
#include "engine/tables.h"

namespace EngineLoader {
bool FileExists(const std::string& path);
int32_t LoadTextAsset(const std::string& name, std::vector<uint8_t>& bytes, bool quiet);
}  // namespace EngineLoader

namespace itemManager {
extern UiTables uiTables;
extern codec::GrowArray<BitmapFont> fonts;
}  // namespace itemManager

namespace d2d {
void DrawText(int32_t font, const std::string& text, int32_t x, int32_t y);
void DrawWrappedOutlinedText(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t fillRow,
                             int32_t outlineRow, int32_t width);
void DrawBannerText(const std::string& text, int32_t x, int32_t y, float& opacity);
}  // namespace d2d

namespace mainForm {
void Form_Refresh();
}  // namespace mainForm
