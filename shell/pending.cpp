// Empty bodies of the engine routines that later code fills in.
#include "shell/pending.h"

namespace config {
// Filled in by the options window.
void OpenOptions() {}
void DrawOptionsWindow() {}
void DrawTitleOptions() {}
void OptionsMouseDown(int32_t) {}
void OptionsMouseUp(int32_t) {}
}  // namespace config
