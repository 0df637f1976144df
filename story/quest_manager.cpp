// Module questManager: what the quest list and the bestiary share, their
// buttons' hover and press latch, the release that acts on them and the step
// from region to region.
#include "story/quest_manager.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/mob.h"
#include "world/world.h"

namespace questManager {

int32_t hoveredButton = 0;
int32_t pressedButton = 0;

namespace {

d2d::ControlLatch<int32_t>& Latch() {
  static d2d::ControlLatch<int32_t> latch(hoveredButton, pressedButton);
  return latch;
}

// The bestiary entry `step` away from the open one, wrapping at both ends.
void StepMob(int32_t step) {
  const int32_t n = static_cast<int32_t>(bestiaryEntries.size());
  if (n == 0 || bestiarySelected < 1) return;
  bestiarySelected = (bestiarySelected - 1 + step + n) % n + 1;
}

}  // namespace

void QuestWindowMouseDown() {
  Latch().Press();
}

void QuestWindowMouseUp() {
  const int32_t id = Latch().Release();
  if (id == 0) return;
  if (id >= 1 && id <= kMaxCards) {
    TravelToQuestCard(id);
    return;
  }
  if (id <= -1 && id >= -kMaxCards) {
    if (-id <= static_cast<int32_t>(bestiaryEntries.size())) bestiarySelected = -id;
    return;
  }
  switch (id) {
    case Button::BestiaryBack:
      bestiarySelected = 0;
      break;
    case Button::PreviousMob:
      StepMob(-1);
      break;
    case Button::NextMob:
      StepMob(1);
      break;
    case Button::PreviousBestiaryRegion:
    case Button::NextBestiaryRegion:
      mob::BuildBestiaryList(StepRegion(world::bestiaryRegion, id == Button::NextBestiaryRegion ? 1 : -1));
      break;
    case Button::PreviousQuestRegion:
    case Button::NextQuestRegion:
      npc::BuildQuestList(StepRegion(world::questListRegion, id == Button::NextQuestRegion ? 1 : -1));
      break;
    default:
      break;
  }
}

std::vector<CardPlace> PlaceCards(int32_t n, const CardGrid& grid) {
  n = std::min(n, kMaxCards);
  std::vector<CardPlace> places;
  if (n <= 0) return places;
  const int32_t rows = n <= grid.oneRow ? 1 : n <= grid.twoRows ? 2 : 3;
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t inRow = n / rows + (r < n % rows ? 1 : 0);
    const int32_t y = grid.rowY[static_cast<size_t>(rows - 1)][static_cast<size_t>(r)];
    for (int32_t k = 0; k < inRow; ++k)
      places.push_back({grid.startX[static_cast<size_t>(inRow - 1)] + grid.spacing * k, y});
  }
  return places;
}

void DrawArrow(bool next, int32_t id) {
  const int32_t x = next ? 630 : 129;
  const int32_t mx = core::mouseX, my = core::mouseY;
  const bool hovered = x <= mx && mx <= x + 41 && 72 <= my && my <= 123;
  if (hovered) hoveredButton = id;
  core::engine->Render(2, x, 72, hovered ? 841 : 800, next ? 0 : 51, 41, 51, 1.0f);
}

void DrawRegionArrows(int32_t region, int32_t previousId, int32_t nextId) {
  if (StepRegion(region, 1) != region) DrawArrow(true, nextId);
  if (StepRegion(region, -1) != region) DrawArrow(false, previousId);
}

int16_t StepRegion(int32_t region, int32_t step) {
  // Regions without a name are passed over; past the first or the last
  // region the page stays where it is.
  for (int32_t r = region + step; r >= 1 && r <= world::regionCount; r += step) {
    if (!world::RegionName(r).empty()) return static_cast<int16_t>(r);
  }
  return static_cast<int16_t>(region);
}

void Reset() {
  ResetQuestCards(false);
  ClearBestiary(false);
  hoveredButton = 0;
  pressedButton = 0;
}

}  // namespace questManager
