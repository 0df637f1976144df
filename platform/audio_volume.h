// A volume in hundredths of a decibel (0 full, -10000 silent) as the mixer's
// 0..128 scale: round(128 x 10^(cB / 2000)).
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

inline int32_t MixerVolume(int32_t centibels) {
  if (centibels <= -10000) return 0;
  if (centibels >= 0) return 128;
  return static_cast<int32_t>(std::lround(128.0 * std::pow(10.0, centibels / 2000.0)));
}

}  // namespace platform
