// The NPC editor's entry pages.
#include "editors/npc_editor_controls.h"

namespace npc::editor {

void DrawEntryPage(Npc&, Entry&) {}
void DispatchEntryControl(int32_t) {}

}  // namespace npc::editor
