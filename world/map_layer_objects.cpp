// Map layer objects: the main picture, backgrounds, bands, wallpapers,
// animated props and set pieces of the Back, Middle and Front lists, their
// set-up from the map lines and their per-frame motion and drawing.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/random.h"
#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "world/map.h"

namespace map {

// Turns the layer lines of a map file into pictures that move by themselves. Each line goes
// through Append and InitLayerObject to InitKind, which spreads the line's numbers over the
// object's general-purpose fields in a way that depends on the kind. Each frame the draw functions
// walk the lists and UpdateLayerObject picks the kind's routine from a table, which both draws the
// object and advances its state. A field therefore means whatever InitKind and that one routine
// agree on, and the two must be changed together. The lists also rely on the map's switches and on
// the camera limits set by the main picture.
codec::GrowArray<LayerObject> backLayer, middleLayer, frontLayer;
int32_t backCount = 0, middleCount = 0, frontCount = 0;
int32_t middleFirst = 1;

namespace {

constexpr float kPi = 3.14159265358979f;

// Read anew at each call, while the speeds InitKind derives from it stay as they were at set-up.
float K() {
  return core::stepBase;
}
int32_t R(int32_t n) {
  return core::RandomInt(n);
}
int32_t Rounded(float v) {
  return RoundHalfEven(v);
}
// A quotient whose divisor is 0 is 0: a frame count or frame height of 0
// then draws nothing.
float Quotient(float a, float b) {
  return b == 0 ? 0.0f : a / b;
}
float SinDeg(float degrees) {
  return std::sin(degrees * kPi / 180.0f);
}

void Render(const LayerObject& o, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
            float opacity = 1.0f) {
  // An empty cut-out is skipped here, so callers need not check a picture or frame size of 0.
  if (sw <= 0 || sh <= 0) return;
  // Needed because some kinds compute an opacity outside 0..1, UpdatePulse above all, or take it
  // from the file as it stands.
  if (opacity < 0) opacity = 0;
  if (opacity > 1) opacity = 1;
  core::engine->Render(o.image, x, y, sx, sy, sw, sh, opacity);
}

void RenderWhole(const LayerObject& o, int32_t x, int32_t y, float opacity = 1.0f) {
  Render(o, x, y, 0, 0, o.width, o.height, opacity);
}

// Frame n of the picture's strip of frames `frameHeight` high.
void RenderFrame(const LayerObject& o, int32_t x, int32_t y, float n, float frameHeight,
                 float opacity = 1.0f) {
  // The height is rounded before it is multiplied, so frames start on whole rows: frame 2.6 at
  // height 64 is cut from row 128.
  int32_t fh = Rounded(frameHeight);
  if (fh <= 0) return;
  Render(o, x, y, 0, Truncate(n) * fh, o.width, fh, opacity);
}

// The camera divided by a parallax divisor; false when the divisor is 0
// (such an object is not drawn).
bool Follow(float camera, float divisor, float& out) {
  // A divisor of 1 moves with the map, a larger one more slowly, and a negative one the opposite
  // way.
  if (divisor == 0) return false;
  out = camera / divisor;
  return true;
}

// The parallax position (x - cameraX / a, y - cameraY / b).
bool Parallax(const LayerObject& o, float& px, float& py) {
  float fx = 0, fy = 0;
  if (!Follow(static_cast<float>(core::cameraX), o.a, fx) ||
      !Follow(static_cast<float>(core::cameraY), o.b, fy))
    return false;
  // With x 500, cameraX 300 and divisor 4 the object appears at 425.
  px = o.x - fx;
  py = o.y - fy;
  return true;
}

// The first copy of a row (or column) starting at `start` every `spacing`
// pixels that reaches into the frame; copies further left never show.
int64_t FirstShown(int64_t start, int64_t spacing, int64_t size) {
  if (start + size >= 1) return start;
  // Rounds the number of skipped copies up. Start -250, spacing 100 and size 80 give 270 / 100 =
  // 2, so the row begins at -50, whose right edge at 30 is in the frame. The spacing must be above
  // 0, which the callers check.
  int64_t n = (1 - size - start + spacing - 1) / spacing;
  return start + n * spacing;
}

// Copies side by side from x every `spacing` pixels while x < limit.
void RenderRow(const LayerObject& o, int64_t x, int32_t y, int64_t spacing, int64_t limit) {
  // A spacing of 0 or less would keep the loop from ever moving right.
  if (spacing <= 0 || o.width <= 0) return;
  for (int64_t cx = FirstShown(x, spacing, o.width); cx < limit && cx < core::kFrameWidth; cx += spacing) {
    RenderWhole(o, static_cast<int32_t>(cx), y);
  }
}

// Copies downwards from y every `spacing` pixels while y < 600.
void RenderColumn(const LayerObject& o, int32_t x, int64_t y, int64_t spacing) {
  if (spacing <= 0 || o.height <= 0) return;
  for (int64_t cy = FirstShown(y, spacing, o.height); cy < core::kFrameHeight; cy += spacing) {
    RenderWhole(o, x, static_cast<int32_t>(cy));
  }
}

// phase := phase + step; back to 0 once it reaches the frame count.
void AdvanceFrames(LayerObject& o, float frameCount) {
  // With 4 frames and a step of 0.5, phase goes from 3.5 back to 0, so frame 4, which does not
  // exist, is never drawn.
  o.phase += o.step;
  if (o.phase >= frameCount) o.phase = 0;
}

// Kind -8, mode 2: the frame and the hop height by the time in degrees.
struct HopBand {
  // UpdateBobbing takes the first band whose last degree is not below the time, so the entries
  // must stay in rising order.
  int32_t last;  // the band runs up to this whole degree
  int32_t frame;
  int32_t height;
};
constexpr std::array<HopBand, 11> kHopBands{{{29, 0, 1},
                                             {59, 0, 2},
                                             {89, 1, 3},
                                             {119, 1, 4},
                                             {149, 2, 5},
                                             {179, 2, 6},
                                             {219, 3, 4},
                                             {239, 3, 3},
                                             {269, 4, 2},
                                             {299, 4, 1},
                                             {359, 5, 0}}};

// Kind -9: the jiggle offset of each whole phase 0..9.
constexpr std::array<std::array<int32_t, 2>, 10> kJiggle{
    {{1, 1}, {2, 2}, {3, 1}, {4, 0}, {3, 1}, {2, 2}, {1, 1}, {0, 0}, {0, 0}, {0, 0}}};

// Kind 20: the cell of each state and how long the next state holds.
constexpr int32_t kSetPieceWidth = 798, kSetPieceHeight = 527;
float SetPieceHold() {
  return static_cast<float>(100 + R(1000));
}

// Runs after InitLayerObject has stored the line's values, the picture size and the final kind.
// Kinds without a case use those values unchanged. In most strip kinds timer holds the number of
// frames, not a time.
void InitKind(LayerObject& o, float lineA, float lineB, float rate, float f) {
  const float k = K();
  const float w = static_cast<float>(o.width), h = static_cast<float>(o.height);
  switch (o.kind) {
    case LayerKind::ParallaxStrip:
      o.count = Rounded(f);
      // The frame count: a picture 480 high with frames of 120 has 4.
      o.timer = Quotient(h, f);
      break;
    case LayerKind::WalkingStrip:
      o.count = Rounded(lineA);
      o.timer = Quotient(h, lineA);
      // lineA was the frame height and now lives in count, which frees a to hold the running x.
      // The field x keeps the place to restart from.
      o.a = o.x;
      o.extraB = f > 0 ? k / f : k;
      break;
    case LayerKind::MapStrip:
      o.timer = Quotient(h, lineB);
      // lineA is the frame the strip starts on, and f is its opacity, already on the scale 0..1.
      o.phase = lineA;
      o.opacity = f;
      o.step = rate > 0 ? k / rate : k;
      break;
    case LayerKind::DriftRight:
      o.phase = o.x;
      // a is the x at which the picture starts over from the left; 0 in the file means the frame's
      // right edge.
      if (o.a == 0) o.a = core::kFrameWidth;
      break;
    case LayerKind::DriftLeft:
    case LayerKind::FadedDriftLeft:
      o.phase = o.x;
      // The restart x is never inside the frame, so the picture does not pop up in view even if
      // its first x was.
      o.count = std::max(Rounded(o.x), core::kFrameWidth);
      if (o.kind == LayerKind::FadedDriftLeft) o.opacity = f / 255.0f;
      break;
    case LayerKind::ParallaxRow:
      // rate is the distance between copies here; 0 sets them edge to edge.
      o.count = rate != 0 ? Rounded(rate) : o.width;
      break;
    case LayerKind::Bobbing: {
      // Without a frame height the whole picture counts as one frame.
      if (o.b == 0) o.b = h;
      // A random starting angle keeps several such objects from bobbing in step.
      o.timer = static_cast<float>(R(360));
      const float mode = lineA;
      if (mode >= 3 && mode <= 6) o.count = Rounded(Quotient(h, o.b));
      if (mode == 3) {
        o.phase = 0;
        o.extraA = o.x;
        o.extraB = f > 0 ? k / f : k;
      } else if (mode == 5 || mode == 6) {
        // The height of the bob in pixels.
        o.extraA = f;
      } else if (mode == 7) {
        o.b = h;
        o.extraB = f > 0 ? k / f : k;
        // In mode 7 step and opacity are not a speed and an opacity: they hold the vertical and
        // horizontal camera divisors, because a already holds the mode and b the height.
        o.step = lineB;
        o.phase = 0;
        o.extraA = o.x;
        o.opacity = rate;
      }
      break;
    }
    case LayerKind::CrossingPiece:
      // The first update takes it past the left edge at once, which picks a middle section and
      // starts the first wait.
      o.phase = -w;
      break;
    case LayerKind::PausedStrip:
      o.timer = Quotient(h, lineB);
      o.count = Rounded(f);
      break;
    case LayerKind::FallingParticle:
      o.step = k / static_cast<float>(10 + R(5));
      o.extraB = o.y;
      o.timer = static_cast<float>(R(360));
      // The line's first number is not used by this kind; a is overwritten with the frame count.
      o.a = static_cast<float>(Rounded(Quotient(h, lineB)));
      o.phase = static_cast<float>(R(Rounded(o.a)));
      o.extraA = 1.0f / static_cast<float>(5 + R(3));
      break;
    case LayerKind::RandomPausedStrip:
      // Starts with a pause, whereas kind PausedStrip leaves extraB at 0 and plays at once.
      o.extraB = lineA;
      o.timer = Quotient(h, lineB);
      break;
    case LayerKind::DriftAcrossMap:
      // File opacities on the scale 0..255 are brought to 0..1 here, so 51 becomes 0.2.
      o.opacity = lineA / 255.0f;
      o.a = o.x;
      o.b = o.y;
      // Takes the camera limit as it is now, so the "Map" line has to come before this object's
      // line; otherwise the frame width is used.
      o.phase = core::cameraMaxX != 0 ? static_cast<float>(core::cameraMaxX)
                                      : static_cast<float>(core::kFrameWidth);
      break;
    case LayerKind::FixedPausedStrip:
      o.extraB = lineA;
      o.timer = Quotient(h, lineB);
      o.count = Rounded(lineA);
      break;
    case LayerKind::FadedParallaxStatic:
      o.opacity = rate / 255.0f;
      break;
    case LayerKind::ParallaxRowToMapEnd:
      o.count = Rounded(rate);
      break;
    case LayerKind::RepeatingLoop:
      o.extraA = f;
      o.extraB = 0;
      o.timer = Quotient(h, lineB);
      // Starting at the end of the strip makes the first update choose a pause and a number of
      // repeats before anything is shown.
      o.phase = o.timer;
      break;
    case LayerKind::Pulse:
      o.timer = static_cast<float>(R(360));
      break;
    case LayerKind::HiddenPauses:
      o.extraA = f;
      o.timer = Quotient(h, lineB);
      o.step = rate > 0 ? k / rate : k;
      // extraA is the shortest pause and lineA the size of the random part added to it.
      o.extraB = f + static_cast<float>(R(Rounded(lineA)));
      break;
    case LayerKind::HoverReveal:
      // The picture's map position comes from rate and f, because a, b, x and y describe the
      // rectangle that the mouse has to enter.
      o.aux = Rounded(rate);
      o.count = Rounded(f);
      break;
    case LayerKind::RandomFrames:
      o.timer = Quotient(h, lineB);
      // aux is the source row of the frame on show, a frame number times the frame height.
      o.aux = R(Rounded(o.timer)) * Rounded(lineB);
      o.count = Rounded(f);
      o.phase = lineA + static_cast<float>(R(o.count));
      break;
    case LayerKind::LightningFlash:
      o.extraB = f;
      // step holds the opacity between flashes, not a speed; extraB is the opacity of the flash.
      o.step = rate;
      o.timer = lineA + static_cast<float>(R(Rounded(lineB)));
      break;
    case LayerKind::SetPiece:
      o.aux = 0;
      o.timer = SetPieceHold();
      break;
    default:
      break;
  }
}

// Kind -8: an object bobbing on a sine, in one of eight modes.
void UpdateBobbing(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX), cy = static_cast<float>(core::cameraY);
  const float s = SinDeg(o.timer);
  const float mode = o.a;
  if (mode == 0 || mode == 1) {
    // The sine is not scaled here, so the bob is at most one pixel either way.
    RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy + s), o.phase, o.b);
    o.timer += core::step2;
    if (mode == 1) {
      o.step -= k;
      if (o.step < 0) {
        int32_t frame = Truncate(o.phase);
        // Chooses how long the next frame holds: frame 1 gets 5, frame 2 gets 30, and frame 0 gets
        // 200 plus a random part. step serves as the countdown in this mode.
        o.step = frame == 0 ? 5.0f : frame == 1 ? 30.0f : static_cast<float>(200 + R(800));
        o.phase = frame >= 2 ? 0.0f : o.phase + 1;
      }
    }
  } else if (mode == 2) {
    RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy + s + static_cast<float>(o.count)), o.phase, o.b);
    o.timer += k;
    int32_t t = Truncate(o.timer);
    // At 100 degrees the band ending at 119 applies, giving frame 1 and offset 4. Drawing came
    // first, so they show from the next frame on.
    for (const HopBand& band : kHopBands) {
      if (t >= 0 && t <= band.last) {
        o.phase = static_cast<float>(band.frame);
        o.count = band.height;
        break;
      }
    }
  } else if (mode == 3) {
    RenderFrame(o, Rounded(o.extraA - cx), Rounded(o.y - cy + s), o.phase, o.b);
    o.extraA -= o.extraB;
    // Starts over at x once it lies fully left of the map's edge; x itself is never changed.
    if (o.extraA < -static_cast<float>(o.width)) o.extraA = o.x;
    o.timer += core::step2;
    AdvanceFrames(o, static_cast<float>(o.count));
  } else if (mode == 4) {
    RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy + s), o.phase, o.b);
    o.timer += k;
    AdvanceFrames(o, static_cast<float>(o.count));
  } else if (mode == 5 || mode == 6) {
    RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy + s * o.extraA), o.phase, o.b);
    o.timer += mode == 5 ? core::step1_5 : k;
    AdvanceFrames(o, static_cast<float>(o.count));
  } else if (mode == 7) {
    float fx = 0, fy = 0;
    if (Follow(cx, o.opacity, fx) && Follow(cy, o.step, fy))
      RenderWhole(o, Rounded(o.extraA - fx), Rounded(o.y - fy + s));
    o.extraA -= o.extraB;
    if (o.extraA < -static_cast<float>(o.width)) o.extraA = o.x;
    o.timer += core::step2;
  } else {
    RenderFrame(o, 0, 0, o.phase, o.b);
  }
  if (o.timer > 359) o.timer = 0;
}

// Kind 20: the set piece's state machine.
void StepSetPiece(LayerObject& o, float px, float py, bool shown) {
  // Counted down before the check of shown, so the sequence goes on even when the piece cannot be
  // placed.
  o.timer -= o.step;
  const int32_t state = o.aux;
  if (shown) {
    int32_t sx = 0, sy = 0;
    // The picture holds states 0 to 4 in its upper row and those from 5 on in its lower one. State
    // 7 is cut from column 2 * 798 = 1596, row 527.
    if (state <= 4) {
      sx = state * kSetPieceWidth;
    } else {
      sx = (state - 5) * kSetPieceWidth;
      sy = kSetPieceHeight;
    }
    Render(o, Rounded(px), Rounded(py), sx, sy, kSetPieceWidth, kSetPieceHeight);
  }
  if (o.timer >= 0) return;
  // State 0 rests and may rest again. Otherwise it runs 1, 2 and then either 3, 4 or the long way
  // 5 to 12, and both ways end in state 0.
  switch (state) {
    case 0:
      if (R(2) == 0) {
        o.timer = SetPieceHold();
      } else {
        o.aux = 1;
        o.timer = 15;
      }
      break;
    case 1:
      o.aux = 2;
      o.timer = 15;
      break;
    case 2:
      o.aux = R(2) == 0 ? 3 : 5;
      o.timer = 25;
      break;
    case 3:
      o.aux = 4;
      o.timer = 15;
      break;
    case 12:
    case 4:
      o.aux = 0;
      o.timer = SetPieceHold();
      break;
    // Reached by states 5 to 11, which simply follow one another.
    default:
      o.aux = state + 1;
      o.timer = 15;
      break;
  }
}

}  // namespace

int32_t MapSwitch(int32_t n) {
  // An object whose line names a switch outside the range therefore stays hidden.
  if (n < 0 || n > 6) return 0;
  return MapEvent.switches[static_cast<size_t>(n)];
}

void InitLayerObject(LayerObject& o, int32_t kind, float a, float b, int32_t x, int32_t y, float rate,
                     float f, const std::string& file, int32_t sw, int32_t switchValue) {
  o.y = static_cast<float>(y);
  o.x = static_cast<float>(x);
  o.a = a;
  o.b = b;
  o.kind = kind;
  o.switchIndex = sw;
  // Switches beyond 6 do not exist; such a line sets none.
  if (sw > 0 && sw <= 6) MapEvent.switches[static_cast<size_t>(sw)] = switchValue;
  // A larger rate means slower motion: rate 20 moves a twentieth of the base step each frame. A
  // rate of 0 or less gives the full base step.
  o.step = rate > 0 ? K() / rate : K();
  const bool mirrored = kind == LayerKind::MirroredParallaxStatic ||
                        kind == LayerKind::MirroredParallaxStrip || kind == LayerKind::MirroredMapStrip;
  int32_t w = 0, h = 0;
  // Fills w and h, which InitKind needs to work out frame counts and widths.
  o.image = core::engine->LoadImage(file, mirrored ? 1 : 0, 0, w, h);
  o.width = w;
  o.height = h;
  // Changed only after loading, as the original kind decides on mirroring, but before InitKind,
  // which has no case for the mirrored kinds.
  if (kind == LayerKind::MirroredParallaxStatic) o.kind = LayerKind::ParallaxStatic;
  if (kind == LayerKind::MirroredParallaxStrip) o.kind = LayerKind::ParallaxStrip;
  if (kind == LayerKind::MirroredMapStrip) o.kind = LayerKind::MapStrip;
  InitKind(o, a, b, rate, f);
}

namespace {
// Set once the current map met its layer-object cap, so it is reported once.
bool capReported = false;

void Append(codec::GrowArray<LayerObject>& list, int32_t& count, const std::string& file, int32_t kind,
            float a, float b, int32_t x, int32_t y, float rate, float f, int32_t sw, int32_t switchValue) {
  // The main picture sits at Middle element 0 and is in none of the counts. A line refused here
  // loads no picture and does not set its map switch either.
  if (backCount + middleCount + frontCount >= kMaxLayerObjects) {
    if (!capReported) {
      capReported = true;
      core::CriticalMessage(core::mapPath + ": more than " + std::to_string(kMaxLayerObjects) +
                            " layer objects; the rest are left out");
    }
    return;
  }
  ++count;
  // The list is grown before the reference to the new element is taken, so InitLayerObject works
  // on the element in its final place.
  list.EnsureIndex(count, 0);
  list[count] = LayerObject{};
  InitLayerObject(list[count], kind, a, b, x, y, rate, f, file, sw, switchValue);
}
}  // namespace

void AddBackObject(const std::string& file, int32_t kind, float a, float b, int32_t x, int32_t y, float rate,
                   float f, int32_t sw, int32_t switchValue) {
  Append(backLayer, backCount, file, kind, a, b, x, y, rate, f, sw, switchValue);
}

void AddMiddleObject(const std::string& file, int32_t kind, float a, float b, int32_t x, int32_t y,
                     float rate, float f, int32_t sw, int32_t switchValue) {
  Append(middleLayer, middleCount, file, kind, a, b, x, y, rate, f, sw, switchValue);
}

void AddFrontObject(const std::string& file, int32_t kind, float a, float b, int32_t x, int32_t y, float rate,
                    float f, int32_t sw, int32_t switchValue) {
  Append(frontLayer, frontCount, file, kind, a, b, x, y, rate, f, sw, switchValue);
}

void LoadMainPicture(const std::string& file) {
  middleLayer.EnsureIndex(0, 0);
  LayerObject& o = middleLayer[0];
  // A second "Map" line replaces the first picture.
  if (middleFirst == 0 && o.image > 0) core::engine->Remove(o.image);
  o = LayerObject{};
  int32_t w = 0, h = 0;
  o.image = core::engine->LoadImage(file, 0, 0, w, h);
  o.width = w;
  o.height = h;
  o.kind = LayerKind::MainPicture;
  o.switchIndex = 0;
  // The farthest the camera may go with the picture still filling the frame: a picture 1600 high
  // gives cameraMaxY 1000. A picture smaller than the frame gives a negative limit, which
  // LoadPendingMap corrects to camera 0.
  core::cameraMaxX = w - core::kFrameWidth;
  core::cameraMaxY = h - core::kFrameHeight;
  // From now on the Middle loops, for drawing and for release, begin at element 0.
  middleFirst = 0;
}

void ClearLayerLists() {
  for (auto* list : {&backLayer, &middleLayer, &frontLayer}) {
    // Frees no pictures; UnloadMap has to remove them from the engine first.
    list->Allocate(0, 0);
  }
  backCount = middleCount = frontCount = 0;
  middleFirst = 1;
  capReported = false;
}

namespace {

void UpdateMainPicture(LayerObject& o) {
  // The camera moves the cut-out within the picture, not the place on the screen.
  Render(o, 0, 0, core::cameraX, core::cameraY, core::kFrameWidth, core::kFrameHeight);
}

void UpdateBandLeft(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  o.phase -= o.step;
  // Copies lie one picture width apart, so jumping back by about a width does not show.
  if (o.phase < -w) o.phase = 0;
  if (Follow(cy, o.b, fy)) RenderRow(o, Truncate(o.phase), Truncate(o.y - fy), o.width, core::kFrameWidth);
}

void UpdateBandRight(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  o.timer += o.step;
  // The row starts at timer - w, between one width left of the frame and 0, so the left edge stays
  // covered while the band moves right.
  if (o.timer > w) o.timer = 0;
  if (Follow(cy, o.b, fy))
    RenderRow(o, Truncate(o.timer - w), Truncate(o.y - fy), o.width, core::kFrameWidth);
}

void UpdateParallaxStrip(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py)) RenderFrame(o, Rounded(px), Rounded(py), o.phase, static_cast<float>(o.count));
  AdvanceFrames(o, o.timer);
}

void UpdateWalkingStrip(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  if (Follow(cy, o.b, fy))
    RenderFrame(o, Rounded(o.a), Rounded(o.y - fy), o.phase, static_cast<float>(o.count));
  AdvanceFrames(o, o.timer);
  o.a -= o.extraB;
  // Here a is a screen position: the camera's x plays no part, and the figure starts over from x
  // once it has left on the left.
  if (o.a < -w) o.a = o.x;
}

void UpdateScreenStatic(LayerObject& o) {
  RenderWhole(o, Rounded(o.x), Rounded(o.y));
}

void UpdateParallaxStatic(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py)) RenderWhole(o, Rounded(px), Rounded(py));
}

void UpdateMapStatic(LayerObject& o) {
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  RenderWhole(o, Rounded(o.x - cx), Rounded(o.y - cy));
}

void UpdateLeaningToMouse(LayerObject& o) {
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  // Worked out afresh each frame from the fixed map position, so the lean never adds up and the
  // object stays near its place.
  float vx = o.x - cx, vy = o.y - cy;
  const float mx = static_cast<float>(core::mouseX), my = static_cast<float>(core::mouseY);
  if (vx < mx) vx += 3;
  if (vx > mx) vx -= 4;
  if (vy < my) vy += 3;
  if (vy > my) vy -= 3;
  RenderWhole(o, Rounded(vx), Rounded(vy));
}

void UpdateMapStrip(LayerObject& o) {
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy), o.phase, o.b, o.opacity);
  AdvanceFrames(o, o.timer);
}

void UpdateWallpaper(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py) && o.width > 0 && o.height > 0) {
    // Skips the rows above the frame, as RenderRow does for the copies to its left, so a far
    // camera position costs no extra drawing.
    for (int64_t y = FirstShown(Rounded(py), o.height, o.height); y < core::kFrameHeight; y += o.height) {
      RenderRow(o, Rounded(px), static_cast<int32_t>(y), o.width, core::kFrameWidth);
    }
  }
}

void UpdateDriftRight(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  o.phase += o.step;
  // Comes back from just outside the left edge, so it slides in instead of appearing.
  if (o.phase > o.a) o.phase = -w;
  if (Follow(cy, o.b, fy)) RenderWhole(o, Truncate(o.phase), Truncate(o.y - fy));
}

void UpdateDriftLeft(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  o.phase -= o.step;
  // count is the restart x chosen at set-up, at or beyond the frame's right edge.
  if (o.phase < -w) o.phase = static_cast<float>(o.count);
  if (Follow(cy, o.b, fy))
    RenderWhole(o, Truncate(o.phase), Truncate(o.y - fy),
                o.kind == LayerKind::FadedDriftLeft ? o.opacity : 1.0f);
}

void UpdateParallaxRow(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py)) RenderRow(o, Rounded(px), Rounded(py), o.count, core::kFrameWidth);
}

void UpdateParallaxColumn(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py)) RenderColumn(o, Rounded(px), Rounded(py), o.height);
}

void UpdateTwoFrameIdle(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy), o.phase, o.b);
  o.timer += k;
  // count is the hold of the current frame. It starts at 0, so the first update already moves on
  // to frame 1; after that frame 0 holds for 400 or more and frame 1 for 120 or more.
  if (o.timer > static_cast<float>(o.count)) {
    o.phase += 1;
    o.timer = 0;
    if (o.phase == 1) {
      o.count = 120 + R(120);
    } else {
      o.phase = 0;
      o.count = 400 + R(800);
    }
  }
}

void UpdateSwing(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy), o.phase, o.b);
  o.timer += k;
  if (o.timer > static_cast<float>(o.count)) {
    o.timer = 0;
    o.phase += o.reverse ? -1.0f : 1.0f;
    int32_t frame = Truncate(o.phase);
    // The direction turns at both ends, so the frames run 0, 1, 2, 3, 2, 1, 0. The two ends hold
    // long, while frames 1 and 2 pass in 20 and 12.
    if (frame <= 0) o.reverse = 0;
    if (frame >= 3) o.reverse = -1;
    o.count = frame <= 0 ? 400 + R(800) : frame == 1 ? 20 : frame == 2 ? 12 : 200 + R(400);
  }
}

void UpdateJiggle(LayerObject& o) {
  float px = 0, py = 0;
  o.phase += o.step;
  int32_t n = Truncate(o.phase);
  int32_t dx = 0, dy = 0;
  // The table has entries for 0 to 9 only. At 10 the phase starts over, and this frame is drawn
  // without an offset.
  if (n >= 10) {
    o.phase = 0;
  } else if (n >= 0) {
    dx = kJiggle[static_cast<size_t>(n)][0];
    dy = kJiggle[static_cast<size_t>(n)][1];
  }
  if (Parallax(o, px, py)) RenderWhole(o, Truncate(px) + dx, Truncate(py) + dy);
}

void UpdateCrossingPiece(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  o.phase -= o.step;
  if (o.phase < -w) {
    // The wait is made of distance: the piece is put far to the right and needs that long to reach
    // the frame. The middle section changes here, while it is out of sight.
    o.phase = static_cast<float>(10000 + R(40000));
    // x is a choice, not a position: 1 to 3 fix the middle section, 4 draws between two and 5
    // among three. Any other value keeps the one in aux.
    switch (Rounded(o.x)) {
      case 1:
        o.aux = 145;
        break;
      case 2:
        o.aux = 327;
        break;
      case 3:
        o.aux = 509;
        break;
      case 4:
        o.aux = R(2) == 0 ? 145 : 327;
        break;
      case 5: {
        int32_t r = R(3);
        o.aux = r == 0 ? 145 : r == 1 ? 327 : 509;
        break;
      }
      default:
        break;
    }
  }
  if (Follow(cy, o.b, fy)) {
    const int32_t X = Rounded(o.phase), Y = Truncate(o.y - fy);
    Render(o, X + 120, Y, 120, 0, 1130, 145);
    // The picture stores three middle sections of 182 rows, at 145, 327 and 509, followed by the
    // shared lower part at 691. The chosen one fills rows 145 to 326 of the piece, and the lower
    // part joins on at 327.
    Render(o, X, Y + 145, 0, o.aux, o.width, 182);
    Render(o, X, Y + 327, 0, 691, o.width, 76);
  }
}

void UpdatePausedStrip(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy), o.phase, o.b);
  // extraB is what is left of the pause. The strip stays visible on its first frame meanwhile, as
  // phase was set to 0 when the pause began.
  if (o.extraB > 0) {
    o.extraB -= o.kind == LayerKind::PausedStrip ? o.step : k;
  } else {
    o.phase += o.step;
    if (o.phase >= o.timer) {
      o.phase = 0;
      if (o.kind == LayerKind::PausedStrip) {
        // A fixed part plus a random one. RandomPausedStrip uses a for both parts, and
        // FixedPausedStrip has no random part.
        o.extraB = static_cast<float>(o.count + R(Rounded(o.a)));
      } else if (o.kind == LayerKind::RandomPausedStrip) {
        o.extraB = o.a + static_cast<float>(R(Rounded(o.a)));
      } else {
        o.extraB = static_cast<float>(o.count);
      }
    }
  }
}

void UpdateFallingParticle(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  int32_t t = Truncate(o.timer);
  // Falls more slowly late in the sway: from 270 degrees at 0.9 of the speed, from 281 at 0.8 and
  // from 291 at 0.7.
  float slow = t >= 270 && t <= 280 ? 0.9f : t >= 281 && t <= 290 ? 0.8f : t >= 291 && t <= 360 ? 0.7f : 1.0f;
  o.extraB += k * o.extraA * slow;
  // cameraMaxY plus the frame height is the height of the main picture. Below it the particle
  // starts over one frame height above the map.
  if (o.extraB > static_cast<float>(core::cameraMaxY + core::kFrameHeight)) o.extraB = -o.b;
  // The sway reaches ten pixels to either side of x.
  RenderFrame(o, Rounded(o.x - cx + 10 * SinDeg(o.timer)), Rounded(o.extraB - cy), o.phase, o.b);
  o.phase += o.step;
  if (o.phase >= 3) o.phase = 0;
  o.timer += k;
  if (o.timer > 359) o.timer = 0;
}

void UpdateFullScreen(LayerObject& o) {
  Render(o, 0, 0, 0, 0, core::kFrameWidth, core::kFrameHeight);
}

void UpdateParallaxBandRight(LayerObject& o) {
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  float fy = 0;
  o.timer += o.step;
  // Starting over after one full width leaves the pattern where it was, because the copies are one
  // width apart.
  if (o.timer >= w) o.timer = 0;
  float fx = 0;
  if (Follow(cx, o.a, fx) && Follow(cy, o.b, fy))
    RenderRow(o, Rounded(o.timer - w - fx), Rounded(o.y - fy), o.width, core::kFrameWidth);
}

void UpdateDriftAcrossMap(LayerObject& o) {
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  const float w = static_cast<float>(o.width);
  o.a += o.step;
  // a and phase are map positions, so the place where it starts over does not depend on the
  // camera.
  if (o.a > o.phase) o.a = -w;
  RenderWhole(o, Rounded(o.a - cx), Rounded(o.y - cy), o.opacity);
}

void UpdateFadedParallaxStatic(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py)) RenderWhole(o, Rounded(px), Rounded(py), o.opacity);
}

void UpdateParallaxRowToMapEnd(LayerObject& o) {
  float px = 0, py = 0;
  if (Parallax(o, px, py))
    RenderRow(o, Rounded(px), Rounded(py), o.count, int64_t{core::cameraMaxX} + core::kFrameWidth + 1);
}

// The pause of the kinds that vanish between their runs: while extraB is
// above 0 it counts down by k and the object is not drawn.
bool Pausing(LayerObject& o) {
  // Returns true on the frame that brings extraB to 0 or below as well, so the run resumes one
  // frame later.
  if (o.extraB <= 0) return false;
  o.extraB -= K();
  return true;
}

void UpdateRepeatingLoop(LayerObject& o) {
  if (Pausing(o)) return;
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  // extraA is the end of the repeated part. With count 3, extraA 4 and 6 frames in all, frames 0
  // to 3 play three times; on the third pass count reaches 0 and phase runs on through 4 and 5.
  if (o.phase >= o.extraA) {
    o.count -= 1;
    if (o.count > 0) o.phase = 0;
  }
  if (o.phase >= o.timer) {
    // The whole strip has played: choose the pause and the number of repeats for the next run.
    // Nothing is drawn on this frame.
    o.extraB = static_cast<float>(300 + R(Rounded(o.a)));
    o.count = 3 + R(5);
    o.phase = 0;
    return;
  }
  RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy), o.phase, o.b);
  o.phase += o.step;
}

void UpdatePulse(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  o.timer += 1;
  if (o.timer > 360) o.timer = 0;
  // Dividing by 360 makes the run half a sine wave, so the opacity rises and falls once. With a
  // 1.5 and b 0.2 it peaks at 1.3, drawn as 1, and ends at -0.2, drawn as 0; a larger b means a
  // longer time unseen.
  RenderWhole(o, Rounded(o.x), Rounded(o.y - cy), o.a * std::sin(o.timer * kPi / 360.0f) - o.b);
}

void UpdateHiddenPauses(LayerObject& o) {
  if (Pausing(o)) return;
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  if (o.phase >= o.timer) {
    o.phase = 0;
    // The next pause, during which Pausing keeps the object from being drawn.
    o.extraB = static_cast<float>(R(Rounded(o.a))) + o.extraA;
    return;
  }
  RenderFrame(o, Rounded(o.x - cx), Rounded(o.y - cy), o.phase, o.b);
  o.phase += o.step;
}

void UpdateHoverReveal(LayerObject& o) {
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  const float left = o.a - cx, top = o.b - cy;
  const float mx = static_cast<float>(core::mouseX), my = static_cast<float>(core::mouseY);
  // The rectangle is fixed to the map, with x and y as its width and height; the picture may lie
  // somewhere else.
  if (mx >= left && mx <= left + o.x && my >= top && my <= top + o.y)
    RenderWhole(o, o.aux - core::cameraX, o.count - core::cameraY);
}

void UpdateRandomFrames(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  int32_t fh = Rounded(o.b);
  Render(o, Rounded(o.x - cx), Rounded(o.y - cy), 0, o.aux, o.width, fh);
  o.phase -= k;
  // phase is the time left for the frame on show. The next one is picked at random, so the same
  // frame may come twice running.
  if (o.phase < 0) {
    o.phase = o.a + static_cast<float>(R(o.count));
    o.aux = R(Rounded(o.timer)) * fh;
  }
}

void UpdateFollowingVertically(LayerObject& o) {
  const float cy = static_cast<float>(core::cameraY);
  float fy = 0;
  if (Follow(cy, o.b, fy)) RenderWhole(o, Rounded(o.x), Rounded(o.y - fy));
}

void UpdateLightningFlash(LayerObject& o) {
  const float k = K();
  o.timer -= k;
  // The flash lasts a single frame, as the timer is set anew at once; the picture has its resting
  // opacity the rest of the time.
  if (o.timer < 0) {
    RenderWhole(o, Rounded(o.x), Rounded(o.y), o.extraB);
    o.timer = o.a + static_cast<float>(R(Rounded(o.b)));
  } else {
    RenderWhole(o, Rounded(o.x), Rounded(o.y), o.step);
  }
}

void UpdateSetPiece(LayerObject& o) {
  float px = 0, py = 0;
  // False when a camera divisor is 0. The state machine is stepped all the same, just without
  // drawing.
  bool shown = Parallax(o, px, py);
  StepSetPiece(o, px, py, shown);
}

void UpdateFivePartFigure(LayerObject& o) {
  const float k = K();
  const float cx = static_cast<float>(core::cameraX);
  const float cy = static_cast<float>(core::cameraY);
  o.timer += k;
  if (o.timer > 359) o.timer = 0;
  // a, b and extraA are the frame clocks of the three moving parts, each with 6 frames. Their
  // different steps let the parts drift against each other. The line's a and b give two of the
  // starting frames.
  o.a += core::step0_04;
  if (o.a >= 6) o.a = 0;
  o.b += core::step0_03;
  if (o.b >= 6) o.b = 0;
  o.extraA += core::step0_05;
  if (o.extraA >= 6) o.extraA = 0;
  const int32_t X = Rounded(o.x - cx), Y = Rounded(o.y - cy + SinDeg(o.timer));
  // The parts fit together as columns 125, 200, 250 and 375 wide, at 0, 125, 325 and 575. The
  // third column is made of two moving parts, 675 and 132 high, which together match the 807 of
  // the others.
  Render(o, X, Y, Truncate(o.a) * 125, 0, 125, 807);
  Render(o, X + 125, Y, 750, 0, 200, 807);
  Render(o, X + 325, Y, Truncate(o.b) * 250, 807, 250, 675);
  Render(o, X + 325, Y + 675, Truncate(o.extraA) * 250, 1482, 250, 132);
  Render(o, X + 575, Y, 950, 0, 375, 807);
}

// One frame of each kind of layer object, by kind + 20 (kinds -20..21);
// kinds 15, 16 and 17 become -3, 2 and 5 at set-up and have no routine.
using LayerRoutine = void (*)(LayerObject&);
// The position in the table is what ties a routine to its kind, so the order must follow the
// LayerKind values exactly.
constexpr LayerRoutine kLayerRoutines[] = {
    &UpdateDriftLeft,            // FadedDriftLeft
    &UpdateLightningFlash,       // LightningFlash
    &UpdateRandomFrames,         // RandomFrames
    &UpdateHiddenPauses,         // HiddenPauses
    &UpdatePulse,                // Pulse
    &UpdateRepeatingLoop,        // RepeatingLoop
    &UpdateParallaxRowToMapEnd,  // ParallaxRowToMapEnd
    &UpdatePausedStrip,          // FixedPausedStrip
    &UpdateParallaxBandRight,    // ParallaxBandRight
    &UpdatePausedStrip,          // RandomPausedStrip
    &UpdatePausedStrip,          // PausedStrip
    &UpdateJiggle,               // Jiggle
    &UpdateBobbing,              // Bobbing
    &UpdateParallaxColumn,       // ParallaxColumn
    &UpdateDriftLeft,            // DriftLeft
    &UpdateWallpaper,            // Wallpaper
    &UpdateLeaningToMouse,       // LeaningToMouse
    &UpdateParallaxStatic,       // ParallaxStatic
    &UpdateWalkingStrip,         // WalkingStrip
    &UpdateBandRight,            // BandRight
    &UpdateMainPicture,          // MainPicture
    &UpdateBandLeft,             // BandLeft
    &UpdateParallaxStrip,        // ParallaxStrip
    &UpdateScreenStatic,         // ScreenStatic
    &UpdateMapStatic,            // MapStatic
    &UpdateMapStrip,             // MapStrip
    &UpdateDriftRight,           // DriftRight
    &UpdateParallaxRow,          // ParallaxRow
    &UpdateTwoFrameIdle,         // TwoFrameIdle
    &UpdateSwing,                // Swing
    &UpdateCrossingPiece,        // CrossingPiece
    &UpdateFallingParticle,      // FallingParticle
    &UpdateFullScreen,           // FullScreen
    &UpdateDriftAcrossMap,       // DriftAcrossMap
    &UpdateFadedParallaxStatic,  // FadedParallaxStatic
    nullptr,                     // MirroredParallaxStatic: becomes another kind at set-up
    nullptr,                     // MirroredParallaxStrip: becomes another kind at set-up
    nullptr,                     // MirroredMapStrip: becomes another kind at set-up
    &UpdateHoverReveal,          // HoverReveal
    &UpdateFollowingVertically,  // FollowingVertically
    &UpdateSetPiece,             // SetPiece
    &UpdateFivePartFigure,       // FivePartFigure
};

// Kinds -20 to 21 make 42 entries. This catches a missing or extra entry but not two that have
// changed places.
static_assert(std::size(kLayerRoutines) == LayerKind::Last - LayerKind::First + 1);

}  // namespace

void UpdateLayerObject(LayerObject& o) {
  // The whole update is skipped, not just the drawing, so a hidden object stands still and goes on
  // from the same state when its switch is set.
  if (MapSwitch(o.switchIndex) == 0) return;
  // The kind comes straight from the map file, so it is checked before it is used as an index.
  if (o.kind < LayerKind::First || o.kind > LayerKind::Last) return;
  if (LayerRoutine update = kLayerRoutines[o.kind - LayerKind::First]) update(o);
}

void DrawBackMiddleLayers() {
  for (int32_t i = 1; i <= backCount; ++i) UpdateLayerObject(backLayer[i]);
  // Later objects cover earlier ones, so the main picture at element 0 lies over the Back list and
  // under the rest of the Middle list. Without a "Map" line the loop starts at 1 and leaves
  // element 0 alone.
  for (int32_t i = middleFirst; i <= middleCount; ++i) UpdateLayerObject(middleLayer[i]);
}

// Kept apart from the other two lists so that the caller can draw between them and the front.
void DrawFrontLayer() {
  for (int32_t i = 1; i <= frontCount; ++i) UpdateLayerObject(frontLayer[i]);
}

}  // namespace map
