// Gates: the portals of a map, their visibility, animation, drawing and
// hit test.
#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "world/map.h"
#include "world/world.h"

namespace map {

// Keeps the current map's gates and decides which one the mouse is over. The three add functions
// fill the list while the map file is read, RefreshGateVisibility then works out who may be seen,
// and a draw function runs each frame to animate the gates and set hoveredGate. The press handlers
// in the map change code read that index, so it has to be fresh from the last drawn frame.
codec::GrowArray<Gate> gates;
int16_t gateCount = 0;

namespace {

// The look of each kind of gate, set on creation.
struct GateLook {
  // Frames lie below one another in the atlas, spriteHeight apart, starting at column spriteX. The
  // hit edges are offsets from the sprite's top left corner.
  int16_t spriteX, lastFrame, spriteHeight, spriteWidth, hitLeft, hitRight, hitTop, hitBottom;
};
constexpr GateLook kSubLook{0, 6, 122, 128, 32, 93, 16, 112};
constexpr GateLook kTransLook{504, 6, 178, 129, 32, 97, 31, 146};
constexpr GateLook kGateLook{762, 5, 158, 146, 15, 128, 9, 146};
// A "Trans" gate shows these two sprite columns in turn, one per cycle.
constexpr int16_t kTransSpriteX1 = 504, kTransSpriteX2 = 633;

void Append(const GateLook& look, const Location& target, int16_t x, int16_t y, int16_t cameraX,
            int16_t cameraY, int16_t condition, float speed, bool drawn) {
  Gate g;
  g.x = x;
  g.y = y;
  g.targetCameraX = cameraX;
  g.targetCameraY = cameraY;
  g.target = target;
  g.spriteX = look.spriteX;
  g.lastFrame = look.lastFrame;
  g.spriteHeight = look.spriteHeight;
  g.spriteWidth = look.spriteWidth;
  g.hitLeft = look.hitLeft;
  g.hitRight = look.hitRight;
  g.hitTop = look.hitTop;
  g.hitBottom = look.hitBottom;
  g.condition = condition;
  g.speed = speed;
  g.drawn = drawn ? -1 : 0;
  // The count is 16 bits wide; at its highest value further gates are dropped instead of letting
  // it overflow.
  if (gateCount == 32767) return;
  ++gateCount;
  gates.EnsureIndex(gateCount, 1);
  gates[gateCount] = g;
}

bool Hit(const Gate& g) {
  // The edges themselves do not count: a "Sub" gate at x 500 with the camera at 100 is hit from
  // mouse x 433 to 492.
  int32_t left = g.x - core::cameraX, top = g.y - core::cameraY;
  return left + g.hitLeft < core::mouseX && core::mouseX < left + g.hitRight &&
         top + g.hitTop < core::mouseY && core::mouseY < top + g.hitBottom;
}

void Animate(Gate& g) {
  g.frame += g.speed;
  // Back to 0 once above the last frame, so that the last frame shows only
  // when the count lands on it exactly (the atlas lays out the columns so).
  if (g.frame > g.lastFrame) {
    g.frame = 0;
    // The other looks start at columns 0 and 762, so they match neither value and keep their
    // column.
    if (g.spriteX == kTransSpriteX1) {
      g.spriteX = kTransSpriteX2;
    } else if (g.spriteX == kTransSpriteX2) {
      g.spriteX = kTransSpriteX1;
    }
  }
}

void Draw(const Gate& g, float opacity) {
  core::engine->Render(1, g.x - core::cameraX, g.y - core::cameraY, g.spriteX,
                       Truncate(g.frame) * g.spriteHeight, g.spriteWidth, g.spriteHeight, opacity);
}

}  // namespace

void AddGate(uint8_t world, uint8_t area, uint8_t sub, int16_t x, int16_t y, int16_t cameraX, int16_t cameraY,
             int16_t condition, int16_t invisible) {
  Append(kGateLook, {world, area, sub}, x, y, cameraX, cameraY, condition, core::step0_04, invisible == 0);
}

void AddSubGate(uint8_t sub, int16_t x, int16_t y, int16_t cameraX, int16_t cameraY, int16_t condition) {
  // The target shares the character's world and area, so the character's location must already be
  // that of the map being read.
  const Location& here = login::Current().location;
  Append(kSubLook, {here.world, here.area, sub}, x, y, cameraX, cameraY, condition, core::step0_08, true);
}

void AddTransGate(uint8_t world, uint8_t area, uint8_t sub, int16_t x, int16_t y, int16_t cameraX,
                  int16_t cameraY, int16_t condition) {
  Append(kTransLook, {world, area, sub}, x, y, cameraX, cameraY, condition, core::step0_08, true);
}

// The result is stored in the gate, so this must run again after a switch changes. A condition of
// -17 tests character switch 17, and 3 tests map switch 3.
void RefreshGateVisibility() {
  const Character& c = login::Current();
  for (int32_t i = 1; i <= gateCount; ++i) {
    Gate& g = gates[i];
    if (g.condition == 0) {
      g.visible = -1;
    } else if (g.condition >= 1 && g.condition <= 6) {
      g.visible = MapEvent.switches[static_cast<size_t>(g.condition)] != 0 ? -1 : 0;
    } else if (g.condition <= -1 && g.condition >= -999) {
      g.visible = c.switches[static_cast<size_t>(-g.condition)] != 0 ? -1 : 0;
    } else if (g.condition < -999) {
      // Names no character switch (they are numbered 0..999).
      g.visible = 0;
    }
    // Conditions above 6 keep what they had.
  }
}

void DrawGates() {
  // Cleared before the early returns, so no gate can be entered while they are held back.
  hoveredGate = 0;
  if (MapEvent.timer.id == 1) return;
  if (combatTimer > 0) {
    // Gates stay away for this frame even if the count reaches 0 here; they return on the next
    // one.
    combatTimer -= core::step0_25;
    MapEvent.combatLock = true;
    return;
  }
  MapEvent.combatLock = false;
  for (int32_t i = 1; i <= gateCount; ++i) {
    Gate& g = gates[i];
    if (!g.visible) continue;
    // An NPC under the mouse takes precedence over a gate. Where gates overlap, the last in the
    // list becomes hoveredGate.
    bool hovered = hoveredNpc == 0 && Hit(g);
    if (hovered) hoveredGate = i;
    Animate(g);
    // A gate with drawn 0 is still hit tested above, so it can be entered unseen.
    if (g.drawn) Draw(g, hovered ? 1.0f : 0.3f);
  }
}

// Ignores the visible and drawn flags, so hidden gates can be seen and picked too. It reads
// combatTimer without counting it down.
void DrawGatesForEditor() {
  hoveredGate = 0;
  if (combatTimer > 0) return;
  for (int32_t i = 1; i <= gateCount; ++i) {
    Gate& g = gates[i];
    if (Hit(g)) hoveredGate = i;
    Animate(g);
    Draw(g, 1.0f);
  }
}

}  // namespace map
