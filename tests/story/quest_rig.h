// A small quest world for the quest tests: NPC 1 "ANN" standing on the map
// (placement 1) with entries 1..n of quests 1..n, all open menu rows, and a
// level-10 character of job 1, gender 1, whose quest states 0..10 exist.
#pragma once

#include <initializer_list>

#include "engine/core.h"
#include "items/inventory.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"

namespace rig {

// Stores the codes in slots 1 to n and sets conditionCount to n, so a later call replaces the list
// instead of adding to it. The count is kept in a uint8_t, which limits a list to 255 codes.
inline void SetConditions(Entry& e, std::initializer_list<int16_t> codes) {
  e.rules.conditions.Allocate(1, static_cast<int32_t>(codes.size()));
  int32_t i = 1;
  for (int16_t c : codes) e.rules.conditions[i++] = c;
  e.rules.conditionCount = static_cast<uint8_t>(codes.size());
}

// Appends one link. linkCount doubles as the index of the last used slot, because links start at
// 1, so the table is grown to n before slot n is written and the count is raised last.
inline void AddLink(Entry& e, uint8_t type, int16_t target) {
  Document& d = e.document;
  int32_t n = d.linkCount + 1;
  d.links.EnsureIndex(n, 1);
  d.links[n] = LinkTarget{"link", target, type};
  d.linkCount = static_cast<uint8_t>(n);
}

// n pages of one letter each.
inline void SetPages(Entry& e, int32_t n) {
  Document& d = e.document;
  d.cells.Allocate(0, n - 1);
  d.pages.Allocate(0, n - 1);
  for (int32_t p = 0; p < n; ++p) {
    // A cell holds the character code less 32: page 0 gets 65 - 32 = 33 for A, page 1 gets 34 for
    // B.
    d.cells[p] = Cell{static_cast<uint8_t>('A' - 32 + p), 0};
    // First and last cell are the same index, so each page covers exactly one cell.
    d.pages[p].firstCell = d.pages[p].lastCell = static_cast<int16_t>(p);
  }
}

// The rig works on global state, so only one may be in use at a time. The constructor resets or
// overwrites that state; the destructor puts back only the mobs and the screen.
struct QuestRig {
  explicit QuestRig(int32_t entries) {
    npc::Reset();
    mob::Reset();
    map::MapEvent = {};
    map::menuBarMode = 0;
    core::screen = Screen::Play;
    core::reviveEventPending = false;
    npc::npcs.Allocate(0, 1);
    npc::npcCount = 1;
    Npc& n = npc::npcs[1];
    n.key = n.look.displayName = "ANN";
    n.entryCount = static_cast<int16_t>(entries);
    n.entries.Allocate(1, entries);
    for (int32_t e = 1; e <= entries; ++e) {
      n.entries[e].questId = static_cast<int16_t>(e);
      n.entries[e].title = "TALK";
      n.entries[e].document = Document::Fresh();
    }
    // Placements are used from index 1, so two slots are needed for one placement.
    npc::placements.assign(2, npc::Placement{});
    npc::placements[1].npcIndex = 1;
    npc::placements[1].ownerNpc = 1;
    npc::placementCount = 1;
    login::currentCharacter = 1;
    login::characters[1] = Character{};
    Character& ch = login::characters[1];
    ch.level = 10;
    ch.job = 1;
    ch.look.gender = 1;
    ch.questStates.Allocate(0, 10);
    for (int32_t q = 0; q <= 10; ++q) ch.questStates[q].visibility = 5;
    // The inventory namespace keeps its own level, job and gender, so they are set to the same
    // values as the character's.
    inventory::level = 10;
    inventory::job = 1;
    inventory::gender = 1;
    inventory::baseStr = inventory::baseDex = inventory::baseInt = inventory::baseLuk = 4;
  }
  ~QuestRig() {
    mob::Reset();
    core::screen = Screen::Play;
  }
  Character& Char() { return login::characters[1]; }
  Entry& EntryAt(int32_t e) { return npc::npcs[1].entries[e]; }
  QuestState& Quest(int32_t q) { return login::characters[1].questStates[q]; }
  // Only template 1 exists after this call, whatever templateId is passed. The returned reference
  // points into the liveMobs vector, so adding another mob may invalidate it.
  mob::Mob& AddLiveMob(int16_t templateId) {
    mob::templates.Allocate(1, 1);
    mob::templates[1].displayName = "SPROUT";
    mob::templateCount = 1;
    mob::Mob m;
    m.templateId = templateId;
    mob::liveMobs.push_back(m);
    mob::liveCount = static_cast<int32_t>(mob::liveMobs.size());
    return mob::liveMobs.back();
  }
};

}  // namespace rig
