// Shape tests and fills in continuous coordinates (pixel centres at +0.5).
// The fills hand every covered pixel to a plot function, so each canvas
// keeps its own clipping, origin and colour handling.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace artkit {

struct Point {
  float x = 0, y = 0;
};

// Whether the centre of pixel (x, y) lies inside the ellipse.
inline bool InEllipse(float cx, float cy, float rx, float ry, int x, int y) {
  float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

// Whether pixel (i, j) of a w x h box lies inside its rounded corners of
// radius r (every pixel when r is 0 or less).
bool InRoundedBox(int i, int j, int w, int h, int r);

template <class Plot>
void FillEllipse(float cx, float cy, float rx, float ry, Plot plot) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i)
      if (InEllipse(cx, cy, rx, ry, i, j)) plot(i, j);
}

// Where a polygon's scan spans stop on the right: kOpen leaves out a pixel
// whose centre lies exactly on the right edge, kClosed takes it in.
enum class SpanEnd { kOpen, kClosed };

// A filled polygon by scan lines (even-odd rule).
template <class Plot>
void FillPolygon(const std::vector<Point>& points, SpanEnd end, Plot plot) {
  if (points.size() < 3) return;
  float miny = points[0].y, maxy = points[0].y;
  for (const Point& p : points) {
    miny = std::min(miny, p.y);
    maxy = std::max(maxy, p.y);
  }
  std::vector<float> xs;
  for (int j = static_cast<int>(std::floor(miny)); j <= static_cast<int>(std::ceil(maxy)); ++j) {
    float y = static_cast<float>(j) + 0.5f;
    xs.clear();
    for (size_t k = 0; k < points.size(); ++k) {
      const Point& a = points[k];
      const Point& b = points[(k + 1) % points.size()];
      if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
        xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int i = static_cast<int>(std::ceil(xs[k] - 0.5f));
           end == SpanEnd::kOpen ? static_cast<float>(i) + 0.5f < xs[k + 1]
                                 : static_cast<float>(i) + 0.5f <= xs[k + 1];
           ++i)
        plot(i, j);
  }
}

// A thick segment: every pixel whose centre lies within half the thickness
// of it. The two generators that draw lines measure that distance in two
// ways that differ in the last bits, so both stay:
// - lenient: measured from the first end, with a hair (0.01) of slack;
template <class Plot>
void FillSegmentLenient(float x0, float y0, float x1, float y1, float thickness, Plot plot) {
  float half = thickness / 2;
  int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
  int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
  int by0 = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
  int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  for (int j = by0; j <= by1; ++j)
    for (int i = bx0; i <= bx1; ++i) {
      float px = static_cast<float>(i) + 0.5f - x0, py = static_cast<float>(j) + 0.5f - y0;
      float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0;
      float ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= half * half + 0.01f) plot(i, j);
    }
}

// - strict: measured in picture coordinates, no slack.
template <class Plot>
void FillSegmentStrict(float x0, float y0, float x1, float y1, float thickness, Plot plot) {
  float half = thickness / 2;
  int i0 = static_cast<int>(std::floor(std::min(x0, x1) - half));
  int i1 = static_cast<int>(std::ceil(std::max(x0, x1) + half));
  int j0 = static_cast<int>(std::floor(std::min(y0, y1) - half));
  int j1 = static_cast<int>(std::ceil(std::max(y0, y1) + half));
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      float px = static_cast<float>(i) + 0.5f, py = static_cast<float>(j) + 0.5f;
      float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
      float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
      if (ex * ex + ey * ey <= half * half) plot(i, j);
    }
}

// A shape as a test of whether a pixel lies inside it.
using Inside = std::function<bool(int32_t x, int32_t y)>;

Inside Rect(int32_t x, int32_t y, int32_t w, int32_t h);
Inside Ellipse(float cx, float cy, float rx, float ry);
Inside Circle(float cx, float cy, float r);
// A convex or concave polygon (even-odd rule, pixel centres).
Inside Polygon(std::vector<std::pair<float, float>> points);
Inside Union(std::vector<Inside> parts);
// The region below a wavy line: y >= base + sum of sines.
Inside BelowWave(float base, float amplitude, float wavelength, float phase, float amplitude2 = 0,
                 float wavelength2 = 1);

}  // namespace artkit
