// The chibi manager window: a hair and a face drawn on preview figures, and
// arrow buttons that nudge where their layers sit. Every change marks the
// hair tables, which are written back when the title map is left for a game.
#include <string>

#include "base/random.h"
#include "editors/npc_editor_controls.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "story/npc.h"
#include "world/chibi_manager.h"

namespace chibiManager {

namespace {

using npc::editor::Button;
using npc::editor::Field;
using npc::editor::Label;

// The window's buttons (0 none).
enum Control : int16_t {
  kNone = 0,
  kHairLeft,
  kHairUp,
  kHairDown,
  kHairRight,
  kHairLayer,
  kHairGender,
  kHairIdDown,
  kHairIdUp,
  kColourDown,
  kColourUp,
  kFaceGender,
  kFaceIdDown,
  kFaceIdUp,
  kFaceLeft,
  kFaceUp,
  kFaceDown,
  kFaceRight,
  kFaceLayer
};

constexpr int32_t kArrowLook = 2, kArrowWidth = 5, kLabelWidth = 36, kBoxBrush = 7;
constexpr int32_t kHairLayers = 3, kFaceLayers = 4, kFaceFrames = 3;
constexpr int32_t kMaxOffset = 100, kMaxHairId = 255, kMaxColour = 7, kMaxFaceId = 153;

const char* const kHairLayerNames[kHairLayers] = {"BACK", "FRONT", "BOTH"};
const char* const kFaceLayerNames[kFaceLayers] = {"ALL", "L1", "L2", "L3"};

d2d::ControlLatch<int16_t>& Latch() {
  static d2d::ControlLatch<int16_t> latch{hoveredButton, pressedButton};
  return latch;
}

// A button of the window; while hovered it becomes the hovered button.
void Control(const std::string& text, int32_t x, int32_t y, int16_t id, int32_t width = kArrowWidth) {
  Latch().Hover(Button(text, x, y, kArrowLook, -1, width), id);
}

std::string GenderText(uint8_t gender) {
  return gender == 0 ? "MALE" : "FEMALE";
}

// The four arrows "e" "d" "c" "f" (x minus, y minus, y plus, x plus) from x.
void Arrows(int32_t x, int16_t first) {
  const char* const names[] = {"e", "d", "c", "f"};
  for (int16_t k = 0; k < 4; ++k) Control(names[k], x + 16 * k, 125, static_cast<int16_t>(first + k));
}

HairPart* EditedHair() {
  return (editHairGender != 0 ? hairTables.femaleHair : hairTables.maleHair).Get(editHairId);
}

FacePart* EditedFace() {
  return (editFaceGender != 0 ? hairTables.femaleFaces : hairTables.maleFaces).Get(editFaceId);
}

void DrawHairPanel() {
  npc::editor::Band(11, 23, 111, 123, kBoxBrush);
  Label("GENDER", 114, 22, kLabelWidth);
  Label("HAIR ID", 114, 40, kLabelWidth);
  Label("BACK?", 114, 58, kLabelWidth);
  Label("COLOR", 114, 76, kLabelWidth);
  Label("COORD", 114, 94, kLabelWidth);
  if (editHairLayer != 2) Arrows(10, kHairLeft);
  Control("b", 194, 40, kHairIdDown);
  Control("a", 209, 40, kHairIdUp);
  Control("b", 194, 76, kColourDown);
  Control("a", 209, 76, kColourUp);
  Control(GenderText(editHairGender), 162, 22, kHairGender);
  if (editHairId != 0) {
    const HairPart* h = EditedHair();
    hairHasNoBack = h != nullptr && h->backX == 255;
  }
  if (hairHasNoBack) editHairLayer = 1;
  Label(hairHasNoBack ? "NO" : "YES", 162, 58, kLabelWidth);
  Field(editHairId, 162, 40, 20, 2, 0, kMaxHairId);
  Field(editHairColour, 162, 76, 20, 2, 0, kMaxColour);
  Control(kHairLayerNames[editHairLayer % kHairLayers], 74, 125, kHairLayer, 28);
  const float opacity = editHairLayer == 0 ? 0.3f : editHairLayer == 1 ? 0.99f : 1.0f;
  DrawChibiParts(7, 41, 58, editHairGender, 0, 1, editHairId, editHairColour, opacity);
}

void DrawFacePanel() {
  npc::editor::Band(311, 23, 411, 123, kBoxBrush);
  Label("GENDER", 414, 22, kLabelWidth);
  Label("FACE ID", 414, 40, kLabelWidth);
  Control("b", 494, 40, kFaceIdDown);
  Control("a", 509, 40, kFaceIdUp);
  Control(GenderText(editFaceGender), 462, 22, kFaceGender);
  Field(editFaceId, 462, 40, 20, 2, 1, kMaxFaceId);
  if (editFaceId == 0 && core::textFieldId == 0) editFaceId = 1;
  DrawChibiParts(8, 341, 58, editFaceGender, 0, editFaceId == 0 ? 1 : editFaceId, 0, 0, 1.0f);
  Arrows(310, kFaceLeft);
  Control(kFaceLayerNames[editFaceLayer % kFaceLayers], 374, 125, kFaceLayer, 28);
}

// What a release over button id does with the step s.
void Act(int16_t id, int32_t s) {
  switch (id) {
    case kHairLeft:
    case kHairRight:
      StepHairOffset(id == kHairLeft ? -s : s, 0);
      break;
    case kHairUp:
    case kHairDown:
      StepHairOffset(id == kHairUp ? -s : s, 1);
      break;
    case kHairLayer:
      npc::CycleValue(editHairLayer, kHairLayers);
      break;
    case kHairGender:
      editHairGender ^= 1;
      break;
    case kHairIdDown:
    case kHairIdUp:
      d2d::AddAndClamp(editHairId, id == kHairIdDown ? -s : s, 0, kMaxHairId);
      break;
    case kColourDown:
    case kColourUp:
      d2d::AddAndClamp(editHairColour, id == kColourDown ? -s : s, 0, kMaxColour);
      break;
    case kFaceGender:
      editFaceGender ^= 1;
      break;
    case kFaceIdDown:
    case kFaceIdUp:
      d2d::AddAndClamp(editFaceId, id == kFaceIdDown ? -s : s, 1, kMaxFaceId);
      break;
    case kFaceLeft:
    case kFaceRight:
      StepFaceLayers(id == kFaceLeft ? -s : s, 0);
      break;
    case kFaceUp:
    case kFaceDown:
      StepFaceLayers(id == kFaceUp ? -s : s, 1);
      break;
    case kFaceLayer:
      npc::CycleValue(editFaceLayer, kFaceLayers);
      break;
    default:
      break;
  }
}

}  // namespace

void StepFaceOffset(int32_t delta, int32_t frame, int32_t axis) {
  FacePart* f = EditedFace();
  if (f == nullptr || frame < 0 || frame >= kFaceFrames) return;
  auto& offsets = axis == 0 ? f->x : f->y;
  d2d::AddAndClamp(offsets[static_cast<size_t>(frame)], delta, 0, kMaxOffset);
}

void StepFaceLayers(int32_t delta, int32_t axis) {
  if (EditedFace() == nullptr) return;
  if (editFaceLayer == 0) {
    for (int32_t frame = 0; frame < kFaceFrames; ++frame) StepFaceOffset(delta, frame, axis);
  } else {
    StepFaceOffset(delta, editFaceLayer - 1, axis);
  }
  hairTablesDirty = true;
}

void StepHairOffset(int32_t delta, int32_t axis) {
  HairPart* h = EditedHair();
  if (h == nullptr) return;
  // A style without a back layer keeps its 255 marker: its front moves.
  const bool back = editHairLayer == 0 && h->backX != 255;
  uint8_t& offset = back ? (axis == 0 ? h->backX : h->backY) : (axis == 0 ? h->frontX : h->frontY);
  d2d::AddAndClamp(offset, delta, 0, kMaxOffset);
  hairTablesDirty = true;
}

void DrawChibiManager() {
  Latch().BeginFrame();
  // The window's positions are frame coordinates.
  npc::DrawEditorPanel(150, "CHIBI-MANAGER", false);
  npc::editor::top = 0;
  DrawHairPanel();
  DrawFacePanel();
}

void ChibiManagerMouseDown() {
  Latch().Press();
}

void ChibiManagerMouseUp(int32_t code) {
  if (int16_t id = Latch().Release()) Act(id, code == 2 ? 10 : 1);
}

}  // namespace chibiManager
