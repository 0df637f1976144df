// The NPC editor, its sprite catalog and the character panel of module npc (not built yet).
#include "story/npc.h"

namespace npc {

// Filled in by the NPC sprite catalog.
void ScanNpcSprites() {}
// Filled in by the NPC editor.
void DrawEditorMapNpcs() {}
void DrawNpcEditor() {}
int32_t NpcEditorMouseDown() {
  return 0;
}
void NpcEditorMouseUp() {}
// Filled in by the character panel.
void DrawCharacterPanel() {}
void CharacterPanelMouseUp(int32_t&) {}

}  // namespace npc
