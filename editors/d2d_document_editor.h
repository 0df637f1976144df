// Module d2d, its developer part: the dialogue document editor drawn as the
// lower panel of the NPC editor's talk-entry page. It types, styles and
// paginates an entry's document in place under a live scene preview.
#pragma once

#include <cstdint>
#include <string>

#include "story/npc_records.h"

namespace d2d {

// Index of the cell after which the next typed character goes (0: before
// all text), the page that holds it, and whether DELETE PAGE works.
extern int32_t documentCursor;
extern int16_t documentPage;
extern int16_t pageDeleteUnlocked;  // 0 or -1

// The largest document the editor builds: page bounds are 16-bit, and no
// more pages than the story file takes back (a page is shown while the
// one-byte progress is its index + 1).
inline constexpr int32_t kMaxDocumentPages = Document::kPageBounds.maxUpper + 1;
inline constexpr int32_t kMaxDocumentCells = 32767;
// Page commands a page takes through the editor.
inline constexpr int32_t kMaxPageCommands = 8;

// Draws the preview and the panel and applies the keys and clicks, once a
// frame while the talk-entry page is shown. The speaker is the NPC's display
// name; the entry's title is the name tab's subtitle.
void DrawDocumentEditor(Document& doc, const std::string& speaker, const Entry& entry);
// Page and cursor back to 0 (another entry, or a new document).
void ResetDocumentCursor();
// Cuts the cells into pages of five lines, rewriting every page's bounds,
// and returns the index of the last page; documentPage becomes the page
// that holds the cursor.
int32_t PaginateDocument(Document& doc);
// 200 when the page has an MC command (the player portrait), else 6.
int32_t GetPageTextStartX(const Document& doc, int32_t page);

// Cell editing at the cursor. InsertCellAfterCursor grows the array by one
// cell after the cursor and moves the cursor onto it (the caller writes
// glyph and attribute); false, with nothing changed, at the cell limit.
bool InsertCellAfterCursor(Document& doc);
void DeleteCellAtCursor(Document& doc);     // Backspace
void DeleteCellAfterCursor(Document& doc);  // Delete
void RemoveCellAfter(Document& doc, int32_t index);
// Closes page `pageCounter` with lastCell and opens the next page at
// nextFirstCell, growing the page array when needed.
void ClosePage(Document& doc, int32_t& pageCounter, int32_t lastCell, int32_t nextFirstCell);
// Up and Down: the cursor to the cell of targetY (457 and 595 cross to the
// previous or next page) whose right edge is nearest to caretX.
void MoveCursorVertically(Document& doc, int32_t caretX, int32_t targetY, int32_t lastPage);
// DELETE PAGE on `page` of a document whose last page is lastPage.
void DeletePage(Document& doc, int32_t page, int32_t lastPage);
// The palette swatch of one style, at full opacity with a frame when selected.
void DrawStyleSwatch(int32_t style, bool selected);

// The page-command mode panel (editors/d2d_page_command_panel.cpp): draws
// mode 1's panel and returns the hovered control number (0 none); its
// numbers are 1000 and above so they never clash with the text mode's.
int32_t DrawPageCommandPanel(Document& doc, int32_t page);
// Runs a latched click on one of that panel's controls.
void RunPageCommandControl(Document& doc, int32_t page, int32_t control);
// Import and export of the document (editors/d2d_document_files.cpp).
void ImportDocument(Document& doc);
void ExportDocument(Document& doc);

// Every variable of the editor back to its value at start.
void ResetDocumentEditor();

}  // namespace d2d
