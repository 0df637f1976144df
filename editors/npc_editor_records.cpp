// The NPC editor's record operations: the edited NPC and entry, new,
// deleted, moved and re-kinded entries, quest ids, and the lists inside an
// entry (conditions, link targets, random rewards, quest jumps, commands and
// their jump pages) and an NPC's bubbles.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "editors/d2d_document_editor.h"
#include "engine/core.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/world.h"

namespace npc {

// Holds the editor's shared state and carries out the changes to NPCs, entries, bubbles and the
// lists inside them. The functions find their record through EditedNpc or EditedEntry, which
// depend on editorNpc and editorSelection, and do nothing when there is none. Lists are 1-based
// with a separate count, and Append and Remove keep the two in step. Several functions also set
// editorPage and the selection, so the panel shows the result at its next draw.
int32_t editorSelection = 0, editorSprite = 0, editorPlacement = 0, editorItemPage = 0, editorGridPage = 0;
std::string editorNewName;
bool editorButtonsView = false;
EditorDrag editorDrag;
int32_t editorHovered = 0, editorPressed = 0;

namespace {

// Appends a zeroed element to a 1-based list with its count; the new element.
template <class T, class C>
T& Append(GrowArray<T>& list, C& count) {
  // The count is widened before adding one, since some callers pass a byte. Allocating 1 to 0
  // makes an empty list that starts at 1, which Resize then extends.
  const int32_t n = static_cast<int32_t>(count) + 1;
  if (!list.allocated()) list.Allocate(1, 0);
  list.Resize(n);
  // Slot n may already exist when the array is longer than its count, so it is cleared. The
  // returned reference holds until the list is next resized.
  list[n] = T{};
  count = static_cast<C>(n);
  return list[n];
}

// Removes element i of a 1-based list (the later ones move down); the array
// is freed when it becomes empty.
template <class T, class C>
void Remove(GrowArray<T>& list, C& count, int32_t i) {
  // An index outside the smaller of count and array changes nothing. The new count is based on
  // that smaller number: count 5 over an array of 3 becomes 2 after a removal.
  const int32_t n = std::min<int32_t>(count, list.allocated() ? list.upper() : 0);
  if (i < 1 || i > n) return;
  auto& items = list.items();
  items.erase(items.begin() + (i - list.lower()));
  count = static_cast<C>(n - 1);
  if (count == 0) list.Free();
}

Command* EditedCommand(int32_t i) {
  Entry* e = EditedEntry();
  if (!e || i < 1 || i > e->document.CommandCount()) return nullptr;
  return e->document.commands.Get(i);
}

// Item pages first..last of a shop or gachapon, all zeroed.
void ZeroItemPages(Entry& e, int32_t last) {
  // Both bounds are included, so a last page of 8 makes nine pages.
  e.itemPages.Allocate(0, last);
}

}  // namespace

void ResetEditor() {
  editorSelection = editorSprite = editorPlacement = editorItemPage = editorGridPage = 0;
  editorNewName.clear();
  editorButtonsView = false;
  editorDrag = EditorDrag{};
  editorHovered = editorPressed = 0;
  // Slot 0 stays as an unused element, so the first real sprite or NPC row has index 1 and 0 can
  // mean none.
  spriteCatalog.assign(1, CatalogSprite{});
  spriteCatalogCount = 0;
  editorNpcList.assign(1, EditorNpcRow{});
  editorNpcListCount = 0;
}

Npc* EditedNpc() {
  return NpcAt(editorNpc);
}

Entry* EditedEntry() {
  Npc* n = EditedNpc();
  // A linked NPC has a negative entryCount and therefore no edited entry, even if editorSelection
  // is still set.
  if (!n || n->entryCount <= 0 || editorSelection < 1 || editorSelection > n->entryCount) return nullptr;
  return n->entries.Get(editorSelection);
}

int32_t EditedPlacement() {
  // The placement last picked in the NPC list is used while it still belongs to the edited NPC.
  // Otherwise the first placement of that NPC is taken, or 0 if it has none.
  if (editorPlacement >= 1 && editorPlacement <= placementCount &&
      placements[static_cast<size_t>(editorPlacement)].npcIndex == editorNpc) {
    return editorPlacement;
  }
  for (int32_t p = 1; p <= placementCount; ++p) {
    if (placements[static_cast<size_t>(p)].npcIndex == editorNpc) return p;
  }
  return 0;
}

int32_t FindEditorNpcSprite() {
  const Npc* n = EditedNpc();
  editorSprite = n ? FindCatalogSprite(*n) : 0;
  return editorSprite;
}

std::string GetEditorEntryTitle() {
  const Entry* e = EditedEntry();
  return e ? e->title : std::string();
}

void SetEditorEntryTitle(const std::string& title) {
  if (Entry* e = EditedEntry()) e->title = title;
}

void OpenEditorEntry(int32_t e) {
  Npc* n = EditedNpc();
  if (!n || e < 1 || e > EntryCountOf(editorNpc)) return;
  // The scene pictures of the last talk make way for the entry's page.
  d2d::ResetSceneLayers();
  editorSprite = 0;
  editorSelection = e;
  // Releases the keyboard from the previous page's text field.
  core::textFieldId = 0;
  editorItemPage = 0;
  // Each kind has its own page: kind 0 opens page 5 and kind 3 page 8. A kind above 3 also opens
  // page 8, the last one.
  editorPage = 5 + std::min<int32_t>(n->entries[e].kind, 3);
  d2d::ResetDocumentCursor();
}

void SelectEntryByQuestId(int32_t questId) {
  for (int32_t n = 1; n <= npcCount; ++n) {
    for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
      if (npcs[n].entries[e].questId != questId) continue;
      // The found entry opens as its page's entry buttons open it.
      editorNpc = n;
      // OpenEditorEntry checks e against editorNpc, so the NPC must be switched first. If no entry
      // has the quest id, the editor stays where it was.
      OpenEditorEntry(e);
      return;
    }
  }
}

void TravelToEntryTransfer() {
  if (const Entry* e = EditedEntry()) {
    const Location& t = e->outcome.transferTo;
    world::TravelToLocation(t.world, t.area, t.sub);
  }
}

void AdjustWalkRange(int32_t delta) {
  Npc* n = EditedNpc();
  if (!n) return;
  NpcLook& l = n->look;
  // The range stays within 0 to 990 and the walk limits are derived again from the NPC's x: x 500
  // with range 40 gives 460 and 540.
  l.patrolRange = static_cast<int16_t>(std::clamp<int32_t>(l.patrolRange + delta, 0, 990));
  l.patrolLeft = static_cast<int16_t>(RoundHalfEven(l.x - l.patrolRange));
  l.patrolRight = static_cast<int16_t>(RoundHalfEven(l.x + l.patrolRange));
}

// Finds the smallest id from 1 that no entry uses. Each clash starts the scan over, because the
// next number may belong to an entry already passed: with ids 2 and 1 in that order, 1 clashes,
// then 2, and 3 is returned.
int16_t AllocQuestId() {
  int32_t q = 1;
  for (bool clash = true; clash;) {
    clash = false;
    for (int32_t n = 1; n <= npcCount && !clash; ++n) {
      for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
        if (npcs[n].entries[e].questId == q) {
          ++q;
          clash = true;
          break;
        }
      }
    }
  }
  return static_cast<int16_t>(q);
}

bool IsQuestIdUsed(int32_t questId) {
  for (int32_t n = 1; n <= npcCount; ++n) {
    for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
      if (npcs[n].entries[e].questId == questId) return true;
    }
  }
  return false;
}

void NewEntry() {
  Npc* n = EditedNpc();
  // A linked NPC is refused because its entryCount holds the link and not a number of entries.
  if (!n || n->entryCount < 0) return;
  editorSelection = editorSprite = editorItemPage = 0;
  int32_t e = 0;
  for (int32_t i = 1; i <= EntryCountOf(editorNpc); ++i) {
    // An entry with quest id 0 counts as free and is reused before the list grows.
    if (n->entries[i].questId == 0) {
      e = i;
      break;
    }
  }
  if (e == 0) {
    // A count larger than the array is first brought down to what it holds.
    n->entryCount = static_cast<int16_t>(EntryCountOf(editorNpc));
    Append(n->entries, n->entryCount);
    e = n->entryCount;
  }
  const int16_t questId = AllocQuestId();
  // Taken after Append, which may move the entries and leave an earlier reference dangling.
  Entry& entry = n->entries[e];
  entry.title = "QUEST " + std::to_string(e);
  entry.kind = EntryKind::Gachapon;
  entry.rules.initialVisibility = 5;
  entry.questId = questId;
  entry.rules.minLevel = 1;
  entry.rules.maxLevel = 200;
  entry.rules.jobRule = 7;
  entry.rules.gender = 0;
  entry.rules.conditions.Free();
  entry.rules.conditionCount = 0;
  // CycleEntryKind works on the selected entry, so the selection comes first. The call moves the
  // kind one step on from the one set above, prepares its content and opens its page.
  editorSelection = e;
  CycleEntryKind();
}

void CycleEntryKind() {
  Entry* e = EditedEntry();
  if (!e) return;
  // The kind runs 0, 1, 2, 3 and back to 0, and the page follows as 5 to 8. Commands and item
  // pages are discarded at every step.
  e->kind = e->kind >= 3 ? 0 : static_cast<uint8_t>(e->kind + 1);
  e->subKind = 0;
  editorPage = 5 + e->kind;
  Document& d = e->document;
  d.commands.Free();
  d.commandCount = 0;
  e->itemPages.Free();
  if (e->kind == EntryKind::Dialogue) {
    // Document::Fresh replaces the whole document, so the link targets and their count are set
    // aside first and put back afterwards.
    GrowArray<LinkTarget> links = std::move(d.links);
    const uint8_t linkCount = d.linkCount;
    d = Document::Fresh();
    d.links = std::move(links);
    d.linkCount = linkCount;
    d2d::ResetDocumentCursor();
  } else {
    d.pages.Free();
    d.cells.Free();
    d.links.Free();
    d.linkCount = 0;
    ZeroItemPages(*e, 8);
  }
}

void DeleteEditorEntry() {
  Npc* n = EditedNpc();
  if (!n || !EditedEntry()) return;
  // Corrects a count larger than the array before the removal works with it.
  n->entryCount = static_cast<int16_t>(EntryCountOf(editorNpc));
  Remove(n->entries, n->entryCount, editorSelection);
  editorPage = 1;
  core::textFieldId = 0;
}

void MoveEntryEarlier(int32_t e) {
  Npc* n = EditedNpc();
  if (!n || e < 2 || e > EntryCountOf(editorNpc)) return;
  // The whole entries trade places, quest ids included, so a lookup by quest id still finds the
  // same entry.
  std::swap(n->entries[e], n->entries[e - 1]);
}

void MoveEntryLater(int32_t e) {
  Npc* n = EditedNpc();
  if (!n || e < 1 || e >= EntryCountOf(editorNpc)) return;
  std::swap(n->entries[e], n->entries[e + 1]);
}

void CycleShopType() {
  Entry* e = EditedEntry();
  if (!e) return;
  e->subKind = e->subKind >= 4 ? 0 : static_cast<uint8_t>(e->subKind + 1);
  // Types 0 and 1 get pages 0 to 8, type 4 gets 0 and 1, and types 2 and 3 just page 0. The old
  // items are lost, and the shown page returns to 0, which each type has.
  ZeroItemPages(*e, e->subKind <= 1 ? 8 : e->subKind == 4 ? 1 : 0);
  editorItemPage = 0;
}

void AddCondition(int16_t code) {
  if (Entry* e = EditedEntry()) Append(e->rules.conditions, e->rules.conditionCount) = code;
}

void DeleteCondition(int32_t index) {
  if (Entry* e = EditedEntry()) Remove(e->rules.conditions, e->rules.conditionCount, index);
}

void AddLinkTarget(uint8_t type) {
  if (Entry* e = EditedEntry()) Append(e->document.links, e->document.linkCount).type = type;
}

void DeleteLinkTarget(int32_t index) {
  if (Entry* e = EditedEntry()) Remove(e->document.links, e->document.linkCount, index);
}

void AddRandomReward(uint8_t type) {
  if (Entry* e = EditedEntry()) Append(e->outcome.randomRewards, e->outcome.randomRewardCount).type = type;
}

void DeleteRandomReward(int32_t index) {
  if (Entry* e = EditedEntry()) Remove(e->outcome.randomRewards, e->outcome.randomRewardCount, index);
}

void AddQuestJump(uint8_t kind) {
  Entry* e = EditedEntry();
  if (!e) return;
  QuestJump& j = Append(e->outcome.questJumps, e->outcome.questJumpCount);
  j.kind = kind;
  j.value = kind == 1 ? 3 : 0;
}

void DeleteQuestJump(int32_t index) {
  if (Entry* e = EditedEntry()) Remove(e->outcome.questJumps, e->outcome.questJumpCount, index);
}

void AddCommand() {
  Entry* e = EditedEntry();
  if (!e) return;
  Document& d = e->document;
  // Append places the new command by this count, so it is first matched to the commands really
  // held.
  d.commandCount = static_cast<uint8_t>(d.CommandCount());
  auto used = [&](uint8_t key) {
    return std::any_of(d.commands.begin(), d.commands.end(), [&](const Command& c) { return c.key == key; });
  };
  // Takes the first free key from 49 on: with 49 and 50 in use the new command gets 51. The bound
  // at 255 keeps the byte from wrapping round to 0.
  uint8_t key = 49;
  while (key < 255 && used(key)) ++key;
  Command& c = Append(d.commands, d.commandCount);
  c.key = key;
  c.style = 1;
}

void DeleteCommand(int32_t index) {
  Entry* e = EditedEntry();
  if (!e) return;
  e->document.commandCount = static_cast<uint8_t>(e->document.CommandCount());
  Remove(e->document.commands, e->document.commandCount, index);
}

void CycleCommandType(int32_t index) {
  Command* c = EditedCommand(index);
  if (!c) return;
  // The old type is kept because the switch depends on it. Value, caption and target are cleared
  // at each step, so nothing of the previous type carries over.
  const int16_t old = c->type;
  c->value = 0;
  c->caption.clear();
  c->target = Location{};
  // Drops the old arguments and makes n zeroed ones counted from 1; 0 just frees them.
  auto args = [&](int32_t n) {
    c->args.Free();
    if (n > 0) c->args.Allocate(1, n);
  };
  // Types of zero and above, and those below GoTo, are treated as 0. The cycle is 0, Exit, Trans,
  // Reward, Mission, Jump, Give, Warp, GoTo and back to 0.
  switch (old < CommandType::GoTo || old >= 0 ? 0 : old) {
    case 0:
      c->type = CommandType::Exit;
      c->caption = "CANCEL";
      break;
    case CommandType::Exit:
      c->type = CommandType::Trans;
      break;
    case CommandType::Trans:
      c->type = CommandType::Reward;
      break;
    case CommandType::Reward:
      c->type = CommandType::Mission;
      args(3);
      break;
    case CommandType::Mission:
      c->type = CommandType::Jump;
      args(0);
      break;
    case CommandType::Jump:
      c->type = CommandType::Give;
      c->caption = "GIVE";
      // Jump pages belong to the Jump type, so they are freed on leaving it.
      c->jumpPages.Free();
      c->jumpCount = 0;
      args(2);
      break;
    case CommandType::Give:
      c->type = CommandType::Warp;
      args(0);
      break;
    case CommandType::Warp:
      c->type = CommandType::GoTo;
      break;
    default:
      c->type = 0;
      break;
  }
  const int16_t t = c->type;
  // Fits the style to the new type: Jump and Give need style 0, while Trans, Warp and types from 0
  // up need another one. A command with style 1 drops to 0 on becoming Jump and regains 1 at Warp.
  if (c->style == 0 && (t == CommandType::Trans || t == CommandType::Warp || t >= 0)) c->style = 1;
  if (c->style != 0 && (t == CommandType::Jump || t == CommandType::Give)) c->style = 0;
}

void AddJumpPage(int32_t command) {
  if (Command* c = EditedCommand(command)) Append(c->jumpPages, c->jumpCount);
}

void DeleteJumpPage(int32_t command, int32_t page) {
  if (Command* c = EditedCommand(command)) Remove(c->jumpPages, c->jumpCount, page);
}

void AddBubble() {
  Npc* n = EditedNpc();
  if (!n) return;
  n->bubbleCount = static_cast<uint8_t>(
      std::min<int32_t>(n->bubbleCount, n->bubbles.allocated() ? n->bubbles.upper() : 0));
  auto taken = [&](int32_t k) {
    return std::any_of(n->bubbles.begin(), n->bubbles.end(),
                       [&](const Bubble& b) { return b.name == "BUBBLE" + std::to_string(k); });
  };
  // Takes the lowest free number, since deleting leaves gaps: with BUBBLE1 and BUBBLE3 present the
  // new one is BUBBLE2.
  int32_t k = 1;
  while (taken(k)) ++k;
  Bubble& b = Append(n->bubbles, n->bubbleCount);
  b.name = "BUBBLE" + std::to_string(k);
  b.lineCount = 1;
  // One text line at index 0, matching the lineCount of 1.
  b.text.Allocate(0, 0);
  // Selects the new bubble, so the bubble page shows its fields at once.
  editorSelection = n->bubbleCount;
}

void DeleteBubble(int32_t index) {
  // The selection is left as it is; BubblePageControl clears it after this call.
  if (Npc* n = EditedNpc()) Remove(n->bubbles, n->bubbleCount, index);
}

}  // namespace npc
