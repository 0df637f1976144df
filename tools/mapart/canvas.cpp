// Drawing on a picture: fills, bands, outlined shapes and a pixel font.
#include "canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "tools/artkit/png.h"

namespace mapart {

// Clips the box to the picture, so callers may pass one that is partly or wholly outside. Right
// and bottom edges are exclusive: x -3 with width 10 paints columns 0 to 6.
void Canvas::Fill(const Box& b, Colour c) {
  for (int32_t y = std::max(0, b.y); y < std::min(h_, b.y + b.h); ++y)
    for (int32_t x = std::max(0, b.x); x < std::min(w_, b.x + b.w); ++x) Set(x, y, c);
}

void Canvas::Bands(const Box& b, const std::vector<Colour>& colours, int32_t bands) {
  if (colours.empty() || bands <= 0 || b.h <= 0) return;
  for (int32_t i = 0; i < bands; ++i) {
    // Spreads the bands evenly from the first colour to the last; a single band takes the first
    // and avoids dividing by zero. Three colours over five bands give positions 0, 0.5, 1, 1.5 and
    // 2, so the second band is an even mix of the first two colours.
    float t = bands == 1 ? 0 : static_cast<float>(i) / static_cast<float>(bands - 1);
    float pos = t * static_cast<float>(colours.size() - 1);
    size_t k = std::min(static_cast<size_t>(pos), colours.size() - 1);
    Colour c =
        k + 1 < colours.size() ? Mix(colours[k], colours[k + 1], pos - static_cast<float>(k)) : colours[k];
    // Multiplying before dividing makes each band start where the previous one ends. A height of
    // 10 in three bands gives edges 0, 3, 6 and 10, with no gap and no lost row.
    int32_t y0 = b.y + b.h * i / bands, y1 = b.y + b.h * (i + 1) / bands;
    Fill({b.x, y0, b.w, y1 - y0}, c);
  }
}

void Canvas::Shape(const Box& bounds, const Inside& inside, Colour fill, Colour outline, int32_t thickness) {
  int32_t x0 = std::max(0, bounds.x), y0 = std::max(0, bounds.y);
  int32_t x1 = std::min(w_, bounds.x + bounds.w), y1 = std::min(h_, bounds.y + bounds.h);
  if (x1 <= x0 || y1 <= y0) return;
  const int32_t bw = x1 - x0, bh = y1 - y0;
  // The mask with a margin of `thickness` so the border test sees outside.
  const int32_t m = thickness;
  // `inside` is also asked about the margin, so it must cope with points outside `bounds` and the
  // picture, negative ones included. Where the picture's edge cuts a shape, the mask still sees it
  // continue, and no outline is drawn along the cut.
  std::vector<uint8_t> mask(static_cast<size_t>(bw + 2 * m) * (bh + 2 * m), 0);
  auto at = [&](int32_t x, int32_t y) -> uint8_t& {
    return mask[static_cast<size_t>(y - y0 + m) * (bw + 2 * m) + (x - x0 + m)];
  };
  for (int32_t y = y0 - m; y < y1 + m; ++y)
    for (int32_t x = x0 - m; x < x1 + m; ++x) at(x, y) = inside(x, y) ? 1 : 0;
  for (int32_t y = y0; y < y1; ++y) {
    for (int32_t x = x0; x < x1; ++x) {
      if (!at(x, y)) continue;
      bool border = false;
      // A pixel is border when a point up to `thickness` steps left, right, up or down is outside;
      // diagonals are not tested. A clear outline skips this, and the fill then reaches the
      // shape's edge.
      if (outline != kClear) {
        for (int32_t d = 1; d <= thickness && !border; ++d)
          border = !at(x - d, y) || !at(x + d, y) || !at(x, y - d) || !at(x, y + d);
      }
      if (border || fill != kClear) Set(x, y, border ? outline : fill);
    }
  }
}

void Canvas::Paste(const Canvas& other, int32_t x, int32_t y) {
  for (int32_t j = 0; j < other.h_; ++j)
    for (int32_t i = 0; i < other.w_; ++i) {
      Colour c = other.Get(i, j);
      // Clear pixels are skipped, so they leave what is already on this canvas.
      if (c != kClear) Set(x + i, y + j, c);
    }
}

// Reverses each row in place, which relies on the pixels being stored row by row, `w_` to a row.
void Canvas::Mirror() {
  std::vector<artkit::Rgba>& px = image_.pixels();
  for (int32_t y = 0; y < h_; ++y)
    std::reverse(px.begin() + static_cast<ptrdiff_t>(y) * w_,
                 px.begin() + static_cast<ptrdiff_t>(y + 1) * w_);
}

namespace {
// 3 x 5 dots per character, rows top to bottom, bit 2 the left column.
struct Glyph {
  char c;
  std::array<uint8_t, 5> rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'-', {0, 0, 7, 0, 0}}, {' ', {0, 0, 0, 0, 0}},
    {'!', {2, 2, 2, 0, 2}}, {'.', {0, 0, 0, 0, 2}}, {',', {0, 0, 0, 2, 4}}, {'A', {2, 5, 7, 5, 5}},
    {'B', {6, 5, 6, 5, 6}}, {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}}, {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'J', {1, 1, 1, 5, 7}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}}, {'Q', {7, 5, 5, 7, 1}},
    {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}},
    {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}},
    {'Z', {7, 1, 2, 4, 7}},
};
// Null for a character without a glyph. The table has capitals only, so Label converts to upper
// case first.
const Glyph* FindGlyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}
}  // namespace

// Three dots and a gap of one for each character, the last included: "100" at scale 2 is 24
// pixels. The outline is not counted.
int32_t Canvas::LabelWidth(const std::string& text, int32_t scale) {
  return static_cast<int32_t>(text.size()) * 4 * scale;
}

void Canvas::Label(const std::string& text, int32_t x, int32_t y, int32_t scale, Colour fill,
                   Colour outline) {
  // The outline first: every dot grown by one dot, then the dots.
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass covers the whole text, so the outline of one character cannot paint over the dots
    // of its neighbour.
    for (size_t i = 0; i < text.size(); ++i) {
      const Glyph* g = FindGlyph(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
      // An unknown character is not drawn but keeps its space, as positions follow from the index.
      if (!g) continue;
      int32_t gx = x + static_cast<int32_t>(i) * 4 * scale;
      for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 3; ++c) {
          if (!((g->rows[static_cast<size_t>(r)] >> (2 - c)) & 1)) continue;
          int32_t px = gx + c * scale, py = y + r * scale;
          // At scale 2 the outline box starts 2 pixels before the dot and is 6 wide, leaving 2
          // pixels on each side of it.
          if (pass == 0)
            Fill({px - scale / 2 - 1, py - scale / 2 - 1, scale * 2 + 2, scale * 2 + 2}, outline);
          else
            Fill({px, py, scale, scale}, fill);
        }
    }
  }
}

bool Canvas::Save(const std::string& path, std::string& error) const {
  std::error_code ec;
  // The error code keeps this call from throwing. It is not examined, so the result depends on
  // SavePng alone.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return artkit::SavePng(image_, path, error);
}

}  // namespace mapart
