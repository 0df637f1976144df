// Module skills, the rest scene: a character wearing a seat sits down; its
// picture, a resting figure and an extra animation are drawn over the map,
// and HP and MP come back every ten seconds.
#include <array>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/item.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"

namespace skills {

// OpenRestScreen fills these from the worn seat. DrawRestScreen then advances the phases in
// restFigurePos, restBob and restExtra on each call, and TickRestRecovery spends restRecovery
// whenever restTickCount is full.
RestPicture restPicture;
RestPoint restPicturePos;
RestBob restBob;
RestFigure restFigurePos;
RestExtra restExtra;
RestRecovery restRecovery;
int32_t restTickCount = 0;

namespace {

constexpr int32_t kPictureAtlas = 8;
constexpr int32_t kFigureAtlas = 1;
constexpr int32_t kPictureRight = 797;
constexpr int32_t kBottom = 595;
constexpr int32_t kRestMenuBarMode = 3;
constexpr int32_t kRestSound = 15;
// Counted in calls of TickRestRecovery, so it equals ten seconds as long as that runs once a
// second.
constexpr int32_t kRecoveryTicks = 10;
constexpr int32_t kHpStat = 14;
constexpr int32_t kMpStat = 15;
// The resting figure's frames in atlas 1: 13 of 59 x 83 from (1072, 0) down.
constexpr int32_t kFigureSourceX = 1072;
constexpr int32_t kFigureWidth = 59;
constexpr int32_t kFigureHeight = 83;
constexpr float kFigureFrames = 13;

// The speed of an extra animation, as a multiple of the step.
enum class Speed : uint8_t { None, Step0_04, Step0_05 };

// Frames lie side by side in the picture atlas, starting at (sourceX, sourceY); x and y are the
// place on the screen. With frames at 0, nothing is drawn.
struct ExtraAnimation {
  int32_t frames = 0;
  int32_t frameWidth = 0, frameHeight = 0, sourceX = 0, sourceY = 0, x = 0, y = 0;
  Speed speed = Speed::None;
};

// Zeros switch parts off: a picture of width 0 that does not bob, a figure at x 0 and an extra
// with 0 frames are skipped by DrawRestScreen.
struct Layout {
  RestPicture picture;
  int32_t bottom = kBottom;
  RestPoint figure;
  bool bobs = false;
  ExtraAnimation extra;
};

// The bottom edge can be overridden: item 2217 passes 600, so its 56 pixel high picture starts at
// y 544 instead of 539.
constexpr Layout Seat(RestPicture picture, RestPoint figure, int32_t bottom = kBottom) {
  return {picture, bottom, figure, false, {}};
}
constexpr Layout Animated(RestPicture picture, RestPoint figure, ExtraAnimation extra) {
  return {picture, kBottom, figure, false, extra};
}
constexpr Layout Bobbing(RestPicture picture, RestPoint figure) {
  return {picture, kBottom, figure, true, {}};
}

// Items 2201..2224 in order.
const std::array<Layout, kLastRestLayout - kFirstRestLayout + 1> kLayouts{{
    Seat({0, 0, 58, 36}, {746, 488}),
    Seat({58, 0, 41, 36}, {748, 488}),
    Seat({0, 36, 74, 79}, {733, 445}),
    Seat({0, 115, 102, 110}, {717, 414}),
    Seat({99, 0, 40, 36}, {748, 488}),
    Seat({139, 0, 40, 36}, {748, 488}),
    Seat({179, 0, 40, 36}, {748, 488}),
    Seat({56, 317, 118, 151}, {700, 373}),
    Seat({0, 225, 86, 88}, {735, 436}),
    Seat({74, 36, 71, 44}, {745, 480}),
    Seat({145, 36, 62, 42}, {750, 482}),
    Seat({219, 0, 43, 31}, {750, 493}),
    Animated({102, 115, 180, 89}, {680, 435}, {4, 35, 73, 102, 204, 600, 524, Speed::Step0_04}),
    Seat({0, 313, 56, 104}, {743, 420}),
    Seat({0, 417, 55, 51}, {750, 473}),
    Seat({0, 468, 76, 52}, {715, 482}),
    Seat({0, 520, 75, 56}, {0, 0}, 600),
    Seat({76, 468, 82, 91}, {727, 433}),
    Seat({207, 48, 95, 67}, {742, 457}),
    Animated({}, {706, 360}, {4, 136, 164, 302, 40, 661, 431, Speed::Step0_05}),
    Animated({}, {0, 0}, {12, 135, 122, 0, 576, 662, 473, Speed::Step0_04}),
    Bobbing({158, 468, 92, 84}, {726, 440}),
    Seat({78, 80, 62, 34}, {745, 490}),
    Seat({145, 78, 58, 36}, {746, 488}),
}};

// Read once, when the layout is applied; restExtra keeps that value, while the figure reads its
// step on every draw.
float SpeedValue(Speed s) {
  switch (s) {
    case Speed::Step0_04:
      return core::step0_04;
    case Speed::Step0_05:
      return core::step0_05;
    default:
      return 0;
  }
}

// Overwrites every drawing part, so no figure, bob or animation of an earlier seat remains, and
// all phases restart at 0. Pictures are aligned by their right and bottom edges: 58 x 36 lands at
// (739, 559).
void ApplyLayout(const Layout& l) {
  restPicture = l.picture;
  restPicturePos = {kPictureRight - l.picture.width, l.bottom - l.picture.height};
  restBob = RestBob{l.bobs, 0, 0};
  restFigurePos = RestFigure{l.figure.x, l.figure.y, 0};
  restExtra = RestExtra{l.extra.frames,
                        SpeedValue(l.extra.speed),
                        l.extra.frameWidth,
                        l.extra.frameHeight,
                        l.extra.sourceX,
                        l.extra.sourceY,
                        l.extra.x,
                        l.extra.y,
                        0};
}

}  // namespace

// Returns false and changes nothing when the slot is empty. A seat with an id outside the table
// leaves the layout as it was but still sets recovery, menu bar and sound.
bool OpenRestScreen() {
  const Item& seat = login::Current().Equip(kRestSlot);
  if (seat.id == 0) return false;
  // The range test guards the array index: item 2213 reads element 12.
  if (seat.id >= kFirstRestLayout && seat.id <= kLastRestLayout)
    ApplyLayout(kLayouts[static_cast<size_t>(seat.id - kFirstRestLayout)]);
  restRecovery = {seat.stats[kHpStat], seat.stats[kMpStat]};
  map::SetMenuBarMode(kRestMenuBarMode);
  core::audio->PlaySound(kRestSound);
  return true;
}

// Nine calls only count; the tenth restarts the count and pays out through AddHpMp, which caps
// both values at their maximum.
void TickRestRecovery() {
  if (++restTickCount < kRecoveryTicks) return;
  restTickCount = 0;
  AddHpMp(restRecovery.hp, restRecovery.mp);
}

// Phases move per call, not by elapsed time, so an additional call in a frame would speed up the
// animations. Figure, picture and extra are rendered in that order.
void DrawRestScreen() {
  if (restFigurePos.x > 0) {
    restFigurePos.phase += core::step0_05;
    // Wrapping before the phase is truncated keeps the frame within 0..12, so the lowest source
    // row is 12 * 83 = 996.
    if (restFigurePos.phase >= kFigureFrames) restFigurePos.phase = 0;
    core::engine->Render(kFigureAtlas, restFigurePos.x, restFigurePos.y, kFigureSourceX,
                         Truncate(restFigurePos.phase) * kFigureHeight, kFigureWidth, kFigureHeight, 1);
  }
  if (restBob.active) {
    // Swings 4 pixels either way. A full swing takes about 72 units of phase, so the wrap at 360
    // falls after almost exactly five swings and causes no visible jump.
    restBob.offset = static_cast<float>(std::sin(restBob.phase * 0.08722) * 4);
    restBob.phase += core::step0_2;
    if (restBob.phase > 360) restBob.phase -= 360;
    core::engine->Render(kPictureAtlas, restPicturePos.x, RoundHalfEven(restPicturePos.y + restBob.offset),
                         restPicture.x, restPicture.y, restPicture.width, restPicture.height, 1);
  } else if (restPicture.width > 0) {
    core::engine->Render(kPictureAtlas, restPicturePos.x, restPicturePos.y, restPicture.x, restPicture.y,
                         restPicture.width, restPicture.height, 1);
  }
  if (restExtra.frames > 0) {
    restExtra.phase += restExtra.speed;
    // For item 2213, a phase of 2.5 shows frame 2, at source x 2 * 35 + 102 = 172.
    if (restExtra.phase >= static_cast<float>(restExtra.frames)) restExtra.phase = 0;
    core::engine->Render(kPictureAtlas, restExtra.x, restExtra.y,
                         Truncate(restExtra.phase) * restExtra.frameWidth + restExtra.sourceX,
                         restExtra.sourceY, restExtra.frameWidth, restExtra.frameHeight, 1);
  }
}

}  // namespace skills
