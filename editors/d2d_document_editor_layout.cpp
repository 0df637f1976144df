// The document editor's pagination and vertical cursor movement, both on
// the one text layout of d2d_document_editor_layout.h.
#include "editors/d2d_document_editor_layout.h"

#include <algorithm>
#include <cstdlib>

#include "editors/d2d_document_editor.h"
#include "engine/core.h"
#include "story/d2d_scenes.h"

namespace d2d {

using docedit::TextPen;

namespace docedit {

std::vector<Cell>& Cells(Document& doc) {
  if (!doc.cells.allocated() || doc.cells.lower() != 0) {
    std::vector<Cell> kept = std::move(doc.cells.items());
    doc.cells.Assign(0, std::move(kept));
  }
  return doc.cells.items();
}

int32_t CellWidth(const Document& doc, const Cell& cell) {
  return PageCellWidth(doc, cell);
}

bool CaretPosition(const Document& doc, int32_t page, int32_t cursor, int32_t& x, int32_t& y) {
  bool found = false;
  LayOutPage(doc, page, GetPageTextStartX(doc, page), [&](const PlacedCell& c) {
    if (c.index != cursor) return;
    found = true;
    x = c.x + c.width;
    y = c.y;
  });
  return found;
}

int32_t LayOutDocument(Document& doc, bool write, int32_t cursor, int32_t& cursorPage) {
  int32_t page = 0;
  Cells(doc);
  if (write) {
    doc.pages.EnsureIndex(0, 0);
    doc.pages[0].firstCell = 0;
  }
  TextPen pen;
  pen.StartPage(GetPageTextStartX(doc, 0), 0);
  int32_t last = doc.cells.allocated() ? doc.cells.upper() : -1;
  for (int32_t i = 0; i <= last; ++i) {
    const Cell& cell = doc.cells[i];
    bool lineBreak = cell.attribute == CellAttr::LineBreak;
    int32_t w = CellWidth(doc, cell);
    // On the last page the document may hold, text past the fifth line
    // stays on it (it is not drawn).
    if (!pen.Fit(i, lineBreak, w) && (!write || page + 1 < kMaxDocumentPages)) {
      if (write) {
        ClosePage(doc, page, i - 1, i);
      } else {
        ++page;
      }
      pen.StartPage(GetPageTextStartX(doc, page), i);
    }
    pen.x += w;
    if (i == cursor) cursorPage = page;
  }
  if (write) {
    doc.pages[page].lastCell = static_cast<int16_t>(last);
    doc.pages.Resize(page);
  }
  return page + 1;
}

}  // namespace docedit

int32_t GetPageTextStartX(const Document& doc, int32_t page) {
  const Page* p = doc.PageAt(page);
  if (!p) return docedit::kPlainTextX;
  int32_t n = p->CommandCount();
  for (int32_t k = 1; k <= n; ++k) {
    const PageCommand* c = p->sceneCommands.Get(k);
    if (c && c->kind == SceneKind::Mc) return docedit::kPortraitTextX;
  }
  return docedit::kPlainTextX;
}

int32_t PaginateDocument(Document& doc) {
  int32_t cursorPage = documentPage;
  int32_t pages = docedit::LayOutDocument(doc, true, documentCursor, cursorPage);
  documentPage = static_cast<int16_t>(cursorPage);
  return pages - 1;
}

void MoveCursorVertically(Document& doc, int32_t caretX, int32_t targetY, int32_t lastPage) {
  constexpr int32_t kAboveFirstLine = docedit::kTextTop - docedit::kLineHeight;
  constexpr int32_t kBelowLastLine = docedit::kLastLineY + docedit::kLineHeight;
  int32_t caretLineX = 0, caretLineY = docedit::kTextTop;
  docedit::CaretPosition(doc, documentPage, documentCursor, caretLineX, caretLineY);
  bool down = targetY > caretLineY;
  if (targetY == kAboveFirstLine) {
    if (documentPage <= 0) return;
    --documentPage;
    targetY = docedit::kLastLineY;
  } else if (targetY == kBelowLastLine) {
    if (documentPage >= lastPage) return;
    ++documentPage;
    targetY = docedit::kTextTop;
  }
  const Page* page = doc.PageAt(documentPage);
  if (!page) return;
  // The cell of the target line whose right edge is nearest the caret; the
  // first in reading order among equals, and none further than 800 pixels.
  int32_t best = -1, bestDistance = core::kFrameWidth + 1;
  docedit::LayOutPage(doc, documentPage, GetPageTextStartX(doc, documentPage),
                      [&](const docedit::PlacedCell& c) {
                        if (c.y != targetY) return;
                        int32_t distance = std::abs(c.x + c.width - caretX);
                        if (distance < bestDistance) {
                          best = c.index;
                          bestDistance = distance;
                        }
                      });
  if (best >= 0) {
    documentCursor = best;
  } else {
    documentCursor = down ? page->lastCell : page->firstCell;
  }
}

}  // namespace d2d
