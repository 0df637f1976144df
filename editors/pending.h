// Routines of the developer editors that the engine calls and later code fills in.
#pragma once

#include <cstdint>

namespace npc {
// Filled in by the NPC sprite catalog.
void ScanNpcSprites();
// Filled in by the NPC editor.
void DrawEditorMapNpcs();
void DrawNpcEditor();
int32_t NpcEditorMouseDown();
void NpcEditorMouseUp();
// Filled in by the character panel.
void DrawCharacterPanel();
void CharacterPanelMouseUp(int32_t& code);
}  // namespace npc

namespace mob {
// Filled in by the foothold and spawn editor.
void ResetFootholdEditor();
void DrawFootholdEditor();
void FootholdEditorMouseDown();
void FootholdEditorMouseUp();
}  // namespace mob

namespace bookManager {
// Filled in by the book editor.
void OpenBookEditor();
void DrawBookEditor();
void BookEditorMouseDown();
void BookEditorMouseUp();
}  // namespace bookManager

namespace chibiManager {
// Filled in by the chibi manager.
void DrawChibiManager();
void ChibiManagerMouseDown();
void ChibiManagerMouseUp(int32_t code);
}  // namespace chibiManager
