// Routines of the story subsystem that later work fills in; until then they
// do nothing.
#pragma once

#include <cstdint>

#include "world/character.h"

namespace npc {
// Counts an item pickup for the requirement trackers (the quest trackers fill this in).
void RecordPickup(int16_t itemId);
// Moves the character to a location by a map change (the entry outcomes fill this in).
void WarpToLocation(const Location& location);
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

namespace bookManager {
// Opens a book for the book reader (the book reader fills this in).
void OpenBook(int32_t book);
}  // namespace bookManager

namespace d2d {
// The dialogue scenes fill this in: the offset of the scene pictures while
// a scene-only shake runs.
extern int32_t shakeOffset;
}  // namespace d2d
