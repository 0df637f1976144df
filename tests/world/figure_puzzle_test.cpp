// The figure puzzle: figures and spots made from the map's markers, the
// choice of targets, dragging figures onto ropes and into barrels, and the
// solved check that advances the puzzle's quest.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/core.h"
#include "story/npc.h"
#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"
#include "world/login.h"
#include "world/map.h"

namespace {

using npc::FigureState::Dragged;
using npc::FigureState::Idle;
using npc::FigureState::InBarrel;
using npc::FigureState::Leaving;
using npc::FigureState::OnRope;

// Answers every roll with the number of calls so far, modulo n: sheets all
// differ and the target walk picks every other free spot.
class Counting : public core::RandomSource {
 public:
  int32_t Next(int32_t n) override { return n > 0 ? calls++ % n : 0; }
  int32_t calls = 0;
};

struct Marker {
  const char* name;  // its display name
  int32_t x, y;
};

constexpr int32_t kPuzzleQuest = 3;

class FigurePuzzle : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int32_t s = 0; s < npc::kAvatarSheetCount; ++s) {
      std::string path = npc::AvatarSheetPicture(s);
      for (char& c : path)
        if (c == '\\') c = '/';
      dir.Write(path + ".png", testing_support::PngHeader(620, 490));
    }
    core::SetRandomSource(&random);
    npc::Reset();
    core::mapBaseScreen = Screen::PuzzleMap;
    core::cameraX = core::cameraY = 0;
    Current().questStates.Allocate(0, 5);
    Current().questStates[kPuzzleQuest].progress = 1;
  }
  void TearDown() override {
    npc::Reset();
    core::mouseHeld = false;
    WorldTest::TearDown();
  }

  // The markers as the map's NPCs (30 x 60 rectangles), and a keeper whose
  // CONTROL entry names the puzzle's quest; then the set-up.
  void Setup(const std::vector<Marker>& markers) {
    const int32_t count = static_cast<int32_t>(markers.size()) + 1;
    npc::npcs.Allocate(0, count);
    npc::npcCount = static_cast<int16_t>(count);
    npc::placements.assign(1, npc::Placement{});
    for (int32_t i = 1; i <= count; ++i) {
      Npc& n = npc::npcs[i];
      const bool keeper = i == count;
      n.key =
          keeper ? "KEEPER" : markers[static_cast<size_t>(i - 1)].name + std::string(".") + std::to_string(i);
      n.look.displayName = keeper ? "KEEPER" : markers[static_cast<size_t>(i - 1)].name;
      n.look.x = keeper ? 700.0f : static_cast<float>(markers[static_cast<size_t>(i - 1)].x);
      n.look.y = keeper ? 500.0f : static_cast<float>(markers[static_cast<size_t>(i - 1)].y);
      n.look.hitWidth = 30;
      n.look.frameHeight = 60;
      if (keeper) {
        n.entries.Allocate(1, 2);
        n.entries[1].title = "THE FIGURES";
        n.entries[1].questId = kPuzzleQuest;
        n.entries[2].title = "CONTROL";
        n.entries[2].questId = kPuzzleQuest;
        n.entryCount = 2;
      }
      npc::Placement p;
      p.npcIndex = static_cast<int16_t>(i);
      p.ownerNpc = static_cast<int16_t>(i);
      npc::placements.push_back(p);
    }
    npc::placementCount = count;
    keeperNpc = count;
    npc::SetupFigurePuzzle();
  }

  static npc::PuzzleFigure& FigureNumber(int32_t number) {
    for (int32_t i = 1; i <= npc::figureCount; ++i)
      if (npc::figures[static_cast<size_t>(i)].number == number) return npc::figures[static_cast<size_t>(i)];
    ADD_FAILURE() << "no figure " << number;
    return npc::figures[0];
  }
  static npc::PuzzleSpot& Spot(int32_t i) { return npc::spots[static_cast<size_t>(i)]; }

  static void Frame(int32_t x, int32_t y, bool held) {
    core::mouseX = x;
    core::mouseY = y;
    core::mouseHeld = held;
    npc::UpdateFigurePuzzle();
  }
  // Picks figure `number` up by its middle and lets it go with its foot
  // point on (x, y).
  static void DragTo(int32_t number, int32_t x, int32_t y) {
    npc::PuzzleFigure& f = FigureNumber(number);
    const int32_t mx = static_cast<int32_t>(f.x) + f.frameWidth / 2;
    const int32_t my = static_cast<int32_t>(f.y) + f.frameHeight / 2;
    Frame(mx, my, false);  // hovered
    Frame(mx, my, true);   // picked up
    ASSERT_EQ(FigureNumber(number).state, Dragged);
    const npc::PuzzleFigure& g = FigureNumber(number);
    const int32_t hx = x - g.leftMargin + g.grabX, hy = y - (g.frameHeight - g.footOffset) + g.grabY;
    Frame(hx, hy, true);
    Frame(hx, hy, false);
    Frame(0, 0, false);
  }
  // Marks exactly these spots as the targets.
  static void Targets(std::set<int32_t> which) {
    for (int32_t i = 1; i <= npc::spotCount; ++i) Spot(i).target = which.count(i) ? -1 : 0;
  }
  // The keeper clicked for its own talk.
  uint8_t TalkToKeeper() {
    map::hoveredNpc = keeperNpc;
    npc::hoveredEntry = 1;
    npc::CheckPuzzleSolved();
    return Current().questStates[kPuzzleQuest].progress;
  }

  Counting random;
  int32_t keeperNpc = 0;
};

// Two figures, ropes at x 300 and 400, a barrel at 500 and a ladder at 600.
const std::vector<Marker> kCourse = {{"PLAYER", 100, 400}, {"PLAYER", 200, 400}, {"ROPE", 300, 300},
                                     {"ROPE", 400, 300},   {"BARREL", 500, 400}, {"LADDER", 600, 400}};
// Spots: 1 home of figure 1, 2 home of figure 2, 3 and 4 the ropes, 5 the
// barrel, 6 the ladder.
constexpr int32_t kRope1 = 3, kRope2 = 4, kBarrel = 5, kLadder = 6;

TEST_F(FigurePuzzle, MarkersBecomeFiguresSpotsAndTheQuest) {
  Setup(kCourse);
  ASSERT_EQ(npc::figureCount, 2);
  ASSERT_EQ(npc::spotCount, 6);
  EXPECT_EQ(npc::puzzleQuest, kPuzzleQuest);
  EXPECT_EQ(Current().questStates[kPuzzleQuest].progress, 0);
  EXPECT_NE(FigureNumber(1).sheet, FigureNumber(2).sheet);
  const npc::PuzzleFigure& f = FigureNumber(1);
  EXPECT_EQ(f.frameWidth, 62);
  EXPECT_EQ(f.frameHeight, 70);
  // Standing with its foot on the marker.
  EXPECT_FLOAT_EQ(f.y + f.frameHeight - f.footOffset, 400);
  EXPECT_EQ(Spot(1).homeOf, 1);
  EXPECT_EQ(Spot(1).occupant, 1);
  EXPECT_EQ(Spot(kRope1).left, 270);
  EXPECT_EQ(Spot(kRope1).top, 240);
  EXPECT_EQ(Spot(kRope1).kind, npc::SpotKind::Rope);
  EXPECT_EQ(Spot(kLadder).kind, npc::SpotKind::Ladder);
  int32_t targets = 0;
  for (int32_t i = 1; i <= npc::spotCount; ++i) {
    if (Spot(i).target != -1) continue;
    ++targets;
    EXPECT_TRUE(Spot(i).kind == npc::SpotKind::Rope ||
                (Spot(i).kind == npc::SpotKind::Barrel && Spot(i).homeOf == 0))
        << "spot " << i;
  }
  EXPECT_EQ(targets, 2);
}

TEST_F(FigurePuzzle, TheTargetWalkEndsWhenTooFewSpotsAreFree) {
  // Nine figures but eight sheets, one rope and a ladder.
  std::vector<Marker> markers(9, Marker{"PLAYER", 100, 400});
  markers.push_back({"ROPE", 300, 300});
  markers.push_back({"LADDER", 600, 400});
  Setup(markers);
  EXPECT_EQ(npc::figureCount, 8);
  int32_t targets = 0;
  for (int32_t i = 1; i <= npc::spotCount; ++i) targets += Spot(i).target == -1;
  EXPECT_EQ(targets, 1);
  // It can never be solved: fewer targets than figures.
  EXPECT_EQ(TalkToKeeper(), 0);
}

TEST_F(FigurePuzzle, DroppedFiguresTakeFreeRopesAndBarrelsOnly) {
  Setup(kCourse);
  DragTo(1, 290, 290);
  EXPECT_EQ(FigureNumber(1).state, OnRope);
  EXPECT_EQ(FigureNumber(1).column, 8);
  EXPECT_EQ(Spot(kRope1).occupant, 1);
  EXPECT_EQ(Spot(1).occupant, 0);
  // A taken rope, a ladder, another figure's home and nothing at all send
  // figure 2 back home.
  const struct {
    const char* what;
    int32_t x, y;
  } refused[] = {
      {"taken rope", 290, 290}, {"ladder", 590, 390}, {"home of 1", 90, 390}, {"nothing", 700, 100}};
  for (const auto& r : refused) {
    DragTo(2, r.x, r.y);
    const npc::PuzzleFigure& f = FigureNumber(2);
    EXPECT_EQ(f.state, Leaving) << r.what;
    EXPECT_FLOAT_EQ(f.y + f.frameHeight - f.footOffset, 400) << r.what;
    EXPECT_EQ(Spot(2).occupant, 2) << r.what;
    EXPECT_EQ(Spot(kLadder).occupant, 0) << r.what;
    EXPECT_EQ(Spot(1).occupant, 0) << r.what;
    EXPECT_EQ(Spot(kRope1).occupant, 1) << r.what;
  }
}

TEST_F(FigurePuzzle, AFigureInABarrelSinksToItsBottomAndIdlesThere) {
  Setup(kCourse);
  DragTo(2, 490, 350);
  npc::PuzzleFigure& f = FigureNumber(2);
  EXPECT_EQ(f.state, InBarrel);
  EXPECT_EQ(Spot(kBarrel).occupant, 2);
  const float foot = f.y + f.frameHeight - f.footOffset;
  Frame(0, 0, false);
  EXPECT_FLOAT_EQ(FigureNumber(2).y + f.frameHeight - f.footOffset, foot + 2);
  for (int i = 0; i < 40; ++i) Frame(0, 0, false);
  EXPECT_EQ(FigureNumber(2).state, Idle);
  EXPECT_FLOAT_EQ(FigureNumber(2).y + f.frameHeight - f.footOffset, 400);
  EXPECT_EQ(Spot(kBarrel).occupant, 2);
}

TEST_F(FigurePuzzle, ASolvedPuzzleAdvancesItsQuestWhenTheKeeperIsClicked) {
  Setup(kCourse);
  Targets({kRope2, kBarrel});
  DragTo(1, 390, 290);
  EXPECT_EQ(TalkToKeeper(), 0) << "one target still empty";
  // Picking a figure off its rope frees the rope again.
  DragTo(1, 290, 290);
  EXPECT_EQ(Spot(kRope2).occupant, 0);
  DragTo(2, 390, 290);
  DragTo(1, 490, 350);
  for (int i = 0; i < 40; ++i) Frame(0, 0, false);
  // Another entry of the keeper's, or another map, solves nothing.
  map::hoveredNpc = keeperNpc;
  npc::hoveredEntry = 2;
  npc::npcs[keeperNpc].entries[2].questId = 4;
  npc::CheckPuzzleSolved();
  EXPECT_EQ(Current().questStates[kPuzzleQuest].progress, 0);
  core::mapBaseScreen = Screen::Play;
  EXPECT_EQ(TalkToKeeper(), 0);
  core::mapBaseScreen = Screen::PuzzleMap;
  EXPECT_EQ(TalkToKeeper(), 2);
}

TEST_F(FigurePuzzle, OnlyOneFigureIsDraggedAtATime) {
  // Two figures standing on one spot: the press picks up the top one only.
  Setup({{"PLAYER", 100, 400}, {"PLAYER", 102, 400}, {"ROPE", 300, 300}, {"ROPE", 400, 300}});
  const npc::PuzzleFigure& f = FigureNumber(1);
  const int32_t mx = static_cast<int32_t>(f.x) + f.frameWidth / 2, my = static_cast<int32_t>(f.y) + 30;
  Frame(mx, my, false);
  Frame(mx, my, true);
  Frame(mx, my, true);
  int32_t dragged = 0;
  for (int32_t i = 1; i <= npc::figureCount; ++i)
    dragged += npc::figures[static_cast<size_t>(i)].state == Dragged;
  EXPECT_EQ(dragged, 1);
  EXPECT_EQ(npc::draggedFigure, npc::figureCount);
}

// The jump-quest set-up reads the same markers and sheets.
using ClimberSetup = FigurePuzzle;

TEST_F(ClimberSetup, TheClimberStartsAtItsMarkerWithASheetOfItsGender) {
  const struct {
    uint8_t gender;
    bool marker;
    int32_t sheet;
    float x, y;
  } cases[] = {{2, true, 0, 100, 400}, {1, true, 4, 100, 400}, {2, false, 0, 55, 66}};
  for (const auto& c : cases) {
    npc::Reset();
    random.calls = 0;  // the first roll, R(4), answers 0
    core::jumpCounter = 5;
    Current().look.gender = c.gender;
    core::mapBaseScreen = Screen::JumpQuestMap;
    if (c.marker) {
      Setup({{"PLAYER", 100, 400}, {"PLAYER", 300, 400}});
    } else {
      Setup({});
      npc::avatar.x = 55;
      npc::avatar.y = 66;
    }
    random.calls = 0;
    npc::SetupJumpQuest();
    EXPECT_EQ(npc::avatar.sheetNumber, c.sheet);
    EXPECT_FLOAT_EQ(npc::avatar.x, c.x);
    EXPECT_FLOAT_EQ(npc::avatar.y, c.y);
    EXPECT_EQ(npc::avatar.sheet.frameWidth, 62);
    EXPECT_EQ(npc::avatar.anchorX, c.sheet == 4 ? 40 : 36);
    EXPECT_GT(npc::avatar.image, 0);
    EXPECT_GT(npc::avatar.imageFlipped, 0);
    EXPECT_EQ(core::jumpCounter, 0);
    // Entering another map lets the images and the figures go.
    npc::ClearSpecialMaps();
    EXPECT_EQ(npc::avatar.image, 0);
    EXPECT_EQ(npc::figureCount, 0);
    EXPECT_EQ(npc::spotCount, 0);
  }
}

}  // namespace
