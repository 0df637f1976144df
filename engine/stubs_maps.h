// Temporary declarations of engine routines the maps branch calls before
// they land on main.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/stubs_render.h"

namespace EngineLoader {
int32_t LoadTextAsset(const std::string& name, std::vector<uint8_t>& bytes, bool quiet);
}  // namespace EngineLoader

namespace mainForm {
void Form_Refresh();
}  // namespace mainForm
