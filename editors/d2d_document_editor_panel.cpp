// The document editor's panel: the mode button, IMPORT and EXPORT, the
// page-delete lock and DELETE PAGE, the style palette, and the click latch
// that runs a control when the button is released over the control it was
// pressed on.
#include "editors/d2d_document_editor_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/round.h"
#include "editors/d2d_document_editor.h"
#include "editors/d2d_document_editor_layout.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"

namespace d2d {

namespace {

constexpr int32_t kFontAtlas = 5;
constexpr int32_t kStyleCount = 12;
constexpr int32_t kPaletteX = 650, kPaletteY = 424, kPaletteRowY = 449;
constexpr int32_t kSwatchSourceX = 1720, kSwatchSourceY = 790, kSwatchStep = 25, kSwatchSize = 24;
constexpr int32_t kStripWidth = 149, kStripHeight = 49;
constexpr int32_t kFrameSourceX = 1880, kFrameSourceY = 790, kFrameSize = 26;

// The text mode's controls; the page-command panel numbers its own from
// 1000 up. A press over no control latches kNoControl.
enum Control : int32_t { kNoControl = -1, kModeButton = 1, kImport, kExport, kLock, kDeletePage };
constexpr int32_t kPageCommandControls = 1000;

// A label: a button of look 5 and colour 6 whose hover does not count.
void Label(const std::string& text, int32_t x, int32_t y) {
  DrawButton(text, x, y, 0, 5, 6, false);
}

int32_t& PanelState() {
  return widgetState[11].whole;
}

// The style column under the mouse: 1 + the style, 0 when none.
int32_t HoveredSwatch() {
  if (core::mouseX <= kPaletteX - 1) return 0;
  int32_t m = 0;
  if (core::mouseY >= 424 && core::mouseY <= 447) {
    m = RoundHalfEven((core::mouseX - 637) / 25.0);
  } else if (core::mouseY >= 451 && core::mouseY <= 479) {
    m = RoundHalfEven((core::mouseX - 487) / 25.0);
  }
  return std::clamp(m, 0, kStyleCount);
}

void DrawPalette() {
  int32_t& style = widgetState[8].whole;
  core::engine->Render(kFontAtlas, kPaletteX, kPaletteY, kSwatchSourceX, kSwatchSourceY, kStripWidth,
                       kStripHeight, 0.5f);
  if (int32_t m = HoveredSwatch(); m > 0) {
    DrawStyleSwatch(m - 1, false);
    if (core::mouseHeld) style = m - 1;
  }
  DrawStyleSwatch(std::clamp(style, 0, kStyleCount - 1), true);
}

// Mode 0's controls; returns the hovered one (0 none).
int32_t DrawTextModePanel() {
  int32_t hovered = 0;
  auto button = [&](const std::string& text, int32_t x, int32_t y, int32_t id) {
    if (DrawButton(text, x, y, 0, 0, 0, false)) hovered = id;
  };
  button("a", 52, 436, kModeButton);
  core::engine->FillRectangle(447, 424, 648, 473, 0, 0);
  button("IMPORT", 605, 440, kImport);
  button("EXPORT", 603, 456, kExport);
  button(pageDeleteUnlocked ? "LOCK" : "UNLOCK", 448, 424, kLock);
  if (pageDeleteUnlocked) {
    button("DELETE PAGE", 448, 456, kDeletePage);
  } else {
    Label("DELETE PAGE", 448, 456);
  }
  DrawPalette();
  // Over the palette the mouse picks a style: a button whose text reaches
  // past the panel's box is not pressed there.
  if (HoveredSwatch() > 0) hovered = 0;
  return hovered;
}

void RunControl(Document& doc, int32_t control) {
  switch (control) {
    case kModeButton:
      PanelState() = (PanelState() & ~0xFF) | (docedit::PanelMode() == 0 ? 1 : 0);
      break;
    case kImport:
      ImportDocument(doc);
      break;
    case kExport:
      ExportDocument(doc);
      break;
    case kLock:
      pageDeleteUnlocked = pageDeleteUnlocked ? 0 : -1;
      break;
    case kDeletePage:
      if (pageDeleteUnlocked) {
        // The page bounds again, in case a key of this frame moved them.
        const int16_t shown = documentPage;
        const int32_t last = PaginateDocument(doc);
        documentPage = std::min<int16_t>(shown, static_cast<int16_t>(last));
        DeletePage(doc, documentPage, last);
      }
      break;
    default:
      if (control >= kPageCommandControls) RunPageCommandControl(doc, documentPage, control);
      break;
  }
}

// The cells of page p as the last pagination stored them.
const Page& PageRecord(const Document& doc, int32_t p) {
  static const Page kNone;
  const Page* page = doc.PageAt(p);
  return page ? *page : kNone;
}

}  // namespace

namespace docedit {

Swatch SwatchOf(int32_t style) {
  style = std::clamp(style, 0, kStyleCount - 1);
  const int32_t column = style % 6, row = style / 6;
  return Swatch{kSwatchSourceX + kSwatchStep * column, kSwatchSourceY + kSwatchStep * row,
                kPaletteX + kSwatchStep * column, row == 0 ? kPaletteY : kPaletteRowY};
}

int32_t PanelMode() {
  return PanelState() & 0xFF;
}

void DrawPanelAndDispatch(Document& doc) {
  int32_t hovered = 0;
  if (PanelMode() == 1) {
    if (DrawButton("b", 52, 436, 0, 0, 0, false)) hovered = kModeButton;
    if (int32_t h = DrawPageCommandPanel(doc, documentPage); h != 0) hovered = h;
  } else {
    hovered = DrawTextModePanel();
  }
  if (hovered == 0) hovered = kNoControl;
  int32_t& latched = widgetState[9].whole;
  if (core::mouseHeld) {
    if (latched == 0) latched = hovered;
  } else if (latched != 0 && latched == hovered) {
    latched = 0;
    if (hovered != kNoControl) {
      npc::storyDirty = true;
      RunControl(doc, hovered);
    }
  }
}

}  // namespace docedit

void DrawStyleSwatch(int32_t style, bool selected) {
  const docedit::Swatch s = docedit::SwatchOf(style);
  core::engine->Render(kFontAtlas, s.x, s.y, s.sourceX, s.sourceY, kSwatchSize, kSwatchSize, 1);
  if (selected)
    core::engine->Render(kFontAtlas, s.x - 1, s.y - 1, kFrameSourceX, kFrameSourceY, kFrameSize, kFrameSize,
                         1);
}

void DeletePage(Document& doc, int32_t page, int32_t lastPage) {
  if (page < 0 || page > lastPage || !doc.PageAt(page)) return;
  std::vector<Cell>& cells = docedit::Cells(doc);
  if (page == lastPage && page > 0) {
    const Page& previous = PageRecord(doc, page - 1);
    cells.resize(static_cast<size_t>(std::clamp<int32_t>(previous.lastCell + 1, 1, doc.cells.count())));
    doc.pages.Resize(page - 1);
    documentCursor = previous.firstCell;
  } else if (page == lastPage) {
    doc.cells.Allocate(0, 0);
    doc.cells[0] = Cell{0, CellAttr::LineBreak};
    doc.pages.Allocate(0, 0);
    documentCursor = 0;
  } else {
    const Page& p = PageRecord(doc, page);
    // Page 0 keeps its leading line break.
    const int32_t from = page == 0 ? std::max<int32_t>(p.firstCell, 1) : p.firstCell;
    const int32_t to = std::min<int32_t>(p.lastCell, doc.cells.count() - 1);
    documentCursor = p.firstCell;
    if (from <= to) cells.erase(cells.begin() + from, cells.begin() + to + 1);
    std::vector<Page>& pages = doc.pages.items();
    pages.erase(pages.begin() + page);
  }
  documentPage = static_cast<int16_t>(std::min(page, doc.PageCount() - 1));
}

}  // namespace d2d
