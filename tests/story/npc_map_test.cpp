// NPCs on the map: the chibidata text, the choice and stepping of
// animations, bobbing that never moves the stored position, NPC definitions
// and seed files, and the entry menu's place on screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/random.h"
#include "engine/core.h"
#include "story/npc.h"
#include "tests/engine/render_rig.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "world/login.h"
#include "world/map.h"

using npc::Placement;

namespace {

std::vector<uint8_t> Text(const std::string& s) {
  return {s.begin(), s.end()};
}

struct RandomZero {
  core::ScriptedRandom random;
  RandomZero() {
    random.SetFallback(0);
    core::SetRandomSource(&random);
  }
  ~RandomZero() { core::SetRandomSource(nullptr); }
};

// NPC 1 with the given slots, placed as placement 1.
Placement& PlaceNpc(const std::vector<AnimationSlot>& slots) {
  npc::Reset();
  npc::npcs.Allocate(0, 1);
  npc::npcCount = 1;
  Npc& n = npc::npcs[1];
  n.key = "ANN";
  n.look.hasSprite = -1;
  n.look.frameWidth = 40;
  n.look.frameHeight = 60;
  for (size_t i = 0; i < slots.size(); ++i) n.look.animations[i] = slots[i];
  npc::placements.assign(2, Placement{});
  npc::placementCount = 1;
  npc::placements[1].npcIndex = 1;
  npc::placements[1].ownerNpc = 1;
  npc::placements[1].visible = -1;
  return npc::placements[1];
}

}  // namespace

TEST(Chibidata, LinesSetTheLook) {
  RandomZero zero;
  struct Case {
    const char* text;
    void (*check)(const NpcLook&);
  };
  const Case cases[] = {
      {"Size=40,60,10,50,0,0\n",
       [](const NpcLook& l) {
         EXPECT_EQ(l.frameWidth, 40);
         EXPECT_EQ(l.hitWidth, 30);
         EXPECT_EQ(l.hitHalfWidth, 15);
         EXPECT_EQ(l.anchorX, 25);
         EXPECT_EQ(l.anchorXMirrored, 15);
         EXPECT_EQ(l.anchorY, 60);
       }},
      {"Size=40,60,10,50,20,5\r\n",
       [](const NpcLook& l) {
         EXPECT_EQ(l.hitWidth, 20);
         EXPECT_EQ(l.anchorX, 20);
         EXPECT_EQ(l.anchorXMirrored, 20);
         EXPECT_EQ(l.anchorY, 55);
       }},
      {"Size=40,60,0,0,0,0\nSpeed=4,2\nStand=1,4,100,0,0\nTalk=2,6,0,1,2,0,50\n",
       [](const NpcLook& l) {
         EXPECT_FLOAT_EQ(l.walkSpeed, 0.5f);
         EXPECT_EQ(l.animations[0].kind, AnimKind::Stand);
         EXPECT_EQ(l.animations[0].rowY, 60);
         EXPECT_FLOAT_EQ(l.animations[0].speed, 0.25f);  // the file's default speed
         EXPECT_FLOAT_EQ(l.animations[0].halfFrames, 2);
         EXPECT_EQ(l.animations[1].kind, AnimKind::Talk);
         EXPECT_FLOAT_EQ(l.animations[1].speed, 0.5f);
         EXPECT_EQ(l.animations[1].duration, 50);
         EXPECT_EQ(l.animations[1].nextRule, 1);
       }},
      // A speed of 0 gives no walking and no default speed instead of a division by zero.
      {"Speed=0,0\nLoop=0,3\n",
       [](const NpcLook& l) {
         EXPECT_EQ(l.walkSpeed, 0);
         EXPECT_EQ(l.animations[0].speed, 0);
       }},
      // Levitation before any Speed line has no phase step.
      {"Levitate=3,0\nSpeed=4,2\n",
       [](const NpcLook& l) {
         EXPECT_EQ(l.levitation.active, -1);
         EXPECT_FLOAT_EQ(l.levitation.amplitude, 3);
         EXPECT_EQ(l.levitation.phaseStep, 0);
       }},
      // Nine slots: a tenth line is ignored; Keep is kind 255; keywords are case-sensitive;
      // a line without its line break does not count.
      {"Stand=0\nStand=0\nStand=0\nStand=0\nStand=0\nStand=0\nStand=0\nstand=0\nKeep=3,2\nBlink=0\nMove="
       "1\nHold=0",
       [](const NpcLook& l) {
         EXPECT_EQ(l.animations[7].kind, AnimKind::Keep);
         EXPECT_EQ(l.animations[8].kind, AnimKind::Blink);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NpcLook look;
    npc::ParseChibidata(Text(c.text), look);
    c.check(look);
  }
}

TEST(NpcAnimation, ChoicesStayWithinTheNineSlots) {
  core::stepBase = 1;
  core::ScriptedRandom random{{2, 0}, {101, 100}};
  core::SetRandomSource(&random);
  AnimationSlot loop{AnimKind::Loop, 10, 3, 50, 0, 0, 1.5f, 1};
  Placement& p = PlaceNpc({loop});
  // "-10": the last digit 0 would name slot -1; it stays at slot 0.
  p.nextRule = -10;
  npc::ChoosePlacementAnimation(p);
  EXPECT_EQ(p.animKind, AnimKind::Loop);
  // A draw of 100 with weights summing to 10 would run past slot 8: it stops there.
  p.nextRule = 0;
  npc::ChoosePlacementAnimation(p);
  EXPECT_EQ(p.animKind, AnimKind::Empty);
  EXPECT_EQ(random.failures, "");
  core::SetRandomSource(nullptr);
}

TEST(NpcAnimation, AYoYoRunsForwardWaitsAndRunsBack) {
  core::stepBase = 1;
  RandomZero zero;
  AnimationSlot yoyo{AnimKind::YoYo, 0, 3, 200, 0, 0, 1.5f, 1};
  Placement& p = PlaceNpc({yoyo});
  p.nextRule = 1;
  npc::ChoosePlacementAnimation(p);
  EXPECT_FLOAT_EQ(p.duration, 200);
  std::vector<float> frames;
  for (int i = 0; i < 200; ++i) {
    npc::AdvancePlacementAnimation(p);
    p.duration -= core::stepBase;
    frames.push_back(p.frame);
  }
  EXPECT_FLOAT_EQ(frames[2], 2.6f);   // forward to the last frame (2.4) and past
  EXPECT_FLOAT_EQ(frames[98], 2.6f);  // waiting while the duration is 100 or more
  EXPECT_LT(frames[104], 0.1f);       // then back
  EXPECT_FLOAT_EQ(frames.back(), -0.4f);
}

TEST(NpcAnimation, BobbingMovesTheDrawingNotTheStoredPosition) {
  core::stepBase = 1;
  Placement& p = PlaceNpc({});
  Npc& n = npc::npcs[1];
  n.look.y = 300;
  n.look.levitation = {-1, 10, 2, 80};
  for (int i = 0; i < 5; ++i) npc::AdvancePlacementAnimation(p);
  EXPECT_EQ(n.look.y, 300);
  EXPECT_GT(p.bobOffset, 9);
  EXPECT_FLOAT_EQ(n.look.levitation.phase, 130);
}

TEST(NpcDefinition, NamesSpritesAndSeedFiles) {
  testing_support::FakePlatform platform;
  RandomZero zero;
  testing_support::TempDir dir;
  core::dataFolder = dir.path() + "data/";
  core::devFolder = dir.path() + "dev/";
  dir.Write("data/npc/ANNA.png", "x");
  dir.Write("dev/chibidata/ANNA.2.txt", "Size=40,60,10,50,0,0\n");
  dir.Write("dev/chibidata/ANN.txt", "");
  dir.Write("dev/chibidata/BOB.txt", "");
  dir.Write("dev/npcmap/W/A.txt", "ANN,10,20,30,1\nBOB,100.4,200\nSHORT,1\n");
  npc::Reset();
  login::currentCharacter = 1;
  login::characters[1].location = {1, 2, 0};

  int32_t anna = npc::DefineNpc("ANNA.2", 5, 6, 0, 0, 0);
  const NpcLook& l = npc::npcs[anna].look;
  EXPECT_EQ(npc::npcs[anna].key, "ANNA.2");
  EXPECT_EQ(l.displayName, "ANNA");
  EXPECT_EQ(l.spriteName, "ANNA");
  EXPECT_EQ(l.hasSprite, -1);
  EXPECT_EQ(l.frameWidth, 40);

  core::mapPath = "map\\W\\A";
  EXPECT_TRUE(npc::ImportMapNpcSeeds());
  ASSERT_EQ(npc::npcCount, 3);
  const Npc& bob = npc::npcs[3];
  EXPECT_EQ(bob.key, "BOB");
  EXPECT_EQ(bob.look.x, 100);
  EXPECT_EQ(bob.look.patrolRange, 30);
  EXPECT_EQ(bob.look.facingRule, 1);
  EXPECT_EQ(bob.look.hasSprite, 0);
  // Seeds already on the map are not defined twice.
  EXPECT_FALSE(npc::ImportMapNpcSeeds());
  // A name that would leave the folders names no files.
  dir.Write("data/npc/x.png", "x");
  int32_t odd = npc::DefineNpc("../npc/x", 1, 1, 0, 0, 0);
  EXPECT_EQ(npc::npcs[odd].look.hasSprite, 0);
  EXPECT_EQ(npc::npcs[odd].look.frameWidth, 0);
}

TEST(EntryMenu, OpensAboveTheTagLowOnTheScreen) {
  rig::Recording r;
  r.LoadAtlases();
  rig::InstallFonts();
  login::currentCharacter = 1;
  login::characters[1].questStates.Allocate(0, 3);
  Placement& p = PlaceNpc({});
  Npc& n = npc::npcs[1];
  n.look.displayName = "ANN";
  n.look.x = 400;
  n.look.anchorY = 60;
  n.entryCount = 2;
  n.entries.Allocate(1, 2);
  for (int e = 1; e <= 2; ++e) {
    n.entries[e].title = "T";
    n.entries[e].questId = static_cast<int16_t>(e);
    n.entries[e].availability = 1;
    login::characters[1].questStates[e].visibility = 5;
  }
  (void)p;
  core::cameraX = core::cameraY = 0;
  map::MapEvent.combatLock = false;
  auto menuRows = [&](float y) {
    n.look.y = y;
    npc::tagPlacement = 1;
    npc::tagTimer = 2;
    r.ClearLog();
    npc::DrawEntryMenu();
    std::vector<float> rows;
    for (const auto& d : r.Draws(r.Atlas(5))) {
      if (d.src.x == 968) rows.push_back(d.dst.y);
    }
    return rows;
  };
  // The tag is at y + frameHeight - anchorY + 5; the rows start 19 px lower.
  EXPECT_EQ(menuRows(300), (std::vector<float>{324, 341}));
  // At y 570 the rows would pass 600: they move above.
  EXPECT_EQ(menuRows(570), (std::vector<float>{541, 558}));
}
