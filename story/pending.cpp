// Empty bodies of the routines in story/pending.h.
#include "story/pending.h"

namespace npc {
void RecordPickup(int16_t) {}
void WarpToLocation(const Location&) {}
void EnterMapNpcs() {}
void UnloadMapNpcs() {}
void TalkToNpc(int32_t) {}
void StartEntryByQuestId(int32_t, int32_t) {}
void ApplyProgressAction(int32_t, int32_t) {}
int16_t AllocTracker() { return 0; }
void FreeTracker(int32_t) {}
void LoadStoryChunk() {}
}  // namespace npc

namespace bookManager {
void OpenBook(int32_t) {}
}  // namespace bookManager

namespace d2d {
int32_t shakeOffset = 0;
}  // namespace d2d
