// Module skills: the timed-effect values, their reset, and the routines not built yet.
#include "world/skills.h"

namespace skills {

std::array<int32_t, 156> effectValues{};
// Filled in by the timed effects and the status bar.
void DrawStatusBar() {}
void TickEffects() {}
void UseSkillSlot(int32_t) {}
// Filled in by the rest scene.
bool OpenRestScreen() {
  return false;
}
void DrawRestScreen() {}
void TickRestRecovery() {}
void ClearEffects() {}

// Every variable of the module back to its value at start.
void Reset() {
  effectValues = {};
}

}  // namespace skills
