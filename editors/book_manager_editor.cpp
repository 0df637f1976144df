// The book editor of module bookManager: books added and removed, their
// format and page geometry, text typed straight onto the pages in fifteen
// styles, each line's leading and alignment, and decorations placed and
// dragged from the dev folder's asset table.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "story/book_manager.h"
#include "story/npc.h"

namespace bookManager {

namespace {

// Edits the current book through an immediate-mode screen: each draw shows the controls, notes the
// hovered one, lays out and draws the text, and then applies the pending key. A mouse press
// latches the hovered id, and the release acts only if the same id is still hovered. Cursor,
// current line and overflow flag are shared by drawing and editing: the draw recomputes line and
// overflow from the cells, and the editing functions rely on what the last draw left. Most
// operations look up the current book afresh and do nothing when there is none.
constexpr int32_t kGlyphHeight = 15;
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kDecorationAtlas = 3;
constexpr int32_t kBackgroundLayer = 9;
constexpr int32_t kTextFocus = core::kMultiLineTextField;
// The last valid index of kPresets, which has nine rows, 0 to 8. A new preset needs both changed.
constexpr int32_t kLastFormat = 8;
constexpr int32_t kLabelLook = 5, kLabelColour = 6, kRemoveLook = 9;

// Rows are filled by position, and height comes before width.
struct Preset {
  int16_t startX, startY, height, width, secondPageX;
  uint8_t pageMode;
};
constexpr Preset kPresets[] = {
    {56, 54, 493, 324, 420, 0}, {50, 40, 493, 330, 420, 0}, {55, 40, 493, 325, 420, 0},
    {62, 75, 450, 677, 0, 1},   {195, 68, 476, 393, 0, 1},  {220, 68, 476, 360, 0, 1},
    {220, 68, 480, 360, 0, 1},  {200, 40, 480, 385, 0, 1},  {210, 50, 508, 365, 0, 1},
};
// Indexed by the alignment value, so the order must follow the numbering of Align.
const char* const kAlignNames[] = {"LEFT", "CENTER", "RIGHT", "MIDDLE", "10%", "15%", "20%",
                                   "25%",  "30%",    "40%",   "60%",    "65%", "70%"};

Book* Current() {
  return FindBook(currentBook);
}

// The text length the cells really hold (the terminator past it).
int32_t Length(const Book& b) {
  // The stored length is not taken on trust: it is limited to the upper index, which is the
  // terminator's place. Cells 0 to 10 therefore hold at most 10 characters.
  if (!b.text.Has(0)) return 0;
  return std::clamp<int32_t>(b.textLength, 0, b.text.upper());
}

// A text of just the terminator when the book has none.
void EnsureText(Book& b) {
  if (!b.text.Has(0) || b.text.lower() != 0) {
    // A text that doesn't start at index 0 is replaced too, and its contents are dropped, because
    // the editing code uses the cursor directly as an offset into the cells.
    b.text.Allocate(0, 0);
    b.textLength = 0;
  }
  b.textLength = static_cast<int16_t>(Length(b));
  // The cursor may equal the length, which puts it on the terminator, behind the last character.
  cursor = static_cast<int16_t>(std::clamp<int32_t>(cursor, 0, b.textLength));
}

BookLine& LineEntry(Book& b, int32_t n) {
  if (!b.lines.Has(n)) {
    const int32_t from = b.lines.allocated() ? b.lines.upper() + 1 : 1;
    b.lines.EnsureIndex(n, 1);
    for (int32_t i = std::max(from, 1); i <= n; ++i) b.lines[i] = {15, 0};
  }
  return b.lines[n];
}

// Each hovered button overwrites hoveredButton, so where buttons overlap, the one drawn last
// receives the click.
bool Button(const std::string& text, int32_t x, int32_t y, int32_t id, int32_t look = 0, int32_t width = 0) {
  const bool hovered = d2d::DrawButton(text, x, y, width, look, 0, false);
  if (hovered) hoveredButton = static_cast<int16_t>(id);
  return hovered;
}
void Label(const std::string& text, int32_t x, int32_t y, int32_t width = 0) {
  d2d::DrawButton(text, x, y, width, kLabelLook, kLabelColour, false);
}
template <class T>
void Field(T& value, int32_t x, int32_t y, int32_t width, int32_t maximum) {
  // The value is edited as a 32-bit copy and limited before it is narrowed, so a large entry can't
  // wrap in a 16-bit or 8-bit field. With a maximum of 780, 900 is stored as 780.
  std::string text;
  int32_t v = value;
  d2d::DrawInputBox(text, x, y, width, 4, v, 0, maximum, 237);
  value = static_cast<T>(std::clamp(v, 0, maximum));
}

// One laid-out line: its cells first..last (a line break included) and where
// it is drawn.
struct Laid {
  // The last index is exclusive. A line of ten characters and a break starting at cell 0 has first
  // 0 and last 11, and the next line starts at 11.
  int32_t first, last, x, y;
};

// The drawing layout of the current book, the line rule of the reader.
std::vector<Laid> LayOutLines(Book& b, bool& overflow, int32_t& endX, int32_t& endY) {
  std::vector<Laid> laid;
  const int32_t length = Length(b);
  int32_t pageX = b.startX, y = b.startY;
  int32_t j = 0;
  overflow = false;
  for (int32_t n = 1; j < length; ++n) {
    const BookLine line = LineEntry(b, n);
    const int32_t indent = LineIndent(b, line.alignment);
    // The indent counts against the width from the start, so an indented line holds fewer cells.
    int32_t room = indent;
    int32_t k = j;
    while (k < length && b.text[k].attribute <= kLastFont1Style) {
      const int32_t advance = CellAdvance(b.text[k]);
      if (room + advance > b.width) break;
      room += advance;
      ++k;
    }
    const bool lineBreak = k < length && b.text[k].attribute > kLastFont1Style;
    // Stopping here is what ends the loop when a glyph is wider than the line; j would never
    // advance otherwise. The cells left over are reported as overflow.
    if (k == j && !lineBreak) break;  // not even one cell fits
    int32_t x = pageX;
    if (line.alignment == Align::Center) {
      // Half of the unused width goes to the left. A width of 324 with 301 taken leaves 23, and
      // 11.5 rounds to 12.
      x = pageX + RoundHalfEven((b.width - room) / 2.0);
    } else if (line.alignment == Align::Right) {
      x = pageX + b.width - room;
    } else if (line.alignment >= Align::Middle && line.alignment <= Align::Last) {
      x = pageX + indent;
    }
    const int32_t first = j;
    // A line break is consumed by the line it ends, so it doesn't produce an empty line of its own
    // after a full one.
    j = lineBreak ? k + 1 : k;
    laid.push_back({first, j, x, y});
    y += line.leading;
    // Tests whether another glyph row still fits. In format 0 the limit is 54 + 493 - 15 = 532;
    // with leading 15 the 32nd line sits at 519 and the next would be at 534, so it goes to the
    // second page. A full-page book, or one already on its second page, stops instead.
    if (y > b.startY + b.height - kGlyphHeight) {
      if (b.pageMode == 1 || pageX == b.secondPageX) break;
      pageX = b.secondPageX;
      y = b.startY;
    }
  }
  // Text that ends exactly on the last possible line is not overflow; only cells that got no line
  // count.
  overflow = j < length;
  endX = pageX;
  endY = y;
  return laid;
}

// The pen after each cell in the measurement of line movement: line 1 starts
// at pen 0, and a line break begins the following line at its indent.
struct Measured {
  // Parallel lists with one element per cell, both indexed by cell number.
  std::vector<int32_t> line, penAfter;
};
// Unlike LayOutLines, this ignores page ends and the shift of centred or right-aligned lines; pens
// are measured from the line's own start. A break cell is counted with the line it opens, not the
// one it ends.
Measured Measure(const Book& b) {
  Measured m;
  const int32_t length = Length(b);
  int32_t n = 1, pen = 0;
  for (int32_t i = 0; i < length; ++i) {
    const Cell& c = b.text[i];
    if (c.attribute > kLastFont1Style) {
      ++n;
      // The line table may be shorter than the measured text, so a missing entry counts as
      // alignment 0 rather than being created.
      pen = LineIndent(b, b.lines.Get(n) ? b.lines[n].alignment : 0);
    } else {
      const int32_t advance = CellAdvance(c);
      if (pen + advance > b.width) {
        ++n;
        pen = LineIndent(b, b.lines.Get(n) ? b.lines[n].alignment : 0);
      }
      pen += advance;
    }
    m.line.push_back(n);
    m.penAfter.push_back(pen);
  }
  return m;
}

// Puts the cursor on the first cell of the target line whose pen lies within 6 pixels of the
// cursor cell's pen. It takes the first match, not the nearest: for a pen of 50, a cell at 45 wins
// over a later one at 51.
void MoveToLine(Book& b, int32_t target) {
  const Measured m = Measure(b);
  const int32_t length = static_cast<int32_t>(m.line.size());
  // At the end of the text there is no cell under the cursor, so the search is made from pen 0.
  const int32_t ref = cursor < length && cursor >= 0 ? m.penAfter[static_cast<size_t>(cursor)] : 0;
  int32_t last = -1;
  for (int32_t i = 0; i < length; ++i) {
    if (m.line[static_cast<size_t>(i)] != target) continue;
    if (std::abs(m.penAfter[static_cast<size_t>(i)] - ref) <= 6) {
      cursor = static_cast<int16_t>(i);
      currentLine = static_cast<int16_t>(target);
      return;
    }
    last = i;
  }
  cursor = static_cast<int16_t>(last >= 0 ? last : (target > 1 ? length : 0));
  currentLine = static_cast<int16_t>(target);
}

void LoadAssetTable() {
  const std::string path = core::devFolder + "ui_assets.txt";
  if (!EngineLoader::FileExists(path)) {
    // The value -1 records that loading was tried and found nothing, while 0 means not tried yet.
    // OpenBookEditor loads only at 0, so a missing file is looked up once.
    assetCount = -1;
    return;
  }
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) StoreAssetEntry(line);
  if (assetCount == 0) assetCount = -1;
}

void HandleKeys(Book& b, bool focus) {
  const int16_t key = core::lastKey;
  if (key == 0) return;
  if (focus) {
    if (key == core::TextKey::Delete) {
      DeleteCellAtCursor();
    } else if (key == core::TextKey::Backspace) {
      DeleteCellBeforeCursor();
    } else if (key == core::TextKey::Enter) {
      InsertCell(0, kLineBreak);
    } else if (key >= 32 && key <= 126) {
      // Glyphs start at the space character: 'A' (65) is stored as glyph 33, in the style chosen
      // in the palette.
      InsertCell(static_cast<uint8_t>(key - 32), static_cast<uint8_t>(editStyle));
    } else if (key == core::TextKey::Up) {
      MoveCursorUp();
    } else if (key == core::TextKey::Down) {
      MoveCursorDown();
    } else if (key == core::TextKey::Left) {
      cursor = static_cast<int16_t>(std::max(0, cursor - 1));
    } else if (key == core::TextKey::Right) {
      cursor = static_cast<int16_t>(std::min<int32_t>(b.textLength, cursor + 1));
    }
    // Above the threshold of 80 in DrawBookCaret, so the caret shows right after a key instead of
    // staying in its dark phase.
    caretTimer = 81;
  }
  // The key is used up even without focus, so it isn't typed later when the text gains focus.
  core::lastKey = 0;
}

}  // namespace

void OpenBookEditor() {
  editStyle = 6;
  booksDirty = 1;
  if (assetCount == 0) LoadAssetTable();
}

// Reads five comma-separated whole numbers: index, source x and y, width and height. A blank,
// malformed or out-of-range line returns false before the table is touched, and LoadAssetTable
// simply goes on to the next.
bool StoreAssetEntry(const std::string& line) {
  if (line.find_first_not_of(" \t\r") == std::string::npos) return false;
  std::stringstream s(line);
  int32_t v[5];
  char comma = 0;
  for (int32_t i = 0; i < 5; ++i) {
    if (i > 0 && !(s >> comma && comma == ',')) return false;
    if (!(s >> v[i])) return false;
  }
  if (v[0] < 1 || v[0] > 32767 || v[3] < 0 || v[4] < 0 || v[3] > 32767 || v[4] > 32767) return false;
  assetTable.EnsureIndex(v[0], 1);
  // The last two values centre the picture on the 800 by 600 screen. A size of 64 by 40 gives x =
  // 400 - 32 = 368 and y = 300 - 20 = 280.
  assetTable[v[0]] = {static_cast<int16_t>(v[1]),
                      static_cast<int16_t>(v[2]),
                      static_cast<int16_t>(v[3]),
                      static_cast<int16_t>(v[4]),
                      static_cast<int16_t>(RoundHalfEven(400 - v[3] / 2.0)),
                      static_cast<int16_t>(RoundHalfEven(300 - v[4] / 2.0))};
  // This is the highest index seen, not the number of entries, so the lines may come in any order
  // and may leave gaps.
  assetCount = std::max(assetCount, v[0]);
  return true;
}

void AddBook() {
  const int32_t n = bookFile.bookCount + 1;
  bookFile.books.EnsureIndex(n, 1);
  Book& b = bookFile.books[n];
  // The slot is reset before use, so nothing from an earlier book in that place remains.
  b = {};
  b.text.Allocate(0, 0);
  b.lines.Allocate(1, 1);
  b.lines[1] = {15, 0};
  bookFile.bookCount = static_cast<int16_t>(n);
  currentBook = n;
  // Works on the current book, so currentBook has to be set first. A step of 0 keeps format 0 and
  // copies its geometry.
  ApplyBookFormat(0);
  cursor = 0;
  currentLine = 0;
}

void RemoveBook() {
  if (!Current()) return;
  auto& items = bookFile.books.items();
  // Later books move down by one, so the same number now names the following book. The clamp
  // further down matters when the last one goes: removing 3 of 3 selects 2, and removing the only
  // book leaves 0.
  items.erase(items.begin() + (currentBook - bookFile.books.lower()));
  --bookFile.bookCount;
  // With the last book gone the table is written as no table at all, as a
  // book file that never held books; ADD BOOK allocates it again.
  if (bookFile.bookCount > 0)
    bookFile.books.Resize(bookFile.bookCount);
  else
    bookFile.books.Free();
  currentBook = std::clamp<int32_t>(currentBook, bookFile.bookCount > 0 ? 1 : 0, bookFile.bookCount);
  cursor = 0;
  currentLine = 0;
  textOverflow = 0;
}

// Stops at the first and last format instead of wrapping. The preset replaces start, size, second
// page and page mode, so values typed by hand are lost.
void ApplyBookFormat(int32_t step) {
  Book* b = Current();
  if (!b) return;
  b->format = static_cast<uint8_t>(std::clamp<int32_t>(b->format + step, 0, kLastFormat));
  const Preset& p = kPresets[b->format];
  b->startX = p.startX;
  b->startY = p.startY;
  b->height = p.height;
  b->width = p.width;
  b->secondPageX = p.secondPageX;
  b->pageMode = p.pageMode;
}

void InsertCell(uint8_t glyph, uint8_t style) {
  Book* b = Current();
  // The overflow flag comes from the last draw and blocks typing until a deletion clears it or a
  // new layout fits.
  if (!b || textOverflow != 0) return;
  EnsureText(*b);
  if (b->textLength >= kTextBounds.maxUpper) return;
  auto& cells = b->text.items();
  // Inserting before the cursor's cell keeps the terminator last, because the cursor is at most
  // the text length.
  cells.insert(cells.begin() + cursor, Cell{glyph, style});
  ++b->textLength;
  ++cursor;
}

void DeleteCellBeforeCursor() {
  Book* b = Current();
  if (!b) return;
  EnsureText(*b);
  if (cursor <= 0) return;
  --cursor;
  auto& cells = b->text.items();
  cells.erase(cells.begin() + cursor);
  --b->textLength;
  // Clearing the flag at once lets typing resume; the next draw sets it again if the text still
  // doesn't fit.
  textOverflow = 0;
}

void DeleteCellAtCursor() {
  Book* b = Current();
  if (!b) return;
  EnsureText(*b);
  // At the text length the cursor stands on the terminator, which must not be erased.
  if (b->textLength == 0 || cursor >= b->textLength) return;
  auto& cells = b->text.items();
  cells.erase(cells.begin() + cursor);
  --b->textLength;
  textOverflow = 0;
}

void MoveCursorUp() {
  Book* b = Current();
  if (!b || currentLine <= 1) return;
  EnsureText(*b);
  MoveToLine(*b, currentLine - 1);
}

void MoveCursorDown() {
  Book* b = Current();
  // The table keeps one entry beyond the lines laid out, so the cursor can move to the line after
  // the last one.
  if (!b || !b->lines.allocated() || currentLine >= b->lines.upper()) return;
  EnsureText(*b);
  MoveToLine(*b, currentLine + 1);
}

void DrawBookCaret(int32_t x, int32_t y) {
  // The timer advances on each call, so the caret must be drawn once per frame to blink evenly. It
  // shows from 81 to 140 and then starts again at 0.
  caretTimer += core::stepBase;
  if (core::textFieldId == kTextFocus && caretTimer > 80) {
    if (editStyle <= kLastFont14Style) {
      core::engine->Render(kFontAtlas, x, y, 920, 275 + 15 * editStyle, 2, kGlyphHeight, 1.0f);
    } else {
      core::engine->Render(kFontAtlas, x, y, 1012, 15 * editStyle - 180, 2, kGlyphHeight, 1.0f);
    }
  }
  if (caretTimer > 140) caretTimer = 0;
}

void DrawEditorText() {
  Book* book = Current();
  if (!book) return;
  Book& b = *book;
  EnsureText(b);
  bool overflow = false;
  int32_t endX = 0, endY = 0;
  const std::vector<Laid> laid = LayOutLines(b, overflow, endX, endY);
  bool caretDrawn = false;
  for (size_t n = 0; n < laid.size(); ++n) {
    int32_t pen = laid[n].x;
    for (int32_t i = laid[n].first; i < laid[n].last; ++i) {
      // This test comes before the break cells are skipped, so the caret can also stand on a line
      // break. The line number in the table is the caret's index here plus 1.
      if (i == cursor) {
        DrawBookCaret(pen, laid[n].y);
        currentLine = static_cast<int16_t>(n + 1);
        caretDrawn = true;
      }
      const Cell& c = b.text[i];
      if (c.attribute > kLastFont1Style) continue;
      const int32_t advance = CellAdvance(c);
      if (c.attribute <= kLastFont14Style) {
        core::engine->Render(kFontAtlas, pen, laid[n].y, 10 * c.glyph, 275 + 15 * c.attribute, advance,
                             kGlyphHeight, 1.0f);
      } else {
        core::engine->Render(kFontAtlas, pen, laid[n].y, 11 * c.glyph, 15 * c.attribute - 180, advance,
                             kGlyphHeight, 1.0f);
      }
      pen += advance;
    }
  }
  // The line table keeps the laid-out lines and one more.
  LineEntry(b, static_cast<int32_t>(laid.size()) + 1);
  b.lines.Resize(static_cast<int32_t>(laid.size()) + 1);
  textOverflow = overflow ? 1 : 0;
  if (!caretDrawn) {
    DrawBookCaret(endX, endY);
    currentLine = static_cast<int16_t>(laid.size() + 1);
  }
}

void PlaceBookAsset() {
  Book* b = Current();
  const AssetEntry* a = assetTable.Get(currentAsset);
  if (!b || !a || b->assetCount >= kAssetBounds.maxUpper) return;
  const int32_t n = b->assetCount + 1;
  b->assets.EnsureIndex(n, 1);
  // The book gets its own values, so dragging the placed picture changes the book and not the
  // asset table.
  b->assets[n] = {a->sourceX, a->sourceY, a->width, a->height, a->x, a->y};
  b->assetCount = static_cast<uint8_t>(n);
}

void RemoveBookAsset(int32_t i) {
  Book* b = Current();
  if (!b || i < 1 || i > b->assetCount || !b->assets.Has(i)) return;
  auto& items = b->assets.items();
  // Later decorations move down by one number, and with them their button ids, which are 100 plus
  // the number.
  items.erase(items.begin() + (i - b->assets.lower()));
  --b->assetCount;
  if (draggedAsset == i) draggedAsset = 0;
}

void DrawBookEditor() {
  EngineD2D& e = *core::engine;
  // Must come before the first button, since a hovered button only ever sets this value.
  hoveredButton = -1;
  e.FillRectangle(0, 0, 800, 20, 0, 0);
  Label("ADD BOOK", 722, 1);
  Button("+", 781, 1, 1);
  Book* book = Current();
  if (!book) {
    core::lastKey = 0;
    return;
  }
  Book& b = *book;
  Button("*", 2, 1, 2, kRemoveLook);
  if (currentBook > 1) Button("b", 20, 1, 3);
  if (currentBook < bookFile.bookCount) Button("a", 36, 1, 4);
  Label("BOOK " + std::to_string(currentBook) + "/" + std::to_string(bookFile.bookCount), 52, 1);

  // Typing focus follows the mouse: between the two bars the text takes it, but only if no other
  // field holds it. The waiting key is dropped on entry, so it doesn't land in the text.
  const bool overText = core::mouseY > 20 && core::mouseY < 580;
  if (overText && core::textFieldId == 0) {
    core::textFieldId = kTextFocus;
    core::lastKey = 0;
  } else if (!overText && core::textFieldId == kTextFocus) {
    core::textFieldId = 0;
  }

  Label("COVER " + std::to_string(b.format + 1), 130, 1, 40);
  if (b.format > 0) Button("b", 181, 1, 5);
  if (b.format < kLastFormat) Button("a", 197, 1, 6);
  // A picture that failed to load keeps its name in the layer, so a missing
  // background is reported once.
  e.LoadLayer(kBackgroundLayer, "ui\\ui_book_" + std::to_string(b.format));
  e.RenderLayer(kBackgroundLayer, 15, 25, 0, 0, 770, 570, 1.0f);

  e.FillRectangle(0, 580, 800, 600, 0, 0);
  e.Render(kFontAtlas, 2, 583, 1289, 519, 238, 14, 1.0f);
  e.Rectangle(16 * editStyle, 581, 18, 18, 3, 1);
  if (core::mouseHeld && core::mouseY > 580 && core::mouseX <= 240) {
    // Each style is 16 pixels wide: x = 50 gives 49 / 16 = 3. The clamp holds the result within
    // the fifteen styles.
    editStyle = static_cast<int16_t>(std::clamp((core::mouseX - 1) / 16, 0, 14));
  }
  Label("FORMAT", 230, 1);
  Label("START X/Y", 350, 1);
  Label("HEIGHT", 483, 1);
  Label("WIDTH", 561, 1);
  Label("L:" + std::to_string(currentLine), 246, 582, 16);
  Label("LEADING", 271, 582);
  Label("ALIGN", 349, 582);

  if (assetCount > 0) {
    Label("ASSET " + std::to_string(currentAsset), 698, 582, 40);
    if (currentAsset > 1) Button("b", 749, 582, 9);
    if (currentAsset < assetCount) Button("a", 765, 582, 10);
    Button("+", 781, 582, 11);
  }

  if (!core::mouseHeld) draggedAsset = 0;
  for (int32_t i = 1; i <= b.assetCount && b.assets.Has(i); ++i) {
    AssetPlacement& a = b.assets[i];
    if (draggedAsset == i) {
      // The offset noted when the drag began keeps the grabbed point under the mouse instead of
      // jumping to the picture's corner.
      a.x = static_cast<int16_t>(core::mouseX - dragOffsetX);
      a.y = static_cast<int16_t>(core::mouseY - dragOffsetY);
    }
    e.Render(kDecorationAtlas, a.x, a.y, a.sourceX, a.sourceY, a.width, a.height, 1.0f);
    const bool inside = core::mouseX >= a.x && core::mouseX <= a.x + a.width && core::mouseY >= a.y &&
                        core::mouseY <= a.y + a.height;
    if (inside) {
      // A drag starts only if the press hit no button (-2) and nothing is being dragged yet. That
      // way a press on the remove button doesn't move the picture, and of overlapping pictures
      // only one follows the mouse.
      if (core::mouseHeld && draggedAsset == 0 && pressedButton == -2) {
        draggedAsset = static_cast<int16_t>(i);
        dragOffsetX = static_cast<int16_t>(core::mouseX - a.x);
        dragOffsetY = static_cast<int16_t>(core::mouseY - a.y);
      }
      Button("*", a.x, a.y, 100 + i, kRemoveLook);
    }
  }

  // The line number is the one the last draw left, because the text is laid out further down. Get
  // covers a number that has no entry.
  if (BookLine* line = b.lines.Get(currentLine); line && currentLine > 0) {
    std::string text;
    int32_t v = line->leading;
    d2d::DrawInputBox(text, 318, 582, 20, 2, v, 0, 255, 237);
    line->leading = static_cast<uint8_t>(std::clamp(v, 0, 255));
    Button(kAlignNames[std::min<int32_t>(line->alignment, Align::Last)], 386, 582, 8);
  }
  Field(b.startX, 412, 1, 25, 780);
  Field(b.startY, 446, 1, 25, 580);
  Field(b.height, 524, 1, 25, 580);
  Field(b.width, 599, 1, 25, 800);
  Button(b.pageMode == 1 ? "FULL PAGE" : "2 PAGES", 277, 1, 7);
  if (b.pageMode == 0) {
    Label("2X", 636, 1);
    Field(b.secondPageX, 657, 1, 25, 580);
  }

  e.Rectangle(b.startX, b.startY, b.width, b.height, 3, 1);
  if (b.pageMode == 0) e.Rectangle(b.secondPageX, b.startY, b.width, b.height, 3, 1);

  EnsureText(b);
  if (b.textLength > 0) {
    DrawEditorText();
  } else {
    // Empty text skips the layout, so the caret, line number, line table and overflow flag are set
    // here as DrawEditorText would otherwise do.
    DrawBookCaret(b.startX, b.startY);
    currentLine = 1;
    LineEntry(b, 1);
    b.lines.Resize(1);
    textOverflow = 0;
  }
  // Comes after the drawing, so the cells don't change while they are laid out; the effect shows
  // in the next frame.
  HandleKeys(b, core::textFieldId == kTextFocus);
}

void BookEditorMouseDown() {
  // A press on nothing is stored as -2, which differs from the -1 of no hover, so releasing it
  // can't match a button. DrawBookEditor also reads -2 as leave to start a drag.
  pressedButton = hoveredButton >= 0 ? hoveredButton : -2;
}

void BookEditorMouseUp() {
  const int16_t pressed = pressedButton;
  // Cleared before any early return, so an abandoned press doesn't stay active.
  pressedButton = 0;
  if (pressed != hoveredButton || pressed < 0) return;
  Book* b = Current();
  switch (pressed) {
    case 1:
      AddBook();
      return;
    case 2:
      RemoveBook();
      return;
    case 3:
    case 4:
      currentBook = std::clamp<int32_t>(currentBook + (pressed == 3 ? -1 : 1), 1, bookFile.bookCount);
      cursor = 0;
      currentLine = 0;
      textOverflow = 0;
      return;
    case 5:
    case 6:
      ApplyBookFormat(pressed == 5 ? -1 : 1);
      return;
    case 7:
      if (b) b->pageMode = b->pageMode == 1 ? 0 : 1;
      return;
    case 8:
      if (b) {
        if (BookLine* line = b->lines.Get(currentLine)) npc::CycleValue(line->alignment, Align::Last + 1);
      }
      return;
    case 9:
    case 10:
      // The upper bound is raised to at least 1, because clamping needs a range that isn't
      // reversed and assetCount can be 0 or -1.
      currentAsset = static_cast<int16_t>(
          std::clamp<int32_t>(currentAsset + (pressed == 9 ? -1 : 1), 1, std::max(assetCount, 1)));
      return;
    case 11:
      PlaceBookAsset();
      return;
    default:
      // Ids above 100 belong to the remove buttons of the decorations, so 103 removes decoration
      // 3.
      if (pressed > 100) RemoveBookAsset(pressed - 100);
  }
}

}  // namespace bookManager
