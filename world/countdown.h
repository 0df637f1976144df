// Countdowns of minutes and seconds kept as four decimal digits (the map
// timer and the timed effects), and their operations.
#pragma once

#include <cstdint>

struct Countdown {
  int32_t minuteTens = 0;  // may grow beyond 9
  int32_t minuteUnits = 0;
  int32_t secondTens = 0;
  int32_t secondUnits = 0;
  int32_t id = 0;      // the effect's id; for the map timer its mode
  int32_t source = 0;  // what caused the effect
};

namespace skills {
// The four digits 0 and id := id; source is kept.
void InitCountdown(Countdown& c, int32_t id);
// Adds n seconds (n below 0 adds nothing).
void AddCountdownSeconds(Countdown& c, int32_t n);
// One second less; true when the time has reached 00:00.
bool TickCountdown(Countdown& c);
}  // namespace skills
