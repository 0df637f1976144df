// The document editor's frame: pagination, the keyboard focus of the text
// area, the scene preview of the current page, the dialogue box with the
// page number, the page's cells with their tooltips, the caret and the keys.
#include <algorithm>
#include <string>

#include "editors/d2d_document_editor.h"
#include "editors/d2d_document_editor_layout.h"
#include "editors/d2d_document_editor_panel.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"

namespace d2d {

using docedit::kLineHeight;
using docedit::kTextTop;

namespace {

// The keys the text reads from core::lastKey, with its focus id.
namespace EditorKey = core::TextKey;
constexpr int32_t kEditorFocus = core::kMultiLineTextField;

// The text area takes the keys from this mouse y down.
constexpr int32_t kFocusTop = 477;
// The preview is drawn while the mouse is below this y.
constexpr int32_t kPreviewBelow = 410;
constexpr int32_t kBelowLastLine = docedit::kLastLineY + kLineHeight;
constexpr float kCaretShown = 80, kCaretWrap = 140, kCaretAfterKey = 81;

constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kPageNumberFont = FontNumber::Outlined;

bool Inside(int32_t x, int32_t y, int32_t w, int32_t h) {
  return x < core::mouseX && core::mouseX < x + w && y < core::mouseY && core::mouseY < y + h;
}

// Fills the inserted cell by the current style: style 9 gives command
// buttons (digits 1-9, the glyph being the character itself), option
// markers (letters) or icons; style 11 links (digits 1-9) or attribute 11.
Cell TypedCell(int32_t style, int32_t key) {
  const bool digit = key >= '1' && key <= '9';
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
  const uint8_t glyph = static_cast<uint8_t>(key - 32);
  if (style == 9) {
    if (digit) return Cell{static_cast<uint8_t>(key), CellAttr::CommandButton};
    if (letter) return Cell{glyph, CellAttr::OptionMarker};
    return Cell{glyph, CellAttr::Icon};
  }
  if (style == 11 && digit) return Cell{glyph, CellAttr::Link};
  return Cell{glyph, static_cast<uint8_t>(style)};
}

// Inserts a typed cell, unless the document is full: at the cell limit, or
// when the text would need more pages than a document holds.
void InsertTyped(Document& doc, Cell cell) {
  if (!InsertCellAfterCursor(doc)) return;
  doc.cells[documentCursor] = cell;
  int32_t ignored = 0;
  if (docedit::LayOutDocument(doc, false, -1, ignored) > kMaxDocumentPages) DeleteCellAtCursor(doc);
}

// What the frame found under the mouse in the page text, for its tooltip.
struct TextHover {
  const LinkTarget* link = nullptr;
  const Command* marker = nullptr;
};

void DrawTextTooltip(const TextHover& hover) {
  static const std::string kFree = "Free";
  if (hover.link) {
    if (hover.link->type == LinkType::Item) {
      DrawItemTooltipById(hover.link->targetId);
    } else {
      DrawMobInfoPanel(hover.link->targetId);
    }
  } else if (hover.marker) {
    const Command& c = *hover.marker;
    DrawRewardTooltip(0, c.value == 0 ? kFree : c.caption, c.value, 167, 0);
  }
}

void DrawCaret(int32_t x, int32_t y, int32_t style) {
  // A 6 x 20 bar cut from the middle of the style's palette swatch.
  const docedit::Swatch s = docedit::SwatchOf(style);
  core::engine->Render(kFontAtlas, x, y, s.sourceX + 9, s.sourceY + 2, 6, 20, 1);
}

// Applies the key of this frame. Returns false when the frame's work ends
// here (Enter on a full page moves on to the next page).
bool ApplyKey(Document& doc, int16_t key, int32_t lastPage, int32_t caretX, int32_t caretY,
              int32_t lowestLine) {
  int32_t& style = widgetState[8].whole;
  auto toPage = [&](int32_t p) {
    documentPage = static_cast<int16_t>(p);
    const Page* target = doc.PageAt(p);
    documentCursor = target ? target->firstCell : 0;
  };
  switch (key) {
    case EditorKey::Delete:
      DeleteCellAfterCursor(doc);
      break;
    case EditorKey::Backspace:
      DeleteCellAtCursor(doc);
      break;
    case EditorKey::Enter:
      InsertTyped(doc, Cell{0, CellAttr::LineBreak});
      if (lowestLine >= docedit::kLastLineY) {
        ++documentPage;
        core::lastKey = 0;
        return false;
      }
      break;
    case EditorKey::Home:
      toPage(0);
      break;
    case EditorKey::End:
      toPage(lastPage);
      break;
    case EditorKey::PageUp:
      if (documentPage > 0) toPage(documentPage - 1);
      break;
    case EditorKey::PageDown:
      if (documentPage < lastPage) toPage(documentPage + 1);
      break;
    case EditorKey::Up:
      MoveCursorVertically(doc, caretX, caretY - kLineHeight, 0);
      break;
    case EditorKey::Down:
      MoveCursorVertically(doc, caretX, caretY + kLineHeight, lastPage);
      break;
    case EditorKey::Left:
      documentCursor = std::max(0, documentCursor - 1);
      break;
    case EditorKey::Right:
      documentCursor = std::min(documentCursor + 1, doc.cells.allocated() ? doc.cells.upper() : 0);
      break;
    default:
      if (key >= 32 && key <= 126) InsertTyped(doc, TypedCell(std::clamp(style, 0, 11), key));
      break;
  }
  return true;
}

}  // namespace

void DrawDocumentEditor(Document& doc, const std::string& speaker, const Entry& entry) {
  // 1. Pagination. A cursor left beyond the cells (the document was
  // replaced under it) stands on the last cell.
  const int32_t lastCell = static_cast<int32_t>(docedit::Cells(doc).size()) - 1;
  documentCursor = std::clamp(documentCursor, 0, std::max(0, lastCell));
  const int32_t lastPage = PaginateDocument(doc);
  if (documentPage > lastPage) documentPage = static_cast<int16_t>(lastPage);
  if (documentPage < 0) documentPage = 0;

  // 2. The text area has the keys while the mouse is over the dialogue box.
  if (core::mouseY >= kFocusTop && core::textFieldId == 0) {
    core::textFieldId = kEditorFocus;
    core::lastKey = 0;
  } else if (core::mouseY < kFocusTop && core::textFieldId == kEditorFocus) {
    core::textFieldId = 0;
  }

  // 3. The scene of the current page, set up when the page changes; its
  // sounds and music stay silent here.
  if (documentPage != scenePage) {
    PrepareScenePage(doc, documentPage, speaker, entry.title, false);
    SetPageTextStart(doc, documentPage);
  }

  // 4. The preview only while the mouse is off the NPC editor above.
  if (core::mouseY > kPreviewBelow) DrawSceneLayers();
  DrawDialogueBox(sceneTitle, sceneSubtitle, 521);
  DrawPlayerPortraitLayer();

  // 5. The page number.
  core::engine->FillRectangle(0, 437, 51, 452, 0, 0);
  DrawText(kPageNumberFont, std::to_string(documentPage + 1) + "/" + std::to_string(lastPage + 1), 3, 438);

  // 6. The cells of the current page in their looks, as stored.
  const int32_t textStart = GetPageTextStartX(doc, documentPage);
  TextHover hover;
  int32_t lowestLine = kTextTop;
  docedit::LayOutPage(doc, documentPage, textStart, [&](const docedit::PlacedCell& c) {
    const Cell& cell = doc.cells[c.index];
    lowestLine = std::max(lowestLine, c.y);
    const bool over = Inside(c.x, c.y, c.width, 21);
    if (over && cell.attribute == CellAttr::Link) hover.link = LinkOfCell(doc, cell);
    if (over && cell.attribute == CellAttr::OptionMarker) {
      hover.marker = CommandOfCell(doc, cell);
      // The highlight behind a hovered marker, as the dialogue shows it.
      if (hover.marker)
        core::engine->Render(kInterfaceAtlas, c.x - 2, c.y - 2, 775, 100, 25, 25,
                             core::mouseHeld ? 0.4f : 0.7f);
    }
    DrawPageCellLook(doc, cell, c.x, c.y, c.width);
  });
  int32_t caretX = textStart, caretY = kTextTop;
  const Page* page = doc.PageAt(documentPage);
  bool caretPlaced = docedit::CaretPosition(doc, documentPage, documentCursor, caretX, caretY);
  if (!caretPlaced && page && documentCursor >= page->firstCell && documentCursor <= page->lastCell) {
    caretY = kBelowLastLine;
  }
  DrawTextTooltip(hover);

  // 7. A caret below the fifth line belongs to the next page.
  if (caretY == kBelowLastLine) {
    ++documentPage;
    return;
  }

  // 8. The keys.
  float& caretTimer = widgetState[7].single;
  if (core::textFieldId == kEditorFocus) {
    const int16_t key = core::lastKey;
    if (key != 0) {
      npc::storyDirty = true;
      caretTimer = kCaretAfterKey;
      if (!ApplyKey(doc, key, lastPage, caretX, caretY, lowestLine)) return;
    }
    caretTimer += core::stepBase;
    if (caretTimer > kCaretShown && caretPlaced) DrawCaret(caretX, caretY, widgetState[8].whole);
    if (caretTimer > kCaretWrap) caretTimer = 0;
    core::lastKey = 0;
  }

  // 9. The panel of the current mode, then the click dispatch.
  docedit::DrawPanelAndDispatch(doc);
}

}  // namespace d2d
