// Module mob: the routines not built yet.
#include "world/mob.h"

namespace mob {

// Filled in by the levels.
void LevelUp() {}

}  // namespace mob
