// The NPC editor's map view: sizing a rectangle NPC with a right drag,
// moving an NPC with a left drag, and no picking while a panel control is
// latched.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "story/npc.h"
#include "tests/engine/render_rig.h"
#include "world/login.h"

namespace {

// NPC 1, a rectangle NPC 80 x 50 standing at (400, 300), as placement 1;
// NPC 2, a linked copy, as placement 2 far away.
void RectangleOnTheMap() {
  npc::Reset();
  login::currentCharacter = 1;
  npc::npcs.Allocate(0, 2);
  npc::npcCount = 2;
  NpcLook& l = npc::npcs[1].look;
  npc::npcs[1].key = "POST";
  l.x = 400;
  l.y = 300;
  l.hitWidth = 80;
  l.hitHalfWidth = 40;
  l.frameHeight = l.anchorY = 50;
  npc::npcs[2].key = "COPY";
  npc::npcs[2].entryCount = -1;
  npc::npcs[2].look = l;
  npc::npcs[2].look.x = 700;
  npc::placements.assign(3, npc::Placement{});
  npc::placementCount = 2;
  for (int16_t p = 1; p <= 2; ++p) npc::placements[static_cast<size_t>(p)].npcIndex = p;
  core::cameraX = 30;
  core::cameraY = 20;
}

void Frame(int32_t x, int32_t y, int16_t code, bool held) {
  core::mouseX = x;
  core::mouseY = y;
  core::lastPressedCode = code;
  core::mouseHeld = held;
  npc::DrawEditorMapNpcs();
}

}  // namespace

TEST(NpcEditorMap, RightDragSizesTheSelectedRectangle) {
  rig::Recording r;
  RectangleOnTheMap();
  npc::editorNpc = 1;
  npc::editorPage = 1;
  Frame(100, 100, Key::RightButton, true);
  EXPECT_EQ(npc::editorDrag.dragNpc, -1);
  Frame(60, 180, Key::RightButton, true);
  Frame(60, 180, 0, false);
  const NpcLook& l = npc::npcs[1].look;
  EXPECT_EQ(npc::editorDrag.dragNpc, 0);
  EXPECT_EQ(l.hitWidth, 40);
  EXPECT_EQ(l.frameWidth, 40);
  EXPECT_EQ(l.frameHeight, 80);
  EXPECT_EQ(l.anchorY, 80);
  EXPECT_EQ(l.hitHalfWidth, 20);
  EXPECT_EQ(l.x, 80 + 30);
  EXPECT_EQ(l.y, 180 + 20);
}

TEST(NpcEditorMap, LeftDragMovesTheNpcWithItsWalkBand) {
  rig::Recording r;
  RectangleOnTheMap();
  NpcLook& l = npc::npcs[2].look;
  l.patrolRange = 25;
  npc::editorPage = 0;
  // Over the linked copy (x 700 - camera 30 = 670 on the frame).
  Frame(675, 270, Key::LeftButton, true);
  EXPECT_EQ(npc::editorNpc, 2);
  EXPECT_EQ(npc::editorPage, -1);
  EXPECT_EQ(npc::editorPlacement, 2);
  Frame(575, 170, Key::LeftButton, true);
  EXPECT_EQ(l.x, 600);
  EXPECT_EQ(l.y, 200);
  EXPECT_EQ(l.patrolLeft, 575);
  EXPECT_EQ(l.patrolRight, 625);
  Frame(575, 170, 0, false);
  EXPECT_EQ(npc::editorDrag.dragNpc, 0);
}

TEST(NpcEditorMap, APressOnAPanelControlPicksNothing) {
  rig::Recording r;
  RectangleOnTheMap();
  npc::editorNpc = 2;
  npc::editorPage = -1;
  // DELETE NPC latched over NPC 1: the press stays with the panel.
  npc::editorPressed = npc::EditorControl(npc::EditorGroup::Link, 8);
  Frame(375, 270, Key::LeftButton, true);
  EXPECT_EQ(npc::editorNpc, 2);
  EXPECT_EQ(npc::editorDrag.dragNpc, 0);
  // On the entry pages the map does not pick either.
  npc::editorPressed = 0;
  npc::editorPage = 5;
  Frame(375, 270, Key::LeftButton, true);
  EXPECT_EQ(npc::editorNpc, 2);
}
