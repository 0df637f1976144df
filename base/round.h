// The one rounding rule of the game: to the nearest whole number, a half going
// to the even neighbour (37.5 gives 38, 29.5 gives 30).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline double RoundHalfEvenD(double v) {
  // nearbyint follows the default rounding mode, round-to-nearest-even.
  return std::nearbyint(v);
}

// Rounded and saturated to 32 bits (NaN gives 0).
inline int32_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  double r = std::nearbyint(v);
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

// Rounded and saturated to 16 bits.
inline int16_t RoundHalfEven16(double v) {
  int32_t r = RoundHalfEven(v);
  if (r > 32767) return 32767;
  if (r < -32768) return -32768;
  return static_cast<int16_t>(r);
}

// Truncated towards zero (the "Fix" of the game's formulas), saturated.
inline int32_t Truncate(double v) {
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}
