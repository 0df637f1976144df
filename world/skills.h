// Module skills: the countdowns of the timed effects and the map timer, the
// timed-effect values by effect id, the status bar and the rest scene.
#pragma once

#include <array>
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

// Effect ids with a fixed meaning: indexes of skills::effectValues. A buff
// skill's effect is 100 + its skill id.
namespace Effect {
enum : int32_t {
  Poison = 1,
  Stun = 8,
  Ailment = 9,
  UniversalRemedy = 14,
  FirstSkill = 100,
};
}
// The four digits 0 and id := id; source is kept.
void InitCountdown(Countdown& c, int32_t id);
// Adds n seconds (n below 0 adds nothing).
void AddCountdownSeconds(Countdown& c, int32_t n);
// One second less; true when the time has reached 00:00.
bool TickCountdown(Countdown& c);
// Timed-effect values by effect id, 0 = not active (the timed effects fill them).
extern std::array<int32_t, 156> effectValues;
// Filled in by the timed effects and the status bar.
void DrawStatusBar();
void TickEffects();
void UseSkillSlot(int32_t n);
// Filled in by the rest scene.
bool OpenRestScreen();
void DrawRestScreen();
void TickRestRecovery();
// Ends every timed effect (the timed effects fill this in).
void ClearEffects();

// Every variable of the module back to its value at start.
void Reset();

}  // namespace skills
