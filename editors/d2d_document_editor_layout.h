// The document editor's one text layout, shared by the pagination, the
// drawing of a page, the caret and the vertical cursor movement: cells are
// placed left to right in lines of 23 pixels from y 480, a cell that would
// reach x 794 wraps, and a page holds five lines.
#pragma once

#include <cstdint>
#include <vector>

#include "story/npc_records.h"

namespace d2d::docedit {

inline constexpr int32_t kTextTop = 480;
inline constexpr int32_t kLineHeight = 23;
inline constexpr int32_t kTextRightEdge = 794;  // a cell reaching it wraps
inline constexpr int32_t kTextBottom = 580;     // a line below it is a sixth line
inline constexpr int32_t kLastLineY = kTextTop + 4 * kLineHeight;
inline constexpr int32_t kPlainTextX = 6;
inline constexpr int32_t kPortraitTextX = 200;

// The cell array as the editor works on it: 0-based. A damaged array that
// starts elsewhere keeps its cells from index 0.
std::vector<Cell>& Cells(Document& doc);

// The width a cell takes in the layout.
int32_t CellWidth(const Document& doc, const Cell& cell);

// The pen that places cells on the lines of one page.
struct TextPen {
  int32_t start = kPlainTextX;
  int32_t x = kPlainTextX;
  int32_t y = kTextTop;
  int32_t firstCell = 0;

  void StartPage(int32_t textStart, int32_t first) {
    start = x = textStart;
    y = kTextTop;
    firstCell = first;
  }
  // Moves to where cell i goes: a line break (except the page's first cell)
  // starts the next line, a cell that does not fit wraps. False when that is
  // a sixth line.
  bool Fit(int32_t i, bool lineBreak, int32_t width) {
    if (lineBreak && i != firstCell) NewLine();
    if (x + width >= kTextRightEdge) NewLine();
    return y <= kTextBottom;
  }
  void NewLine() {
    x = start;
    y += kLineHeight;
  }
};

// One placed cell: its index, left x, line y and width.
struct PlacedCell {
  int32_t index = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
};

// Lays out the cells of `page` (its bounds as the last pagination stored
// them) and calls visit(PlacedCell) for each cell that fits on its five
// lines, in reading order. Returns the pen after the last placed cell.
template <class Visit>
TextPen LayOutPage(const Document& doc, int32_t page, int32_t textStart, Visit&& visit);

// The caret after cell `cursor` on `page`: the pen after that cell. False
// when the cell is not placed on the page's five lines.
bool CaretPosition(const Document& doc, int32_t page, int32_t cursor, int32_t& x, int32_t& y);

// Walks every cell as the pagination does; with `write` the page bounds
// are stored and the page array ends at the last page. Returns the number
// of pages the text needs (uncapped when not writing) and, in cursorPage,
// the page that holds cell `cursor` (unchanged when there is none).
int32_t LayOutDocument(Document& doc, bool write, int32_t cursor, int32_t& cursorPage);

template <class Visit>
TextPen LayOutPage(const Document& doc, int32_t page, int32_t textStart, Visit&& visit) {
  TextPen pen;
  const Page* p = doc.PageAt(page);
  if (!p) {
    pen.StartPage(textStart, 0);
    return pen;
  }
  pen.StartPage(textStart, p->firstCell);
  for (int32_t i = p->firstCell; i <= p->lastCell; ++i) {
    const Cell* cell = doc.cells.Get(i);
    if (!cell) break;
    int32_t w = CellWidth(doc, *cell);
    TextPen before = pen;
    if (!pen.Fit(i, cell->attribute == CellAttr::LineBreak, w)) {
      pen = before;
      break;
    }
    visit(PlacedCell{i, pen.x, pen.y, w});
    pen.x += w;
  }
  return pen;
}

}  // namespace d2d::docedit
