// Routines of the story modules that the engine calls and later code fills in.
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
// Filled in by the NPCs on the map.
void UpdateMapNpcs();
void UpdateMapNpcsPassive();
void DrawIdleBubbles();
void DrawEntryMenu();
// Filled in by the entry conditions and quest states.
void RefreshMapNpcs();
void RefreshMapNpcsAndAutoStart(int32_t autoStart);
// Raises dormant quest q (visibility 1, progress below 2) to visibility v.
void EnableQuest(int32_t q, int32_t v);
void SizeQuestStates();
void BuildQuestList(int32_t region);
// Filled in by the entry outcomes.
void ApplyEntrySwitches();
// Filled in by the dialogue runtime.
void DrawDialogue();
void DrawDialogueHistory();
void DialogueMouseDown();
void DialogueMouseUp(int32_t code);
void DialogueConfirmKeyDown();
void DialogueHistoryConfirmKeyDown();
// Filled in by the NPC table and the story file.
extern bool storyDirty;
void DrawStoryLoadProgress();
void LoadStoryChunk();
void SaveStory();
// Loads the story file of the current character and then enters the game
// (the story file code fills this in; until then there is no story file, and
// the game is entered at once, as for a missing file).
void LoadStory();
// Mends the entries' page references after a load (the NPC table code fills this in).
void RepairEntryPages();
}  // namespace npc

namespace d2d {
// Filled in by the dialogue scene player.
extern bool hideDialogueBox;
// Filled in by the reward popup.
void GiveReward(int32_t kind, int32_t id, int32_t amount, int32_t reset, int32_t show, int32_t draw);
// Filled in by the scene picture lists.
void LoadSceneImageLists();
void SaveSceneImageLists();
}  // namespace d2d

namespace questManager {
// Filled in by the quest list window.
void DrawQuestList();
void QuestWindowMouseDown();
void QuestWindowMouseUp();
// Filled in by the bestiary window.
void DrawBestiary();
// Clears the quest list's cards (the quest list window fills this in).
void ResetQuestCards(bool keepPictures);
}  // namespace questManager

namespace bookManager {
// Opens a book for the book reader (the book reader fills this in).
void OpenBook(int32_t book);
// Filled in by the books and the book reader.
void LoadBooks();
void SaveBooks();
void DrawBook();
}  // namespace bookManager

namespace d2d {
// The dialogue scenes fill this in: the offset of the scene pictures while
// a scene-only shake runs.
extern int32_t shakeOffset;
}  // namespace d2d
