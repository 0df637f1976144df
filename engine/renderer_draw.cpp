// The renderer's drawing operations: brushes and shapes, pictures from the
// image slots and layers clipped to the 800 x 600 frame, item and skill
// icons, the text layer and the cursor with its decorations.
#include <algorithm>
#include <cstdint>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_d2d_state.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"

namespace {

using platform::FRect;
using platform::ScaleMode;

using core::kFrameHeight;
using core::kFrameWidth;

// Cuts a 1:1 draw to the frame: false when nothing of it is left.
bool ClipToFrame(int32_t& x, int32_t& y, int32_t& sx, int32_t& sy, int32_t& sw, int32_t& sh) {
  // A position exactly on the right or bottom edge passes this test; for a positive size it is
  // dropped further down, where 0 pixels remain.
  if (x > kFrameWidth || y > kFrameHeight) return false;
  if (x < 0) {
    // The source moves along with the cut to keep the draw 1:1: x = -10, sx = 92, sw = 46 becomes
    // x = 0, sx = 102, sw = 36.
    sw += x;
    if (sw < 1) return false;
    sx -= x;
    x = 0;
  }
  if (y < 0) {
    sh += y;
    if (sh < 1) return false;
    sy -= y;
    y = 0;
  }
  // The sum is taken in 64 bits because a large width could overflow 32. At x = 780 a width of 46
  // is cut to 20.
  if (int64_t(x) + sw > kFrameWidth) {
    sw = kFrameWidth - x;
    if (sw < 1) return false;
  }
  if (int64_t(y) + sh > kFrameHeight) {
    sh = kFrameHeight - y;
    if (sh < 1) return false;
  }
  return true;
}

FRect Rect(int32_t x, int32_t y, float w, float h) {
  return {static_cast<float>(x), static_cast<float>(y), w, h};
}

// The cursor shapes by core::cursorState: source in image 2 and the offset
// from the mouse at which it is drawn.
struct CursorShape {
  int32_t sx, sy, sw, sh, dx, dy;
};
// mouse checks cursorState against 0..4 before indexing, so a further shape needs that check
// changed too. State 1 with the mouse at (100, 100) is drawn at (99, 102).
constexpr CursorShape kCursorShapes[5] = {{350, 103, 24, 28, 0, 0},
                                          {374, 105, 25, 26, -1, 2},
                                          {350, 131, 26, 26, -8, -8},
                                          {376, 131, 22, 21, 0, 0},
                                          {350, 157, 27, 29, -5, -8}};

}  // namespace

// Takes 0..255 for each channel and always gives an opaque colour, used from the next Cls on.
// Brushes 0..2 copied the clear colour in Init and do not follow a change made here.
void EngineD2D::RGB(int32_t Red, int32_t Green, int32_t Blue) {
  state_->clearColour = {Red / 255.0f, Green / 255.0f, Blue / 255.0f, 1};
}

// An index outside 0..11 is ignored. A successful Init sets all twelve brushes again, so changes
// made here do not survive a Restart.
void EngineD2D::Brush(int32_t Index, float Red, float Green, float Blue, float alpha) {
  if (Index < 0 || Index > 11) return;
  state_->brushes[static_cast<size_t>(Index)] = {Red, Green, Blue, alpha};
}

void EngineD2D::brushalpha(int32_t Index, float alpha) {
  if (Index < 0 || Index > 11) return;
  state_->brushes[static_cast<size_t>(Index)].a = alpha;
}

// Takes two corners, where Rectangle and RoundedRectangle take a width and height: X1 = 10 and X2
// = 50 fill 40 pixels. The optional border is one pixel wide and uses brush 1, whatever brush
// fills the area.
void EngineD2D::FillRectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Brush, int32_t border) {
  State& s = *state_;
  if (!s.deviceReady || Brush < 0 || Brush > 11) return;
  s.DrawInto(s.backBuffer);
  FRect r = Rect(X1, Y1, static_cast<float>(X2 - X1), static_cast<float>(Y2 - Y1));
  s.gfx->FillRect(r, s.brushes[static_cast<size_t>(Brush)]);
  if (border != 0) s.gfx->StrokeRect(r, 1, s.brushes[1]);
}

void EngineD2D::RoundedRectangle(int32_t x, int32_t y, int32_t width, int32_t Height, float radius,
                                 int32_t Brush) {
  State& s = *state_;
  if (!s.deviceReady || Brush < 0 || Brush > 11) return;
  s.DrawInto(s.backBuffer);
  s.gfx->FillRoundedRect(Rect(x, y, static_cast<float>(width), static_cast<float>(Height)), radius,
                         s.brushes[static_cast<size_t>(Brush)]);
}

void EngineD2D::Rectangle(int32_t x, int32_t y, int32_t width, int32_t Height, int32_t Brush, float stroke) {
  State& s = *state_;
  if (!s.deviceReady || Brush < 0 || Brush > 11) return;
  s.DrawInto(s.backBuffer);
  s.gfx->StrokeRect(Rect(x, y, static_cast<float>(width), static_cast<float>(Height)), stroke,
                    s.brushes[static_cast<size_t>(Brush)]);
}

void EngineD2D::Stripe(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Brush, float stroke) {
  State& s = *state_;
  if (!s.deviceReady || Brush < 0 || Brush > 11) return;
  s.DrawInto(s.backBuffer);
  s.gfx->DrawLine(static_cast<float>(X1), static_cast<float>(Y1), static_cast<float>(X2),
                  static_cast<float>(Y2), stroke, s.brushes[static_cast<size_t>(Brush)]);
}

void EngineD2D::RenderSize(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw,
                           int32_t sh, float Opacity, float size, int32_t Interpolation) {
  State& s = *state_;
  platform::TextureId t = s.SlotBitmap(Index);
  if (!t || x > kFrameWidth || y > kFrameHeight) return;
  // The fade value replaces the caller's opacity rather than multiplying it, and here it does so
  // for every slot.
  if (d2d::fadeActive) Opacity = d2d::fadeAlpha;
  ScaleMode mode = Interpolation == 0 ? ScaleMode::Nearest : ScaleMode::Linear;
  s.DrawInto(s.backBuffer);
  // Only the unscaled case is cut to the frame, because ClipToFrame moves source and target by the
  // same number of pixels.
  if (size == 1) {
    if (!ClipToFrame(x, y, sx, sy, sw, sh)) return;
    s.gfx->DrawTexture(t, Rect(sx, sy, float(sw), float(sh)), Rect(x, y, float(sw), float(sh)), Opacity,
                       mode);
    return;
  }
  if (int64_t(x) < -2 * int64_t(sw) || int64_t(y) < -2 * int64_t(sh)) return;
  s.gfx->DrawTexture(t, Rect(sx, sy, float(sw), float(sh)), Rect(x, y, size * float(sw), size * float(sh)),
                     Opacity, mode);
}

void EngineD2D::Render(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                       float Opacity) {
  State& s = *state_;
  platform::TextureId t = s.SlotBitmap(Index);
  if (!t || !ClipToFrame(x, y, sx, sy, sw, sh)) return;
  // Slots up to 7 keep the opacity passed in, so the cursor from slot 2 does not fade with the
  // scene.
  if (d2d::fadeActive && Index > 7) Opacity = d2d::fadeAlpha;
  s.DrawInto(s.backBuffer);
  s.gfx->DrawTexture(t, Rect(sx, sy, float(sw), float(sh)), Rect(x, y, float(sw), float(sh)), Opacity,
                     ScaleMode::Nearest);
}

void EngineD2D::RenderLayer(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw,
                            int32_t sh, float Opacity) {
  State& s = *state_;
  // Entry 0 of the array is not used. Layers take no part in the fade: the caller's opacity holds
  // even while fadeActive is set.
  if (Index < 1 || Index > 9) return;
  platform::TextureId t = s.layers[static_cast<size_t>(Index)].bitmap;
  if (!t || !ClipToFrame(x, y, sx, sy, sw, sh)) return;
  s.DrawInto(s.backBuffer);
  s.gfx->DrawTexture(t, Rect(sx, sy, float(sw), float(sh)), Rect(x, y, float(sw), float(sh)), Opacity,
                     ScaleMode::Nearest);
}

// Scales a 46 x 46 cell of slot 4 to the wanted size. Item 0, an item without a cell and an empty
// slot draw nothing.
void EngineD2D::RenderItem(int32_t itm, int32_t x, int32_t y, float Opacity, int32_t size) {
  State& s = *state_;
  if (itm == 0) return;
  const IconPosition* cell = itemManager::uiTables.iconPositions.Get(itm);
  platform::TextureId t = s.SlotBitmap(4);
  if (!cell || !t) return;
  s.DrawInto(s.backBuffer);
  s.gfx->DrawTexture(t, Rect(cell->x, cell->y, 46, 46), Rect(x, y, float(size), float(size)), Opacity,
                     ScaleMode::Nearest);
}

bool EngineD2D::RenderSkill(int32_t Id, int32_t x, int32_t y, int32_t size) {
  State& s = *state_;
  // Hover is a 32 x 32 square whatever the drawn size.
  bool hovered = x < core::mouseX && core::mouseX < x + 32 && y < core::mouseY && core::mouseY < y + 32;
  // Wraps any Id, negative ones included, into 256 columns of 32 pixels: 300 gives column 44 at
  // 1408, and -1 gives column 255 at 8160.
  int32_t column = ((Id % 256) + 256) % 256 * 32;
  // The second row of the sheet serves both the large icons and the hovered ones.
  int32_t row = (size == 64 || hovered) ? 32 : 0;
  if (platform::TextureId t = s.SlotBitmap(6)) {
    s.DrawInto(s.backBuffer);
    s.gfx->DrawTexture(t, Rect(column, row, 32, 32), Rect(x, y, float(size), float(size)), 1,
                       ScaleMode::Nearest);
  }
  // The hover result does not depend on the picture, so it is right even when slot 6 is empty.
  return hovered;
}

// The text layer is cleared only when text was drawn into it, and shown only
// over the rectangle its text covers (the rest of it is transparent): a
// frame's text costs no full-frame blend.
void EngineD2D::TextStart() {
  State& s = *state_;
  if (!s.deviceReady) return;
  s.DrawInto(s.textLayer);
  if (s.textDrawn) s.gfx->Clear({0, 0, 0, 0});
  // The old textBox may stay: with this flag off, the next TextRender starts a new box instead of
  // widening it.
  s.textDrawn = false;
}

void EngineD2D::TextRender(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
  State& s = *state_;
  platform::TextureId t = s.SlotBitmap(5);
  if (!t || !s.textLayer) return;
  s.DrawInto(s.textLayer);
  s.gfx->DrawTexture(t, Rect(sx, sy, float(sw), float(sh)), Rect(x, y, float(sw), float(sh)), 1,
                     ScaleMode::Nearest);
  const float x0 = float(x), y0 = float(y), x1 = x0 + float(sw), y1 = y0 + float(sh);
  if (!s.textDrawn) {
    s.textBox = {x0, y0, x1 - x0, y1 - y0};
  } else {
    // The box grows to enclose both areas: 8 x 12 pieces at (10, 20) and (30, 20) give (10, 20)
    // with size 28 x 12. A box too small would cut text off in TextShow and leave it out of sight.
    const float l = std::min(s.textBox.x, x0), t0 = std::min(s.textBox.y, y0);
    const float r = std::max(s.textBox.x + s.textBox.w, x1), b = std::max(s.textBox.y + s.textBox.h, y1);
    s.textBox = {l, t0, r - l, b - t0};
  }
  s.textDrawn = true;
}

void EngineD2D::TextEnd() {
  State& s = *state_;
  if (s.deviceReady) s.DrawInto(s.backBuffer);
}

void EngineD2D::TextShow() {
  State& s = *state_;
  // textDrawn stays set after showing, so the same text can be shown again in later frames until
  // TextStart clears it.
  if (!s.deviceReady || !s.textLayer || !s.textDrawn) return;
  s.DrawInto(s.backBuffer);
  // The shake rectangle on both sides keeps the text registered with the
  // pictures under it however the frame is shaken; of it, only the part that
  // holds text is drawn.
  const platform::FRect& k = s.shakeRect;
  // With a shake of 5, a text box at (0, 10) of 100 x 20 leaves the part at (5, 10) of 95 x 20.
  const float l = std::max(k.x, s.textBox.x), t = std::max(k.y, s.textBox.y);
  const float r = std::min(k.x + k.w, s.textBox.x + s.textBox.w),
              b = std::min(k.y + k.h, s.textBox.y + s.textBox.h);
  if (r <= l || b <= t) return;
  const platform::FRect part{l, t, r - l, b - t};
  s.gfx->DrawTexture(s.textLayer, part, part, 1, ScaleMode::Nearest);
}

namespace {
// The steps are already scaled to the refresh rate, so the bubbles move equally fast at any rate.
float RandomBubbleStep() {
  switch (core::RandomInt(4)) {
    case 0:
      return core::step0_01;
    case 1:
      return core::step0_02;
    case 2:
      return core::step0_03;
    default:
      return core::step0_015;
  }
}
}  // namespace

void EngineD2D::mouse(bool stunned) {
  State& s = *state_;
  int32_t mx = core::mouseX, my = core::mouseY;
  if (core::cursorState >= 0 && core::cursorState < 5) {
    const CursorShape& c = kCursorShapes[core::cursorState];
    Render(2, mx + c.dx, my + c.dy, c.sx, c.sy, c.sw, c.sh, 1);
  }
  if (core::screen == Screen::Rest) {
    Render(2, mx + 14, my - 26, 377, 152, 30, 33, 1);
    for (size_t i = 0; i < 3; ++i) {
      // Each bubble swings between about 1 and 4 pixels: below 1 it gets a new upward-counting
      // step, above 4 a negative one, so its speed changes at each turn. Starting from 0, it gets
      // its first step here.
      if (s.bubbleOffsets[i] < 1) s.bubbleSteps[i] = RandomBubbleStep();
      if (s.bubbleOffsets[i] > 4) s.bubbleSteps[i] = -RandomBubbleStep();
      s.bubbleOffsets[i] += s.bubbleSteps[i];
      Render(2, mx + 18 + 7 * static_cast<int32_t>(i), RoundHalfEven(s.bubbleOffsets[i] + my - 22), 366, 53,
             8, 7, 1);
    }
  }
  if (stunned) {
    // The stun stars' phase shares the first bubble offset.
    float& phase = s.bubbleOffsets[0];
    // The phase grows by 7 a second, and its whole part picks the row of the picture: 0.7 reads at
    // 854, 1.4 at 872.
    phase += core::step0_05;
    if (phase > 2) phase = 0;
    Render(1, mx - 20, my - 18, 0, 854 + 18 * Truncate(phase), 66, 18, 1);
  }
}
