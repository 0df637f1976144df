// Drawing primitives on clipped views of a canvas.
#include "tools/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Draws shapes into a clipped rectangle of a canvas, in coordinates local to that rectangle. Most
// shapes reach the pixels through Set, which drops positions outside the window; Fill instead
// trims its loops to the window and writes to the canvas directly. Ring goes through Arc and Disc
// through Ellipse, while the geometry of ellipses, lines, polygons and rounded corners comes from
// artkit. A view holds a pointer to its canvas and no pixels of its own, so copies and sub-views
// draw on the same picture and must not outlive it.
View::View(Canvas& canvas, int x, int y, int w, int h) : canvas_(&canvas), ox_(x), oy_(y), w_(w), h_(h) {
  // Clip the window to the canvas.
  if (ox_ < 0) {
    // A window at x -3 with width 10 becomes x 0 with width 7: the right edge stays put and local
    // column 0 is now the canvas's column 0.
    w_ += ox_;
    ox_ = 0;
  }
  if (oy_ < 0) {
    h_ += oy_;
    oy_ = 0;
  }
  // The inner minimum goes negative when the window starts past the canvas; the floor of 0 turns
  // that into an empty view, for which Inside is false everywhere.
  w_ = std::max(0, std::min(w_, canvas.width() - ox_));
  h_ = std::max(0, std::min(h_, canvas.height() - oy_));
}

Rgba View::Get(int x, int y) const {
  return Inside(x, y) ? canvas_->Get(ox_ + x, oy_ + y) : kClear;
}

void View::Set(int x, int y, Rgba c) {
  if (Inside(x, y)) canvas_->Set(ox_ + x, oy_ + y, c);
}

View View::Sub(int x, int y, int w, int h) const {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
  View v(*canvas_, ox_ + x0, oy_ + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  // Keep the requested origin: a sub-window that starts left of this one is
  // shifted, which callers never need, so the clip simply narrows it.
  return v;
}

void View::Fill(int x, int y, int w, int h, Rgba c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) canvas_->Set(ox_ + i, oy_ + j, c);
}

void View::Frame(int x, int y, int w, int h, Rgba c) {
  Fill(x, y, w, 1, c);
  Fill(x, y + h - 1, w, 1, c);
  Fill(x, y, 1, h, c);
  Fill(x + w - 1, y, 1, h, c);
}

using artkit::InRoundedBox;

void View::RoundFill(int x, int y, int w, int h, int radius, Rgba c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (InRoundedBox(i, j, w, h, radius)) Set(x + i, y + j, c);
}

void View::RoundFrame(int x, int y, int w, int h, int radius, Rgba c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!InRoundedBox(i, j, w, h, radius)) continue;
      bool edge = !InRoundedBox(i - 1, j, w, h, radius) || !InRoundedBox(i + 1, j, w, h, radius) ||
                  !InRoundedBox(i, j - 1, w, h, radius) || !InRoundedBox(i, j + 1, w, h, radius) || i == 0 ||
                  j == 0 || i == w - 1 || j == h - 1;
      if (edge) Set(x + i, y + j, c);
    }
}

void View::Gradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  RoundGradient(x, y, w, h, 0, top, bottom);
}

void View::RoundGradient(int x, int y, int w, int h, int radius, Rgba top, Rgba bottom) {
  for (int j = 0; j < h; ++j) {
    // The weight runs from 0 on the first row to 255 on the last: five rows give 0, 63, 127, 191
    // and 255. A single row takes 0, which avoids a division by zero.
    Rgba c = Mix(top, bottom, h > 1 ? j * 255 / (h - 1) : 0);
    for (int i = 0; i < w; ++i)
      if (InRoundedBox(i, j, w, h, radius)) Set(x + i, y + j, c);
  }
}

void View::Disc(float cx, float cy, float r, Rgba c) {
  Ellipse(cx, cy, r, r, c);
}

void View::Ring(float cx, float cy, float r, float thickness, Rgba c) {
  Arc(cx, cy, r, thickness, 0, 360, c);
}

void View::Ellipse(float cx, float cy, float rx, float ry, Rgba c) {
  artkit::FillEllipse(cx, cy, rx, ry, [&](int i, int j) { Set(i, j, c); });
}

void View::Line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
  artkit::FillSegmentLenient(x0, y0, x1, y1, thickness, [&](int i, int j) { Set(i, j, c); });
}

void View::Polygon(const std::vector<Point>& points, Rgba c) {
  artkit::FillPolygon(points, artkit::SpanEnd::kOpen, [&](int i, int j) { Set(i, j, c); });
}

void View::Arc(float cx, float cy, float r, float thickness, float from, float to, Rgba c) {
  int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
  int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) {
      float dx = i + 0.5f - cx, dy = j + 0.5f - cy;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d > r || d < r - thickness) continue;
      float a = std::atan2(dy, dx) * 180.0f / 3.14159265f;
      if (a < 0) a += 360;
      // Folding both ends into one turn lets a span cross zero: -10 to 10 becomes 350 to 10, and f
      // > t then accepts angles from 350 up or from 10 down.
      float f = std::fmod(from + 720.0f, 360.0f), t = std::fmod(to + 720.0f, 360.0f);
      bool in = f <= t ? (a >= f && a <= t) : (a >= f || a <= t);
      // A full turn folds to equal ends (0 and 360 both give 0) and would match a single angle, so
      // it is recognised from the unfolded values.
      if (to - from >= 360) in = true;
      if (in) Set(i, j, c);
    }
}

void View::OutlineShapes(Rgba c) {
  // The shapes are recorded before anything is painted; testing live pixels would let fresh
  // outline pixels count as shape and spread the outline across the view.
  std::vector<char> solid(size_t(w_) * h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) solid[size_t(j) * w_ + i] = Get(i, j).a != 0;
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) {
      if (solid[size_t(j) * w_ + i]) continue;
      bool near = false;
      for (int dj = -1; dj <= 1 && !near; ++dj)
        for (int di = -1; di <= 1 && !near; ++di) {
          int x = i + di, y = j + dj;
          if (x >= 0 && y >= 0 && x < w_ && y < h_ && solid[size_t(y) * w_ + x]) near = true;
        }
      if (near) Set(i, j, c);
    }
}

void View::Recolour(Rgba from, Rgba to) {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (Get(i, j) == from) Set(i, j, to);
}

void View::Stamp(const View& from, int x, int y) {
  for (int j = 0; j < from.h(); ++j)
    for (int i = 0; i < from.w(); ++i) {
      Rgba c = from.Get(i, j);
      if (c.a) Set(x + i, y + j, c);
    }
}

}  // namespace art
