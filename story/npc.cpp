// Module npc: its variables, their reset, and the routines not built yet.
#include "story/npc.h"

#include "world/login.h"

namespace npc {

void RecordPickup(int16_t) {}
void WarpToLocation(const Location&) {}
void EnterMapNpcs() {}
void UnloadMapNpcs() {}
void TalkToNpc(int32_t) {}
void StartEntryByQuestId(int32_t, int32_t) {}
void ApplyProgressAction(int32_t, int32_t) {}
int16_t AllocTracker() {
  return 0;
}
void FreeTracker(int32_t) {}
// Filled in by the NPCs on the map.
void UpdateMapNpcs() {}
void UpdateMapNpcsPassive() {}
void DrawIdleBubbles() {}
void DrawEntryMenu() {}
// Filled in by the entry conditions and quest states.
void RefreshMapNpcs() {}
void EnableQuest(int32_t q, int32_t v) {
  QuestState* state = login::Current().questStates.Get(q);
  if (!state || state->visibility != 1 || state->progress >= 2) return;
  state->visibility = static_cast<uint8_t>(v);
  RefreshMapNpcs();
}
void RefreshMapNpcsAndAutoStart(int32_t) {}
void SizeQuestStates() {}
void BuildQuestList(int32_t) {}
// Filled in by the entry outcomes.
void ApplyEntrySwitches() {}
// Filled in by the dialogue runtime.
void DrawDialogue() {}
void DrawDialogueHistory() {}
void DialogueMouseDown() {}
void DialogueMouseUp(int32_t) {}
void DialogueConfirmKeyDown() {}
void DialogueHistoryConfirmKeyDown() {}
// Filled in by the NPC table and the story file.
bool storyDirty = false;
void DrawStoryLoadProgress() {}
void LoadStoryChunk() {}
void SaveStory() {}
void LoadStory() {
  login::EnterGame();
}
void RepairEntryPages() {}

// Every variable of the module back to its value at start.
void Reset() {
  storyDirty = false;
}

}  // namespace npc
