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
// Writes the story file when it changed (the story file code fills this in).
void SaveStory();
// Loads the story file of the current character and then enters the game
// (the story file code fills this in; until then there is no story file, and
// the game is entered at once, as for a missing file).
void LoadStory();
// Mends the entries' page references after a load (the NPC table code fills this in).
void RepairEntryPages();
// Grows the quest-state table to every quest of the NPC table (the entry
// conditions code fills this in).
void SizeQuestStates();
}  // namespace npc

namespace bookManager {
// Opens a book for the book reader (the book reader fills this in).
void OpenBook(int32_t book);
}  // namespace bookManager

namespace questManager {
// Clears the quest list's cards (the quest list window fills this in).
void ResetQuestCards(bool keepPictures);
}  // namespace questManager
