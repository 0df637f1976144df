// Drawing primitives on clipped views of a canvas.
#include "tools/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

View::View(Canvas& canvas, int x, int y, int w, int h) : canvas_(&canvas), ox_(x), oy_(y), w_(w), h_(h) {
  // Clip the window to the canvas.
  if (ox_ < 0) {
    w_ += ox_;
    ox_ = 0;
  }
  if (oy_ < 0) {
    h_ += oy_;
    oy_ = 0;
  }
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

// Whether pixel (i, j) of a w x h box lies inside its rounded corners.
static bool InRounded(int i, int j, int w, int h, int r) {
  if (r <= 0) return true;
  float cx = i + 0.5f, cy = j + 0.5f;
  float ex = cx < r ? r : (cx > w - r ? w - r : cx);
  float ey = cy < r ? r : (cy > h - r ? h - r : cy);
  float dx = cx - ex, dy = cy - ey;
  return dx * dx + dy * dy <= float(r) * r;
}

void View::RoundFill(int x, int y, int w, int h, int radius, Rgba c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (InRounded(i, j, w, h, radius)) Set(x + i, y + j, c);
}

void View::RoundFrame(int x, int y, int w, int h, int radius, Rgba c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!InRounded(i, j, w, h, radius)) continue;
      bool edge = !InRounded(i - 1, j, w, h, radius) || !InRounded(i + 1, j, w, h, radius) ||
                  !InRounded(i, j - 1, w, h, radius) || !InRounded(i, j + 1, w, h, radius) || i == 0 ||
                  j == 0 || i == w - 1 || j == h - 1;
      if (edge) Set(x + i, y + j, c);
    }
}

void View::Gradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  RoundGradient(x, y, w, h, 0, top, bottom);
}

void View::RoundGradient(int x, int y, int w, int h, int radius, Rgba top, Rgba bottom) {
  for (int j = 0; j < h; ++j) {
    Rgba c = Mix(top, bottom, h > 1 ? j * 255 / (h - 1) : 0);
    for (int i = 0; i < w; ++i)
      if (InRounded(i, j, w, h, radius)) Set(x + i, y + j, c);
  }
}

void View::Disc(float cx, float cy, float r, Rgba c) {
  Ellipse(cx, cy, r, r, c);
}

void View::Ring(float cx, float cy, float r, float thickness, Rgba c) {
  int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
  int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) {
      float dx = i + 0.5f - cx, dy = j + 0.5f - cy;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d <= r && d >= r - thickness) Set(i, j, c);
    }
}

void View::Ellipse(float cx, float cy, float rx, float ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) {
      float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) Set(i, j, c);
    }
}

void View::Line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
  float half = thickness / 2;
  int bx0 = int(std::floor(std::min(x0, x1) - half - 1)), bx1 = int(std::ceil(std::max(x0, x1) + half + 1));
  int by0 = int(std::floor(std::min(y0, y1) - half - 1)), by1 = int(std::ceil(std::max(y0, y1) + half + 1));
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  for (int j = by0; j <= by1; ++j)
    for (int i = bx0; i <= bx1; ++i) {
      float px = i + 0.5f - x0, py = j + 0.5f - y0;
      float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0;
      float ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= half * half + 0.01f) Set(i, j, c);
    }
}

void View::Polygon(const std::vector<Point>& points, Rgba c) {
  if (points.size() < 3) return;
  float miny = points[0].y, maxy = points[0].y;
  for (const Point& p : points) {
    miny = std::min(miny, p.y);
    maxy = std::max(maxy, p.y);
  }
  for (int j = int(std::floor(miny)); j <= int(std::ceil(maxy)); ++j) {
    float y = j + 0.5f;
    std::vector<float> xs;
    for (size_t k = 0; k < points.size(); ++k) {
      const Point& a = points[k];
      const Point& b = points[(k + 1) % points.size()];
      if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
        xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int i = int(std::ceil(xs[k] - 0.5f)); i + 0.5f < xs[k + 1]; ++i) Set(i, j, c);
  }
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
      float f = std::fmod(from + 720.0f, 360.0f), t = std::fmod(to + 720.0f, 360.0f);
      bool in = f <= t ? (a >= f && a <= t) : (a >= f || a <= t);
      if (to - from >= 360) in = true;
      if (in) Set(i, j, c);
    }
}

void View::OutlineShapes(Rgba c) {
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
