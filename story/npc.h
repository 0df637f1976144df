// Module npc: the NPC table and the story file, the NPCs on the map, the
// dialogues and their entries, the requirement trackers, the jump-quest and
// figure-puzzle maps, the gachapon window, and the NPC editor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// A kill of mob `mobId` for the trackers and the kill counts.
void RecordKill(int16_t mobId);
// Starts the map's kill-event quest when its tracker's first goal is met.
void CheckKillTarget();
// Shows or refreshes the floating progress note with this key.
void ShowProgressNote(const std::string& text, int16_t key);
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
// Filled in by the jump-quest map.
void StartJump();
void UpdateJumpQuest();
// Filled in by the figure-puzzle map.
void UpdateFigurePuzzle();
// Filled in by the gachapon window.
void DrawGachaponWindow();
void GachaponWindowMouseDown();
void GachaponWindowMouseUp();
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

// Every variable of the module back to its value at start.
void Reset();

}  // namespace npc
