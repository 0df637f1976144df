// The chibi manager window of module chibiManager (not built yet).
#include "world/chibi_manager.h"

namespace chibiManager {

// Filled in by the chibi manager.
void DrawChibiManager() {}
void ChibiManagerMouseDown() {}
void ChibiManagerMouseUp(int32_t) {}

}  // namespace chibiManager
