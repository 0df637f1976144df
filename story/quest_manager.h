// Module questManager: the quest list window and the bestiary window.
#pragma once

#include <cstdint>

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
