// Mixing and shading colours.
#include "tools/artkit/colour.h"

#include <algorithm>
#include <cmath>

namespace artkit {

// Mixes and scales colours channel by channel; the alpha of the inputs is dropped and the results
// are opaque.
Rgba MixSteps(Rgba a, Rgba b, int t) {
  // Integer division drops the fraction: from 10 to 0 with t = 100, -1000 / 255 is -3, giving 7.
  auto mix = [t](int x, int y) { return uint8_t(x + (y - x) * t / 255); };
  return Rgba{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

Rgba MixRounded(Rgba a, Rgba b, float t) {
  auto mix = [t](int x, int y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return Rgba{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

Rgba Shade(Rgba c, float f) {
  auto s = [f](int x) { return static_cast<uint8_t>(std::clamp(std::lround(x * f), 0L, 255L)); };
  return Rgba{s(c.r), s(c.g), s(c.b), 255};
}

}  // namespace artkit
