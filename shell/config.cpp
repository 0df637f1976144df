// Module config: the options windows (not built yet).
#include "shell/config.h"

namespace config {
// Filled in by the options window.
void OpenOptions() {}
void DrawOptionsWindow() {}
void DrawTitleOptions() {}
void OptionsMouseDown(int32_t) {}
void OptionsMouseUp(int32_t) {}
}  // namespace config
