// Routines of this subsystem that screens and systems not built yet fill in;
// until then their bodies are empty.
#pragma once

#include <cstdint>

namespace npc {
// NPCs on the map fill these in.
void EnterMapNpcs();
void UnloadMapNpcs();
// The dialogue runtime fills these in.
void TalkToNpc(int32_t noFade);
void StartEntryByQuestId(int32_t questId, int32_t noFade);
void ApplyProgressAction(int32_t action, int32_t flag);
// Requirement trackers fill these in.
int16_t AllocTracker();
void FreeTracker(int32_t n);
// The story file fills this in: one chunk of a story being loaded.
void LoadStoryChunk();
}  // namespace npc

namespace d2d {
// The dialogue scenes fill this in: the offset of the scene pictures while
// a scene-only shake runs.
extern int32_t shakeOffset;
}  // namespace d2d
