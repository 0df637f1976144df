// The NPC editor's map view: every NPC of the current map drawn (sprites
// animated with their walk band, rectangle NPCs filled), picked with a left
// press and dragged, and the selected rectangle NPC sized with a right drag.
#include <algorithm>
#include <cstdlib>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/map.h"

namespace npc {

namespace {

constexpr int32_t kNameTagRow = 155;
constexpr int32_t kBandBrush = 5, kRectangleBrush = 4, kSizingBrush = 3;

void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t brush) {
  core::engine->FillRectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), brush,
                              0);
}

bool Held(int32_t code) {
  return core::mouseHeld && core::lastPressedCode == code;
}

void DrawPlacement(Npc& n, Placement& p) {
  NpcLook& l = n.look;
  const int32_t cx = core::cameraX, cy = core::cameraY;
  if (l.hasSprite != 0) {
    if (l.patrolRange > 0) {
      Fill(l.patrolLeft - cx, RoundHalfEven(l.y - cy - 3), l.patrolRight - cx, RoundHalfEven(l.y - cy),
           kBandBrush);
    }
    AnimateSpritePlacement(n, p);
  } else {
    Fill(RoundHalfEven(l.x - cx - l.hitHalfWidth), RoundHalfEven(l.y - cy - l.anchorY),
         RoundHalfEven(l.x - cx + l.hitHalfWidth), RoundHalfEven(l.y - cy), kRectangleBrush);
  }
}

// Picking on the NPC pages: a right press on the selected rectangle NPC
// starts sizing it, a left press over an NPC selects it and starts a drag.
void Pick(int32_t index, Npc& n, int32_t p) {
  NpcLook& l = n.look;
  if (Held(Key::RightButton) && index == editorNpc && l.hasSprite == 0) {
    l.patrolLeft = static_cast<int16_t>(core::mouseX);
    l.patrolRight = static_cast<int16_t>(core::mouseY);
    editorDrag.dragNpc = static_cast<int16_t>(-index);
    return;
  }
  const float mx = static_cast<float>(core::mouseX + core::cameraX);
  const float my = static_cast<float>(core::mouseY + core::cameraY);
  if (!(l.x - l.hitHalfWidth < mx && mx < l.x + l.hitHalfWidth && l.y - l.anchorY < my &&
        my < l.y - l.anchorY + l.frameHeight)) {
    return;
  }
  d2d::DrawNameTag(l.displayName, RoundHalfEven(l.x - core::cameraX),
                   RoundHalfEven(l.y - core::cameraY + l.frameHeight - l.anchorY + 5), kNameTagRow);
  if (!Held(Key::LeftButton)) return;
  editorNpc = index;
  editorPlacement = p;
  editorDrag.dragNpc = static_cast<int16_t>(index);
  editorPage = n.entryCount < 0 ? -1 : 1;
  editorDrag.grabX = RoundHalfEven(mx - l.x);
  editorDrag.grabY = RoundHalfEven(my - l.y);
}

void Drag(Npc& n) {
  NpcLook& l = n.look;
  const int32_t cx = core::cameraX, cy = core::cameraY;
  switch (core::lastPressedCode) {
    case Key::RightButton:
      Fill(l.patrolLeft, l.patrolRight, core::mouseX, core::mouseY, kSizingBrush);
      return;
    case Key::LeftButton:
      l.x = static_cast<float>(core::mouseX - editorDrag.grabX + cx);
      l.y = static_cast<float>(core::mouseY - editorDrag.grabY + cy);
      l.patrolLeft = static_cast<int16_t>(RoundHalfEven(l.x - l.patrolRange));
      l.patrolRight = static_cast<int16_t>(RoundHalfEven(l.x + l.patrolRange));
      return;
    case 0:
      if (editorDrag.dragNpc < 0) {
        const int32_t ax = l.patrolLeft, ay = l.patrolRight, mx = core::mouseX, my = core::mouseY;
        const int32_t w = std::abs(mx - ax), h = std::abs(my - ay);
        l.frameWidth = l.hitWidth = static_cast<int16_t>(w);
        l.frameHeight = l.anchorY = static_cast<int16_t>(h);
        const int16_t half = static_cast<int16_t>(RoundHalfEven(w * 0.5));
        l.anchorX = l.anchorXMirrored = l.hitHalfWidth = half;
        l.x = static_cast<float>(half + std::min(ax, mx) + cx);
        l.y = static_cast<float>(h + std::min(ay, my) + cy);
      }
      editorDrag.dragNpc = 0;
      return;
    default:
      return;
  }
}

}  // namespace

void DrawEditorMapNpcs() {
  map::hoveredNpc = 0;
  for (int32_t p = 1; p <= placementCount; ++p) {
    Placement& pl = placements[static_cast<size_t>(p)];
    Npc* n = NpcAt(pl.npcIndex);
    if (!n) continue;
    DrawPlacement(*n, pl);
    // A press on a panel control never picks the NPC under the panel.
    if (editorPage < 3 && editorDrag.dragNpc == 0 && editorPressed == 0) Pick(pl.npcIndex, *n, p);
    if (editorDrag.dragNpc != 0 && std::abs(editorDrag.dragNpc) == pl.npcIndex) Drag(*n);
  }
}

}  // namespace npc
