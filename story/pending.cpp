// Placeholder bodies of the story subsystem's pending routines.
#include "story/pending.h"

#include "world/title.h"

namespace npc {
void SaveStory() {}
void LoadStory() { login::EnterGame(); }
void RepairEntryPages() {}
void SizeQuestStates() {}
}  // namespace npc

namespace questManager {
void ResetQuestCards(bool) {}
}  // namespace questManager
