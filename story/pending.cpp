// Empty bodies of the routines in story/pending.h.
#include "story/pending.h"

#include "world/title.h"

namespace npc {
void RecordPickup(int16_t) {}
void WarpToLocation(const Location&) {}
void SaveStory() {}
void LoadStory() { login::EnterGame(); }
void RepairEntryPages() {}
void SizeQuestStates() {}
}  // namespace npc

namespace bookManager {
void OpenBook(int32_t) {}
}  // namespace bookManager

namespace questManager {
void ResetQuestCards(bool) {}
}  // namespace questManager
