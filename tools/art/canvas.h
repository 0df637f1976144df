// The drawing primitives of the art generator on the shared RGBA picture.
// Every element is drawn through a View clipped to its own rectangle, so no
// element can spill into a neighbour's pixels.
#pragma once

#include <vector>

#include "tools/art/palette.h"
#include "tools/artkit/image.h"
#include "tools/artkit/shapes.h"

namespace art {

using Canvas = artkit::Image;
using artkit::Point;

// A clipped window on a canvas; coordinates are relative to its corner.
class View {
 public:
  View(Canvas& canvas, int x, int y, int w, int h);
  int w() const { return w_; }
  int h() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgba Get(int x, int y) const;
  void Set(int x, int y, Rgba c);
  bool Opaque(int x, int y) const { return Inside(x, y) && Get(x, y).a != 0; }
  // A smaller window inside this one (clipped to it).
  View Sub(int x, int y, int w, int h) const;

  void Fill(int x, int y, int w, int h, Rgba c);
  void Frame(int x, int y, int w, int h, Rgba c);
  void RoundFill(int x, int y, int w, int h, int radius, Rgba c);
  void RoundFrame(int x, int y, int w, int h, int radius, Rgba c);
  // Vertical gradient from top to bottom colour.
  void Gradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
  void RoundGradient(int x, int y, int w, int h, int radius, Rgba top, Rgba bottom);
  // Shapes in continuous coordinates (pixel centres at +0.5).
  void Disc(float cx, float cy, float r, Rgba c);
  void Ring(float cx, float cy, float r, float thickness, Rgba c);
  void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
  void Line(float x0, float y0, float x1, float y1, float thickness, Rgba c);
  void Polygon(const std::vector<Point>& points, Rgba c);
  // Arc of a ring between two angles in degrees (0 = right, clockwise).
  void Arc(float cx, float cy, float r, float thickness, float from, float to, Rgba c);
  // A one-pixel outline round every opaque pixel (8 neighbours), only on
  // transparent pixels; keeps shapes readable on any background.
  void OutlineShapes(Rgba c);
  // Replaces every opaque pixel of one colour by another.
  void Recolour(Rgba from, Rgba to);
  // Copies another view's opaque pixels here, at (x, y).
  void Stamp(const View& from, int x, int y);
  void Clear() { Fill(0, 0, w_, h_, kClear); }

 private:
  Canvas* canvas_;
  int ox_, oy_, w_, h_;
};

}  // namespace art
