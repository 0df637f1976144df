// The creation panel of the title screen: the name field, the figure
// preview, the class and look rows with their arrows, create and cancel.
#include <string>

#include "base/random.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "items/item_manager.h"
#include "world/chibi_manager.h"
#include "world/login.h"

namespace login {

using namespace titleArt;

namespace {

// The look rows: the band of panel rows in which the mouse makes a row
// active, and the y of its texts.
struct LookRow {
  // Both edges belong to the band, because MouseInPanel compares inclusively. All three values are
  // panel rows, so the camera's y is subtracted before anything is drawn at them.
  int32_t top, bottom, textY;
};
// The bands are 18 rows high and meet without overlapping (238 to 255, then 256 to 273), so the
// mouse makes at most one row active. Each text starts 4 rows below the top of its band.
constexpr LookRow kClassRow = {238, 255, 242};
constexpr LookRow kGenderRow = {256, 273, 260};
constexpr LookRow kFaceRow = {274, 291, 278};
constexpr LookRow kHairRow = {292, 309, 296};
constexpr LookRow kBodyRow = {310, 327, 314};
constexpr int32_t kRowLeft = 510, kRowRight = 666;
constexpr int32_t kNameX = 550, kNumberX = 625;

// Each arrow: its id (which is also its y), its x and its hover columns.
struct ArrowSpec {
  int32_t id;
  const LookRow* row;
  // The hover columns are inclusive and leave a gap inside a pair: 645 to 653 hits minus, 657 to
  // 665 hits plus, and 654 to 656 hits neither.
  int32_t x, hoverFrom, hoverTo;
};
constexpr ArrowSpec kArrows[] = {
    {Arrow::ClassMinus, &kClassRow, 644, 645, 653},   {Arrow::ClassPlus, &kClassRow, 654, 657, 665},
    {Arrow::GenderMinus, &kGenderRow, 644, 645, 653}, {Arrow::GenderPlus, &kGenderRow, 654, 657, 665},
    {Arrow::FaceMinus, &kFaceRow, 644, 645, 653},     {Arrow::FacePlus, &kFaceRow, 654, 657, 665},
    {Arrow::VariantMinus, &kFaceRow, 595, 596, 604},  {Arrow::VariantPlus, &kFaceRow, 605, 608, 616},
    {Arrow::HairMinus, &kHairRow, 644, 645, 653},     {Arrow::HairPlus, &kHairRow, 654, 657, 665},
    {Arrow::ColourMinus, &kHairRow, 595, 596, 604},   {Arrow::ColourPlus, &kHairRow, 605, 608, 616},
    {Arrow::BodyMinus, &kBodyRow, 644, 645, 653},     {Arrow::BodyPlus, &kBodyRow, 654, 657, 665},
};

// A look value that an arrow pair changes, with its range.
struct LookValue {
  // Points into the Appearance given to ValueOf, so writing through it changes the character
  // directly. Null means that the id has no look value.
  uint8_t* value;
  int32_t min, max;
};

// The class arrows end in the default case as well, so ArrowUsable and ApplyArrow must handle them
// before calling this.
LookValue ValueOf(int32_t id, Appearance& look) {
  switch (id) {
    case Arrow::GenderMinus:
    case Arrow::GenderPlus:
      return {&look.gender, 1, 2};
    case Arrow::FaceMinus:
    case Arrow::FacePlus:
      return {&look.face, kFaceMin, kFaceMax};
    case Arrow::VariantMinus:
    case Arrow::VariantPlus:
      return {&look.faceVariant, 0, kFaceVariantMax};
    case Arrow::HairMinus:
    case Arrow::HairPlus:
      return {&look.hair, 0, kHairMax};
    case Arrow::ColourMinus:
    case Arrow::ColourPlus:
      return {&look.hairColour, 0, kHairColourMax};
    case Arrow::BodyMinus:
    case Arrow::BodyPlus:
      return {&look.body, 0, kBodyMax};
    default:
      return {nullptr, 0, 0};
  }
}

// Minus arrows have odd ids, plus arrows even ones.
bool IsMinus(int32_t id) {
  return id % 2 != 0;
}

// Slots 1 to 6 are the only ones a character can be made in: EnterTitleScreen sets creationSlot to
// -1, and records 0 and 7 are the blank record and the scratch copy.
Character* Made() {
  if (creationSlot < 1 || creationSlot > 6) return nullptr;
  return &characters[static_cast<size_t>(creationSlot)];
}

// A class that is not in the table counts as having a free look.
bool FixedLook(const Character& ch) {
  const TitleClass* tc = classes.Get(ch.classIndex);
  return tc != nullptr && tc->fixedLook == 1;
}

std::string LabelText(const codec::GrowArray<ByteText>& list, int32_t i) {
  const ByteText* t = list.Get(i);
  return t != nullptr ? t->ToString() : std::string();
}

void DrawNameField(Character& ch, bool atRest) {
  const int32_t y = 187 - core::cameraY;
  if (!atRest) {
    d2d::DrawText(kLabelFont, ch.name, 520, y);
    return;
  }
  // The field has the focus while the panel rests here, so typing goes
  // straight into the name; at the limit further characters are refused.
  core::textFieldId = kNameFieldId;
  // The key has to be cleared before EditTextField runs. Codes below 32, the control characters,
  // are left alone even when the name is full.
  if (ch.name.size() >= kNameLimit && core::lastKey >= 32) core::lastKey = 0;
  d2d::EditTextField(kLabelFont, ch.name, 520, y, 140, 0, 0, 0);
  // Catches a name that still grew past the limit during the edit; one of exactly kNameLimit is
  // left as it is.
  if (ch.name.size() > kNameLimit) ch.name.resize(kNameLimit);
}

void DrawRowTexts(const Character& ch) {
  const UiTables& ui = itemManager::uiTables;
  const Appearance& a = ch.look;
  const int32_t cy = core::cameraY;
  const TitleClass* tc = classes.Get(ch.classIndex);
  if (tc != nullptr) d2d::DrawText(kRowFont, tc->name, kNameX, kClassRow.textY - cy);
  d2d::DrawText(kRowFont, LabelText(ui.genderNames, a.gender), kNameX, kGenderRow.textY - cy);
  d2d::DrawText(kRowFont, LabelText(ui.faceVariantNames, a.faceVariant), kNameX, kFaceRow.textY - cy);
  d2d::DrawText(kRowFont, std::to_string(a.face), kNumberX, kFaceRow.textY - cy);
  d2d::DrawText(kRowFont, LabelText(ui.hairColourNames, a.hairColour), kNameX, kHairRow.textY - cy);
  d2d::DrawText(kRowFont, std::to_string(a.hair), kNumberX, kHairRow.textY - cy);
  // The same body number has a different name for each gender, so the list is chosen before the
  // lookup.
  const auto& bodies = a.gender == 2 ? ui.bodyNames2 : ui.bodyNames1;
  d2d::DrawText(kRowFont, LabelText(bodies, a.body), kNameX, kBodyRow.textY - cy);
}

// Shows arrows only in the row under the mouse. An arrow that cannot be used is skipped before the
// latch hears of it, so it is neither drawn nor offered for a click.
void DrawArrows() {
  for (const ArrowSpec& a : kArrows) {
    if (!MouseInPanel(kRowLeft, kRowRight, a.row->top, a.row->bottom)) continue;
    if (!ArrowUsable(a.id)) continue;
    const bool hovered = MouseInPanel(a.hoverFrom, a.hoverTo, a.row->top, a.row->bottom);
    titleLatch.Hover(hovered, a.id);
    const Cell& c =
        IsMinus(a.id) ? (hovered ? kArrowMinusHover : kArrowMinus) : (hovered ? kArrowPlusHover : kArrowPlus);
    // The id is passed as the panel y, so changing an arrow's id also moves it.
    DrawPanelCell(titleImages[0], c, a.x, a.id);
  }
}

}  // namespace

// The class arrows are tested before the fixed look, so a class with a fixed look can still be
// left for another. At the end of a range the arrow pointing outwards is unusable: with gender 1
// only plus remains, with gender 2 only minus.
bool ArrowUsable(int32_t id) {
  Character* ch = Made();
  if (ch == nullptr) return false;
  if (id == Arrow::ClassMinus) return CanStepClass(-1);
  if (id == Arrow::ClassPlus) return CanStepClass(1);
  if (FixedLook(*ch)) return false;
  LookValue v = ValueOf(id, ch->look);
  if (v.value == nullptr) return false;
  return IsMinus(id) ? *v.value > v.min : *v.value < v.max;
}

// The step comes from the mouse button, 10 for button 2, and is clamped to the range: hair 3 with
// minus and a step of 10 ends at 0. Class arrows ignore the step and move by one.
void ApplyArrow(int32_t id, int32_t step) {
  Character* ch = Made();
  if (ch == nullptr) return;
  if (id == Arrow::ClassMinus || id == Arrow::ClassPlus) {
    StepClass(IsMinus(id) ? -1 : 1);
    return;
  }
  if (FixedLook(*ch)) return;
  // With two values a step of any size means the other one, so neither the step nor the direction
  // is used.
  if (id == Arrow::GenderMinus || id == Arrow::GenderPlus) {
    ch->look.gender = ch->look.gender == 1 ? 2 : 1;
    return;
  }
  LookValue v = ValueOf(id, ch->look);
  if (v.value == nullptr) return;
  d2d::AddAndClamp(*v.value, IsMinus(id) ? -step : step, v.min, v.max);
}

void DrawCreationPanel(int32_t slot) {
  if (slot < 1 || slot > 6) return;
  Character& ch = characters[static_cast<size_t>(slot)];
  // Only the exact rest position allows typing; while the panel scrolls, the name is plain text
  // that moves with it.
  const bool atRest = core::cameraY == kCreationRest;
  DrawNameField(ch, atRest);
  chibiManager::DrawChibi(0, 371, 266 - core::cameraY, ch.look);
  DrawRowTexts(ch);
  DrawArrows();
  // Ids 6 and 5 are the cases CreationPanelRelease acts on. With an empty name the button is
  // disabled and does not reach the latch, so it cannot start a creation.
  DrawPanelButton(kCreate, 515, 373, !ch.name.empty(), 6, {521, 587, 378, 408});
  DrawPanelButton(kCancel, 588, 372, true, 5, {593, 662, 378, 408});
}

}  // namespace login
