// The jump-quest and figure-puzzle maps of module npc (not built yet).
#include "story/npc.h"

namespace npc {

// Filled in by the jump-quest map.
void StartJump() {}
void UpdateJumpQuest() {}
// Filled in by the figure-puzzle map.
void UpdateFigurePuzzle() {}

}  // namespace npc
