// Module config: the options window of the game and of the title screen.
#pragma once

#include <cstdint>

namespace config {
// Filled in by the options window.
void OpenOptions();
void DrawOptionsWindow();
void DrawTitleOptions();
void OptionsMouseDown(int32_t code);
void OptionsMouseUp(int32_t code);
}  // namespace config
