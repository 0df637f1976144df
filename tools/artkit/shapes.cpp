// The shape tests.
#include "tools/artkit/shapes.h"

namespace artkit {

// The pixel centre is pulled to the nearest point of the box shrunk by r on every side, and must
// lie within r of it. In a 10 x 10 box with r = 3, pixel (0, 0) has its centre 2.5 off (3, 3) both
// ways: 12.5 > 9, outside. Pixel (1, 0) gives 2.25 + 6.25 = 8.5, inside.
bool InRoundedBox(int i, int j, int w, int h, int r) {
  if (r <= 0) return true;
  float cx = i + 0.5f, cy = j + 0.5f;
  float ex = cx < r ? r : (cx > w - r ? w - r : cx);
  float ey = cy < r ? r : (cy > h - r ? h - r : cy);
  float dx = cx - ex, dy = cy - ey;
  return dx * dx + dy * dy <= float(r) * r;
}

Inside Rect(int32_t x, int32_t y, int32_t w, int32_t h) {
  return [=](int32_t px, int32_t py) { return px >= x && px < x + w && py >= y && py < y + h; };
}

Inside Ellipse(float cx, float cy, float rx, float ry) {
  return [=](int32_t px, int32_t py) { return InEllipse(cx, cy, rx, ry, px, py); };
}

Inside Circle(float cx, float cy, float r) {
  return Ellipse(cx, cy, r, r);
}

Inside Polygon(std::vector<std::pair<float, float>> points) {
  return [points = std::move(points)](int32_t px, int32_t py) {
    float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
    bool in = false;
    // j trails i and starts at the last point, so the closing edge is tested too. With no points
    // the loop body never runs.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      auto [xi, yi] = points[i];
      auto [xj, yj] = points[j];
      // Comparing both ends with the same ">" counts a shared corner once and skips level edges,
      // whose division would be by zero.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

Inside Union(std::vector<Inside> parts) {
  return [parts = std::move(parts)](int32_t x, int32_t y) {
    for (const Inside& p : parts)
      if (p(x, y)) return true;
    return false;
  };
}

Inside BelowWave(float base, float amplitude, float wavelength, float phase, float amplitude2,
                 float wavelength2) {
  return [=](int32_t px, int32_t py) {
    float x = static_cast<float>(px);
    // Each wavelength is one full period in pixels.
    float line = base + amplitude * std::sin(x / wavelength * 6.2831853f + phase) +
                 amplitude2 * std::sin(x / wavelength2 * 6.2831853f + phase * 1.7f);
    return static_cast<float>(py) >= line;
  };
}

}  // namespace artkit
