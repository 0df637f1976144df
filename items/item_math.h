// Saturating sums for item stacks and statistics: a stack or a statistic
// stops at the limit of its field instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace itemManager {

inline int32_t AddCount(int32_t a, int32_t b) {
  int64_t s = int64_t(a) + b;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}

inline int16_t AddStat(int16_t a, int32_t b) {
  int32_t s = int32_t(a) + b;
  if (s > 32767) return 32767;
  if (s < -32768) return -32768;
  return static_cast<int16_t>(s);
}

}  // namespace itemManager
