// Module npc: the routines of later features, with the least body that keeps
// the game right until they are built.
#include "story/npc.h"

#include "engine/core.h"
#include "world/login.h"
#include "world/map.h"

namespace npc {
void RecordPickup(int16_t) {}
void WarpToLocation(const Location&) {}
void WarpToNpc(int32_t) {}
int16_t AllocTracker() {
  return 0;
}
void FreeTracker(int32_t) {}
// With no trackers every requirement counts as met.
bool CheckTracker(int16_t& tracker) {
  tracker = 0;
  return true;
}
void HandInTracker() {}

namespace {
// The availability of an entry by its quest's state alone: a closed quest
// offers nothing, the NPC's own talk is started by a click, the entries of
// the menu visibilities are in the menu, the others are not offered.
uint8_t BasicAvailability(const Entry& e) {
  const QuestState* q = login::Current().questStates.Get(e.questId);
  if (!q || q->progress == 255) return 0;
  switch (q->visibility) {
    case 0:
      return 3;
    case 1:
    case 2:
    case 4:
    case 12:
      return 0;
    case 3:
      return 2;
    default:
      return 1;
  }
}
}  // namespace

void RefreshMapNpcs() {
  for (int32_t i = 1; i <= placementCount; ++i) {
    Placement& p = placements[static_cast<size_t>(i)];
    bool any = false;
    for (int32_t e = 1; e <= EntryCountOf(p.ownerNpc); ++e) {
      Entry* entry = EntryOf(p.ownerNpc, e);
      entry->availability = BasicAvailability(*entry);
      any = any || entry->availability != 0;
    }
    p.visible = any ? -1 : 0;
  }
  tagPlacement = 0;
  map::RefreshGateVisibility();
}
void EnableQuest(int32_t q, int32_t v) {
  QuestState* state = login::Current().questStates.Get(q);
  if (!state || state->visibility != 1 || state->progress >= 2) return;
  state->visibility = static_cast<uint8_t>(v);
  RefreshMapNpcs();
}
void RefreshMapNpcsAndAutoStart(int32_t) {
  RefreshMapNpcs();
}
void RefreshQuestNpc(int32_t) {
  RefreshMapNpcs();
}
// Sizes the quest-state table to the highest quest id of the table, giving
// each new quest its entry's first visibility.
void SizeQuestStates() {
  Character& ch = login::Current();
  int32_t upper = ch.questStates.allocated() ? ch.questStates.upper() : -1;
  for (int32_t n = 1; n <= npcCount; ++n) {
    for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
      const Entry* entry = EntryOf(n, e);
      if (entry->questId <= upper) continue;
      if (!ch.questStates.Has(entry->questId)) ch.questStates.EnsureIndex(entry->questId, 0);
      ch.questStates[entry->questId].visibility = entry->rules.initialVisibility;
    }
  }
}
void BuildQuestList(int32_t) {}
void ApplyEntrySwitches() {}
bool OutcomeHasEffect(const Entry&) {
  return false;
}
// Until the outcomes are built, finishing an entry closes the dialogue.
void ApplyEntryOutcome() {
  core::SetScreen(Screen::Play);
}
void OpenShop() {}
void OpenGachapon() {}

}  // namespace npc
