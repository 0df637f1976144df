// The NPC editor's latch and dispatch: a release acts only on the control
// the press latched, the ids of different page groups never meet, the entry
// pages' controls step their fields, and where the panel of a page sits.
#include <gtest/gtest.h>

#include <set>

#include "editors/npc_editor_controls.h"
#include "engine/core.h"
#include "story/npc.h"
#include "world/login.h"

using npc::EditorGroup;

namespace {

constexpr EditorGroup kGroups[] = {EditorGroup::NpcList,       EditorGroup::NpcPages, EditorGroup::Create,
                                   EditorGroup::Entry,         EditorGroup::Link,     EditorGroup::Bubbles,
                                   EditorGroup::CharacterPanel};

// Presses over one control and releases over another (0: over none).
void Click(int32_t pressedOver, int32_t releasedOver) {
  npc::editorHovered = pressedOver;
  npc::NpcEditorMouseDown();
  npc::editorHovered = releasedOver;
  npc::NpcEditorMouseUp();
}

void TwoNpcs() {
  npc::Reset();
  login::currentCharacter = 1;
  npc::npcs.Allocate(0, 2);
  npc::npcCount = 2;
  npc::npcs[1].key = "ANN";
  npc::npcs[2].key = "BO";
  npc::npcs[2].entryCount = -1;
}

}  // namespace

TEST(NpcEditorDispatch, AReleaseActsOnlyOnThePressedControl) {
  TwoNpcs();
  const int32_t newNpc = npc::EditorControl(EditorGroup::NpcList, 0);
  const int32_t show = npc::EditorControl(EditorGroup::NpcList, 999);
  const struct {
    const char* name;
    int32_t press, release, page;
  } cases[] = {
      {"press on one button, release on another", newNpc, show, 0},
      {"press on a button, release over nothing", newNpc, 0, 0},
      {"press over nothing, release on a button", 0, show, 0},
      {"press and release on the same button", show, show, 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    npc::editorPage = 0;
    Click(c.press, c.release);
    EXPECT_EQ(npc::editorPage, c.page);
    EXPECT_EQ(npc::editorPressed, 0);
  }
  // The effect happens once: a second release without a press does nothing.
  npc::editorPage = 0;
  Click(newNpc, newNpc);
  EXPECT_EQ(npc::editorPage, 3);
  npc::editorPage = 0;
  npc::editorHovered = newNpc;
  npc::NpcEditorMouseUp();
  EXPECT_EQ(npc::editorPage, 0);
}

TEST(NpcEditorDispatch, IdsOfDifferentPagesNeverCollide) {
  // Every local id of every group, up to the quest-id links of the entry
  // pages and past the largest NPC index, has a number of its own that
  // decodes back to its group and id.
  const int32_t locals[] = {0, 1, 9, 10, 99, 100, 101, 999, 1000, 1001, 32767, 100000 + 32767, 432767};
  std::set<int32_t> seen;
  for (EditorGroup g : kGroups) {
    for (int32_t local : locals) {
      const int32_t id = npc::EditorControl(g, local);
      EXPECT_NE(id, 0);
      EXPECT_TRUE(seen.insert(id).second) << "group " << static_cast<int>(g) << " id " << local;
      EXPECT_EQ(npc::GroupOfControl(id), g);
      EXPECT_EQ(npc::LocalOfControl(id), local);
    }
  }
  // A control latched on one page does nothing once another group's page
  // is shown: GO BACK of the NPC page pressed, released on the list.
  TwoNpcs();
  npc::editorNpc = 1;
  npc::editorPage = 0;
  npc::DispatchEditorControl(npc::EditorControl(EditorGroup::NpcPages, 0));
  EXPECT_EQ(npc::editorNpc, 1);
  // The same id on the list opens that page's control: NEW NPC.
  npc::DispatchEditorControl(npc::EditorControl(EditorGroup::NpcList, 0));
  EXPECT_EQ(npc::editorPage, 3);
  // An NPC button opens its page, the linked page for a linked copy.
  for (int32_t n : {1, 2}) {
    npc::editorPage = 0;
    npc::DispatchEditorControl(npc::EditorControl(EditorGroup::NpcList, 1000 + n));
    EXPECT_EQ(npc::editorNpc, n);
    EXPECT_EQ(npc::editorPage, n == 1 ? 1 : -1);
  }
}

TEST(NpcEditorDispatch, EntryPageControlsStepTheirFields) {
  TwoNpcs();
  Npc& ann = npc::npcs[1];
  ann.entries.Allocate(1, 1);
  ann.entryCount = 1;
  ann.entries[1].questId = 1;
  npc::editorNpc = 1;
  npc::editorSelection = 1;
  npc::editorPage = 5;
  Entry& e = ann.entries[1];
  auto click = [](int32_t id) { npc::DispatchEditorControl(npc::EditorControl(EditorGroup::Entry, id)); };
  // REPEATABLE steps 0, 1, 2, 7 and back to 0.
  std::vector<int> progress;
  for (int i = 0; i < 5; ++i) {
    click(1);
    progress.push_back(e.outcome.progressAction);
  }
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 7, 0, 1}));
  // The four condition buttons stop at eight conditions.
  for (int id : {26, 27, 28, 29, 26, 27, 28, 29, 26}) click(id);
  EXPECT_EQ(e.rules.conditions.items(),
            (std::vector<int16_t>{0, 11000, -11000, 21001, 0, 11000, -11000, 21001}));
  click(82);  // the "*" of condition 2
  EXPECT_EQ(e.rules.conditionCount, 7);
  // One KILL link at most is offered by the page; the list stops at nine.
  for (int i = 0; i < 10; ++i) click(70);
  EXPECT_EQ(e.document.linkCount, 9);
  // The quest-jump visibility cycles with its limit.
  click(25);
  click(191);
  EXPECT_EQ(e.outcome.questJumps[1].value, 4);
  // A QUEST ID link opens the entry of that quest id.
  click(100000 + 1);
  EXPECT_EQ(npc::editorPage, 5);
  click(2);  // the kind button: a shop
  EXPECT_EQ(npc::editorPage, 6);
  EXPECT_EQ(e.kind, EntryKind::Shop);
  click(41);  // page 1's switch
  EXPECT_EQ(e.itemPages[1].slots[0], 2);
  click(14);  // tab of page 4
  EXPECT_EQ(npc::editorItemPage, 4);
  click(9);  // REMOVE QUEST
  EXPECT_EQ(ann.entryCount, 0);
  EXPECT_EQ(npc::editorPage, 1);
}

TEST(NpcEditorPanel, PagesDockAtTheBottomWhileTheMapCanScrollDown) {
  TwoNpcs();
  core::cameraMaxY = 200;
  Npc& ann = npc::npcs[1];
  npc::editorNpc = 1;
  auto entries = [&](int32_t n) {
    ann.entries.Free();
    if (n > 0) ann.entries.Allocate(1, n);
    ann.entryCount = static_cast<int16_t>(n);
  };
  auto placements = [](int32_t n) {
    npc::placements.assign(static_cast<size_t>(n) + 1, npc::Placement{});
    npc::placementCount = n;
    for (int32_t p = 1; p <= n; ++p) npc::placements[static_cast<size_t>(p)].npcIndex = 1;
  };
  const struct {
    const char* name;
    int32_t page, placements, entries, cameraY, contentTop;
  } cases[] = {
      {"an empty NPC list", 0, 0, 0, 0, 600 - 53 + 25},
      {"four placements add a row", 0, 4, 0, 0, 600 - 73 + 25},
      {"five entries take two rows", 1, 1, 5, 0, 600 - 93 + 25},
      {"no entries, no rows", 1, 1, 0, 0, 600 - 53 + 25},
      {"at the lowest camera position the panel is at the top", 0, 4, 0, 200, 25},
      {"the talk page is always at the top", 5, 1, 1, 0, 25},
      {"the shop page docks", 6, 1, 1, 0, 600 - 392 + 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    placements(c.placements);
    entries(c.entries);
    if (c.entries > 0) ann.entries[1].kind = static_cast<uint8_t>(c.page >= 5 ? c.page - 5 : 0);
    npc::editorSelection = 1;
    npc::editorPage = c.page;
    core::cameraY = c.cameraY;
    npc::DrawNpcEditor();
    EXPECT_EQ(npc::editor::top, c.contentTop);
  }
}
