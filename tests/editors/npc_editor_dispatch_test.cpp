// The NPC editor's latch and dispatch: a release acts only on the control
// the press latched, and the ids of different page groups never meet.
#include <gtest/gtest.h>

#include <set>

#include "story/npc.h"
#include "world/login.h"

using npc::EditorGroup;

namespace {

constexpr EditorGroup kGroups[] = {EditorGroup::NpcList, EditorGroup::NpcPages, EditorGroup::Create,
                                   EditorGroup::Entry,   EditorGroup::Link,     EditorGroup::Bubbles};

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
