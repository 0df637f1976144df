// The death screen over the frozen world: the panel, the floating figure,
// the death message and the REVIVE button.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "world/map.h"

namespace map {
namespace {

constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kMessageFont = 20;
constexpr float kAnimationFrames = 12;

// The figure's animation time; kept between frames and wrapped by itself.
float deathAnimationTime = 0;

}  // namespace

void DrawDeathScreen() {
  core::engine->Render(kInterfaceAtlas, 225, 248, 0, 89, 350, 104, 1);
  deathAnimationTime += core::step0_08;
  if (deathAnimationTime > kAnimationFrames) deathAnimationTime = 0;
  const int32_t frame = Truncate(deathAnimationTime);
  core::engine->Render(kInterfaceAtlas, 245, 278, 40 * frame, 193, 40, 43, 1);
  if (const ByteText* message = itemManager::uiTables.deathMessages.Get(deathMessageIndex)) {
    d2d::DrawWrappedByteText(kMessageFont, *message, 308, 266, 0, 260);
  }
  reviveHovered = d2d::DrawButton("REVIVE", 568, 328, 0, 2, 0, true) ? 1 : 0;
}

}  // namespace map
