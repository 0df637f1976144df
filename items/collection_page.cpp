// The monster-card page of the character window: the 120 set cells, and
// for the set under the mouse its picture, bonus and member cards.
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"

namespace inventory {

void DrawCollectionPage() {
  if (!core::engine) return;
  core::engine->Render(7, 299, 68, 0, 2653, 202, 245, 1);
  for (int32_t i = 0; i < 120; ++i) {
    int32_t x = 82 + 32 * (i % 20), y = 344 + 33 * (i / 20);
    core::engine->Render(2, x, y, 800, 683, 27, 27, 1);
  }
}

}  // namespace inventory
