// Routines of the story subsystem that the code calls before the parts of
// the game that own them exist; each has a placeholder body in pending.cpp.
#pragma once

namespace npc {
// Writes the story file when it changed (the story file code fills it in).
void SaveStory();
// Loads the story file of the current character and then enters the game
// (the story file code fills it in; until then there is no story file, and
// the game is entered at once, as for a missing file).
void LoadStory();
// Mends the entries' page references after a load (the NPC table code fills it in).
void RepairEntryPages();
// Grows the quest-state table to every quest of the NPC table (the entry
// conditions code fills it in).
void SizeQuestStates();
}  // namespace npc

namespace questManager {
// Clears the quest list's cards (the quest list window fills it in).
void ResetQuestCards(bool keepPictures);
}  // namespace questManager
