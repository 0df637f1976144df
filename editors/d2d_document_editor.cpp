// The document editor's state and its cell operations: inserting and
// removing cells at the cursor, and closing a page while paginating.
#include "editors/d2d_document_editor.h"

#include <algorithm>
#include <vector>

#include "editors/d2d_document_editor_layout.h"

namespace d2d {

int32_t documentCursor = 0;
int16_t documentPage = 0;
int16_t pageDeleteUnlocked = 0;

void ResetDocumentCursor() {
  documentPage = 0;
  documentCursor = 0;
}

bool InsertCellAfterCursor(Document& doc) {
  std::vector<Cell>& cells = docedit::Cells(doc);
  int32_t count = static_cast<int32_t>(cells.size());
  if (count >= kMaxDocumentCells) return false;
  int32_t at = std::clamp(documentCursor + 1, 0, count);
  cells.insert(cells.begin() + at, Cell{});
  documentCursor = at;
  return true;
}

void DeleteCellAtCursor(Document& doc) {
  std::vector<Cell>& cells = docedit::Cells(doc);
  if (documentCursor <= 0 || documentCursor >= static_cast<int32_t>(cells.size())) return;
  cells.erase(cells.begin() + documentCursor);
  --documentCursor;
}

void DeleteCellAfterCursor(Document& doc) {
  if (documentCursor < 0) return;
  RemoveCellAfter(doc, documentCursor);
}

void RemoveCellAfter(Document& doc, int32_t index) {
  std::vector<Cell>& cells = docedit::Cells(doc);
  if (index < -1 || index + 1 >= static_cast<int32_t>(cells.size())) return;
  cells.erase(cells.begin() + index + 1);
}

void ClosePage(Document& doc, int32_t& pageCounter, int32_t lastCell, int32_t nextFirstCell) {
  doc.pages.EnsureIndex(pageCounter, 0);
  doc.pages[pageCounter].lastCell = static_cast<int16_t>(lastCell);
  ++pageCounter;
  doc.pages.EnsureIndex(pageCounter, 0);
  doc.pages[pageCounter].firstCell = static_cast<int16_t>(nextFirstCell);
}

void ResetDocumentEditor() {
  ResetDocumentCursor();
  pageDeleteUnlocked = 0;
}

}  // namespace d2d
