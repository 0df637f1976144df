// Random numbers and small shared utilities of the core and d2d modules.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace core {

// Where core::RandomInt takes its numbers from. The game uses the platform
// system service's random bytes (so a fake system's bytes are what tests
// get); tests may also install a scripted source.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A signed 32-bit value; RandomInt reduces it to 0..n-1.
  virtual int32_t Next(int32_t n) = 0;
};

// Replaces the source (nullptr restores the system source).
void SetRandomSource(RandomSource* source);

// A scripted source for tests: each call must ask for the n that the script
// expects, and returns the scripted value. A mismatch, or a call past the end
// of the script, is recorded in failures and returns 0.
class ScriptedRandom : public RandomSource {
 public:
  struct Step {
    int32_t n;
    int32_t value;
  };
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<Step> steps) : steps_(steps) {}
  void Push(int32_t n, int32_t value) { steps_.push_back({n, value}); }
  // Calls with any n answer `value` once the script is used up (0 by default
  // records a failure instead).
  void SetFallback(int32_t value) {
    fallback_ = value;
    hasFallback_ = true;
  }
  int32_t Next(int32_t n) override;
  bool Done() const { return steps_.empty(); }
  int calls = 0;
  std::string failures;

 private:
  std::deque<Step> steps_;
  int32_t fallback_ = 0;
  bool hasFallback_ = false;
};

extern int32_t seed1, seed2, seed3;

// A random whole number 0..n-1 from the random source; 0 when n is 0 or less.
int32_t RandomInt(int32_t n);
// A fraction in [0, 1) from the seeded three-part generator.
float RandomFraction();
// RandomFraction() times x.
float RandomScaled(float& x);
// Seeds the fraction generator from the seconds since midnight.
void SeedRandomFraction(double secondsSinceMidnight);
// "1234567" -> "1,234,567"; texts longer than 19 characters are cut to their
// last 19.
std::string FormatThousands(std::string_view digits);

}  // namespace core

namespace d2d {
// v := v + delta, raised to min, then lowered to max (so max wins when min is
// above max).
void AddAndClamp(int32_t& v, int32_t delta, int32_t min, int32_t max);
// The same for a field of another integer type; the result is stored back.
template <class T>
void AddAndClamp(T& v, int32_t delta, int32_t min, int32_t max) {
  int32_t w = static_cast<int32_t>(v);
  AddAndClamp(w, delta, min, max);
  v = static_cast<T>(w);
}
}  // namespace d2d
