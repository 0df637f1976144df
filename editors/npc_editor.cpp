// The character panel of module npc (not built yet).
#include "story/npc.h"

namespace npc {

// Filled in by the character panel.
void DrawCharacterPanel() {}
void CharacterPanelMouseUp(int32_t&) {}

}  // namespace npc
