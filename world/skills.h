// Module skills: timed effects (potions, scrolls, ailments and the buff
// skills) with their exclusions, cures and immunities, the once-a-second
// tick, the countdowns they run on, and the status bar of HP, MP, EXP and
// the active effects.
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

// The four digits 0 and id := id; source is kept.
void InitCountdown(Countdown& c, int32_t id);
// Adds n seconds (n below 0 adds nothing).
void AddCountdownSeconds(Countdown& c, int32_t n);
// One second less; true when the time has reached 00:00 (or was there already).
bool TickCountdown(Countdown& c);

// Effect ids with a meaning of their own; 100 + s is the buff of skill s.
namespace Effect {
enum : int32_t {
  Poison = 1,
  Stun = 8,
  Ailment = 9,
  RemedyPoison = 10,
  Remedy2 = 11,
  Remedy3 = 12,
  Remedy5And6 = 13,
  UniversalRemedy = 14,
  FirstSkill = 100,
  Last = 155,
};
}
// The items whose tooltips the icons of the ailments show.
constexpr int32_t kAilmentSourceItem = 9801;
constexpr int32_t kPoisonSourceItem = 9802;
constexpr int32_t kStunSourceItem = 9803;

// Values by effect id, 0..155 (0 = not active), the second values and the
// per-skill factors the skill effect table writes.
extern std::array<int32_t, 156> effectValues;
extern std::array<int32_t, 156> effectValues2;
extern std::array<float, 156> skillFactors;
// The active effects 1..activeEffectCount in order of application (element
// 0 unused). An effect is active exactly while it is in this list; the list
// never holds more than one entry per id, so 156 entries always suffice.
extern std::array<Countdown, 157> activeEffects;
extern int32_t activeEffectCount;
// The derived statistics must be recomputed at the end of the tick.
extern bool statsDirty;
// Counts the once-a-second ticks 0..9; regeneration runs on the tenth.
extern int32_t tickCount;

// Starts effect `id` for `duration` seconds with `value` and `source`; false
// when it was refused (already active, excluded, not affordable, duration 0,
// or an id outside 1..155).
bool ApplyEffect(int32_t id, int32_t duration, int32_t value, int32_t source);
// True when a or b is active, or any of c..f that is not 0.
bool IsAnyEffectActive(int32_t a, int32_t b, int32_t c = 0, int32_t d = 0, int32_t e = 0, int32_t f = 0);
// The index of effect `id` in activeEffects, 0 when it is not active.
int32_t FindActiveEffect(int32_t id);
// Ends effect `id` when it is active.
void RemoveEffect(int32_t id);
// Ends every effect and zeroes the three value arrays.
void ClearEffects();
// The skill hotkey of slot n (1..20).
void UseSkillSlot(int32_t n);
// Raises HP and MP by the amounts, each capped at its maximum.
void AddHpMp(int32_t hp, int32_t mp);
// Once a second on the play and rest screens.
void TickEffects();
// Every tenth tick: HP and MP regeneration and the next unprovoked attacker.
void Regenerate();
// The HP, MP and EXP bars and the active effects, each frame of play.
void DrawStatusBar();
// The icon box of one effect at x in the status bar.
void DrawEffectCountdown(const Countdown& c, int32_t x);
// ------------------------------------------------------------ the rest scene

// A rectangle of atlas 8.
struct RestPicture {
  int32_t x = 0, y = 0, width = 0, height = 0;
};
struct RestPoint {
  int32_t x = 0, y = 0;
};
struct RestBob {
  bool active = false;
  float phase = 0;  // degrees
  float offset = 0;
};
struct RestFigure {
  int32_t x = 0, y = 0;  // x 0: no figure
  float phase = 0;
};
struct RestExtra {
  int32_t frames = 0;  // 0: none
  float speed = 0;     // phase step a frame
  int32_t frameWidth = 0, frameHeight = 0;
  int32_t sourceX = 0, sourceY = 0;
  int32_t x = 0, y = 0;
  float phase = 0;
};
struct RestRecovery {
  int32_t hp = 0, mp = 0;
};
// The first and last rest item with a layout of its own.
constexpr int32_t kFirstRestLayout = 2201;
constexpr int32_t kLastRestLayout = 2224;
// The equipment slot of the rest item.
constexpr int32_t kRestSlot = 26;

extern RestPicture restPicture;
extern RestPoint restPicturePos;
extern RestBob restBob;
extern RestFigure restFigurePos;
extern RestExtra restExtra;
extern RestRecovery restRecovery;
extern int32_t restTickCount;

// Opening the rest scene: false when no rest item is worn. The layout of
// items 2201..2224 replaces the previous one; the recovery is read anew.
bool OpenRestScreen();
// The figure, the picture and the extra animation, every frame of the scene.
void DrawRestScreen();
// Once a second in the scene: every tenth second the recovery is added.
void TickRestRecovery();

// Every variable of the module back to its value at start.
void Reset();

}  // namespace skills
