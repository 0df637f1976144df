// The page-command panel of the dialogue document editor (panel mode 1):
// the add panel with a "+" for each of the thirteen kinds, the "R" button
// that makes the preview prepare the page's scene again, and one row of
// controls per command of the current page (up to eight, four per column),
// each with its delete button, marking, and the move-up and move-down
// buttons of the marked row.
#pragma once

#include <cstdint>
#include <string>

#include "editors/d2d_document_editor.h"
#include "story/npc_records.h"

namespace d2d {

// DrawPageCommandPanel and RunPageCommandControl, declared with the editor,
// draw this panel for a page and run the control its latch released.

// The panel's control numbers: a "+" is Add + kind, "R" is Reset, and the
// controls of command row k are Row(k, what).
namespace PageCommandControl {
enum : int32_t {
  Add = 1000,
  Reset = 1020,
  // what, for Row
  Delete = 1,
  MoveUp = 2,
  MoveDown = 3,
  CycleValue = 4,  // the button showing the value steps it
  LowerValue = 5,  // OPACITY's "-"
  CycleParam = 10  // + i: the button showing parameter i steps it
};
constexpr int32_t Row(int32_t slot, int32_t what) {
  return Add + 100 * slot + what;
}
}  // namespace PageCommandControl

// A kind's name as its "+" is labelled ("EFFECT" .. "ANM2"); empty for
// other numbers.
std::string PageCommandKindName(int32_t kind);
// A new command of the kind with the values the panel starts it with.
PageCommand NewPageCommand(int32_t kind);
// Appends a new command of the kind; false (nothing changed) when the page
// already holds kMaxPageCommands (the editor's limit) or the kind is not 1..13.
bool AddPageCommand(Page& page, int32_t kind);
// Removes command `slot`, the later ones moving up; the array is released
// when the last one goes.
void DeletePageCommand(Page& page, int32_t slot);
// Swaps commands `slot` and `slot` + 1 when both exist.
void SwapPageCommands(Page& page, int32_t slot);

// OPACITY's level as its button shows it: "NO" for 0, else the band name and
// the percentage ("RED:30%" for 13).
std::string OpacityLabel(int32_t level);
// ANM2's frame width, kept as the sum of parameters 5 and 6 because one byte
// holds at most 255: 0..510.
int32_t Anm2FrameWidth(const PageCommand& c);
void SetAnm2FrameWidth(PageCommand& c, int32_t width);

// The marked command row (0 none, 1..8), kept in the editor's widget state.
int32_t MarkedCommandRow();
void SetMarkedCommandRow(int32_t row);

}  // namespace d2d
