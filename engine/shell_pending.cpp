// Placeholders for the shell's routines until start-up and the main loop land.
#include "engine/core.h"

namespace core {
void StartUp() {}
void MainLoop() {}
}  // namespace core
