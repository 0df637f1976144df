// Temporary bodies, for linking, of routines being written elsewhere now.
#include "engine/core.h"

namespace core {
void SetScreen(int32_t n) {
  // Codes 97..99 ask for quitting, the menu bar or the title map; none is a screen.
  if (n < 97) screen = n;
}
}  // namespace core
