// The NPC editor's map view.
#include "story/npc.h"

namespace npc {

void DrawEditorMapNpcs() {}

}  // namespace npc
