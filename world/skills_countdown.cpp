// Countdowns held as minute and second digits.
#include "world/skills.h"

namespace skills {

void InitCountdown(Countdown& c, int32_t id) {
  c.minuteTens = c.minuteUnits = c.secondTens = c.secondUnits = 0;
  c.id = id;
}

void AddCountdownSeconds(Countdown& c, int32_t n) {
  if (n < 0) n = 0;
  c.secondUnits += n;
  // Carry in whole steps so that a large n costs no more than a small one.
  if (c.secondUnits > 9) {
    c.secondTens += c.secondUnits / 10;
    c.secondUnits %= 10;
  }
  if (c.secondTens > 5) {
    c.minuteUnits += c.secondTens / 6;
    c.secondTens %= 6;
  }
  if (c.minuteUnits > 9) {
    c.minuteTens += c.minuteUnits / 10;
    c.minuteUnits %= 10;
  }
}

bool TickCountdown(Countdown& c) {
  // A countdown already at or below 00:00 is done; ticking it on would wrap
  // its digits and it would never end.
  const int64_t left =
      ((static_cast<int64_t>(c.minuteTens) * 10 + c.minuteUnits) * 6 + c.secondTens) * 10 + c.secondUnits;
  if (left <= 0) return true;
  if (--c.secondUnits < 0) {
    c.secondUnits = 9;
    if (--c.secondTens < 0) {
      c.secondTens = 5;
      if (--c.minuteUnits < 0) {
        c.minuteUnits = 9;
        --c.minuteTens;
      }
    }
  }
  return c.minuteTens == 0 && c.minuteUnits == 0 && c.secondTens == 0 && c.secondUnits == 0;
}

}  // namespace skills
