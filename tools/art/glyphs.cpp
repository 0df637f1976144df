// Rasterising the bitmap fonts: DejaVu glyphs through SDL_ttf, cut to one bit
// (alpha 0 or 255), and the symbol cells of the fonts that carry them.
#include "tools/art/glyphs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/art/pixel_font.h"

namespace art {

namespace {

// Alpha from which an antialiased glyph pixel counts as set.
constexpr int kGlyphThreshold = 120;

// A rendered text with its pixels cut to one bit, and where its pen origin
// and baseline lie in it.
struct Rendered {
  Mask mask;
  int originX = 0;   // pen start column inside the mask
  int baseline = 0;  // baseline row inside the mask
};

// Renders smoothly first, then keeps the pixels that reach the threshold. Empty text gives an
// empty mask with both offsets 0; a failed rendering throws.
Rendered RenderText(const artkit::Font& font, const std::string& text) {
  Rendered r;
  if (text.empty()) return r;
  artkit::Coverage cover;
  std::string error;
  if (!font.Render(text, artkit::Smoothing::kBlended, cover, error)) throw std::runtime_error(error);
  r.mask = Mask(cover.w, cover.h);
  // Starts at the full width, which doubles as the mark for "no ink found". Faint pixels below the
  // threshold count too, because the left bearing belongs to the whole antialiased glyph and not
  // just to the pixels kept.
  int left = cover.w;
  for (int y = 0; y < cover.h; ++y)
    for (int x = 0; x < cover.w; ++x) {
      uint8_t a = cover.At(x, y);
      if (a) left = std::min(left, x);
      if (a >= kGlyphThreshold) r.mask.Put(x, y);
    }
  // The first character's left bearing places the pen origin.
  r.originX = left == r.mask.w ? 0 : left - font.Glyph(static_cast<unsigned char>(text[0])).minx;
  // The baseline lies one ascent below the top of the rendered text, so callers subtract this row
  // to put the text on a baseline of their own.
  r.baseline = font.Ascent();
  return r;
}

enum class Symbol {
  kNone,
  kCaret,
  kBullet,
  kBlank,
  kClock,
  kTriangleRight,
  kTriangleLeft,
  kTriangleDown,
  kTriangleUp,
  kArrowLeft,
  kArrowRight,
  kArrowUp,
  kArrowDown,
  kLock,
  kCross,
  kCapital,
  kMissPiece,
  kAmmoPiece,
  kPlayerMissPiece,
  kPlayerDigit,
};

// The button font's small letters are the symbols of the little buttons:
// a/b step up and down, c/d/e/f move a picture down, up, left and right,
// g/h move a command up and down, z marks a locked choice.
Symbol SymbolOf(const FontSpec& font, int code) {
  // In this font these codes stand for pieces of words and a second set of digits, so they are
  // sorted out before the general rules. The three codes of each word are consecutive, which lets
  // GlyphMask work out the piece number.
  if (font.number == 16) {
    if (code == '-' || code == '.' || code == '/') return Symbol::kMissPiece;
    if (code == 'J' || code == 'K' || code == 'L') return Symbol::kAmmoPiece;
    if (code == 'M' || code == 'N' || code == 'O') return Symbol::kPlayerMissPiece;
    if (code >= 'P' && code <= 'Y') return Symbol::kPlayerDigit;
  }
  if (code == '|') return Symbol::kCaret;
  if (code == '@') return Symbol::kBullet;
  if (font.number == 6 && code == '^') return Symbol::kClock;
  if (font.number == 25 && code == '$') return Symbol::kBlank;
  if (font.number == 13) {
    switch (code) {
      case 'a':
        return Symbol::kTriangleRight;
      case 'b':
        return Symbol::kTriangleLeft;
      case 'c':
        return Symbol::kArrowDown;
      case 'd':
        return Symbol::kArrowUp;
      case 'e':
        return Symbol::kArrowLeft;
      case 'f':
        return Symbol::kArrowRight;
      case 'g':
        return Symbol::kTriangleUp;
      case 'h':
        return Symbol::kTriangleDown;
      case 'z':
        return Symbol::kLock;
      case '*':
        return Symbol::kCross;
      default:
        // Letters without a symbol of their own, i to y, are shown as capitals.
        if (code >= 'a' && code <= 'z') return Symbol::kCapital;
    }
  }
  return Symbol::kNone;
}

// Estimates the height of a capital as 0.73 of the font size, so size 20 gives 15, and never less
// than 3. The pixel face has a fixed 5, the number of rows GlyphMask draws for its letters.
int CapHeight(const FontSpec& font) {
  if (font.face == "pixel") return 5;
  return std::max(3, int(std::lround(font.size * 0.73)));
}

// The default leaves two columns of the cell free, matching the 2 that GlyphAdvance adds after a
// symbol. With a cap height of 15 and a cell 12 wide, a bullet is 10 wide, a lock 7 and an arrow
// 10.
int SymbolWidth(const FontSpec& font, Symbol s) {
  int cap = CapHeight(font);
  switch (s) {
    case Symbol::kBullet:
      return std::max(3, cap * 2 / 3);
    case Symbol::kClock:
      return cap;
    case Symbol::kLock:
      return std::min(cap, 7);
    default:
      return std::min(cap, font.cellW - 2);
  }
}

// Draws a symbol into a cell-sized mask.
void DrawSymbol(Mask& m, const FontSpec& font, Symbol s, int ox, int baseline) {
  // The shape primitives work on views, so the symbol is drawn on a scratch canvas and its
  // non-transparent pixels are then added to the mask.
  Canvas c(m.w, m.h);
  View v(c, 0, 0, m.w, m.h);
  Rgba on{255, 255, 255, 255};
  int cap = CapHeight(font);
  int top = baseline - cap;
  float w = float(SymbolWidth(font, s));
  float x0 = float(ox), x1 = ox + w, y0 = float(top), y1 = float(baseline), xm = (x0 + x1) / 2,
        ym = (y0 + y1) / 2;
  switch (s) {
    case Symbol::kCaret: {
      int width = font.cellW >= 10 ? 2 : 1;
      // The caret reaches one row above the capitals and two below the baseline, cut to the cell:
      // baseline 16 and cap height 12 give rows 3 to 17 if the cell is tall enough.
      v.Fill(ox, std::max(0, top - 1), width, std::min(m.h, baseline + 2) - std::max(0, top - 1), on);
      break;
    }
    case Symbol::kBullet: {
      float r = w / 2;
      v.Disc(ox + r + 0.5f, baseline - cap / 2.0f, r, on);
      break;
    }
    case Symbol::kClock: {
      float r = w / 2;
      float cx = ox + r + 0.5f, cy = baseline - cap / 2.0f;
      v.Ring(cx, cy, r + 0.5f, 1.2f, on);
      v.Line(cx, cy, cx, cy - r + 1.5f, 1, on);
      v.Line(cx, cy, cx + r - 1.5f, cy, 1, on);
      break;
    }
    case Symbol::kTriangleRight:
      v.Polygon({{x0, y0}, {x1, ym}, {x0, y1}}, on);
      break;
    case Symbol::kTriangleLeft:
      v.Polygon({{x1, y0}, {x0, ym}, {x1, y1}}, on);
      break;
    case Symbol::kTriangleDown:
      v.Polygon({{x0, y0 + 1}, {x1, y0 + 1}, {xm, y1}}, on);
      break;
    case Symbol::kTriangleUp:
      v.Polygon({{xm, y0}, {x1, y1 - 1}, {x0, y1 - 1}}, on);
      break;
    case Symbol::kArrowLeft:
      // The head fills the left half and a shaft two pixels thick the right half; the other three
      // arrows follow the same plan, turned.
      v.Polygon({{x0, ym}, {xm, y0}, {xm, y1}}, on);
      v.Fill(int(xm), int(ym) - 1, int(x1 - xm), 2, on);
      break;
    case Symbol::kArrowRight:
      v.Polygon({{x1, ym}, {xm, y0}, {xm, y1}}, on);
      v.Fill(ox, int(ym) - 1, int(xm) - ox, 2, on);
      break;
    case Symbol::kArrowUp:
      v.Polygon({{xm, y0}, {x1, ym}, {x0, ym}}, on);
      v.Fill(int(xm) - 1, int(ym), 2, int(y1 - ym), on);
      break;
    case Symbol::kArrowDown:
      v.Polygon({{xm, y1}, {x1, ym}, {x0, ym}}, on);
      v.Fill(int(xm) - 1, top, 2, int(ym) - top, on);
      break;
    case Symbol::kLock: {
      int bw = int(w), bh = cap / 2 + 1;
      v.Fill(ox, baseline - bh, bw, bh, on);
      // The shackle's frame is one column narrower than the body on each side and shares one row
      // with it, so the two join: with cap height 15 both are 8 rows tall and overlap in the
      // body's top row.
      v.Frame(ox + 1, top, bw - 2, cap - bh + 1, on);
      break;
    }
    case Symbol::kCross:
      v.Line(x0 + 0.5f, y0 + 1.5f, x1 - 0.5f, y1 - 0.5f, 1.3f, on);
      v.Line(x1 - 0.5f, y0 + 1.5f, x0 + 0.5f, y1 - 0.5f, 1.3f, on);
      break;
    default:
      break;
  }
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (c.Get(x, y).a) m.Put(x, y);
}

// The "pixel" face has no file and would throw here, so GlyphMask and GlyphAdvance deal with it
// before asking Faces for a font.
std::string FaceFile(const std::string& face) {
  static const std::map<std::string, std::string> files = {
      {"sans", "DejaVuSans.ttf"},     {"sans-bold", "DejaVuSans-Bold.ttf"},
      {"mono", "DejaVuSansMono.ttf"}, {"mono-bold", "DejaVuSansMono-Bold.ttf"},
      {"serif", "DejaVuSerif.ttf"},   {"serif-bold", "DejaVuSerif-Bold.ttf"},
  };
  auto it = files.find(face);
  if (it == files.end()) throw std::runtime_error("unknown face \"" + face + "\"");
  return it->second;
}

// The glyph of a face at its pen origin (ox, baseline) in the mask.
void PutFaceGlyph(Mask& m, Faces& faces, const FontSpec& font, int code, int ox, int baseline) {
  if (code == ' ') return;
  std::string text(1, char(code));
  Rendered r = RenderText(faces.Get(font.face, font.size), text);
  // Subtracting the rendered origin puts the pen start at ox: ink at column 0 with a left bearing
  // of -1 has origin 1 and so lands at ox - 1.
  for (int y = 0; y < r.mask.h; ++y)
    for (int x = 0; x < r.mask.w; ++x)
      if (r.mask.At(x, y)) m.Put(ox + x - r.originX, baseline + y - r.baseline);
}

// One piece of a word that a font spreads over three cells (the damage
// font's MISS and NO AMMO).
void PutWordPiece(Mask& m, Faces& faces, const FontSpec& font, const std::string& word, int piece,
                  int baseline) {
  // The word is set at 11/20 of the font's size, so size 40 becomes 22, to let it fit across three
  // cells.
  int size = font.size * 11 / 20;
  Rendered r = RenderText(faces.Get(font.face, size), word);
  int total = font.cellW * 3;
  int width = r.mask.w;
  // The word is centred over the three cells and then shifted left by the cells before this piece.
  // With cells 20 wide and a word 50 wide, the offsets are 5, -15 and -35, so the middle cell
  // shows word columns 15 to 34.
  int left = (total - width) / 2 - piece * font.cellW;
  int capTop = baseline - CapHeight(font);
  // Centres the word's capitals on the height of the font's own capitals. For size 40 and baseline
  // 36 the cap heights are 29 and 16, the top is row 7 and the word's baseline is 7 + 45 / 2 = 29.
  int wordBaseline = capTop + (CapHeight(font) + int(std::lround(size * 0.73))) / 2;
  for (int y = 0; y < r.mask.h; ++y)
    for (int x = 0; x < r.mask.w; ++x)
      if (r.mask.At(x, y)) m.Put(left + x, wordBaseline + y - r.baseline);
}

}  // namespace

bool Mask::Empty() const {
  return std::none_of(bits.begin(), bits.end(), [](char b) { return b != 0; });
}

// A pixel is set when it or one of its eight neighbours is set. The result goes to a separate
// mask, so the shape grows by exactly one pixel and not further as the scan proceeds.
Mask Mask::Dilated() const {
  Mask out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (At(x + dx, y + dy)) out.Put(x, y);
  return out;
}

Mask Mask::Moved(int dx, int dy, int width, int height) const {
  Mask out(width, height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (At(x, y)) out.Put(x + dx, y + dy);
  return out;
}

Mask Mask::Minus(const Mask& other) const {
  Mask out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (At(x, y) && !other.At(x, y)) out.Put(x, y);
  return out;
}

void Mask::PaintOn(View& v, int x, int y, Rgba colour) const {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (At(i, j)) v.Set(x + i, y + j, colour);
}

// Appends to out without clearing it, and on a bad line returns false with the fonts of the
// earlier lines still in it. Blank lines and lines starting with # are skipped but counted, so the
// number in a message matches the file.
bool ParseFonts(const std::string& text, std::vector<FontSpec>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind) || kind[0] == '#') continue;
    FontSpec f;
    if (kind != "font" ||
        !(words >> f.number >> f.face >> f.size >> f.cellW >> f.cellH >> f.row >> f.baseline)) {
      error =
          "line " + std::to_string(number) + ": expected font NUMBER FACE SIZE CELL_W CELL_H ROW BASELINE";
      return false;
    }
    for (std::string option; words >> option;) {
      if (option.rfind("less=", 0) == 0) {
        f.less = std::stoi(option.substr(5));
      } else {
        error = "line " + std::to_string(number) + ": unknown option " + option;
        return false;
      }
    }
    if (FindFont(out, f.number)) {
      error = "line " + std::to_string(number) + ": font " + std::to_string(f.number) + " given twice";
      return false;
    }
    out.push_back(f);
  }
  return true;
}

// The pointer leads into the caller's vector and is good only until that vector changes; null
// means there is no such font.
const FontSpec* FindFont(const std::vector<FontSpec>& fonts, int number) {
  for (const FontSpec& f : fonts)
    if (f.number == number) return &f;
  return nullptr;
}

// Kerning is off because the exported metrics hold one advance per character and nothing for
// pairs.
Faces::Faces(std::string folder) : folder_(std::move(folder)), shelf_(artkit::FontShelf::Kerning::kOff) {
  if (!shelf_.ok()) throw std::runtime_error(shelf_.error());
}

const artkit::Font& Faces::Get(const std::string& face, int size) {
  const artkit::Font* font = shelf_.Get(folder_ + "/" + FaceFile(face), size);
  if (!font) throw std::runtime_error(shelf_.error());
  return *font;
}

// Draws one character into a fresh mask of the given size with its pen at (ox, baseline). SymbolOf
// decides whether that is a face glyph, a drawn symbol or a slice of a word.
Mask GlyphMask(Faces& faces, const FontSpec& font, int code, int cellW, int cellH, int ox, int baseline) {
  Mask m(cellW, cellH);
  Symbol s = SymbolOf(font, code);
  if (font.face == "pixel") {
    if (s == Symbol::kCaret) {
      DrawSymbol(m, font, s, ox, baseline);
    } else {
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
          if (PixelLetterBit(code, x, y)) m.Put(ox + x, baseline - 5 + y);
    }
    return m;
  }
  switch (s) {
    case Symbol::kNone:
      PutFaceGlyph(m, faces, font, code, ox, baseline);
      break;
    case Symbol::kCapital:
      PutFaceGlyph(m, faces, font, std::toupper(code), ox, baseline);
      break;
    case Symbol::kBlank:
      break;
    case Symbol::kMissPiece:
      PutWordPiece(m, faces, font, "MISS", code == '-' ? 0 : code == '.' ? 1 : 2, baseline);
      break;
    case Symbol::kPlayerMissPiece:
      PutWordPiece(m, faces, font, "MISS", code - 'M', baseline);
      break;
    case Symbol::kAmmoPiece:
      PutWordPiece(m, faces, font, "NO AMMO", code - 'J', baseline);
      break;
    case Symbol::kPlayerDigit:
      // The codes P to Y stand for the digits 0 to 9, so S draws a 3.
      PutFaceGlyph(m, faces, font, '0' + (code - 'P'), ox, baseline);
      break;
    default:
      DrawSymbol(m, font, s, ox, baseline);
      break;
  }
  return m;
}

int GlyphAdvance(Faces& faces, const FontSpec& font, int code) {
  Symbol s = SymbolOf(font, code);
  if (font.face == "pixel") return PixelAdvance(code) + 1;
  const artkit::Font& face = faces.Get(font.face, font.size);
  // The font's "less" option tightens the spacing, but an advance never falls below 1.
  auto measured = [&](int c) { return std::max(1, face.Glyph(c).advance - font.less); };
  switch (s) {
    case Symbol::kNone:
    case Symbol::kCaret:
      return measured(code);
    case Symbol::kCapital:
      return measured(std::toupper(code));
    case Symbol::kBlank:
      return 1;
    case Symbol::kMissPiece:
    case Symbol::kAmmoPiece:
    case Symbol::kPlayerMissPiece:
      // A full cell per piece makes three pieces printed in a row join into the whole word, since
      // PutWordPiece cuts the word at cell borders.
      return font.cellW;
    case Symbol::kPlayerDigit:
      return measured('0' + (code - 'P'));
    default:
      return SymbolWidth(font, s) + 2;
  }
}

std::array<int, 95> FontAdvances(Faces& faces, const FontSpec& font) {
  std::array<int, 95> out{};
  // Index 0 is the space (32) and index 94 the tilde (126); an advance is capped at 255.
  for (int g = 0; g < 95; ++g) out[g] = std::min(255, GlyphAdvance(faces, font, 32 + g));
  return out;
}

int DrawFaceText(View& v, Faces& faces, const std::string& face, int size, int x, int baseline,
                 const std::string& text, Rgba colour, bool outlined, Rgba outline) {
  if (text.empty()) return 0;
  Rendered r = RenderText(faces.Get(face, size), text);
  if (outlined) {
    // The ring excludes the text's own pixels, so the outline surrounds the letters without
    // covering them.
    Mask ring = r.mask.Dilated().Minus(r.mask);
    ring.PaintOn(v, x - r.originX, baseline - r.baseline, outline);
  }
  r.mask.PaintOn(v, x - r.originX, baseline - r.baseline, colour);
  // The width returned is the font's measure of the text and does not include the outline.
  return FaceTextWidth(faces, face, size, text);
}

int FaceTextWidth(Faces& faces, const std::string& face, int size, const std::string& text) {
  return faces.Get(face, size).Width(text);
}

}  // namespace art
