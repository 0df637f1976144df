// Module bookManager: the books, the book reader and the book editor.
#pragma once

#include <cstdint>
#include <string>

#include "base/codec.h"
#include "story/npc_records.h"

namespace bookManager {

// One character of a book is a text cell of the story's documents: glyph =
// character code - 32, attribute = its style (0..11 font 14, 12..14 font 1,
// above 14 a line break).
using Cell = ::Cell;

// Styles of a book cell.
inline constexpr uint8_t kLastFont14Style = 11;
inline constexpr uint8_t kLastFont1Style = 14;
inline constexpr uint8_t kLineBreak = 100;  // any style above 14 ends a line

// Line alignments: 0 LEFT, 1 CENTER, 2 RIGHT, 3..12 start at a share of the
// line width (MIDDLE, 10%, 15%, 20%, 25%, 30%, 40%, 60%, 65%, 70%).
namespace Align {
enum : uint8_t { Left = 0, Center = 1, Right = 2, Middle = 3, Last = 12 };
}

struct BookLine {
  uint8_t leading = 0;  // pixels from this line to the next
  uint8_t alignment = 0;
  template <class IO>
  void Io(IO& io) {
    io(leading, alignment);
  }
  friend bool operator==(const BookLine&, const BookLine&) = default;
};

// A decoration: a rectangle of atlas 3 and where it is drawn.
struct AssetPlacement {
  int16_t sourceX = 0, sourceY = 0, width = 0, height = 0, x = 0, y = 0;
  template <class IO>
  void Io(IO& io) {
    io(sourceX, sourceY, width, height, x, y);
  }
  friend bool operator==(const AssetPlacement&, const AssetPlacement&) = default;
};

// What the book file allows its arrays: the text from cell 0, lines and
// decorations from 1 (at most 255 decorations, as assetCount is a byte).
inline constexpr codec::ArrayBounds kTextBounds{"Book.text", 0, 0, 32767};
inline constexpr codec::ArrayBounds kLineBounds{"Book.lines", 1, 1, 32767};
inline constexpr codec::ArrayBounds kAssetBounds{"Book.assets", 1, 1, 255};
inline constexpr codec::ArrayBounds kBookBounds{"BookFile.books", 1, 1, 32767};

struct Book {
  uint8_t format = 0;    // background "ui\ui_book_" + format
  uint8_t pageMode = 0;  // 1 one full page, 0 two pages
  int16_t startX = 0;
  int16_t startY = 0;
  int16_t height = 0;
  int16_t width = 0;
  int16_t secondPageX = 0;
  codec::GrowArray<Cell> text;  // 0-based; one empty cell past textLength
  int16_t textLength = 0;
  codec::GrowArray<BookLine> lines;         // 1-based, one per laid-out line
  codec::GrowArray<AssetPlacement> assets;  // 1-based
  uint8_t assetCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(format, pageMode, startX, startY, height, width, secondPageX, codec::Bounded(text, kTextBounds),
       textLength, codec::Bounded(lines, kLineBounds), codec::Bounded(assets, kAssetBounds), assetCount);
  }
};

// The whole of "ui\ui_books.dat".
struct BookFile {
  codec::GrowArray<Book> books;  // 1-based
  int16_t bookCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(codec::Bounded(books, kBookBounds), bookCount);
  }
};

extern BookFile bookFile;
extern int32_t currentBook;  // the book shown or edited
extern int16_t booksDirty;   // set when the book editor opens

// Reads "ui\ui_books.dat" at start-up; a missing or damaged file leaves the
// table empty (a damaged one is reported on standard error).
void LoadBooks();
// At exit: writes the table when the book editor was opened; false when the
// write failed (the flag then stays set).
bool SaveBooks();
// The book of the given number, or nullptr outside 1..bookCount.
Book* FindBook(int32_t book);
// The advance of a cell in its font; 0 for glyphs the fonts do not hold.
int32_t CellAdvance(const Cell& c);
// The indent of a line by its alignment: a share of the book's line width
// for alignments 3..12, else 0.
int32_t LineIndent(const Book& b, uint8_t alignment);
// The indent of line n of the current book.
int32_t GetLineIndent(int32_t line);
// Lays the current book's text out into the renderer's text layer.
void LayOutBookText(int32_t x, int32_t y);
// Makes the book current and lays it out; false (and nothing changes) when
// there is no such book. The caller then enters the book reader.
bool OpenBook(int32_t book);
// The book reader, each frame.
void DrawBook();
// The book editor (developer screen 22).
// A decoration of the editor's table: its atlas-3 rectangle and a screen
// position that centres it.
struct AssetEntry {
  int16_t sourceX = 0, sourceY = 0, width = 0, height = 0, x = 0, y = 0;
};
extern codec::GrowArray<AssetEntry> assetTable;  // 1-based by id
extern int32_t assetCount;                       // highest id; 0 unread, -1 no file
extern int16_t currentAsset;
extern int16_t cursor;       // the cell before which typing inserts
extern int16_t currentLine;  // the caret's line, 0 none
extern int16_t editStyle;    // 0..14
extern float caretTimer;
extern int16_t textOverflow;  // the text did not fit the pages last frame
extern int16_t hoveredButton, pressedButton;
extern int16_t draggedAsset, dragOffsetX, dragOffsetY;

void OpenBookEditor();
void DrawBookEditor();
void BookEditorMouseDown();
void BookEditorMouseUp();
void AddBook();
void RemoveBook();
// Steps the current book's format by the given amount (within 0..8) and
// applies the new format's page geometry.
void ApplyBookFormat(int32_t step);
void InsertCell(uint8_t glyph, uint8_t style);
void DeleteCellBeforeCursor();
void DeleteCellAtCursor();
void MoveCursorUp();
void MoveCursorDown();
// Lays out and draws the current book's text with its caret.
void DrawEditorText();
void DrawBookCaret(int32_t x, int32_t y);
// One line of "ui_assets.txt": "id,sourceX,sourceY,width,height".
bool StoreAssetEntry(const std::string& line);
void PlaceBookAsset();
void RemoveBookAsset(int32_t i);
void ResetBookEditor();

// Every variable of the module back to its value at start.
void Reset();

}  // namespace bookManager
