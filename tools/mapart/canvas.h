// A picture being drawn: opaque or fully transparent pixels, flat colours
// with dark outlines, the look of the game's art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artkit/image.h"
#include "tools/artkit/shapes.h"

namespace mapart {

// 0xAARRGGBB; alpha is always 0 or 255.
using Colour = uint32_t;
constexpr Colour Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return 0xff000000u | (r << 16) | (g << 8) | b;
}
constexpr Colour kClear = 0;

// Mixes two colours (t 0..1), for bands of a sky or a tint.
inline Colour Mix(Colour a, Colour b, float t) {
  return artkit::Pack(artkit::MixRounded(artkit::Unpack(a), artkit::Unpack(b), t));
}
// The colour made darker (f below 1) or lighter (f above 1).
inline Colour Shade(Colour c, float f) {
  return artkit::Pack(artkit::Shade(artkit::Unpack(c), f));
}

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

// Whether a point lies inside a shape, and the shapes.
using artkit::BelowWave;
using artkit::Circle;
using artkit::Ellipse;
using artkit::Inside;
using artkit::Polygon;
using artkit::Rect;
using artkit::Union;

struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
 public:
  Canvas(int32_t w, int32_t h, Colour fill = kClear) : w_(w), h_(h), image_(w, h, artkit::Unpack(fill)) {}
  int32_t width() const { return w_; }
  int32_t height() const { return h_; }
  Colour Get(int32_t x, int32_t y) const { return artkit::Pack(image_.At(x, y)); }
  void Set(int32_t x, int32_t y, Colour c) { image_.Put(x, y, artkit::Unpack(c)); }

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

  // Writes the picture as a PNG file (creating its folders); false with the
  // reason in `error`.
  bool Save(const std::string& path, std::string& error) const;

 private:
  int32_t w_, h_;
  artkit::Image image_;
};

}  // namespace mapart
