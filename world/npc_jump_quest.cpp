// Module npc, the jump-quest map: the avatar sheets and their frame steppers
// (shared with the figure puzzle), and the avatar the player steers over the
// map's footholds while the camera follows it.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/mob.h"

namespace npc {

// Loads a random avatar picture for the jump-quest map, moves the avatar each frame from the held
// keys and draws it while the camera trails it. SetupJumpQuest fills `avatar` and has to run
// before UpdateJumpQuest, which needs the image ids and frame sizes. StartJump just sets
// core::jumpCounter; UpdateJumpQuest counts it down and turns it into upward steps. Rope state,
// pose and timers stay in `avatar` between frames. ClearSpecialMaps releases the images and also
// empties the figure puzzle's lists.
JumpAvatar avatar;

namespace {

struct SheetMetrics {
  const char* picture;
  // In pixels of a frame: the foot point lies footOffset above the bottom edge, and the margins
  // are left out when the middle of the body is computed.
  int16_t footOffset, leftMargin, rightMargin;
};
constexpr std::array<SheetMetrics, kAvatarSheetCount> kSheets{{
    {"jpf1", 1, 13, 3},
    {"jpf2", 1, 15, 1},
    {"jpf3", 2, 15, 5},
    {"jpf4", 16, 12, 3},
    {"jpm1", 1, 19, 2},
    {"jpm2", 1, 19, 5},
    {"jpm3", 1, 19, 5},
    {"jpm4", 1, 17, 0},
}};

constexpr int16_t kJumpStart = 18;
constexpr int32_t kJumpSound = 8;
// Where the images are drawn from the foot point, by facing.
constexpr int32_t kDrawOffsetRight = 39;
constexpr int32_t kDrawOffsetLeft = 23;
// The screen point the camera keeps the avatar at.
constexpr int32_t kCameraTargetX = 400;
constexpr int32_t kCameraTargetY = 300;

// The distance risen in a frame by the counter after it fell by one.
float RiseStep(int32_t counter) {
  // A jump started at 18 rises for 17 frames: six by step3 (counter 17 to 12), three by step2_5,
  // two by step2, two by step1_5 and four by step0_2, so it slows toward the top.
  if (counter >= 12) return core::step3;
  if (counter >= 9) return core::step2_5;
  if (counter >= 7) return core::step2;
  if (counter >= 5) return core::step1_5;
  return core::step0_2;
}

// The first NPC of the map whose display name is the text, or nullptr.
const Npc* MarkerNpc(const std::string& name) {
  for (int32_t i = 1; i <= placementCount; ++i) {
    const Npc* n = NpcAt(placements[static_cast<size_t>(i)].npcIndex);
    if (n && n->look.displayName == name) return n;
  }
  return nullptr;
}

void FollowWithCamera(int32_t screenY) {
  // Up to 9 pixels off the target the camera moves by 1, beyond that by 2: d = 409 gives 1, d =
  // 410 gives 2.
  const int32_t d = RoundHalfEven(avatar.x - static_cast<float>(core::cameraX + avatar.anchorX));
  if (d > kCameraTargetX) core::cameraX += d > kCameraTargetX + 9 ? 2 : 1;
  if (d < kCameraTargetX) core::cameraX -= d < kCameraTargetX - 9 ? 2 : 1;
  // std::clamp is undefined when its upper bound is below the lower one, so a negative cameraMaxX
  // is raised to 0 first.
  core::cameraX = std::clamp(core::cameraX, 0, std::max(0, core::cameraMaxX));
  if (screenY > kCameraTargetY) {
    // An eighth of the distance, rounded up and capped at 6: screenY 320 moves the camera by 3,
    // 341 or more by 6. Rounding up lets the last few pixels close too.
    core::cameraY += std::min(6, static_cast<int32_t>(std::ceil((screenY - kCameraTargetY) / 8.0)));
  } else if (screenY < kCameraTargetY) {
    core::cameraY -= std::min(6, static_cast<int32_t>(std::ceil((kCameraTargetY - screenY) / 8.0)));
  }
  core::cameraY = std::clamp(core::cameraY, 0, std::max(0, core::cameraMaxY));
}

void WalkFrame() {
  // Breathing shares animTimer and runs it up to 199, so coming from another pose the timer must
  // restart, or the first walk frame would be skipped at once.
  if (avatar.column < 3 || avatar.column > 6) {
    avatar.column = 3;
    avatar.animTimer = 0;
  }
  StepWalkFrame(avatar.animTimer, avatar.column);
}

}  // namespace

std::string AvatarSheetPicture(int32_t sheet) {
  return std::string("obj\\tessaly\\") + kSheets[static_cast<size_t>(std::clamp(sheet, 0, 7))].picture;
}

// Fills m with the sheet's measures and returns the image id, which the caller has to remove.
int32_t LoadAvatarSheet(int32_t sheet, bool flip, AvatarSheet& m) {
  sheet = std::clamp(sheet, 0, kAvatarSheetCount - 1);
  int32_t w = 0, h = 0;
  const int32_t image = core::engine->LoadImage(AvatarSheetPicture(sheet), flip ? 1 : 0, 0, w, h);
  const SheetMetrics& k = kSheets[static_cast<size_t>(sheet)];
  m.sheetWidth = w;
  m.sheetHeight = h;
  // A sheet is a grid of 10 columns (poses) by 7 rows.
  m.frameWidth = RoundHalfEven16(w * 0.1);
  m.frameHeight = RoundHalfEven16(h / 7.0);
  m.footOffset = k.footOffset;
  m.leftMargin = k.leftMargin;
  m.rightMargin = k.rightMargin;
  return image;
}

void StepWalkFrame(float& timer, uint8_t& column) {
  timer += core::stepBase;
  if (timer > 25) {
    timer = 0;
    ++column;
  }
  if (column < 3 || column > 6) column = 3;
}

void StepBreathFrame(float& timer, uint8_t& column) {
  timer += core::stepBase;
  if (timer > 199) timer = 0;
  const int32_t t = Truncate(timer);
  // Columns 0, 1, 2, 1 for 50 timer units each, so the breath goes out and back without a jump.
  column = t < 50 ? 0 : t < 100 ? 1 : t < 150 ? 2 : 1;
}

void StepBlinkFrame(float& timer, uint8_t& row) {
  if (timer > 0) timer -= core::stepBase;
  // The wait is scaled by stepBase, which the timer also loses per call, so a blink comes after
  // roughly 400 to 1199 calls. Row 2 shows from 24 down to 17, row 1 from 16 to 9, then row 0
  // again.
  if (timer <= 0) timer = static_cast<float>(400 + core::RandomInt(800)) * core::stepBase;
  const int32_t t = Truncate(timer);
  row = t >= 9 && t <= 16 ? 1 : t >= 17 && t <= 24 ? 2 : 0;
}

void SetupJumpQuest() {
  const int32_t sheet = core::RandomInt(4) + (login::Current().look.gender == 1 ? 4 : 0);
  avatar.sheetNumber = sheet;
  avatar.imageFlipped = LoadAvatarSheet(sheet, true, avatar.sheet);
  avatar.image = LoadAvatarSheet(sheet, false, avatar.sheet);
  const AvatarSheet& s = avatar.sheet;
  // The middle of the body, not of the frame: a frame 60 wide with margins 13 and 3 gives 22 + 13
  // = 35.
  avatar.anchorX = RoundHalfEven((s.frameWidth - s.leftMargin - s.rightMargin) * 0.5 + s.leftMargin);
  if (const Npc* marker = MarkerNpc("PLAYER")) {
    avatar.x = marker->look.x;
    avatar.y = marker->look.y;
  }
  // A counter left over from another map would start a jump or a fast fall.
  core::jumpCounter = 0;
}

void StartJump() {
  // Any nonzero counter refuses the jump, so it can't be restarted in the air. Grabbing a rope
  // zeroes the counter, which makes a jump from the rope possible.
  if (core::screen != Screen::JumpQuestMap || core::jumpCounter != 0) return;
  core::jumpCounter = kJumpStart;
  core::audio->PlaySound(kJumpSound);
}

void UpdateJumpQuest() {
  const AvatarSheet& s = avatar.sheet;
  if (avatar.onRope) {
    avatar.column = 8;
    avatar.row = 0;
    // A jump is the one way off the rope here; the counter is left alone, so the rise begins with
    // the next frame.
    if (core::jumpCounter > 0) avatar.onRope = false;
  } else {
    bool moving = false;
    if (core::rightHeld) {
      mob::MovePlayerRight(avatar.x, avatar.y);
      WalkFrame();
      avatar.facing = 0;
      moving = true;
    }
    if (core::leftHeld) {
      mob::MovePlayerLeft(avatar.x, avatar.y);
      WalkFrame();
      avatar.facing = -1;
      moving = true;
    }
    if (core::jumpCounter < 1) {
      mob::FallOrLand(avatar.x, avatar.y);
    } else {
      const int16_t was = core::jumpCounter--;
      // The last count no longer rises but hands over to falling or landing.
      if (was == 1) {
        mob::FallOrLand(avatar.x, avatar.y);
      } else {
        mob::MovePlayerUp(avatar.x, avatar.y, RiseStep(core::jumpCounter),
                          static_cast<float>(s.frameHeight - s.footOffset));
      }
      avatar.column = 7;
      // Keeps StepBreathFrame below from overwriting the jump pose.
      moving = true;
    }
    if (core::upHeld && mob::GrabRope(avatar.x, avatar.y)) {
      avatar.onRope = true;
      // A counter still above 0 would make the rope branch let go again in the next frame.
      core::jumpCounter = 0;
    }
    // A counter of -1 still gets the standing or walking pose; the airborne column is forced from
    // -2 down.
    if (core::jumpCounter >= -1) {
      if (!moving) StepBreathFrame(avatar.animTimer, avatar.column);
      StepBlinkFrame(avatar.blinkTimer, avatar.row);
    } else {
      avatar.column = 7;
      StepBlinkFrame(avatar.blinkTimer, avatar.row);
    }
  }

  const int32_t screenY =
      RoundHalfEven(avatar.y - static_cast<float>(core::cameraY) - s.frameHeight + s.footOffset);
  FollowWithCamera(screenY);
  const int32_t sy = s.frameHeight * avatar.row;
  if (avatar.facing == -1) {
    // In the mirrored sheet the columns run from right to left: with a 600 wide sheet and 60 wide
    // frames, column 3 starts at 360 instead of 180.
    core::engine->Render(
        avatar.imageFlipped, RoundHalfEven(avatar.x - static_cast<float>(core::cameraX) - kDrawOffsetLeft),
        screenY, s.sheetWidth - s.frameWidth * (avatar.column + 1), sy, s.frameWidth, s.frameHeight, 1);
  } else {
    core::engine->Render(avatar.image,
                         RoundHalfEven(avatar.x - static_cast<float>(core::cameraX) - kDrawOffsetRight),
                         screenY, s.frameWidth * avatar.column, sy, s.frameWidth, s.frameHeight, 1);
  }
}

void ClearSpecialMaps() {
  if (avatar.image > 0) core::engine->Remove(avatar.image);
  if (avatar.imageFlipped > 0) core::engine->Remove(avatar.imageFlipped);
  avatar.image = avatar.imageFlipped = 0;
  avatar.onRope = false;
  avatar.facing = 0;
  for (int32_t i = 1; i <= figureCount; ++i) {
    if (figures[static_cast<size_t>(i)].image > 0)
      core::engine->Remove(figures[static_cast<size_t>(i)].image);
  }
  // The lists count from 1, so one blank element stays in place as the unused element 0.
  figures.assign(1, PuzzleFigure{});
  figureCount = 0;
  spots.assign(1, PuzzleSpot{});
  spotCount = 0;
  draggedFigure = 0;
}

}  // namespace npc
