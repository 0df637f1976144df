// The NPC editor's buttons, labels, fields and list buttons.
#include "editors/npc_editor_controls.h"

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/table_files.h"

namespace npc::editor {

// Places the editor's controls by adding the content top to each row and passes them to d2d for
// drawing. A hovered button records its group and number in editorHovered, and the report
// functions note what the tooltips should show, so group and top must be set before drawing.
EditorGroup group = EditorGroup::None;
int32_t top = 0;
int32_t tooltipItem = 0;
bool mobShown = false;

namespace {

constexpr int32_t kLabelLook = 5, kLabelColour = 6;

const GrowArray<std::string>* ListOf(int32_t list) {
  EditorUiTables& t = itemManager::editorTables;
  // The order must match the List enum, whose names differ in places: Styles is 4 and picks
  // colours, Progress is 8 and picks repeat.
  const GrowArray<std::string>* lists[] = {
      &t.jobs,       &t.jobsToSet,     &t.genders, &t.giveKinds, &t.colours,          &t.secondColours,
      &t.visibility, &t.rewardDisplay, &t.repeat,  &t.fade,      &t.generalLabels,    &t.missionKinds,
      &t.spawn,      &t.alignment,     &t.giveHp,  &t.giveMp,    &t.gachaponAddModes, &t.gachaponModes};
  return list >= 0 && list < 18 ? lists[list] : nullptr;
}

}  // namespace

const std::string& ListText(int32_t list, int32_t value) {
  // Static, so the returned reference stays valid when the list or the value is unknown.
  static const std::string none;
  const GrowArray<std::string>* l = ListOf(list);
  const std::string* text = l ? l->Get(value) : nullptr;
  return text ? *text : none;
}

bool Button(const std::string& text, int32_t x, int32_t row, int32_t look, int32_t id, int32_t width,
            int32_t colour, bool rightAligned) {
  const bool hovered = d2d::DrawButton(text, x, top + row, width, look, colour, rightAligned);
  // Of overlapping hovered buttons, the one drawn last wins.
  if (hovered && id >= 0) editorHovered = EditorControl(group, id);
  return hovered;
}

void Label(const std::string& text, int32_t x, int32_t row, int32_t width, bool rightAligned) {
  d2d::DrawButton(text, x, top + row, width, kLabelLook, kLabelColour, rightAligned);
}

bool ListButton(int32_t list, int32_t value, int32_t x, int32_t row, int32_t id) {
  return Button(ListText(list, value), x, row, 0, id);
}

bool TextField(std::string& text, int32_t x, int32_t row, int32_t width, int32_t mode, int32_t editWidth) {
  // The input box also takes a number, which a text field has no use for.
  int32_t unused = 0;
  return d2d::DrawInputBox(text, x, top + row, width, mode, unused, 0, 0, editWidth);
}

bool IntField(int32_t& value, int32_t x, int32_t row, int32_t width, int32_t mode, int32_t minimum,
              int32_t maximum) {
  return d2d::DrawNumberBox(value, x, top + row, width, mode, minimum, maximum);
}

void Band(int32_t x1, int32_t row1, int32_t x2, int32_t row2, int32_t brush) {
  core::engine->FillRectangle(x1, top + row1, x2, top + row2, brush, 0);
}

void ReportItem(int32_t id) {
  if (id > 0) tooltipItem = id;
}

void ReportMob(int32_t id) {
  // Unlike ReportItem this takes 0 as well, and mobShown tells that a mob was reported.
  editorDrag.shownMob = id;
  mobShown = true;
}

bool MouseInRow(int32_t x1, int32_t x2, int32_t row) {
  // The edges do not count: with top 100 and row 40, mouse y 141 to 159 is inside.
  return core::mouseX > x1 && core::mouseX < x2 && core::mouseY > top + row && core::mouseY < top + row + 20;
}

}  // namespace npc::editor
