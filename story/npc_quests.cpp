// Who may take an offer: the entry rules (level, gender, job, base stats and
// condition codes over switches and held items), the quest-state table, the
// NPCs' visibility and entry menus, automatic starts, and the quest list's
// cards.
#include <cstdlib>

#include "engine/core.h"
#include "items/inventory.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "story/quest_manager.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/world.h"

namespace npc {

namespace {

constexpr uint8_t kClosed = 255;
constexpr int32_t kEquipSlotsHeld = 25;
constexpr int32_t kTabSlots = 75;
constexpr int32_t kHighestSwitch = 999;
constexpr int32_t kItemCodeOffset = 11000;
constexpr int32_t kTakeCodeOffset = 21001;
constexpr int32_t kMenuBarDialogue = 3;

// The visibilities of a quest that mean something of their own.
namespace Vis {
enum : uint8_t {
  NotOffered = 0,
  Dormant = 1,
  AutoStart = 2,
  OwnTalk = 3,
  AfterRevive = 4,
  OnlyFirst = 11,
  KillEvent = 12
};
}

// The availabilities an entry is given.
namespace Avail {
enum : uint8_t { None = 0, Menu = 1, Click = 2, Hidden = 3 };
}

bool Switch(int32_t n, uint8_t* value) {
  if (n < 1 || n > kHighestSwitch) return false;
  *value = login::Current().switches[static_cast<size_t>(n)];
  return true;
}

// The job rule of an entry: 0..5 that job, 6 any job but the first, 8..12
// any job but 1..5 in turn; any other value lets every job through.
bool JobAllowed(int32_t rule, int32_t job) {
  if (rule >= 0 && rule <= 5) return job == rule;
  if (rule == 6) return job != 0;
  if (rule >= 8 && rule <= 12) return job != rule - 7;
  return true;
}

// The base-stat minimum that the job an outcome changes to asks for.
bool StatsAllowJobChange(int32_t jobChange) {
  switch (jobChange) {
    case 2:
      return inventory::baseStr >= 35;
    case 3:
      return inventory::baseInt >= 20;
    case 4:
    case 5:
      return inventory::baseDex >= 25;
    case 6:
      return inventory::baseDex >= 20;
    default:
      return true;
  }
}

// Steps shared by the map's refresh and the quest cards: level, gender, job,
// stat minimum and every condition code.
bool PassesRules(const Entry& e) {
  const EntryRules& r = e.rules;
  if (inventory::level < r.minLevel || inventory::level > r.maxLevel) return false;
  if (r.gender != 0 && r.gender != inventory::gender) return false;
  if (!JobAllowed(r.jobRule, inventory::job)) return false;
  if (!StatsAllowJobChange(e.outcome.jobChange)) return false;
  int32_t count = r.conditions.allocated() ? std::min<int32_t>(r.conditionCount, r.conditions.upper()) : 0;
  for (int32_t i = 1; i <= count; ++i) {
    const int16_t* c = r.conditions.Get(i);
    if (c && ConditionFails(*c)) return false;
  }
  return true;
}

// Starts an entry without a click (visibilities 2 and 4): its dialogue is
// shown at once, in place of whatever screen the refresh ran from.
void AutoStartEntry(int32_t owner, int32_t e, QuestState& q) {
  d2d::ResetSceneLayers();
  talkEntry = e;
  talkNpc = owner;
  BeginEntry(owner, e);
  core::screen = Screen::Dialogue;
  // An entry that went straight to its outcome (or was ended by an
  // automatic command) leaves the screen as that left it.
  if (GoToPage(q.progress) || core::screen != Screen::Dialogue) return;
  map::SetMenuBarMode(kMenuBarDialogue);
}

struct RefreshMode {
  bool autoStart = false;  // RefreshMapNpcsAndAutoStart
  bool startFlag = false;  // its flag: entries of visibility 2 and 4 start
};

// Gives every entry of NPC `owner` its availability; true when one of them
// makes the NPC visible.
bool EvaluateEntries(int32_t owner, RefreshMode mode) {
  Character& ch = login::Current();
  bool counted = false, earlierAvailable = false;
  for (int32_t i = 1; i <= EntryCountOf(owner); ++i) {
    Entry& e = *EntryOf(owner, i);
    QuestState* q = ch.questStates.Get(e.questId);
    uint8_t a = Avail::Menu;
    if (!q || q->progress == kClosed || !PassesRules(e)) a = Avail::None;
    uint8_t vis = q ? q->visibility : uint8_t{Vis::Dormant};
    if (!mode.autoStart) {
      if (vis == Vis::Dormant || vis == Vis::AutoStart || vis == Vis::AfterRevive) a = Avail::None;
      if (a == Avail::Menu) {
        if (vis == Vis::NotOffered) a = Avail::Hidden;
        if (vis == Vis::OwnTalk) a = Avail::Click;
        if (vis == Vis::OnlyFirst && earlierAvailable) a = Avail::None;
        if (vis == Vis::KillEvent) {
          a = Avail::None;
          ArmKillEvent(e.document, e.questId);
        }
        counted = true;
      }
    } else {
      if (vis == Vis::AfterRevive) {
        if (a == Avail::Menu && mode.startFlag && core::reviveEventPending) {
          core::reviveEventPending = false;
          AutoStartEntry(owner, i, *q);
        }
        a = Avail::None;
      } else if (vis == Vis::AutoStart) {
        if (a == Avail::Menu && mode.startFlag) AutoStartEntry(owner, i, *q);
        a = Avail::None;
      } else if (vis == Vis::Dormant) {
        a = Avail::None;
      } else if (vis == Vis::KillEvent) {
        if (a == Avail::Menu) ArmKillEvent(e.document, e.questId);
        a = Avail::None;
      }
      if (a == Avail::Menu) {
        if (vis == Vis::NotOffered) a = Avail::Hidden;
        if (vis == Vis::OwnTalk) a = Avail::Click;
        if (vis == Vis::OnlyFirst && earlierAvailable) a = Avail::None;
        counted = true;
      }
    }
    e.availability = a;
    earlierAvailable = earlierAvailable || a != Avail::None;
  }
  return counted;
}

void RefreshPlacements(RefreshMode mode) {
  for (int32_t i = 1; i <= placementCount; ++i) {
    Placement& p = placements[static_cast<size_t>(i)];
    p.visible = EvaluateEntries(p.ownerNpc, mode) ? -1 : 0;
  }
  tagPlacement = 0;
  map::RefreshGateVisibility();
}

bool OffersQuest(int32_t owner, int32_t questId) {
  for (int32_t e = 1; e <= EntryCountOf(owner); ++e) {
    if (EntryOf(owner, e)->questId == questId) return true;
  }
  return false;
}

}  // namespace

int32_t CountItemInInventory(int16_t id) {
  const Character& ch = login::Current();
  int32_t n = 0;
  for (int32_t tab = 0; tab < 3; ++tab) {
    for (int32_t s = 0; s < kTabSlots; ++s) {
      const Item& it = ch.inventory[static_cast<size_t>(tab)][static_cast<size_t>(s)];
      if (it.id != id || id == 0) continue;
      n += tab == 0 ? 1 : it.count;
    }
  }
  return n;
}

bool HoldsItem(int16_t id, bool inventoryOnly) {
  if (id == 0) return false;
  const Character& ch = login::Current();
  for (const auto& tab : ch.inventory) {
    for (const Item& it : tab) {
      if (it.id == id) return true;
    }
  }
  if (inventoryOnly) return false;
  for (int32_t s = 0; s < kEquipSlotsHeld; ++s) {
    if (ch.equipment[static_cast<size_t>(s)].id == id) return true;
  }
  return false;
}

bool ConditionFails(int32_t code) {
  uint8_t value = 0;
  if (code >= 1 && code <= kHighestSwitch) return Switch(code, &value) && value == 0;
  if (code >= -kHighestSwitch && code <= -1) return Switch(-code, &value) && value == 1;
  if (code >= 1000 && code <= 21000) return !HoldsItem(static_cast<int16_t>(code - kItemCodeOffset), false);
  if (code >= -21000 && code <= -1000) return HoldsItem(static_cast<int16_t>(code + kItemCodeOffset), false);
  if (code >= 21001 && code <= 31001) return !HoldsItem(static_cast<int16_t>(code - kTakeCodeOffset), true);
  if (code >= -31001 && code <= -21001) return !HoldsItem(static_cast<int16_t>(code + kTakeCodeOffset), true);
  return false;
}

int32_t TakeConditionItem(int32_t code) {
  if (code >= 21001 && code <= 31001) return code - kTakeCodeOffset;
  if (code >= -31001 && code <= -21001) return code + kTakeCodeOffset;
  return 0;
}

void ArmKillEvent(const Document& d, int16_t questId) {
  for (int32_t i = 1; i <= d.LinkCount(); ++i) {
    const LinkTarget* l = d.links.Get(i);
    if (!l || l->type != LinkType::Kill) continue;
    // A link whose target is no mob template arms nothing.
    if (mob::Template(l->targetId)) mob::SetMobDeathEvent(l->targetId, questId);
    return;
  }
}

void RefreshMapNpcs() {
  RefreshPlacements({});
}

void RefreshMapNpcsAndAutoStart(int32_t autoStart) {
  RefreshPlacements({true, autoStart != 0});
}

void RefreshQuestNpc(int32_t questId) {
  Placement* found = nullptr;
  for (int32_t i = 1; i <= placementCount && !found; ++i) {
    Placement& p = placements[static_cast<size_t>(i)];
    if (OffersQuest(p.ownerNpc, questId)) found = &p;
  }
  int32_t owner = 0;
  for (int32_t n = 1; n <= npcCount && owner == 0; ++n) {
    if (OffersQuest(n, questId)) owner = n;
  }
  if (owner == 0) return;
  bool counted = EvaluateEntries(owner, {});
  if (found) found->visible = counted ? -1 : 0;
  map::RefreshGateVisibility();
}

void EnableQuest(int32_t q, int32_t v) {
  QuestState* state = login::Current().questStates.Get(q);
  if (!state || state->visibility != 1 || state->progress >= 2) return;
  state->visibility = static_cast<uint8_t>(v);
  RefreshMapNpcs();
}

// Grows the quest-state table to the highest quest id of the story; a quest
// new to the table starts at its entry's first visibility, and the states
// already there are kept.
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

EntryCardState GetEntryCardState(int32_t owner, int32_t entry) {
  EntryCardState s;
  const Entry* e = EntryOf(owner, entry);
  if (!e) return s;
  QuestState* q = login::Current().questStates.Get(e->questId);
  if (!q || q->progress == kClosed) return s;
  if (q->visibility == Vis::Dormant || q->visibility == Vis::AutoStart || q->visibility == Vis::AfterRevive)
    return s;
  if (!PassesRules(*e)) return s;
  s.available = true;
  s.ready = true;
  if (q->logMark > 0 && q->savedProgress == q->progress && q->tracker != 0) {
    int16_t copy = q->tracker;
    s.ready = CheckTracker(copy);
  }
  return s;
}

bool IsEntryOpen(int32_t owner, int32_t entry) {
  const Entry* e = EntryOf(owner, entry);
  if (!e) return false;
  const QuestState* q = login::Current().questStates.Get(e->questId);
  if (!q || q->progress == kClosed || q->visibility == Vis::NotOffered) return false;
  return GetEntryCardState(owner, entry).available;
}

bool NpcHasOpenEntry(int32_t n) {
  for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
    if (IsEntryOpen(n, e)) return true;
  }
  return false;
}

void BuildQuestList(int32_t region) {
  int16_t r = static_cast<int16_t>(region);
  bool sameRegion = world::SetQuestListRegion(r);
  questManager::ResetQuestCards(sameRegion);
  const Character& ch = login::Current();
  int32_t miscTotal = 0, miscMarked = 0;
  bool anyMisc = false, miscAvailable = false;
  for (int32_t n = 1; n <= npcCount; ++n) {
    const Npc& rec = npcs[n];
    if (EntryCountOf(n) == 0 || GetNpcRegion(n) != r) continue;
    int32_t cost = world::GetVisitedLocationCost(rec.location);
    int32_t total = 0, marked = 0;
    bool ready = false, available = false;
    for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
      const Entry& entry = *EntryOf(n, e);
      if (entry.rules.initialVisibility == Vis::NotOffered) continue;
      ++total;
      const QuestState* q = ch.questStates.Get(entry.questId);
      if (q && q->logMark != 0) ++marked;
      EntryCardState s = GetEntryCardState(n, e);
      ready = ready || s.ready;
      available = available || s.available;
    }
    if (rec.look.displayName.empty() || total == 0) continue;
    if (rec.look.hasSprite != 0) {
      questManager::AddQuestCard(rec.look.displayName, rec.look.spriteName, marked, total,
                                 rec.look.frameWidth, rec.look.frameHeight, ready, cost, n, available);
    } else {
      anyMisc = true;
      miscTotal += total;
      miscMarked += marked;
      miscAvailable = miscAvailable || available;
    }
  }
  if (anyMisc)
    questManager::AddQuestCard("MISC", "MISC", miscMarked, miscTotal, 54, 81, false, -1, 0, miscAvailable);
  questManager::LayoutQuestCards();
}

}  // namespace npc
