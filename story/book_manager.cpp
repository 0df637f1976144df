// Module bookManager: the book table, its file, the line layout of a book's
// text into the renderer's text layer, and the book reader.
#include "story/book_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"

namespace bookManager {

// Keeps the table of books, reads and writes its file, and turns the current book's cells into
// positioned glyphs. FindBook guards access to the table by number, and currentBook is the state
// that layout and drawing share. OpenBook lays the text out once into the renderer's text layer;
// DrawBook then shows that layer each frame over the background and decorations, without laying it
// out again.
BookFile bookFile;
int32_t currentBook = 0;
int16_t booksDirty = 0;
// The book editor's state.
codec::GrowArray<AssetEntry> assetTable;
int32_t assetCount = 0;
int16_t currentAsset = 1;
int16_t cursor = 0;
int16_t currentLine = 0;
int16_t editStyle = 6;
float caretTimer = 0;
int16_t textOverflow = 0;
int16_t hoveredButton = -1, pressedButton = 0;
int16_t draggedAsset = 0, dragOffsetX = 0, dragOffsetY = 0;

namespace {

constexpr const char* kBookFile = "ui/ui_books.dat";
constexpr int32_t kBodyFont = 14;  // styles 0..11
constexpr int32_t kSmallFont = 1;  // styles 12..14
constexpr int32_t kGlyphHeight = 15;
constexpr int32_t kDecorationAtlas = 3;
constexpr int32_t kBackgroundLayer = 9;

// The start of a line as a share of the line width, for alignments 3..12.
constexpr double kShares[] = {0.5, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.6, 0.65, 0.7};

std::string BookFilePath() {
  return core::dataFolder + kBookFile;
}

// A line without a record counts as left aligned with leading 0, so y does not advance after it.
BookLine LineOf(const Book& b, int32_t n) {
  const BookLine* l = b.lines.Get(n);
  return l ? *l : BookLine{};
}

}  // namespace

// The advance of a cell in its font; 0 for glyphs the fonts do not hold.
int32_t CellAdvance(const Cell& c) {
  const BitmapFont* f = itemManager::fonts.Get(c.attribute <= kLastFont14Style ? kBodyFont : kSmallFont);
  if (!f || c.glyph >= f->advances.size()) return 0;
  return f->advances[c.glyph];
}

int32_t LineIndent(const Book& b, uint8_t alignment) {
  // Keeps the index into kShares within 0..9, since alignments 3..12 are the ones with a share.
  if (alignment < Align::Middle || alignment > Align::Last) return 0;
  // With width 300 and alignment 5 the share is kShares[2] = 0.15, which gives 45.
  return RoundHalfEven(b.width * kShares[alignment - Align::Middle]);
}

void LoadBooks() {
  // Emptied first, so each early exit or failure below leaves no books.
  bookFile = {};
  const std::string path = BookFilePath();
  if (!EngineLoader::FileExists(path)) return;
  std::vector<uint8_t> bytes;
  std::string error;
  // Decoded into a local, so a file that fails halfway never reaches the live table.
  BookFile read;
  if (!EngineLoader::ReadWholeFile(path, bytes)) {
    core::Warn(std::string(kBookFile) + ": cannot be read; no books");
  } else if (!codec::Decode(bytes, read, &error)) {
    core::Warn(std::string(kBookFile) + ": " + error + "; no books");
  } else {
    bookFile = std::move(read);
    currentBook = 1;
  }
}

bool SaveBooks() {
  if (booksDirty == 0) return true;
  const std::string target = EngineLoader::PathForWriting(BookFilePath());
  if (target.empty() || !codec::WriteFileAtomic(target, codec::Encode(bookFile))) {
    core::Warn(std::string(kBookFile) + ": could not be written");
    return false;
  }
  // Cleared only after a successful write, so a failed save can be tried again.
  booksDirty = 0;
  return true;
}

Book* FindBook(int32_t book) {
  if (book < 1 || book > bookFile.bookCount) return nullptr;
  return bookFile.books.Get(book);
}

int32_t GetLineIndent(int32_t line) {
  const Book* b = FindBook(currentBook);
  return b ? LineIndent(*b, LineOf(*b, line).alignment) : 0;
}

void LayOutBookText(int32_t x, int32_t y) {
  const Book* book = FindBook(currentBook);
  if (!book) return;
  const Book& b = *book;
  EngineD2D& e = *core::engine;
  e.TextStart();
  // The stored length never reads past the cells the file holds.
  const int32_t length = b.text.Has(0) ? std::min<int32_t>(b.textLength, b.text.upper() + 1) : 0;
  int32_t x0 = x;
  const int32_t y0 = y;
  int32_t previousEnd = 0;
  int32_t j = 0;
  for (int32_t n = 1; j < length; ++n) {
    const BookLine line = LineOf(b, n);
    const int32_t indent = LineIndent(b, line.alignment);
    // The indent uses up line width: at width 300 an indent of 150 leaves 150 for glyphs.
    int32_t room = indent;
    int32_t k = j;
    while (k < length) {
      const Cell& c = b.text[k];
      if (c.attribute > kLastFont1Style) break;
      const int32_t advance = CellAdvance(c);
      if (room + advance > b.width) break;
      room += advance;
      ++k;
    }
    const bool lineBreak = k < length && b.text[k].attribute > kLastFont1Style;
    // Without this stop j would never advance and the loop would not end; a lone line break still
    // advances by one cell.
    if (k == j && !lineBreak) break;  // not even one cell fits

    // An alignment above 12 matches no case below and continues at the x where the previous line
    // ended.
    int32_t pen = previousEnd;
    if (line.alignment == Align::Left) {
      pen = x0;
    } else if (line.alignment == Align::Center) {
      // Centred lines have no indent, so room is the text width: 200 in a width of 300 starts 50
      // in.
      pen = x0 + RoundHalfEven((b.width - room) / 2.0);
    } else if (line.alignment == Align::Right) {
      pen = x0 + b.width - room;
    } else if (line.alignment <= Align::Last) {
      pen = x0 + indent;
    }
    for (int32_t i = j; i < k; ++i) {
      const Cell& c = b.text[i];
      const int32_t advance = CellAdvance(c);
      if (c.attribute <= kLastFont14Style) {
        e.TextRender(pen, y, 10 * c.glyph, 275 + 15 * c.attribute, advance, kGlyphHeight);
      } else {
        // Styles 12, 13 and 14 select the rows at 0, 15 and 30.
        e.TextRender(pen, y, 11 * c.glyph, 15 * c.attribute - 180, advance, kGlyphHeight);
      }
      pen += advance;
    }
    previousEnd = pen;

    y += line.leading;
    // Tested after drawing, so a page gets at least one line; with height 100, later lines may
    // start up to 85 below y0.
    if (y > y0 + b.height - kGlyphHeight) {
      // Leaves the loop rather than the function, so TextEnd still runs.
      if (b.pageMode == 1 || x0 >= b.secondPageX) break;
      x0 = b.secondPageX;
      y = y0;
    }
    // The break cell is skipped, while a cell that did not fit starts the next line.
    j = lineBreak ? k + 1 : k;
  }
  e.TextEnd();
}

bool OpenBook(int32_t book) {
  const Book* b = FindBook(book);
  if (!b) return false;
  // Must precede the layout, which reads currentBook.
  currentBook = book;
  LayOutBookText(b->startX, b->startY);
  return true;
}

void DrawBook() {
  const Book* b = FindBook(currentBook);
  if (!b) return;
  EngineD2D& e = *core::engine;
  // The layer keeps its picture while the name is unchanged, and keeps a
  // name that failed to load, so a missing background is reported once.
  e.LoadLayer(kBackgroundLayer, "ui\\ui_book_" + std::to_string(b->format));
  e.RenderLayer(kBackgroundLayer, 15, 25, 0, 0, 770, 570, 1.0f);
  const int32_t count = std::min<int32_t>(b->assetCount, b->assets.allocated() ? b->assets.upper() : 0);
  for (int32_t i = 1; i <= count; ++i) {
    const AssetPlacement* a = b->assets.Get(i);
    if (!a) continue;
    e.Render(kDecorationAtlas, a->x, a->y, a->sourceX, a->sourceY, a->width, a->height, 1.0f);
  }
  // Shown last, so the text lies over the background and decorations.
  e.TextShow();
}

void Reset() {
  bookFile = {};
  currentBook = 0;
  booksDirty = 0;
  ResetBookEditor();
}

// These values repeat the initializers at the top and must change with them.
void ResetBookEditor() {
  assetTable = {};
  assetCount = 0;
  currentAsset = 1;
  cursor = 0;
  currentLine = 0;
  editStyle = 6;
  caretTimer = 0;
  textOverflow = 0;
  hoveredButton = -1;
  pressedButton = 0;
  draggedAsset = dragOffsetX = dragOffsetY = 0;
}

}  // namespace bookManager
