// The bitmap-font text primitives: drawing, measuring, alignment, word wrap,
// outlined and scrolling labels, floating numbers, price and place tags.
// Glyph g of a character code c is c - 32 (codes 32..126); other codes have
// no glyph and no advance unless a routine gives them a meaning.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
#include "engine/tables.h"

namespace d2d {

namespace {

constexpr int32_t kFontAtlas = 5;
constexpr int32_t kInterfaceAtlas = 2;

// The bytes of a text, read in place.
struct Bytes {
  // A borrowed pointer: the text must outlive the view. Reading through uint8_t keeps codes above
  // 127 positive, so they fail GlyphOf's upper bound and are not mistaken for the low control
  // codes.
  const uint8_t* p = nullptr;
  int32_t n = 0;
  uint8_t operator[](int32_t i) const { return p[i]; }
};
Bytes Of(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), static_cast<int32_t>(s.size())};
}
Bytes Of(const ByteText& t) {
  // ByteText counts its codes from 1. When that element cannot be had the view is empty, and a
  // length beyond the array's upper bound is cut to it so that no loop reads past the end.
  const uint8_t* first = t.codes.Get(1);
  if (!first) return {};
  int32_t n = t.length < t.codes.upper() ? t.length : t.codes.upper();
  return {first, n};
}

const BitmapFont* Font(int32_t f) {
  return itemManager::fonts.Get(f);
}

// The glyph of a character code, -1 when it has none.
int32_t GlyphOf(int32_t code) {
  return code >= 32 && code <= 126 ? code - 32 : -1;
}
// A glyph of -1 advances by 0, so measuring loops can pass GlyphOf's result straight in without
// testing it.
int32_t Advance(const BitmapFont& f, int32_t g) {
  return g >= 0 && g < 95 ? f.advances[static_cast<size_t>(g)] : 0;
}

void Draw(int32_t image, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
          float opacity = 1) {
  core::engine->Render(image, x, y, sx, sy, sw, sh, opacity);
}
// Glyph g of font f from the given row, in the font's cell size.
void Glyph(const BitmapFont& f, int32_t g, int32_t x, int32_t y, int32_t row, int32_t shiftX = 0) {
  // Glyph cells lie side by side in a row, so the number times the cell width is the source
  // column; shiftX selects another block of the same row.
  Draw(kFontAtlas, x, y, shiftX + g * f.cellWidth, row, f.cellWidth, f.cellHeight);
}

int32_t Measure(const BitmapFont& f, Bytes t) {
  int32_t w = 0;
  for (int32_t i = 0; i < t.n; ++i) w += Advance(f, GlyphOf(t[i]));
  return w;
}

// The 12 x 12 coin animation of atlas 2 with its phase in widgetState
// element `phase`; frame 4 is the look of a price that cannot be paid.
void DrawCoin(size_t phase, int32_t x, int32_t y, bool cannotPay) {
  // The phase is kept between calls and moves on at each one. The callers here use separate
  // elements (0 for place tags, 1 for centred text, 2 for price tags), so their animations do not
  // disturb each other.
  float& p = widgetState[phase].single;
  p += core::step0_05;
  if (p > 4) p = 0;
  // This overwrites the kept phase, so once the price can be paid the next positive step passes 4
  // and the animation restarts at frame 0. Phase 2.7 shows frame 2, at source column 305 + 24 =
  // 329.
  if (cannotPay) p = 4;
  Draw(kInterfaceAtlas, x, y, 305 + 12 * Truncate(p), 76, 12, 12);
}

// DrawText with its control codes. While the font is the one given, glyphs
// come from `row` (the font's own row when negative) shifted by shiftX.
void DrawCoded(int32_t font, Bytes t, int32_t x, int32_t y, int32_t row, int32_t shiftX) {
  int32_t f = font;
  const BitmapFont* F = Font(f);
  int32_t penX = x, penY = y;
  // Reads f and F by reference, so a switch made by a control code holds for the glyphs that
  // follow. With a missing font nothing is drawn, yet the control codes still move the pen.
  auto glyph = [&](int32_t g) {
    if (!F) return;
    bool own = f == font;
    Glyph(*F, g, penX, penY, own && row >= 0 ? row : F->row, own ? shiftX : 0);
    penX += Advance(*F, g);
  };
  // No code switches back: the rest of the text stays in font 6, line breaks included, and takes
  // that font's own row unless font 6 was the one asked for.
  auto switchTo6 = [&] {
    f = 6;
    F = Font(FontNumber::Tag);
  };
  for (int32_t i = 0; i < t.n; ++i) {
    uint8_t c = t[i];
    switch (c) {
      // A zero byte is a line break here, not an end: the length comes from the string's size.
      // Codes 0, 11, 12 and 13 set the pen relative to x, so the indents of 21 and 10 do not add
      // up from line to line.
      case 0:
        penX = x;
        penY += 10;
        break;
      case 1:
        switchTo6();
        penX += 4;
        // Glyph 11 is "+" (code 43) and glyph 62 in the next case is "^" (code 94).
        glyph(11);
        break;
      case 2:
        switchTo6();
        glyph(62);
        break;
      case 11:
        penX = x + 21;
        penY += 22;
        break;
      case 12:
        penX = x;
        penY += 6;
        break;
      case 13:
        penX = x + 10;
        penY += 28;
        break;
      case 30:
        penX += 2;
        break;
      default:
        if (GlyphOf(c) >= 0) glyph(GlyphOf(c));
        break;
    }
  }
}

// Word wrap: a word is a run of non-space characters with the one space that
// ends it; a word that would pass the width starts a new line (also the
// first word, which then starts one line lower). `draw(g, x, y)` lays each
// glyph; the result is the number of lines.
template <class DrawGlyph>
int32_t Wrap(const BitmapFont& f, Bytes t, int32_t x, int32_t y, int32_t width, DrawGlyph draw) {
  // An empty text still counts as one line.
  int32_t offset = 0, lines = 1;
  int32_t i = 0;
  while (i < t.n) {
    // `w` leaves out the closing space, so a word that just fits stays on its line. With advances
    // of 5 and a width of 30, "abc def" puts "abc " at 0 to 20; "def" would reach 35, so it moves
    // down and the result is 2. A word wider than the line is not split and runs past the edge.
    int32_t j = i, w = 0;
    while (j < t.n && t[j] != ' ') w += Advance(f, GlyphOf(t[j++]));
    // Taking the space along also guarantees progress: at a space the word is empty, but `end` is
    // still i + 1.
    int32_t end = j < t.n ? j + 1 : j;
    if (offset + w > width) {
      offset = 0;
      y += f.cellHeight;
      ++lines;
    }
    for (int32_t k = i; k < end; ++k) {
      int32_t g = GlyphOf(t[k]);
      if (g < 0) continue;
      draw(g, x + offset, y);
      offset += Advance(f, g);
    }
    i = end;
  }
  return lines;
}

// Fill cell then outline cell of DrawOutlinedTextFixedRows and the scrolling
// label, cut to `cut` pixels from `from` pixels into the glyph.
void FixedRowGlyph(int32_t g, int32_t x, int32_t y, int32_t from, int32_t width, int32_t outlineRow) {
  // Here (x, y) is the corner of the fill, and the outline cell goes over it one pixel up and
  // left. `from` moves the source column without moving the target, which lets the scrolling label
  // show part of a glyph.
  Draw(kFontAtlas, x, y, 10 * g + from, 275, width, 15);
  Draw(kFontAtlas, x - 1, y - 1, 10 * g + from, outlineRow, width + 1, 17);
}

}  // namespace

void DrawText(int32_t font, const std::string& text, int32_t x, int32_t y) {
  DrawCoded(font, Of(text), x, y, -1, 0);
}

void DrawTextAtRow(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t row) {
  // Font 15 keeps a second glyph block 950 px to the right.
  DrawCoded(font, Of(text), x, y, row, font == FontNumber::OutlinedNarrow ? 950 : 0);
}

// Control codes measure as nothing although DrawCoded moves the pen for some of them, so the sum
// matches the drawn width for texts without such codes. A missing font measures 0.
int32_t MeasureText(int32_t font, const std::string& text) {
  const BitmapFont* f = Font(font);
  return f ? Measure(*f, Of(text)) : 0;
}

void DrawTextCentered(int32_t font, const std::string& text, int32_t x, int32_t y) {
  // Half pixels go to the even number: a width of 5 shifts by 2, a width of 7 by 4.
  // DrawTextCenteredShadowed truncates instead and shifts by 3 for 7, so the two can differ by a
  // pixel.
  DrawText(font, text, x - RoundHalfEven(MeasureText(font, text) / 2.0), y);
}

void DrawTextRightAligned(int32_t font, const std::string& text, int32_t x, int32_t y) {
  DrawText(font, text, x - MeasureText(font, text), y);
}

void DrawTextCenteredShadowed(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t row,
                              int32_t secondRow, int32_t shadowOffset, int32_t price, bool cannotPay) {
  const BitmapFont* f = Font(font);
  if (!f) return;
  // The price only decides whether the coin shows; the coin takes no part in the centring.
  if (price > 0) DrawCoin(1, x - 3, y - 13, cannotPay);
  Bytes t = Of(text);
  int32_t pen = x - Truncate(Measure(*f, t) / 2.0);
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    Glyph(*f, g, pen, y, row);
    // The second copy is drawn over the first, to its left for a positive offset. A secondRow of 0
    // or less leaves it out.
    if (secondRow > 0) Glyph(*f, g, pen - shadowOffset, y, secondRow);
    pen += Advance(*f, g);
  }
}

void DrawTextCenteredWithIcons(int32_t icon, const std::string& text, int32_t x, int32_t y) {
  const BitmapFont* f = Font(FontNumber::IconText);
  if (!f) return;
  Bytes t = Of(text);
  int32_t width = 0;
  // Each "@" stands for an icon 38 px wide. This pass and the drawing loop must use the same
  // width, or the line is no longer centred. The icon number picks the source column: icon 2
  // starts at 864 + 76 = 940.
  for (int32_t i = 0; i < t.n; ++i) width += t[i] == '@' ? 38 : Advance(*f, GlyphOf(t[i]));
  int32_t pen = x - RoundHalfEven(width / 2.0);
  for (int32_t i = 0; i < t.n; ++i) {
    if (t[i] == '@') {
      Draw(kFontAtlas, pen, y - 8, 864 + 38 * icon, 167, 38, 38);
      pen += 38;
      continue;
    }
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    Glyph(*f, g, pen, y, f->row);
    pen += Advance(*f, g);
  }
}

void DrawLevelRange(int32_t a, int32_t b, int32_t x, int32_t y) {
  std::string text = std::to_string(a);
  // Levels 3 and 7 show as "3~7", 3 and 3 as "3".
  if (a != b) text += "~" + std::to_string(b);
  DrawText(FontNumber::Levels, text, x, y);
}

void DrawPriceTag(int32_t amount, int32_t x, int32_t y, bool cannotPay) {
  const BitmapFont* f = Font(FontNumber::Button);
  if (!f) return;
  std::string text = amount == 0 ? "FREE" : std::to_string(amount);
  Bytes t = Of(text);
  // The coin's 12 px count in the centring, for "FREE" too. A text of 25 px gives 37, and half of
  // that rounds to 18: at x = 100 the coin stands at 82 and the text starts at 94.
  int32_t width = 12 + Measure(*f, t);
  int32_t left = x - RoundHalfEven(width / 2.0);
  DrawCoin(2, left, y, cannotPay);
  int32_t pen = left + 12;
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    Glyph(*f, g, pen, y, 221);
    Glyph(*f, g, pen, y, 133);
    pen += Advance(*f, g);
  }
}

void DrawPlaceTag(const std::string& text, int32_t x, int32_t y, bool cannotPay) {
  const BitmapFont* f6 = Font(FontNumber::Tag);
  const BitmapFont* f25 = Font(FontNumber::TagPrice);
  if (!f6 || !f25) return;
  Bytes t = Of(text);
  // A "$" adds the coin's 11 px and measures itself and the rest in font 25.
  int32_t width = 0;
  // The measuring and drawing loops must change font at the same byte, otherwise the background no
  // longer fits the text. The "$" itself is also measured and drawn, in font 25, after the coin's
  // 11 px.
  const BitmapFont* m = f6;
  for (int32_t i = 0; i < t.n; ++i) {
    if (t[i] == '$') {
      width += 11;
      m = f25;
    }
    width += Advance(*m, GlyphOf(t[i]));
  }
  // The body is as wide as the text plus 4 and a 9 px end piece closes it. For a width of 40 the
  // tag covers 53 px and the text runs from 7 to 47, leaving 6 px on the right.
  Draw(kInterfaceAtlas, x, y, 0, 0, width + 4, 22);
  Draw(kInterfaceAtlas, x + width + 4, y, 391, 0, 9, 22);
  int32_t pen = x + 7;
  const BitmapFont* f = f6;
  for (int32_t i = 0; i < t.n; ++i) {
    if (t[i] == '$') {
      DrawCoin(0, pen + 2, y + 5, cannotPay);
      pen += 11;
      f = f25;
    }
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    Glyph(*f, g, pen, y + (f == f6 ? 6 : 9), f->row);
    pen += Advance(*f, g);
  }
}

// Stays on one line: apart from byte 2, codes without a glyph are skipped, so the line breaks and
// gaps of DrawCoded have no effect here.
void DrawByteText(int32_t font, const ByteText& text, int32_t x, int32_t y) {
  Bytes t = Of(text);
  int32_t f = font;
  const BitmapFont* F = Font(f);
  int32_t pen = x;
  for (int32_t i = 0; i < t.n; ++i) {
    uint8_t c = t[i];
    int32_t g = GlyphOf(c);
    // A byte 2, or a "^" in font 7, is the "^" cell of font 6 and switches
    // to font 6 for the rest of the text.
    if (c == 2 || (c == '^' && f == 7)) {
      f = 6;
      F = Font(FontNumber::Tag);
      g = 62;
    }
    if (!F || g < 0) continue;
    Glyph(*F, g, pen, y, F->row);
    pen += Advance(*F, g);
  }
}

std::string ByteTextToString(const ByteText& text) {
  Bytes t = Of(text);
  if (t.n == 0) return {};
  return std::string(reinterpret_cast<const char*>(t.p), static_cast<size_t>(t.n));
}

void DrawWrappedByteText(int32_t font, const ByteText& text, int32_t x, int32_t y, int32_t rowOffset,
                         int32_t width) {
  const BitmapFont* f = Font(font);
  if (!f) return;
  // The row is relative to the font's own, unlike the absolute rows that DrawTextAtRow and
  // DrawWrappedOutlinedText take.
  int32_t row = f->row + rowOffset;
  Wrap(*f, Of(text), x, y, width, [&](int32_t g, int32_t gx, int32_t gy) { Glyph(*f, g, gx, gy, row); });
}

void DrawBulletWrappedByteText(int32_t font, const ByteText& text, int32_t x, int32_t y, int32_t rowOffset) {
  const BitmapFont* f = Font(font);
  if (!f) return;
  int32_t row = f->row + rowOffset;
  // The bullet is the cell of "@" (code 64). Wrapping from x + 8 keeps the following lines
  // indented beside it.
  Glyph(*f, 32, x, y, row);
  Wrap(*f, Of(text), x + 8, y, 216, [&](int32_t g, int32_t gx, int32_t gy) { Glyph(*f, g, gx, gy, row); });
}

int16_t MeasureWrappedByteTextHeight(int32_t font, const ByteText& text, int32_t width) {
  const BitmapFont* f = Font(font);
  if (!f) return 0;
  // Runs the same Wrap with a drawer that does nothing, so the height agrees with the drawn text
  // as long as the width is the same, 216 for the bulleted form. An empty text is one cell high.
  int32_t lines = Wrap(*f, Of(text), 0, 0, width, [](int32_t, int32_t, int32_t) {});
  return static_cast<int16_t>(lines * f->cellHeight);
}

void DrawWrappedOutlinedText(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t fillRow,
                             int32_t outlineRow, int32_t width) {
  const BitmapFont* f = Font(font);
  if (!f) return;
  Wrap(*f, Of(text), x, y, width, [&](int32_t g, int32_t gx, int32_t gy) {
    Draw(kFontAtlas, gx, gy, g * f->cellWidth, fillRow, f->cellWidth, f->cellHeight);
    Draw(kFontAtlas, gx - 1, gy - 1, g * f->cellWidth, outlineRow, f->cellWidth, f->cellHeight + 2);
  });
}

void DrawOutlinedText(const std::string& text, int32_t x, int32_t y, int32_t fillRow, int32_t outlineRow) {
  const BitmapFont* f = Font(FontNumber::Outlined);
  if (!f) return;
  Bytes t = Of(text);
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    // The outline goes first and the fill over it, so (x, y) is the outline's corner here, while
    // in FixedRowGlyph it is the fill's.
    Draw(kFontAtlas, x, y, 10 * g, outlineRow, 10, 17);
    Draw(kFontAtlas, x + 1, y + 1, 10 * g, fillRow, 10, 15);
    x += Advance(*f, g);
  }
}

void DrawOutlinedTextNarrow(const std::string& text, int32_t x, int32_t y, int32_t fillRow) {
  const BitmapFont* f = Font(FontNumber::OutlinedNarrow);
  if (!f) return;
  Bytes t = Of(text);
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    // Outline and fill have different pitches in the atlas, 10 px and 7 px, so the two source
    // columns are computed apart.
    Draw(kFontAtlas, x, y, 670 + 10 * g, 1031, 10, 17);
    Draw(kFontAtlas, x + 1, y + 1, 7 * g, fillRow, 7, 15);
    x += Advance(*f, g);
  }
}

void DrawOutlinedTextFixedRows(const std::string& text, int32_t x, int32_t y) {
  const BitmapFont* f = Font(FontNumber::Outlined);
  if (!f) return;
  Bytes t = Of(text);
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    int32_t a = Advance(*f, g);
    FixedRowGlyph(g, x, y, 0, a, 476);
    x += a;
  }
}

// `offset` and `direction` are the caller's and carry the scroll from one call to the next, so
// each label needs its own pair. A text of at most 96 px is centred and leaves them untouched.
void DrawScrollingLabel(const std::string& text, int32_t x, int32_t y, float& offset, bool& direction,
                        int32_t outlineRow) {
  constexpr int32_t kField = 96;
  const BitmapFont* f = Font(FontNumber::Outlined);
  if (!f) return;
  Bytes t = Of(text);
  int32_t w = Measure(*f, t);
  if (w <= kField) {
    int32_t pen = x - RoundHalfEven(w / 2.0);
    for (int32_t i = 0; i < t.n; ++i) {
      int32_t g = GlyphOf(t[i]);
      if (g < 0) continue;
      int32_t a = Advance(*f, g);
      FixedRowGlyph(g, pen, y, 0, a, outlineRow);
      pen += a;
    }
    return;
  }
  // `s` is the number of pixels hidden on the left. For a text of 150 px it runs from 0 to 54 and
  // back; it is held at the ends while `offset` may go slightly beyond them.
  int32_t s = 0;
  if (!direction) {
    offset += core::step0_08;
    s = Truncate(offset);
    if (s > w - kField) {
      s = w - kField;
      direction = true;
    }
  } else {
    offset -= core::step0_08;
    s = Truncate(offset);
    if (s < 0) {
      s = 0;
      direction = false;
    }
  }
  // Glyphs are laid from the field's left edge, the text shifted left by s.
  int32_t left = x - kField / 2;
  int32_t start = 0;  // the glyph's start within the text
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    int32_t a = Advance(*f, g);
    int32_t end = start + a;
    if (end <= s) {
      start = end;
      continue;
    }
    // Cuts the glyph at the left edge: with s = 54, a glyph from 50 to 58 gives from = 4 and at =
    // 0, so its last 4 px are drawn.
    int32_t from = start < s ? s - start : 0;
    int32_t at = start + from - s;  // position within the field
    int32_t width = a - from;
    // Cuts at the right edge: a glyph of 8 px at 92 would reach 100, so it keeps 4 px and ends the
    // loop. One that starts right at 96 is left with no width and is not drawn.
    bool last = at + width > kField;
    if (last) width = kField - at;
    if (width > 0) FixedRowGlyph(g, left + at, y, from, width, outlineRow);
    if (last) break;
    start = end;
  }
}

void DrawTwoLineLabel(const std::string& text, int32_t x, int32_t y, int32_t firstRow, int32_t secondRow,
                      int32_t breakPosition) {
  const BitmapFont* f = Font(FontNumber::Button);
  if (!f) return;
  Bytes t = Of(text);
  int32_t breakAt = -1;
  // A positive position is the index of the byte to break at, 0 looks for a break, and a negative
  // one keeps a single line at the given y.
  if (breakPosition > 0) {
    breakAt = breakPosition;
  } else if (breakPosition == 0) {
    int32_t sum = 0, lastSpace = -1;
    bool over = false;
    for (int32_t i = 0; i < t.n && !over; ++i) {
      if (t[i] == ' ') lastSpace = i;
      if (t[i] >= 32) sum += Advance(*f, GlyphOf(t[i]));
      // The text breaks at the last space met before the sum passes 65. With advances of 7, "Iron
      // Sword" passes it at its tenth character and breaks at index 4. There is one break at most,
      // and without a usable space the text stays on one line.
      over = sum > 65;
    }
    if (over && lastSpace >= 1) {
      breakAt = lastSpace;
    } else {
      y += 5;  // one line, set lower
    }
  }
  int32_t pen = x;
  for (int32_t i = 0; i < t.n; ++i) {
    uint8_t c = t[i];
    // The byte at the break is dropped, not drawn, so a given position should point at a space.
    if (i == breakAt) {
      pen = x;
      y += 11;
      continue;
    }
    if (c < 11) {
      // Code 3 selects row 177; secondRow stays as given. Codes 11 to 31 below are gaps of 1 to 21
      // px.
      firstRow = 144 + 11 * c;  // a colour row for the glyphs that follow
    } else if (c < 32) {
      pen += c - 10;
    } else if (int32_t g = GlyphOf(c); g >= 0) {
      Draw(kFontAtlas, pen, y, 9 * g, firstRow, 9, 11);
      Draw(kFontAtlas, pen, y, 9 * g, secondRow, 9, 11);
      pen += Advance(*f, g);
    }
  }
}

void DrawFloatingNumber(const std::string& text, float& timer, int32_t x, int32_t y, int32_t height,
                        int32_t codeBase) {
  const BitmapFont* f = Font(FontNumber::FloatingNumber);
  if (!f) return;
  Bytes t = Of(text);
  auto glyphOf = [&](uint8_t c) {
    // With codeBase 0 the byte is the glyph number itself; with 32 it is an ordinary character
    // code.
    int32_t g = int32_t(c) - codeBase;
    return g >= 0 && g < 95 ? g : -1;
  };
  int32_t width = 0;
  bool level = false;
  for (int32_t i = 0; i < t.n; ++i) {
    width += Advance(*f, glyphOf(t[i]));
    if (t[i] == 'J' || t[i] == '/') level = true;
  }
  // As the timer falls from 20 to 0, a codeBase of 0 moves the number down from y - 20 to y; other
  // bases lift it from y - height to 20 px higher. Opacity falls from 1 to 0 along the way.
  int32_t top = codeBase == 0 ? RoundHalfEven(y - timer) : RoundHalfEven(y - height - 20 + timer);
  float opacity = timer / 20;
  int32_t pen = x + Truncate(width / 2.0);
  int32_t k = 0;  // glyphs laid so far, from the last
  // Laid from the right edge backwards, so the 2 px lift counts from the last glyph: in "123" the
  // 3 and the 1 are raised. A "J" or "/" anywhere keeps the whole text level.
  for (int32_t i = t.n - 1; i >= 0; --i) {
    int32_t g = glyphOf(t[i]);
    if (g < 0) continue;
    pen -= Advance(*f, g);
    int32_t lift = !level && k % 2 == 0 ? 2 : 0;
    Draw(kFontAtlas, pen, top - lift, g * f->cellWidth, f->row, f->cellWidth, f->cellHeight, opacity);
    ++k;
  }
  // Each call moves the timer on, but nothing here tests for its end; that is left to the caller.
  timer -= core::step0_2;
}

// The caller passes the same x, y and started through a run of items, and each call leaves x
// behind its text for the next. An item that would reach 723 starts a new line at 256, without a
// separator.
bool DrawFlowTextItem(const std::string& text, int32_t& x, int32_t& y, bool& started) {
  const BitmapFont* f = Font(FontNumber::Tag);
  if (!f) return false;
  Bytes t = Of(text);
  int32_t w = Measure(*f, t);
  if (x + w >= 723) {
    x = 256;
    y += 12;
  } else if (started) {
    Draw(kFontAtlas, x, y, 84, f->row, f->cellWidth, f->cellHeight);
    x += 5;
  } else {
    started = true;
  }
  // Taken after the separator, so hovering over that does not count as hovering over the item. The
  // hit area is 10 px high while lines are 12 apart, which leaves 2 px between lines that belong
  // to none.
  int32_t start = x;
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    Glyph(*f, g, x, y, f->row);
    x += Advance(*f, g);
  }
  return start <= core::mouseX && core::mouseX <= start + w && y <= core::mouseY && core::mouseY < y + 10;
}

void DrawBannerText(const std::string& text, int32_t x, int32_t y, float& opacity) {
  const BitmapFont* f = Font(FontNumber::Banner);
  if (!f) return;
  Bytes t = Of(text);
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g < 0) continue;
    Draw(kFontAtlas, x, y, 14 * g, 1122, 14, 23, opacity);
    // Glyphs sit 2 px closer than their advances. MeasureBannerText must subtract the same amount:
    // two advances of 12 measure 20.
    x += Advance(*f, g) - 2;
  }
}

int32_t MeasureBannerText(const std::string& text) {
  const BitmapFont* f = Font(FontNumber::Banner);
  if (!f) return 0;
  Bytes t = Of(text);
  int32_t w = 0;
  for (int32_t i = 0; i < t.n; ++i) {
    int32_t g = GlyphOf(t[i]);
    if (g >= 0) w += Advance(*f, g) - 2;
  }
  return w;
}

int32_t MeasureButtonText(const std::string& text) {
  return MeasureText(13, text);
}

}  // namespace d2d
