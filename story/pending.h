// Routines of the story modules that the engine calls and later code fills in.
#pragma once

#include <cstdint>

#include "story/d2d_scene.h"
#include "story/npc.h"
#include "world/character.h"

namespace npc {
// Counts an item pickup for the requirement trackers (the quest trackers fill this in).
void RecordPickup(int16_t itemId);
// Moves the character to a location by a map change (the entry outcomes fill this in).
void WarpToLocation(const Location& location);
// Places the character next to NPC n by a map change (the entry outcomes fill this in).
void WarpToNpc(int32_t n);
// Requirement trackers fill these in: a new tracker index (0 none), its
// release, the check of its goals (true when met) and the hand-in.
int16_t AllocTracker();
void FreeTracker(int32_t n);
bool CheckTracker(int16_t& tracker);
void HandInTracker();
// Filled in by the entry conditions and quest states; until then every
// entry whose quest is not closed counts as available by its visibility.
void RefreshMapNpcs();
void RefreshMapNpcsAndAutoStart(int32_t autoStart);
void RefreshQuestNpc(int32_t questId);
void SizeQuestStates();
void BuildQuestList(int32_t region);
// Filled in by the entry outcomes: the switch changes at the start, whether
// an outcome does anything, and the outcome itself (until then the dialogue
// ends and play goes on).
void ApplyEntrySwitches();
bool OutcomeHasEffect(const Entry& e);
void ApplyEntryOutcome();
// Filled in by the shop, the gachapon and the figure puzzle.
void OpenShop();
void OpenGachapon();
void CheckPuzzleSolved();
}  // namespace npc

namespace d2d {
// Filled in by the reward popup.
void GiveReward(int32_t kind, int32_t id, int32_t amount, int32_t reset, int32_t show, int32_t draw);
// Filled in by the information panels: an idle speech bubble, the mob
// panel of a link and the objectives of a MISSION button.
void DrawSpeechBubble(const Bubble& b, int32_t x, int32_t y);
void DrawMobInfoPanel(int32_t mobId);
void DrawObjectiveTooltip(const std::string& caption, const GrowArray<CommandArg>& args, int32_t tracker);
// Filled in by the item tooltips.
void DrawItemTooltipById(int32_t itemId);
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
