// The NPC editor's drawing helpers: buttons, labels, fields and list buttons
// placed by frame x and row (a row is pixels below the panel's content top),
// each reporting its control number to the editor's latch when hovered, and
// what the hovered controls report for the tooltips drawn last.
#pragma once

#include <cstdint>
#include <string>

#include "engine/d2d.h"
#include "story/npc.h"

namespace npc::editor {

// The page group whose ids the controls drawn now carry, and the content top.
extern EditorGroup group;
extern int32_t top;
// Reported by hovered controls this frame: an item for its tooltip (0 none)
// and whether the mob panel of editorDrag.shownMob is shown.
extern int32_t tooltipItem;
extern bool mobShown;

// The name lists of the editor's list buttons, in table order.
enum List : int32_t {
  Jobs = 0,
  JobChanges,
  Genders,
  GiveKinds,
  Styles,
  SecondColours,
  Visibility,
  RewardWindow,
  Progress,
  Fades,
  RewardKinds,
  MissionKinds,
  Spawns,
  Alignments,
  HpTiers,
  MpTiers,
  GachaponSteps,
  GachaponModes
};
const std::string& ListText(int32_t list, int32_t value);

// A button (look, left alignment unless stated); id -1 draws it without a
// control. True while hovered.
bool Button(const std::string& text, int32_t x, int32_t row, int32_t look, int32_t id, int32_t width = 0,
            int32_t colour = 0, bool rightAligned = false);
void Label(const std::string& text, int32_t x, int32_t row, int32_t width = 0, bool rightAligned = false);
bool ListButton(int32_t list, int32_t value, int32_t x, int32_t row, int32_t id);
// Fields bound to text or to a number of any whole type.
bool TextField(std::string& text, int32_t x, int32_t row, int32_t width, int32_t mode,
               int32_t editWidth = 237);
bool IntField(int32_t& value, int32_t x, int32_t row, int32_t width, int32_t mode, int32_t minimum,
              int32_t maximum);
template <class T>
bool Field(T& value, int32_t x, int32_t row, int32_t width, int32_t mode, int32_t minimum, int32_t maximum) {
  return d2d::DrawNumberBox(value, x, top + row, width, mode, minimum, maximum);
}
// A filled band from (x1, row1) to (x2, row2) in the given brush.
void Band(int32_t x1, int32_t row1, int32_t x2, int32_t row2, int32_t brush);
// Reports an item id for the tooltip when positive.
void ReportItem(int32_t id);
void ReportMob(int32_t id);
bool MouseInRow(int32_t x1, int32_t x2, int32_t row);

// The entry pages (5 to 8) and the command rows of a talk entry.
void DrawEntryPage(Npc& n, Entry& e);
void DispatchEntryControl(int32_t id);
void DrawCommandRows(Entry& e);

}  // namespace npc::editor
