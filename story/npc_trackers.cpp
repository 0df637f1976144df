// Requirement trackers: up to three goals a quest asks for (kills, held
// items, tavos, condition codes), their allocation, the progress that kills
// and pick-ups make with floating notes, the check, and the hand-in that
// consumes what was asked. Tracker index 0 means no tracker.
#include <cstdlib>

#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"

namespace npc {

namespace {

namespace Goal {
enum : uint8_t { Kill = 0, Hold = 1, Pay = 2, Conditions = 3, Empty = 255 };
}
// The note keys of goals 1..3: kills count up from the tracker's number,
// pick-ups down from it.
constexpr int32_t kGoalKeyStep = 10000;

Tracker* TrackerAt(int32_t n) {
  Character& c = login::Current();
  if (n < 1 || n > c.trackerCount) return nullptr;
  return c.trackers.Get(n);
}

void EmptyGoal(TrackerGoal& g) {
  g = TrackerGoal{};
  g.kind = Goal::Empty;
}

bool GoalsEmpty(const Tracker& t) {
  for (const TrackerGoal& g : t.goals) {
    if (g.kind != Goal::Empty) return false;
  }
  return true;
}

// A tracker is in use while a quest or the map's kill option names it, even
// when its goals are all empty.
bool Named(int32_t n) {
  if (map::MapEvent.killEventActive && map::MapEvent.killEventTracker == n) return true;
  const Character& c = login::Current();
  if (!c.questStates.allocated()) return false;
  for (int32_t q = c.questStates.lower(); q <= c.questStates.upper(); ++q) {
    if (std::abs(c.questStates[q].tracker) == n) return true;
  }
  return false;
}

// Drops the last tracker (the table is emptied when it held one).
void DropLast() {
  Character& c = login::Current();
  if (c.trackerCount <= 1) {
    c.trackers.Free();
    c.trackerCount = 0;
    return;
  }
  --c.trackerCount;
  c.trackers.Resize(c.trackerCount);
}

std::string NoteText(const std::string& name, const TrackerGoal& g) {
  return name + " " + std::to_string(g.count) + "/" + std::to_string(g.needed);
}

}  // namespace

int16_t AllocTracker() {
  Character& c = login::Current();
  for (int32_t i = 1; i <= c.trackerCount; ++i) {
    Tracker* t = c.trackers.Get(i);
    if (t && GoalsEmpty(*t) && !Named(i)) return static_cast<int16_t>(i);
  }
  if (c.trackerCount >= INT16_MAX) return 0;
  ++c.trackerCount;
  c.trackers.EnsureIndex(c.trackerCount, 1);
  c.trackers[c.trackerCount] = Tracker{};
  return c.trackerCount;
}

void FreeTracker(int32_t n) {
  Character& c = login::Current();
  Tracker* t = TrackerAt(n);
  if (!t) return;
  if (n == c.trackerCount) {
    DropLast();
    return;
  }
  for (TrackerGoal& g : t->goals) EmptyGoal(g);
}

bool CheckTracker(int16_t& tracker) {
  int32_t a = std::abs(static_cast<int32_t>(tracker));
  Tracker* t = TrackerAt(a);
  // No tracker asks for nothing.
  if (!t) return true;
  const Character& c = login::Current();
  bool met = true;
  for (TrackerGoal& g : t->goals) {
    switch (g.kind) {
      case Goal::Kill:
        met = met && g.count >= g.needed;
        break;
      case Goal::Hold:
        g.count = static_cast<int16_t>(
            std::min<int32_t>(itemManager::CountItemInOwnTab(static_cast<int16_t>(g.value)), INT16_MAX));
        met = met && g.count >= g.needed;
        break;
      case Goal::Pay:
        met = met && !(codec::Decimal::FromInt(g.value) > c.money);
        break;
      case Goal::Conditions:
        g.count = 0;
        if (ConditionFails(static_cast<int16_t>(g.value & 0xffff)) || ConditionFails(g.needed)) {
          g.count = 1;
          met = false;
        }
        break;
      default:
        break;
    }
  }
  tracker = static_cast<int16_t>(met ? -a : a);
  return met;
}

void HandInTracker() {
  QuestState* q = TalkQuest();
  if (!q || q->tracker == 0) return;
  int32_t a = std::abs(static_cast<int32_t>(q->tracker));
  // A stale sign is not trusted: the goals are checked before anything is
  // taken.
  int16_t check = q->tracker;
  if (!CheckTracker(check)) {
    q->tracker = check;
    return;
  }
  q->tracker = 0;
  Character& c = login::Current();
  Tracker* t = TrackerAt(a);
  if (!t) return;
  for (TrackerGoal& g : t->goals) {
    if (g.kind == Goal::Hold) inventory::TakeItemsById(static_cast<int16_t>(g.value), g.needed);
    if (g.kind == Goal::Pay) map::TakeTavos(g.value);
    EmptyGoal(g);
  }
  if (a == c.trackerCount) DropLast();
  bool inUse = false;
  for (int32_t i = 1; i <= c.trackerCount; ++i) {
    const Tracker* other = c.trackers.Get(i);
    inUse = inUse || (other && !GoalsEmpty(*other)) || Named(i);
  }
  if (!inUse) {
    c.trackers.Free();
    c.trackerCount = 0;
  }
}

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
      if (g.kind != Goal::Kill || g.value != mobId) continue;
      if (g.count < INT16_MAX) g.count = static_cast<int16_t>(g.count + 1);
      ShowProgressNote(NoteText(t ? t->displayName : std::string(), g),
                       static_cast<int16_t>(i + (k - 1) * kGoalKeyStep));
    }
  }
  if (mobId < 0) return;
  if (!c.killCounts.Has(mobId)) c.killCounts.EnsureIndex(mobId, 0);
  c.killCounts[mobId].kills += 1;
}

void RecordPickup(int16_t itemId) {
  Character& c = login::Current();
  for (int32_t i = 1; i <= c.trackerCount; ++i) {
    Tracker* tr = c.trackers.Get(i);
    if (!tr) continue;
    for (int32_t k = 1; k <= 3; ++k) {
      TrackerGoal& g = tr->goals[static_cast<size_t>(k - 1)];
      if (g.kind != Goal::Hold || g.value != itemId) continue;
      if (g.count < INT16_MAX) g.count = static_cast<int16_t>(g.count + 1);
      ShowProgressNote(NoteText(itemManager::GetItemName(itemId), g),
                       static_cast<int16_t>(i - k * kGoalKeyStep));
    }
  }
}

void CheckKillTarget() {
  const Tracker* tr = TrackerAt(map::MapEvent.killEventTracker);
  if (!tr) return;
  const TrackerGoal& g = tr->goals[0];
  if (g.count >= g.needed) StartEntryByQuestId(map::MapEvent.killEventQuest, 0);
}

}  // namespace npc
