// Colours of the generated pictures and the arithmetic that shades them.
#pragma once

#include <cstdint>

namespace artkit {

// A straight-alpha colour; the pictures keep alpha at 0 or 255.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

constexpr Rgba kClear{0, 0, 0, 0};

// An opaque colour from 0xRRGGBB.
constexpr Rgba Opaque(uint32_t rgb) {
  return Rgba{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}
// The colour as 0xAARRGGBB and back.
constexpr uint32_t Pack(Rgba c) {
  return uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}
constexpr Rgba Unpack(uint32_t argb) {
  return Rgba{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

// The two ways the generators mix colours; both give an opaque colour. They
// differ in the last bit of a channel, and each generator's pictures are
// made with its own, so both stay.
// Towards b by t 255ths (0..255), each channel cut towards a's side.
Rgba MixSteps(Rgba a, Rgba b, int t);
// Towards b by the fraction t (0..1), each channel rounded to nearest.
Rgba MixRounded(Rgba a, Rgba b, float t);
// Each channel times f (below 1 darker, above 1 lighter), rounded, kept in
// 0..255; opaque.
Rgba Shade(Rgba c, float f);

}  // namespace artkit
