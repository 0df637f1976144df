// Module questManager: the quest list window and the bestiary window.
#pragma once

#include <cstdint>
#include <vector>

namespace questManager {

// Filled in by the quest list window.
void DrawQuestList();
void QuestWindowMouseDown();
void QuestWindowMouseUp();
// Filled in by the bestiary window.
void DrawBestiary();
// The mob ids the bestiary lists, in the order they were added (the
// bestiary window lays them out and draws them).
extern std::vector<int16_t> bestiaryMobs;
// Empties the list unless keep is set.
void ClearBestiary(bool keep);
// Adds a mob id once.
void AddBestiaryEntry(int16_t mobId);
void LayoutBestiary();
// Clears the quest list's cards (the quest list window fills this in).
void ResetQuestCards(bool keepPictures);

}  // namespace questManager
