// Module skills: the routines not built yet.
#include "world/skills.h"

namespace skills {

// Filled in by the rest scene.
bool OpenRestScreen() {
  return false;
}
void DrawRestScreen() {}
void TickRestRecovery() {}

}  // namespace skills
