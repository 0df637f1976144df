// The system-backed random integer, the seeded random fraction, and the
// thousands separator and clamp helpers.
#include "base/random.h"

#include <cmath>
#include <cstdlib>

#include "base/round.h"
#include "platform/platform.h"

namespace core {

int32_t seed1 = 170, seed2 = 171, seed3 = 172;

namespace {

// The platform's random source: the system service's random bytes (the
// operating system's while no system service is installed).
class SystemRandom : public RandomSource {
 public:
  int32_t Next(int32_t) override {
    int32_t v = 0;
    if (platform::System* s = platform::Get().system) {
      s->RandomBytes(&v, sizeof v);
    } else {
      platform::OsRandomBytes(&v, sizeof v);
    }
    return v;
  }
};

SystemRandom systemRandom;
RandomSource* source = &systemRandom;

constexpr int64_t kM1 = 12632251, kM2 = 12558383, kM3 = 12485359;

}  // namespace

void SetRandomSource(RandomSource* s) {
  source = s ? s : &systemRandom;
}

int32_t ScriptedRandom::Next(int32_t n) {
  ++calls;
  if (steps_.empty()) {
    if (hasFallback_) return fallback_;
    failures += "call " + std::to_string(calls) + " with n=" + std::to_string(n) + " past the script; ";
    return 0;
  }
  Step s = steps_.front();
  steps_.pop_front();
  if (s.n != n) {
    failures += "call " + std::to_string(calls) + " asked n=" + std::to_string(n) +
                ", script expected n=" + std::to_string(s.n) + "; ";
  }
  return s.value;
}

int32_t RandomInt(int32_t n) {
  if (n <= 0) return 0;
  int64_t v = source->Next(n);
  if (v < 0) v = -v;  // -2147483648 becomes 2147483648, still reduced below
  return static_cast<int32_t>(v % n);
}

float RandomFraction() {
  seed1 = static_cast<int32_t>(int64_t(seed1) * 170 % kM1);
  seed2 = static_cast<int32_t>(int64_t(seed2) * 171 % kM2);
  seed3 = static_cast<int32_t>(int64_t(seed3) * 172 % kM3);
  // The sum of the three fractions, exactly, as one fraction over M1 M2 M3.
  using i128 = __int128;
  i128 den = i128(kM1) * kM2 * kM3;
  i128 num = i128(seed1) * kM2 * kM3 + i128(seed2) * kM1 * kM3 + i128(seed3) * kM1 * kM2;
  i128 rem = num % den;
  if (rem < 0) rem += den;
  float f = static_cast<float>(static_cast<long double>(rem) / static_cast<long double>(den));
  if (f >= 1.0f) f = std::nextafter(1.0f, 0.0f);
  return f;
}

float RandomScaled(float& x) {
  return RandomFraction() * x;
}

void SeedRandomFraction(double secondsSinceMidnight) {
  int64_t e = RoundHalfEven(secondsSinceMidnight * 60);
  seed1 = static_cast<int32_t>(e % kM1);
  seed2 = static_cast<int32_t>(e % kM2);
  seed3 = static_cast<int32_t>(e % kM3);
  if (seed1 == 0) seed1 = 170;
  if (seed2 == 0) seed2 = 171;
  if (seed3 == 0) seed3 = 172;
}

std::string FormatThousands(std::string_view t) {
  if (t.size() > 19) t = t.substr(t.size() - 19);
  std::string out;
  out.reserve(t.size() + t.size() / 3);
  size_t n = t.size();
  for (size_t i = 0; i < n; ++i) {
    // Characters taken from the right: a "," after every third one, unless
    // it would stand before the first character.
    if (i > 0 && i % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), static_cast<char>(static_cast<unsigned char>(t[n - 1 - i])));
  }
  return out;
}

}  // namespace core

namespace d2d {
void AddAndClamp(int32_t& v, int32_t delta, int32_t min, int32_t max) {
  int64_t w = int64_t(v) + delta;
  if (w < min) w = min;
  if (w > max) w = max;
  v = static_cast<int32_t>(w);
}
}  // namespace d2d
