// Module npc: the routines of later features, with the least body that keeps
// the game right until they are built.
#include "story/npc.h"

#include "engine/core.h"
#include "world/login.h"
#include "world/map.h"

namespace npc {}  // namespace npc
