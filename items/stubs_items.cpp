// Temporary bodies, for linking, of routines being written elsewhere now.
#include "engine/core.h"

namespace core {
void SetScreen(int32_t n) {
  screen = n;
}
}  // namespace core
