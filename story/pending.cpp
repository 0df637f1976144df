// Empty bodies of the routines in story/pending.h.
#include "story/pending.h"

namespace npc {
void RecordPickup(int16_t) {}
void WarpToLocation(const Location&) {}
}  // namespace npc

namespace bookManager {
void OpenBook(int32_t) {}
}  // namespace bookManager
