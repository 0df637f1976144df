// A picture being drawn: opaque or fully transparent pixels, flat colours
// with dark outlines, the look of the game's art.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mapart {

// 0xAARRGGBB; alpha is always 0 or 255.
using Colour = uint32_t;
constexpr Colour Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return 0xff000000u | (r << 16) | (g << 8) | b;
}
constexpr Colour kClear = 0;

// Mixes two colours (t 0..1), for bands of a sky or a tint.
Colour Mix(Colour a, Colour b, float t);
// The colour made darker (f below 1) or lighter (f above 1).
Colour Shade(Colour c, float f);

// A deterministic random source, so that every build draws the same bytes.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int32_t Int(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
  float Unit() { return static_cast<float>(Next() % 10000u) / 10000.0f; }

 private:
  uint32_t s_;
};

// Whether a point lies inside a shape.
using Inside = std::function<bool(int32_t x, int32_t y)>;

struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
 public:
  Canvas(int32_t w, int32_t h, Colour fill = kClear) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}
  int32_t width() const { return w_; }
  int32_t height() const { return h_; }
  Colour Get(int32_t x, int32_t y) const {
    return x < 0 || y < 0 || x >= w_ || y >= h_ ? kClear : px_[static_cast<size_t>(y) * w_ + x];
  }
  void Set(int32_t x, int32_t y, Colour c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
  }
  const std::vector<Colour>& pixels() const { return px_; }

  void Fill(const Box& b, Colour c);
  // Vertical bands from top to bottom through the colours given, `bands`
  // steps in all (flat bands, no dithering).
  void Bands(const Box& b, const std::vector<Colour>& colours, int32_t bands);
  // Fills the shape within the box and outlines its border (pixels inside
  // with a neighbour outside) with `outline` when that is not clear.
  void Shape(const Box& bounds, const Inside& inside, Colour fill, Colour outline, int32_t thickness = 2);
  // Copies another canvas at (x, y); its clear pixels are skipped.
  void Paste(const Canvas& other, int32_t x, int32_t y);
  // Mirrors the picture left to right.
  void Mirror();
  // Text in a small blocky pixel font (digits, capitals, "-", " ", "!",
  // ".", ","), `scale` pixels a dot, with an outline.
  void Label(const std::string& text, int32_t x, int32_t y, int32_t scale, Colour fill, Colour outline);
  static int32_t LabelWidth(const std::string& text, int32_t scale);

  // Writes the picture as a PNG file (creating its folders); false on error.
  bool Save(const std::string& path) const;

 private:
  int32_t w_, h_;
  std::vector<Colour> px_;
};

// Shapes.
Inside Rect(int32_t x, int32_t y, int32_t w, int32_t h);
Inside Ellipse(float cx, float cy, float rx, float ry);
Inside Circle(float cx, float cy, float r);
// A convex or concave polygon (even-odd rule).
Inside Polygon(std::vector<std::pair<float, float>> points);
Inside Union(std::vector<Inside> parts);
// The region below a wavy line: y >= base + sum of sines.
Inside BelowWave(float base, float amplitude, float wavelength, float phase, float amplitude2 = 0,
                 float wavelength2 = 1);

}  // namespace mapart
