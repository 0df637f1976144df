// The developer's character panel: the current character's main values,
// items and money, switches, and the quest states of the entries of any NPC
// on the map, all changed by mouse clicks whose button sets the step.
#include <string>

#include "base/random.h"
#include "editors/npc_editor_controls.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"

namespace npc {

// Draws a character's values as numbered controls and changes the value behind a control when it
// is clicked. The drawing functions assign the ids and ApplyControl decodes them, so both sides
// must keep to the same numbering: fixed ids first, then ranges for NPCs, visibility and progress.
// The item, NPC and switch numbers chosen here persist between frames and are read again on
// release. A change that was applied is followed by a recalculation of the character's statistics.
int32_t panelItemId = 0;
int32_t panelNpc = 0;
int32_t panelSwitch = 0;

using namespace editor;

namespace {

// Control ids beyond the fixed ones 1..26: the map's NPCs and the quest states.
constexpr int32_t kNpcButton = 100, kVisibility = 10000, kProgress = 20000, kLastProgress = 29999;

void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  core::engine->Stripe(x1, y1, x2, y2, 1, 1);
}

// A value box (look 0, its hover does nothing) with its "b" and "a" buttons.
void Stepper(int32_t y, int32_t value, int32_t width, int32_t minusX, int32_t minusId) {
  Button(std::to_string(value), 60, y, 0, -1, width);
  // Minus takes the given id and plus the next one. ApplyControl reads even ids as plus, so
  // minusId must be odd.
  Button("b", minusX, y, 1, minusId);
  Button("a", minusX + 15, y, 1, minusId + 1);
}

// Entry 0 of the kill counts serves as the death count. This creates it when absent, while the
// drawing code only looks it up and shows 0, so opening the panel doesn't grow the table.
KillCount& Deaths(Character& ch) {
  ch.killCounts.EnsureIndex(0, 0);
  return *ch.killCounts.Get(0);
}

void DrawLeftColumn(Character& ch) {
  Label("NAME", 12, 24, 35);
  Label(ch.upperName, 60, 24);
  Label("GENDER", 12, 44, 35);
  ListButton(Genders, ch.look.gender, 60, 44, 1);
  Label("JOB", 12, 64, 35);
  ListButton(Jobs, ch.job, 60, 64, 2);
  Label("LEVEL", 12, 84, 35);
  Stepper(84, ch.level, 25, 100, 3);
  Label("DEATH", 12, 104, 35);
  const KillCount* deaths = ch.killCounts.Get(0);
  Stepper(104, deaths ? deaths->kills : 0, 25, 100, 5);
  const int32_t stats[] = {ch.strength, ch.dexterity, ch.intelligence, ch.luck};
  for (int32_t k = 0; k < 4; ++k) {
    Label(ListText(RewardKinds, 7 + k), 12, 124 + 20 * k, 35);
    // The ids run in pairs from 7: the third value, intelligence, gets 7 + 2 * 2 = 11 for minus
    // and 12 for plus.
    Stepper(124 + 20 * k, stats[k], 25, 100, 7 + 2 * k);
  }
  Label(ListText(RewardKinds, 11), 12, 204, 35);
  Stepper(204, ch.baseMaxHp, 40, 115, 15);
  Label(ListText(RewardKinds, 12), 12, 224, 35);
  Stepper(224, ch.baseMaxMp, 40, 115, 17);
  Label(ListText(RewardKinds, 13), 12, 264, 35);
  Button("+1000", 60, 264, 0, 19, 40);
  Button("+1M", 115, 264, 0, 20, 40);
  Label(ListText(RewardKinds, 14), 12, 284, 35);
  const bool itemHovered = Field(panelItemId, 60, 284, 35, 4, -10000, 10000);
  // Zero counts as no item, and a number without an icon gets neither the GIVE button nor a
  // tooltip.
  const bool namesItem = panelItemId != 0 && itemManager::GetItemIcon(static_cast<int16_t>(panelItemId)) != 0;
  if (namesItem) Button("GIVE", 115, 284, 0, 21, 40);
  if (namesItem && itemHovered) ReportItem(panelItemId);
  for (int32_t k = 0; k < 3; ++k) Button(ListText(RewardKinds, 15 + k), 12, 316 + 20 * k, 0, 22 + k, 143);
  Label("SWITCH", 12, 386, 0);
  Field(panelSwitch, 60, 386, 35, 4, 0, 999);
  const bool set =
      panelSwitch >= 0 && panelSwitch < 1000 && ch.switches[static_cast<size_t>(panelSwitch)] != 0;
  // The button shows the present state but carries the id that reverses it: 26 clears a set switch
  // and 25 sets a cleared one.
  Button(set ? "TRUE" : "FALSE", 108, 386, 0, set ? 26 : 25);
  for (int32_t k = 0; k < 3; ++k) Label(ListText(RewardKinds, 18 + k), 12, 532 + 20 * k, 143);
  Line(12, 310, 170, 310);
  Line(170, 24, 170, 589);
  Line(12, 380, 170, 380);
  Line(12, 528, 170, 528);
}

// The map's NPCs, three to a row; returns the y of the last row.
int32_t DrawMapNpcs() {
  int32_t x = 185, y = 24;
  for (int32_t p = 1; p <= placementCount; ++p) {
    // A placement may name an NPC that isn't in the table; it still gets a button, with an empty
    // name.
    const int32_t n = placements[static_cast<size_t>(p)].npcIndex;
    const Npc* npc = NpcAt(n);
    const std::string name = npc ? npc->look.displayName : std::string();
    if (n == panelNpc)
      Button(name, x, y, 7, -1, 175);
    else
      Button(name, x, y, 6, n > 0 && n + kNpcButton < kVisibility ? kNpcButton + n : -1, 175);
    x += 200;
    // The columns are at 185, 385 and 585. Wrapping only while more placements follow keeps y on
    // the last used row: six NPCs end at 42 and a seventh moves it to 60.
    if (x > 585 && p < placementCount) {
      x = 185;
      y += 18;
    }
  }
  Line(170, y + 22, 789, y + 22);
  return y;
}

void DrawEntries(Character& ch, int32_t y) {
  const Npc* n = NpcAt(panelNpc);
  if (panelNpc <= 0 || !n || n->entryCount <= 0) return;
  y += 27;
  for (int32_t e = 1; e <= n->entryCount; ++e, y += 18) {
    const Entry* entry = n->entries.Get(e);
    // The entry count may exceed what is stored, so the list ends at the first missing entry.
    if (!entry) break;
    Label(entry->title, 185, y, 175);
    const int32_t q = entry->questId;
    // An entry created since the quest-state table was last grown has no
    // state yet; quest ids beyond the id ranges get no controls.
    const QuestState* s = ch.questStates.Get(q);
    // The row stays in place with just its title, because the loop header advances y here too.
    if (!s) continue;
    // Ids above 9999 would run past the progress range, and in the visibility range they would be
    // taken for progress ids. Quest 9999 gives 19999 and 29999, the last of each.
    const bool controllable = q >= 0 && kProgress + q <= kLastProgress;
    ListButton(Visibility, s->visibility, 373, y, controllable ? kVisibility + q : -1);
    if (s->progress == 0)
      Label("NOT STARTED", 485, y, 60);
    else
      Button(s->progress == 255 ? "COMPLETED" : "STARTED", 485, y, s->progress == 255 ? 9 : 0,
             controllable ? kProgress + q : -1, 60);
  }
}

// Mouse button code 2 becomes a step of 10 and 4 a step of 100; other codes are used as they are,
// so 1 steps by 1.
int32_t StepOf(int32_t code) {
  return code == 2 ? 10 : code == 4 ? 100 : code;
}

// Applies control id with step s; false for an id that does nothing.
bool ApplyControl(Character& ch, int32_t id, int32_t s) {
  // Id 12 is even, so it adds, and (12 - 3) / 2 = 4 selects intelligence. Reordering the steppers
  // means changing these cases as well.
  if (id >= 3 && id <= 18) {
    const bool up = id % 2 == 0;
    const int32_t delta = up ? s : -s;
    switch ((id - 3) / 2) {
      case 0:
        d2d::AddAndClamp(ch.level, delta, 1, 200);
        break;
      case 1:
        d2d::AddAndClamp(Deaths(ch).kills, delta, 0, 999);
        break;
      case 2:
        d2d::AddAndClamp(ch.strength, delta, 4, 9999);
        break;
      case 3:
        d2d::AddAndClamp(ch.dexterity, delta, 4, 9999);
        break;
      case 4:
        d2d::AddAndClamp(ch.intelligence, delta, 4, 9999);
        break;
      case 5:
        d2d::AddAndClamp(ch.luck, delta, 4, 9999);
        break;
      case 6:
        d2d::AddAndClamp(ch.baseMaxHp, delta, 50, 50000);
        break;
      default:
        d2d::AddAndClamp(ch.baseMaxMp, delta, 5, 50000);
        break;
    }
    return true;
  }
  switch (id) {
    case 1:
      // Alternates between 1 and 2; a value of 0 becomes 1.
      ch.look.gender = ch.look.gender >= 2 ? 1 : static_cast<uint8_t>(ch.look.gender + 1);
      return true;
    case 2:
      CycleValue(ch.job, 6);
      return true;
    case 19:
    case 20:
      // The step multiplies the amount on the button, so a step of 100 on "+1M" adds 100,000,000.
      ch.money += Decimal::FromInt(int64_t{s} * (id == 19 ? 1000 : 1000000));
      return true;
    case 21:
      // Checked again because the number in the field may have changed since the button was drawn.
      if (panelItemId == 0 || itemManager::GetItemIcon(static_cast<int16_t>(panelItemId)) == 0) return false;
      itemManager::CreateItem(static_cast<int16_t>(panelItemId), 0, 1, 0, 1);
      return true;
    case 22:
      inventory::ResetSkills();
      return true;
    case 23:
      // The counters are 16-bit: they stop at the largest value rather than wrap.
      for (int16_t& points : ch.skillPoints) d2d::AddAndClamp(points, s, INT16_MIN, INT16_MAX);
      return true;
    case 24:
      d2d::AddAndClamp(ch.abilityPoints, s, INT16_MIN, INT16_MAX);
      return true;
    case 25:
    case 26:
      if (panelSwitch < 0 || panelSwitch >= 1000) return false;
      ch.switches[static_cast<size_t>(panelSwitch)] = id == 25 ? 1 : 0;
      return true;
    default:
      break;
  }
  // NPC n has id 100 + n, so 100 itself selects nothing.
  if (id > kNpcButton && id < kVisibility) {
    panelNpc = id - kNpcButton;
    return true;
  }
  const bool visibility = id >= kVisibility && id < kProgress;
  // The lookup runs before the range test, so an id outside both ranges is turned away by the
  // second condition even if a state was found. For progress, a click only resets to 0, after
  // which the panel shows a label instead of a button.
  if (QuestState* q = ch.questStates.Get(id - (visibility ? kVisibility : kProgress));
      q && id >= kVisibility && id <= kLastProgress) {
    if (visibility)
      CycleValue(q->visibility, 13);
    else
      q->progress = 0;
    return true;
  }
  return false;
}

}  // namespace

void DrawCharacterPanel() {
  // Both are filled in by the controls drawn below, so they must be cleared first or the last
  // frame's hover would remain.
  editorHovered = 0;
  tooltipItem = 0;
  Character& ch = login::Current();
  DrawEditorPanel(600, ch.upperName, true);
  // The panel's positions are frame coordinates.
  group = EditorGroup::CharacterPanel;
  top = 0;
  DrawLeftColumn(ch);
  // The NPC list is drawn while the argument is evaluated, and the y it returns places the entries
  // under its last row.
  DrawEntries(ch, DrawMapNpcs());
  // Drawn last so that the tooltip lies on top of the panel.
  if (tooltipItem != 0) itemManager::DrawItemTemplateTooltip(static_cast<int16_t>(tooltipItem), 0, 0, 0);
}

void CharacterPanelMouseUp(int32_t& code) {
  d2d::ControlLatch<int32_t> latch{editorHovered, editorPressed};
  const int32_t control = latch.Release();
  // The hovered control is shared with other editor groups, and local ids mean something only
  // within their own group.
  if (GroupOfControl(control) != EditorGroup::CharacterPanel) return;
  if (ApplyControl(login::Current(), LocalOfControl(control), StepOf(code)))
    inventory::RecalcCharacterStats(false);
}

}  // namespace npc
