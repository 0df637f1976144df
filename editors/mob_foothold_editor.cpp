// The foothold and spawn editor of module mob (not built yet).
#include "world/mob.h"

namespace mob {

// Filled in by the foothold and spawn editor.
void ResetFootholdEditor() {}
void DrawFootholdEditor() {}
void FootholdEditorMouseDown() {}
void FootholdEditorMouseUp() {}

}  // namespace mob
