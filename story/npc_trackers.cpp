// Requirement trackers as kills advance them, the floating progress notes,
// and the map's kill target.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"

namespace npc {

void ShowProgressNote(const std::string& text, int16_t key) {
  map::MapEventRecord& e = map::MapEvent;
  e.noticeBaseY = 313;
  map::Notice* keyed = nullptr;
  map::Notice* idle = nullptr;
  for (int32_t i = 5; i >= 1; --i) {
    map::Notice& n = e.notices[static_cast<size_t>(i - 1)];
    if (n.timer > 0) {
      e.noticeBaseY = static_cast<int16_t>(e.noticeBaseY - 25);
      if (n.key == key) keyed = &n;
    } else {
      idle = &n;  // the scan runs downwards, so the lowest-numbered idle one stays
    }
  }
  map::Notice* chosen = keyed;
  if (!chosen) {
    if (!idle) return;
    e.noticeBaseY = static_cast<int16_t>(e.noticeBaseY - 25);
    idle->key = key;
    chosen = idle;
  }
  chosen->timer = 1;
  chosen->text = text;
  chosen->x = static_cast<int16_t>(RoundHalfEven(400 - d2d::MeasureBannerText(text) / 2.0));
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
