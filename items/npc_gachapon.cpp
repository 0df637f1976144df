// The gachapon window of module npc (not built yet).
#include "story/npc.h"

namespace npc {

// Filled in by the gachapon window.
void DrawGachaponWindow() {}
void GachaponWindowMouseDown() {}
void GachaponWindowMouseUp() {}

}  // namespace npc
