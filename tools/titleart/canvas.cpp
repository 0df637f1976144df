// The painting primitives of the title screen's picture generator.
#include "canvas.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "tools/artkit/colour.h"
#include "tools/artkit/fonts.h"
#include "tools/artkit/png.h"
#include "tools/artkit/shapes.h"

namespace art {

namespace {

// Paints shapes and text into a Canvas, where every drawing method ends in Pixel or Erase; those
// two add the origin and drop what lies outside the image or the clip rectangle. A new shape built
// on them obeys both without further work. Reading with Get, and so the source side of Blit, uses
// plain image coordinates instead. Text needs this font shelf, which all canvases share: OpenFonts
// has to create it first, and without it Text draws nothing and TextWidth returns 0.
std::unique_ptr<artkit::FontShelf> shelf;

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const artkit::Font* Font(int32_t size, bool bold) {
  if (!shelf) return nullptr;
  const artkit::Font* f = shelf->Get(bold ? kBold : kRegular, size);
  if (f == nullptr) std::fprintf(stderr, "titleart: font: %s\n", shelf->error().c_str());
  return f;
}

artkit::Rgba Full(Rgb c) {
  return artkit::Rgba{c.r, c.g, c.b, 255};
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
  artkit::Rgba m = artkit::MixRounded(Full(a), Full(b), t);
  return {m.r, m.g, m.b};
}

Rgb Shade(Rgb c, float f) {
  artkit::Rgba s = artkit::Shade(Full(c), f);
  return {s.r, s.g, s.b};
}

// The rectangle is in image coordinates and does not move with Origin, because Inside is asked
// after the origin has been added.
void Canvas::Clip(int32_t x, int32_t y, int32_t w, int32_t h) {
  clipX_ = x;
  clipY_ = y;
  clipW_ = w;
  clipH_ = h;
}

bool Canvas::Inside(int32_t x, int32_t y) const {
  if (!image_.Contains(x, y)) return false;
  // The right and bottom edges are exclusive: x 10 with width 5 admits 10 to 14. Only the width
  // switches clipping off; a height of 0 with a positive width hides everything.
  if (clipW_ > 0 && (x < clipX_ || y < clipY_ || x >= clipX_ + clipW_ || y >= clipY_ + clipH_)) return false;
  return true;
}

void Canvas::Pixel(int32_t x, int32_t y, Rgb c) {
  x += ox_;
  y += oy_;
  if (Inside(x, y)) image_.Set(x, y, Full(c));
}

void Canvas::Erase(int32_t x, int32_t y) {
  x += ox_;
  y += oy_;
  if (Inside(x, y)) image_.Set(x, y, artkit::kClear);
}

// Adds the origin like Pixel but ignores the clip rectangle.
bool Canvas::Opaque(int32_t x, int32_t y) const {
  return image_.At(x + ox_, y + oy_).a != 0;
}

void Canvas::Rect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb c) {
  for (int32_t j = y; j < y + h; ++j) {
    for (int32_t i = x; i < x + w; ++i) Pixel(i, j, c);
  }
}

void Canvas::EraseRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t j = y; j < y + h; ++j) {
    for (int32_t i = x; i < x + w; ++i) Erase(i, j);
  }
}

void Canvas::Gradient(int32_t x, int32_t y, int32_t w, int32_t h, Rgb top, Rgb bottom) {
  for (int32_t j = 0; j < h; ++j) {
    // Dividing by h - 1 makes the last row exactly the bottom colour: five rows use 0, 0.25, 0.5,
    // 0.75 and 1. A single row takes the top colour, which avoids dividing by zero.
    Rgb c = Mix(top, bottom, h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f);
    Rect(x, y + j, w, 1, c);
  }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb c) {
  artkit::FillEllipse(cx, cy, rx, ry, [&](int i, int j) { Pixel(i, j, c); });
}

void Canvas::RoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, Rgb c) {
  // The corners never take more than half the box.
  r = std::min({r, w / 2, h / 2});
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i)
      if (artkit::InRoundedBox(i, j, w, h, r)) Pixel(x + i, y + j, c);
  }
}

void Canvas::Polygon(const std::vector<float>& xy, Rgb c) {
  // An odd trailing value without a partner is dropped.
  std::vector<artkit::Point> points(xy.size() / 2);
  for (size_t k = 0; k < points.size(); ++k) points[k] = {xy[2 * k], xy[2 * k + 1]};
  artkit::FillPolygon(points, artkit::SpanEnd::kClosed, [&](int i, int j) { Pixel(i, j, c); });
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, Rgb c) {
  artkit::FillSegmentStrict(x1, y1, x2, y2, width, [&](int i, int j) { Pixel(i, j, c); });
}

void Canvas::OutlinedEllipse(float cx, float cy, float rx, float ry, Rgb c, float t) {
  // The larger ink shape goes first and the fill covers its middle, so the rim lies outside rx and
  // ry.
  Ellipse(cx, cy, rx + t, ry + t, kInk);
  Ellipse(cx, cy, rx, ry, c);
}

// Unlike the ellipse, the rim lies inside the given box: a 4 x 8 box with t 1 keeps a 2 x 6 fill.
void Canvas::OutlinedRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, Rgb c, int32_t t) {
  RoundRect(x, y, w, h, r + t, kInk);
  RoundRect(x + t, y + t, w - 2 * t, h - 2 * t, r, c);
}

void Canvas::OutlinedPolygon(const std::vector<float>& xy, Rgb c, float t) {
  Polygon(xy, c);
  size_t n = xy.size() / 2;
  // The edges are stroked over the fill, and the modulo closes the shape: with four points the
  // last edge runs from point 3 back to 0.
  for (size_t k = 0; k < n; ++k) {
    Line(xy[2 * k], xy[2 * k + 1], xy[2 * ((k + 1) % n)], xy[2 * ((k + 1) % n) + 1], t, kInk);
  }
}

int32_t Canvas::TextWidth(const std::string& text, int32_t size, bool bold) {
  const artkit::Font* f = Font(size, bold);
  return f == nullptr ? 0 : f->Width(text);
}

void Canvas::Text(const std::string& text, int32_t x, int32_t y, int32_t size, Rgb c, bool bold, bool centred,
                  int32_t outline, Rgb outlineColour) {
  const artkit::Font* f = Font(size, bold);
  if (f == nullptr || text.empty()) return;
  artkit::Coverage t;
  std::string error;
  if (!f->Render(text, artkit::Smoothing::kSolid, t, error)) return;
  if (centred) x -= t.w / 2;
  auto set = [&](int32_t dx, int32_t dy, Rgb col) {
    for (int32_t j = 0; j < t.h; ++j) {
      for (int32_t i = 0; i < t.w; ++i) {
        if (t.At(i, j) != 0) Pixel(x + i + dx, y + j + dy, col);
      }
    }
  };
  // Stamps the text at every offset of a square around it, eight times for an outline of 1. The
  // letters come last, or the rim would cover them.
  for (int32_t dy = -outline; dy <= outline; ++dy) {
    for (int32_t dx = -outline; dx <= outline; ++dx) {
      if (dx != 0 || dy != 0) set(dx, dy, outlineColour);
    }
  }
  set(0, 0, c);
}

uint32_t Canvas::Get(int32_t x, int32_t y) const {
  return artkit::Pack(image_.At(x, y));
}

// The source rectangle is in the other picture's own coordinates, while the target follows this
// canvas's origin and clip. Transparent pixels are skipped, so what is already painted shows
// through.
void Canvas::Blit(const Canvas& from, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
                  int32_t scale) {
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      uint32_t p = from.Get(sx + i, sy + j);
      if ((p >> 24) == 0) continue;
      Rgb c{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
      // With scale 3, source column 2 fills dx + 6 to dx + 8.
      Rect(dx + i * scale, dy + j * scale, scale, scale, c);
    }
  }
}

bool Canvas::Save(const std::string& path) const {
  std::string error;
  if (!artkit::SavePng(image_, path, error)) {
    std::fprintf(stderr, "titleart: %s\n", error.c_str());
    return false;
  }
  return true;
}

bool OpenFonts() {
  if (!shelf) shelf = std::make_unique<artkit::FontShelf>(artkit::FontShelf::Kerning::kOn);
  if (!shelf->ok()) {
    std::fprintf(stderr, "titleart: %s\n", shelf->error().c_str());
    return false;
  }
  // Loading both faces now reveals a missing one before any painting starts.
  return Font(12, true) != nullptr && Font(12, false) != nullptr;
}

void CloseFonts() {
  shelf.reset();
}

}  // namespace art
