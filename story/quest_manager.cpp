// Module questManager: the quest list and bestiary windows (not built yet).
#include "story/quest_manager.h"

namespace questManager {

// Filled in by the quest list window.
void DrawQuestList() {}
void QuestWindowMouseDown() {}
void QuestWindowMouseUp() {}
// Filled in by the bestiary window.
void DrawBestiary() {}
// Filled in by the quest list window.
void ResetQuestCards(bool) {}
void AddQuestCard(const std::string&, const std::string&, int32_t, int32_t, int32_t, int32_t, bool, int32_t,
                  int32_t, bool) {}
void LayoutQuestCards() {}

}  // namespace questManager
