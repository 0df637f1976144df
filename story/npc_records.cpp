// The story records' helpers: a new document, and the bounded views of the
// counts stored beside the arrays.
#include "story/npc_records.h"

#include <algorithm>

Document Document::Fresh() {
  Document d;
  d.cells.Allocate(0, 0);
  d.cells[0] = Cell{0, CellAttr::LineBreak};
  d.pages.Allocate(0, 0);
  return d;
}

int32_t Document::LinkCount() const {
  return std::max(0, std::min<int32_t>(linkCount, links.allocated() ? links.upper() : 0));
}
int32_t Document::CommandCount() const {
  return std::max(0, std::min<int32_t>(commandCount, commands.allocated() ? commands.upper() : 0));
}
const Command* Document::CommandAt(int32_t n) const {
  return n >= 1 && n <= CommandCount() ? commands.Get(n) : nullptr;
}
bool Document::PageIsEmpty(int32_t p) const {
  const Page* page = PageAt(p);
  if (!page) return true;
  if (page->firstCell != page->lastCell) return false;
  const Cell* c = cells.Get(page->firstCell);
  return !c || c->attribute == CellAttr::LineBreak;
}
