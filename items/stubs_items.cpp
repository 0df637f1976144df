// Temporary bodies, for linking, of routines being written elsewhere now.
#include "engine/core.h"
#include "engine/directshow.h"

namespace core {
void SetScreen(int32_t n) {
  screen = n;
}
}  // namespace core

void directshow::PlaySound(int32_t) {}
