// A picture being painted for the demo content: 32-bit pixels with filled
// shapes, outlines and text, every pixel either fully transparent or fully
// opaque, saved as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artkit/image.h"

namespace art {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};
constexpr Rgb kInk = {38, 30, 52};  // the outline colour of every figure and control

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Shade(Rgb c, float f);  // f < 1 darker, f > 1 lighter

class Canvas {
 public:
  Canvas(int32_t w, int32_t h) : w_(w), h_(h), image_(w, h) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int32_t width() const { return w_; }
  int32_t height() const { return h_; }

  // A clip rectangle: pixels outside it are left alone (w 0: none).
  void Clip(int32_t x, int32_t y, int32_t w, int32_t h);
  void NoClip() { clipW_ = 0; }
  // Shapes are drawn relative to this origin.
  void Origin(int32_t x, int32_t y) {
    ox_ = x;
    oy_ = y;
  }

  void Pixel(int32_t x, int32_t y, Rgb c);
  void Erase(int32_t x, int32_t y);
  bool Opaque(int32_t x, int32_t y) const;
  void Rect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb c);
  void EraseRect(int32_t x, int32_t y, int32_t w, int32_t h);
  // Vertical gradient from top to bottom colour.
  void Gradient(int32_t x, int32_t y, int32_t w, int32_t h, Rgb top, Rgb bottom);
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c);
  void Circle(float cx, float cy, float r, Rgb c) { Ellipse(cx, cy, r, r, c); }
  void RoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, Rgb c);
  // A filled polygon (even-odd rule), points as x, y pairs.
  void Polygon(const std::vector<float>& xy, Rgb c);
  void Line(float x1, float y1, float x2, float y2, float width, Rgb c);

  // The same shapes with an ink outline of the given thickness around them.
  void OutlinedEllipse(float cx, float cy, float rx, float ry, Rgb c, float t = 1);
  void OutlinedRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, Rgb c, int32_t t = 1);
  void OutlinedPolygon(const std::vector<float>& xy, Rgb c, float t = 1);

  // Text in a DejaVu face without smoothing; the x, y are the top left
  // (centred on x when centred is set). outline > 0 draws an ink rim.
  void Text(const std::string& text, int32_t x, int32_t y, int32_t size, Rgb c, bool bold = true,
            bool centred = false, int32_t outline = 0, Rgb outlineColour = kInk);
  int32_t TextWidth(const std::string& text, int32_t size, bool bold = true);

  // The pixel at (x, y) as 0xAARRGGBB (0 outside).
  uint32_t Get(int32_t x, int32_t y) const;
  // Copies the opaque pixels of a part of another picture, each as a
  // scale x scale block.
  void Blit(const Canvas& from, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
            int32_t scale = 1);

  // Writes the picture; false when it could not be saved.
  bool Save(const std::string& path) const;

 private:
  bool Inside(int32_t x, int32_t y) const;
  int32_t w_, h_;
  artkit::Image image_;
  int32_t ox_ = 0, oy_ = 0;
  int32_t clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
};

// Opens the fonts; false when SDL_ttf or the DejaVu faces are missing.
bool OpenFonts();
void CloseFonts();

}  // namespace art
