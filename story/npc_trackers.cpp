// Requirement trackers as kills advance them, the floating progress notes,
// and the map's kill target.
#include "engine/core.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"

namespace npc {

// A progress note is a map notice of its own key (one line per tracker goal).
void ShowProgressNote(const std::string& text, int16_t key) {
  map::ShowNotice(text, key);
}

void RecordKill(int16_t mobId) {
  Character& c = login::Current();
  const mob::MobTemplate* t = mob::Template(mobId);
  for (int32_t i = 1; i <= c.trackerCount; ++i) {
    Tracker* tr = c.trackers.Get(i);
    if (!tr) continue;
    for (int32_t k = 1; k <= 3; ++k) {
      TrackerGoal& g = tr->goals[static_cast<size_t>(k - 1)];
      if (g.kind != 0 || g.value != mobId) continue;
      g.count = static_cast<int16_t>(g.count + 1);
      std::string text = (t ? t->displayName : std::string()) + " " + std::to_string(g.count) + "/" +
                         std::to_string(g.needed);
      ShowProgressNote(text, static_cast<int16_t>(i + (k - 1) * 10000));
    }
  }
  if (mobId < 0) return;
  if (!c.killCounts.Has(mobId)) c.killCounts.EnsureIndex(mobId, 0);
  c.killCounts[mobId].kills += 1;
}

void CheckKillTarget() {
  const Character& c = login::Current();
  const Tracker* tr = c.trackers.Get(map::MapEvent.killEventTracker);
  if (!tr) return;
  const TrackerGoal& g = tr->goals[0];
  if (g.count >= g.needed) StartEntryByQuestId(map::MapEvent.killEventQuest, 0);
}

}  // namespace npc
