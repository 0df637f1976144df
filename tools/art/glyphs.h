// Bitmap fonts: the font records of content/art/fonts.txt, glyphs
// rasterised from the DejaVu faces with SDL_ttf, the few cells that hold a
// symbol instead of a letter, and the pen advances measured from the face.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/artkit/fonts.h"

namespace art {

struct FontSpec {
  int number = 0;
  std::string face;  // sans, sans-bold, mono, mono-bold, serif, serif-bold, pixel
  int size = 0;
  int cellW = 0, cellH = 0;
  int row = 0;
  int baseline = 0;
  int less = 0;
};

bool ParseFonts(const std::string& text, std::vector<FontSpec>& out, std::string& error);
const FontSpec* FindFont(const std::vector<FontSpec>& fonts, int number);

// One-bit picture of a glyph, cell-sized.
struct Mask {
  int w = 0, h = 0;
  std::vector<char> bits;
  Mask() = default;
  Mask(int width, int height) : w(width), h(height), bits(size_t(width) * height) {}
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && bits[size_t(y) * w + x]; }
  void Put(int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) bits[size_t(y) * w + x] = 1;
  }
  bool Empty() const;
  // The glyph grown by one pixel in all eight directions.
  Mask Dilated() const;
  // This mask shifted by (dx, dy) into a mask of the given size.
  Mask Moved(int dx, int dy, int width, int height) const;
  // Pixels of this mask that are not in the other.
  Mask Minus(const Mask& other) const;
  void PaintOn(View& v, int x, int y, Rgba colour) const;
};

// The DejaVu faces, opened once per face and size.
class Faces {
 public:
  explicit Faces(std::string folder);
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  // The face at a size; throws when it cannot be opened.
  const artkit::Font& Get(const std::string& face, int size);

 private:
  std::string folder_;
  artkit::FontShelf shelf_;
};

// The glyph of a character code (32..126) of a font as it stands in a cell
// of the given size with its left edge at column ox and its baseline at row
// baseline. Cells that hold a symbol (the caret, bullets, the arrows of the
// button font, the clock of font 6) are drawn here too, so that every row of
// a font and its advances agree.
Mask GlyphMask(Faces& faces, const FontSpec& font, int code, int cellW, int cellH, int ox, int baseline);
// The pen advance of a character code in a font.
int GlyphAdvance(Faces& faces, const FontSpec& font, int code);
std::array<int, 95> FontAdvances(Faces& faces, const FontSpec& font);

// Free text in a face, for labels drawn into pictures: (x, baseline) is the
// pen start. Returns the width.
int DrawFaceText(View& v, Faces& faces, const std::string& face, int size, int x, int baseline,
                 const std::string& text, Rgba colour, bool outlined = false, Rgba outline = kClear);
int FaceTextWidth(Faces& faces, const std::string& face, int size, const std::string& text);

}  // namespace art
