// Empty bodies of the story routines that later code fills in.
#include "story/pending.h"

#include "world/login.h"
#include "world/title.h"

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
}  // namespace npc

namespace d2d {
// Filled in by the dialogue scene player.
bool hideDialogueBox = false;
// Filled in by the reward popup.
void GiveReward(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
// Filled in by the scene picture lists.
void LoadSceneImageLists() {}
void SaveSceneImageLists() {}
}  // namespace d2d

namespace questManager {
// Filled in by the quest list window.
void DrawQuestList() {}
void QuestWindowMouseDown() {}
void QuestWindowMouseUp() {}
// Filled in by the bestiary window.
void DrawBestiary() {}
// Filled in by the quest list window.
void ResetQuestCards(bool) {}
}  // namespace questManager

namespace bookManager {
void OpenBook(int32_t) {}
// Filled in by the books and the book reader.
void LoadBooks() {}
void SaveBooks() {}
void DrawBook() {}
}  // namespace bookManager

namespace d2d {
int32_t shakeOffset = 0;
}  // namespace d2d
