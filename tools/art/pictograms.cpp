// The symbols: shapes in a unit square, scaled to the square asked for.
#include "tools/art/pictograms.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

// Draws one symbol, picked by enum value, from simple shapes whose coordinates are fractions of a
// square, with y growing downwards. DrawPict wraps the view, the corner and the side in a Pen,
// which turns the fractions into pixels and hands each shape to the View. Within a symbol the
// order of calls is the order of painting, so large shapes come first and details last. Fixed
// colours are looked up in the palette by name and main tints the rest; some symbols, such as the
// flame and the skull, ignore main.
constexpr float kPi = 3.14159265f;

// A unit-square drawing context.
struct Pen {
  // The view is borrowed, so a Pen must not outlive it. DrawPict fills these fields by position,
  // so their order matters.
  View& v;
  // Top-left corner and side of the square in pixels: with x = 10 and s = 32, the fraction 0.5
  // lands at 26.
  float x, y, s;
  float X(float u) const { return x + u * s; }
  float Y(float u) const { return y + u * s; }
  // Takes the points by value because they are turned into pixel positions in place.
  void Poly(std::vector<Point> pts, Rgba c) const {
    for (Point& p : pts) p = {X(p.x), Y(p.y)};
    v.Polygon(pts, c);
  }
  // Discs and ellipses have no minimum size, unlike strokes and boxes: a radius of 0.04 at s = 16
  // is passed on as 0.64.
  void Disc(float cx, float cy, float r, Rgba c) const { v.Disc(X(cx), Y(cy), r * s, c); }
  void Ellipse(float cx, float cy, float rx, float ry, Rgba c) const {
    v.Ellipse(X(cx), Y(cy), rx * s, ry * s, c);
  }
  // The thickness is held at one pixel or more so that thin strokes survive small sizes: 0.04 at s
  // = 16 would be 0.64 and becomes 1.
  void Line(float x0, float y0, float x1, float y1, float t, Rgba c) const {
    v.Line(X(x0), Y(y0), X(x1), Y(y1), std::max(1.0f, t * s), c);
  }
  void Ring(float cx, float cy, float r, float t, Rgba c) const {
    v.Ring(X(cx), Y(cy), r * s, std::max(1.0f, t * s), c);
  }
  // Centre, radius and thickness scale with the square; the angles a0 and a1 pass through as they
  // are.
  void Arc(float cx, float cy, float r, float t, float a0, float a1, Rgba c) const {
    v.Arc(X(cx), Y(cy), r * s, std::max(1.0f, t * s), a0, a1, c);
  }
  // Position and size are rounded separately to whole pixels, and each side is at least 1. At x =
  // 0 and s = 10, a box at 0.45 with width 0.04 starts at pixel 5 (4.5 rounded) and is 1 wide, not
  // 0.
  void Box(float x0, float y0, float w, float h, Rgba c) const {
    v.Fill(int(std::lround(X(x0))), int(std::lround(Y(y0))), std::max(1, int(std::lround(w * s))),
           std::max(1, int(std::lround(h * s))), c);
  }
};

// Outline of a star, outer and inner corners in turn, starting with a spike straight up. The inner
// corners lie at r * inner, so inner is a fraction of r and not a radius. Five spikes give 10
// points, 36 degrees apart.
std::vector<Point> StarPoints(float cx, float cy, float r, int spikes, float inner) {
  std::vector<Point> pts;
  for (int i = 0; i < spikes * 2; ++i) {
    // Even steps are spike tips, odd steps the corners between them; -kPi / 2 points up because y
    // grows downwards.
    float a = -kPi / 2 + i * kPi / spikes, rr = i % 2 ? r * inner : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  return pts;
}

}  // namespace

void DrawPict(View& v, Pict p, float x, float y, float s, Rgba main) {
  Pen d{v, x, y, s};
  // Looked up for every symbol, so a palette without one of these names makes each call throw,
  // even for a symbol that does not use it.
  Rgba white = Colour("white"), ink = Colour("ink"), metal = Colour("silver"), wood = Colour("wood");
  switch (p) {
    case Pict::kHeart:
      // The two discs overlap in the middle (0.53 against 0.47), and the triangle is almost as
      // wide as both together, so the three shapes join without a notch at the sides.
      d.Disc(0.33f, 0.38f, 0.2f, main);
      d.Disc(0.67f, 0.38f, 0.2f, main);
      d.Poly({{0.14f, 0.45f}, {0.86f, 0.45f}, {0.5f, 0.88f}}, main);
      d.Disc(0.3f, 0.33f, 0.06f, white);
      break;
    case Pict::kSword:
      d.Poly({{0.2f, 0.72f}, {0.78f, 0.14f}, {0.86f, 0.22f}, {0.28f, 0.8f}}, metal);
      // The guard crosses the blade's lower end at a right angle; the grip continues from there.
      d.Line(0.12f, 0.62f, 0.38f, 0.88f, 0.1f, main);
      d.Line(0.22f, 0.78f, 0.1f, 0.9f, 0.1f, wood);
      break;
    case Pict::kShield:
      d.Poly({{0.15f, 0.12f}, {0.85f, 0.12f}, {0.8f, 0.55f}, {0.5f, 0.9f}, {0.2f, 0.55f}}, main);
      // The same outline drawn smaller, 90/255 of the way to white. For the palette's red (232,
      // 86, 76) this gives (240, 145, 139).
      d.Poly({{0.28f, 0.22f}, {0.72f, 0.22f}, {0.68f, 0.52f}, {0.5f, 0.75f}, {0.32f, 0.52f}},
             Mix(main, white, 90));
      break;
    case Pict::kFlame:
      d.Poly({{0.5f, 0.05f},
              {0.8f, 0.5f},
              {0.75f, 0.8f},
              {0.5f, 0.92f},
              {0.25f, 0.8f},
              {0.2f, 0.5f},
              {0.38f, 0.35f}},
             Colour("orange"));
      d.Poly({{0.5f, 0.38f}, {0.65f, 0.68f}, {0.5f, 0.85f}, {0.35f, 0.68f}}, Colour("yellow"));
      break;
    case Pict::kBolt:
      d.Poly({{0.58f, 0.05f}, {0.2f, 0.55f}, {0.45f, 0.55f}, {0.38f, 0.95f}, {0.8f, 0.42f}, {0.55f, 0.42f}},
             main);
      break;
    case Pict::kStar:
      // The centre sits at 0.53 because a five-pointed star reaches further up than down: it spans
      // about 0.11 to 0.87, nearly even margins.
      d.Poly(StarPoints(0.5f, 0.53f, 0.42f, 5, 0.45f), main);
      break;
    case Pict::kEye:
      // White, iris and pupil share one centre, so they must be painted from the largest to the
      // smallest.
      d.Ellipse(0.5f, 0.5f, 0.4f, 0.24f, white);
      d.Disc(0.5f, 0.5f, 0.16f, main);
      d.Disc(0.5f, 0.5f, 0.07f, ink);
      break;
    case Pict::kEyeClosed:
      d.Arc(0.5f, 0.3f, 0.36f, 0.08f, 30, 150, main);
      // The lashes fan out: they start at x 0.3, 0.5 and 0.7 and end at 0.26, 0.5 and 0.74.
      for (int k = 0; k < 3; ++k) d.Line(0.3f + k * 0.2f, 0.62f, 0.26f + k * 0.24f, 0.78f, 0.05f, main);
      break;
    case Pict::kWing:
      d.Poly({{0.15f, 0.75f},
              {0.3f, 0.3f},
              {0.85f, 0.1f},
              {0.7f, 0.35f},
              {0.8f, 0.4f},
              {0.6f, 0.55f},
              {0.68f, 0.6f},
              {0.4f, 0.75f}},
             main);
      break;
    case Pict::kArrow:
      d.Line(0.15f, 0.85f, 0.8f, 0.2f, 0.08f, wood);
      // The head is painted over the end of the shaft, which reaches inside it, so no gap shows
      // between them.
      d.Poly({{0.88f, 0.12f}, {0.58f, 0.2f}, {0.8f, 0.42f}}, metal);
      d.Line(0.1f, 0.8f, 0.22f, 0.92f, 0.12f, main);
      break;
    case Pict::kDrop:
      d.Disc(0.5f, 0.62f, 0.27f, main);
      // The triangle's base lies on a chord of the disc: at y 0.52 the disc is about 0.25 wide to
      // each side of 0.5, the same as the base.
      d.Poly({{0.5f, 0.08f}, {0.75f, 0.52f}, {0.25f, 0.52f}}, main);
      d.Disc(0.42f, 0.6f, 0.07f, white);
      break;
    case Pict::kSkull:
      d.Disc(0.5f, 0.42f, 0.32f, Colour("cream"));
      d.Box(0.32f, 0.6f, 0.36f, 0.22f, Colour("cream"));
      d.Disc(0.38f, 0.45f, 0.09f, ink);
      d.Disc(0.62f, 0.45f, 0.09f, ink);
      // The tooth gaps end at 0.82, level with the lower edge of the jaw box.
      d.Box(0.45f, 0.72f, 0.04f, 0.1f, ink);
      d.Box(0.55f, 0.72f, 0.04f, 0.1f, ink);
      break;
    case Pict::kOrb:
      d.Disc(0.5f, 0.5f, 0.38f, main);
      d.Disc(0.38f, 0.38f, 0.1f, white);
      d.Arc(0.5f, 0.5f, 0.28f, 0.06f, 20, 110, Mix(main, white, 120));
      break;
    case Pict::kAxe:
      d.Line(0.22f, 0.88f, 0.62f, 0.18f, 0.09f, wood);
      // Painted after the handle to cover its upper end; the hammer below is built the same way.
      d.Poly({{0.5f, 0.12f}, {0.88f, 0.05f}, {0.9f, 0.45f}, {0.62f, 0.42f}}, main);
      break;
    case Pict::kHammer:
      d.Line(0.22f, 0.88f, 0.58f, 0.32f, 0.09f, wood);
      d.Poly({{0.38f, 0.1f}, {0.82f, 0.36f}, {0.68f, 0.58f}, {0.25f, 0.32f}}, main);
      break;
    case Pict::kSpear:
      d.Line(0.1f, 0.9f, 0.7f, 0.3f, 0.07f, wood);
      d.Poly({{0.64f, 0.3f}, {0.92f, 0.08f}, {0.7f, 0.36f}}, main);
      // The binding crosses the shaft at right angles, centred on it at (0.63, 0.37).
      d.Line(0.58f, 0.32f, 0.68f, 0.42f, 0.08f, metal);
      break;
    case Pict::kPolearm:
      d.Line(0.1f, 0.9f, 0.72f, 0.28f, 0.07f, wood);
      d.Poly({{0.6f, 0.2f}, {0.92f, 0.05f}, {0.88f, 0.38f}, {0.72f, 0.4f}}, main);
      break;
    case Pict::kDoubleSlash:
      d.Line(0.15f, 0.65f, 0.7f, 0.1f, 0.1f, white);
      d.Line(0.3f, 0.9f, 0.85f, 0.35f, 0.1f, main);
      break;
    case Pict::kCrown:
      d.Poly({{0.12f, 0.75f},
              {0.12f, 0.3f},
              {0.32f, 0.5f},
              {0.5f, 0.2f},
              {0.68f, 0.5f},
              {0.88f, 0.3f},
              {0.88f, 0.75f}},
             Colour("gold"));
      d.Disc(0.5f, 0.58f, 0.07f, main);
      break;
    case Pict::kLeaf:
      d.Ellipse(0.5f, 0.48f, 0.22f, 0.38f, main);
      // The vein runs to 0.92 while the leaf ends at 0.86, so the last piece shows as a stem.
      d.Line(0.5f, 0.15f, 0.5f, 0.92f, 0.05f, Colour("greend"));
      break;
    case Pict::kSnow:
      for (int k = 0; k < 3; ++k) {
        // Each line is a full diameter, so three of them at 0, 60 and 120 degrees make six arms.
        float a = k * kPi / 3;
        d.Line(0.5f - std::cos(a) * 0.4f, 0.5f - std::sin(a) * 0.4f, 0.5f + std::cos(a) * 0.4f,
               0.5f + std::sin(a) * 0.4f, 0.08f, main);
      }
      break;
    case Pict::kSun:
      d.Poly(StarPoints(0.5f, 0.5f, 0.44f, 8, 0.7f), Colour("orange"));
      // The disc must stay smaller than the star's inner corners (0.44 * 0.7 = 0.308), or the
      // orange between the rays would vanish.
      d.Disc(0.5f, 0.5f, 0.25f, Colour("yellow"));
      break;
    case Pict::kMoon:
      d.Disc(0.5f, 0.5f, 0.38f, main);
      // The crescent is cut by painting the clear colour over part of the disc. This needs a view
      // that stores the colour instead of blending it, and it also clears whatever was drawn in
      // that area before.
      d.Disc(0.68f, 0.38f, 0.3f, kClear);
      break;
    case Pict::kWave:
      for (int k = 0; k < 2; ++k) d.Arc(0.5f, 0.85f + k * 0.0f, 0.35f - k * 0.15f, 0.1f, 190, 350, main);
      d.Box(0.08f, 0.78f, 0.84f, 0.1f, main);
      break;
    case Pict::kMountain:
      d.Poly({{0.05f, 0.85f}, {0.4f, 0.2f}, {0.7f, 0.6f}, {0.95f, 0.85f}}, Colour("stone"));
      // The snow cap shares the peak at (0.4, 0.2) and follows the left slope, so a change to the
      // peak must be made in both polygons.
      d.Poly({{0.3f, 0.38f}, {0.4f, 0.2f}, {0.5f, 0.38f}}, white);
      d.Poly({{0.5f, 0.85f}, {0.72f, 0.45f}, {0.95f, 0.85f}}, main);
      break;
    case Pict::kTree:
      // The trunk goes first: the lower triangle covers it down to 0.72 and leaves 0.72 to 0.9
      // visible.
      d.Box(0.44f, 0.6f, 0.12f, 0.3f, wood);
      d.Poly({{0.5f, 0.08f}, {0.82f, 0.52f}, {0.18f, 0.52f}}, main);
      d.Poly({{0.5f, 0.3f}, {0.88f, 0.72f}, {0.12f, 0.72f}}, main);
      break;
    case Pict::kCastle:
      d.Box(0.18f, 0.35f, 0.64f, 0.55f, Colour("stonehi"));
      // The battlements stand at 0.18, 0.36, 0.54 and 0.72; the last ends at 0.82, flush with the
      // wall. They reach 0.01 into the wall so that the two join.
      for (int k = 0; k < 4; ++k) d.Box(0.18f + k * 0.18f, 0.22f, 0.1f, 0.14f, Colour("stonehi"));
      d.Box(0.42f, 0.62f, 0.16f, 0.28f, Colour("brown"));
      d.Poly({{0.46f, 0.05f}, {0.62f, 0.1f}, {0.46f, 0.16f}}, main);
      d.Line(0.46f, 0.05f, 0.46f, 0.24f, 0.04f, ink);
      break;
    case Pict::kCave:
      d.Ellipse(0.5f, 0.75f, 0.45f, 0.45f, Colour("stone"));
      d.Ellipse(0.5f, 0.85f, 0.22f, 0.3f, ink);
      d.Box(0.0f, 0.88f, 1.0f, 0.12f, kClear);
      break;
    case Pict::kGem:
      d.Poly({{0.2f, 0.35f}, {0.35f, 0.15f}, {0.65f, 0.15f}, {0.8f, 0.35f}, {0.5f, 0.88f}}, main);
      // The lower facet repeats three corners of the outline in a darker tone, so both polygons
      // must be changed together.
      d.Poly({{0.2f, 0.35f}, {0.8f, 0.35f}, {0.5f, 0.88f}}, Mix(main, ink, 60));
      break;
    case Pict::kCoin:
      d.Disc(0.5f, 0.5f, 0.38f, Colour("goldd"));
      // Smaller and shifted by 0.02 up and left, so the dark rim is 0.04 wide at the left and 0.08
      // at the right, like a shadow.
      d.Disc(0.48f, 0.48f, 0.32f, Colour("gold"));
      d.Box(0.45f, 0.3f, 0.08f, 0.36f, Colour("yellow"));
      break;
    case Pict::kGift:
      d.Box(0.15f, 0.4f, 0.7f, 0.5f, main);
      d.Box(0.1f, 0.3f, 0.8f, 0.14f, Mix(main, white, 80));
      // Painted after the box and the lid, since the ribbon runs across both, from 0.3 down to
      // 0.9.
      d.Box(0.45f, 0.3f, 0.1f, 0.6f, Colour("gold"));
      d.Ring(0.38f, 0.22f, 0.1f, 0.05f, Colour("gold"));
      d.Ring(0.62f, 0.22f, 0.1f, 0.05f, Colour("gold"));
      break;
    case Pict::kTarget:
      // Each disc covers the middle of the one before, so the rings appear only when painted from
      // the outside in.
      d.Disc(0.5f, 0.5f, 0.42f, Colour("red"));
      d.Disc(0.5f, 0.5f, 0.3f, white);
      d.Disc(0.5f, 0.5f, 0.18f, Colour("red"));
      d.Disc(0.5f, 0.5f, 0.07f, white);
      break;
    case Pict::kGear:
      d.Poly(StarPoints(0.5f, 0.5f, 0.44f, 8, 0.75f), main);
      d.Disc(0.5f, 0.5f, 0.14f, ink);
      break;
    case Pict::kBag:
      d.Ellipse(0.5f, 0.62f, 0.36f, 0.3f, Colour("wood"));
      d.Poly({{0.36f, 0.38f}, {0.64f, 0.38f}, {0.7f, 0.12f}, {0.3f, 0.12f}}, Colour("wood"));
      // The band hides the seam between the sack and its neck at 0.38.
      d.Box(0.32f, 0.34f, 0.36f, 0.07f, main);
      break;
    case Pict::kScroll:
      d.Box(0.22f, 0.18f, 0.56f, 0.64f, Colour("cream"));
      d.Box(0.16f, 0.12f, 0.68f, 0.1f, wood);
      d.Box(0.16f, 0.78f, 0.68f, 0.1f, wood);
      // Lines of writing at 0.32, 0.46 and 0.6, clear of the rollers above and below.
      for (int k = 0; k < 3; ++k) d.Box(0.3f, 0.32f + k * 0.14f, 0.4f, 0.05f, main);
      break;
    case Pict::kGlobe:
      d.Disc(0.5f, 0.5f, 0.4f, Colour("blue"));
      d.Ellipse(0.38f, 0.4f, 0.14f, 0.18f, Colour("leaf"));
      d.Ellipse(0.65f, 0.62f, 0.12f, 0.1f, Colour("leaf"));
      d.Ring(0.5f, 0.5f, 0.4f, 0.05f, white);
      break;
    case Pict::kMonster:
      d.Ellipse(0.5f, 0.56f, 0.38f, 0.32f, main);
      d.Poly({{0.2f, 0.4f}, {0.28f, 0.1f}, {0.42f, 0.3f}}, main);
      // Mirror image of the polygon before, each x replaced by 1 - x.
      d.Poly({{0.8f, 0.4f}, {0.72f, 0.1f}, {0.58f, 0.3f}}, main);
      d.Disc(0.38f, 0.52f, 0.08f, white);
      d.Disc(0.62f, 0.52f, 0.08f, white);
      d.Disc(0.38f, 0.53f, 0.04f, ink);
      d.Disc(0.62f, 0.53f, 0.04f, ink);
      break;
    case Pict::kDoor:
      d.Box(0.22f, 0.1f, 0.56f, 0.82f, wood);
      // The panel ends at 0.92 like the frame, so the frame shows at the top and sides but not at
      // the bottom.
      d.Box(0.3f, 0.18f, 0.4f, 0.74f, Colour("brown"));
      d.Disc(0.6f, 0.55f, 0.05f, Colour("gold"));
      break;
    case Pict::kBook:
      d.Box(0.2f, 0.12f, 0.6f, 0.76f, main);
      d.Box(0.2f, 0.12f, 0.1f, 0.76f, Mix(main, ink, 80));
      d.Box(0.74f, 0.16f, 0.06f, 0.68f, Colour("cream"));
      break;
    case Pict::kMouse:
      d.Ellipse(0.5f, 0.55f, 0.3f, 0.4f, Colour("light"));
      d.Line(0.5f, 0.15f, 0.5f, 0.45f, 0.04f, ink);
      d.Line(0.2f, 0.45f, 0.8f, 0.45f, 0.04f, ink);
      break;
    // The four arrows share one outline: right mirrors left (x becomes 1 - x), up is left with x
    // and y swapped, and down mirrors up. A change of shape belongs in all four.
    case Pict::kArrowLeft:
      d.Poly({{0.1f, 0.5f},
              {0.55f, 0.12f},
              {0.55f, 0.34f},
              {0.9f, 0.34f},
              {0.9f, 0.66f},
              {0.55f, 0.66f},
              {0.55f, 0.88f}},
             main);
      break;
    case Pict::kArrowRight:
      d.Poly({{0.9f, 0.5f},
              {0.45f, 0.12f},
              {0.45f, 0.34f},
              {0.1f, 0.34f},
              {0.1f, 0.66f},
              {0.45f, 0.66f},
              {0.45f, 0.88f}},
             main);
      break;
    case Pict::kArrowUp:
      d.Poly({{0.5f, 0.1f},
              {0.88f, 0.55f},
              {0.66f, 0.55f},
              {0.66f, 0.9f},
              {0.34f, 0.9f},
              {0.34f, 0.55f},
              {0.12f, 0.55f}},
             main);
      break;
    case Pict::kArrowDown:
      d.Poly({{0.5f, 0.9f},
              {0.88f, 0.45f},
              {0.66f, 0.45f},
              {0.66f, 0.1f},
              {0.34f, 0.1f},
              {0.34f, 0.45f},
              {0.12f, 0.45f}},
             main);
      break;
    case Pict::kHand:
      d.Ellipse(0.5f, 0.62f, 0.3f, 0.28f, Colour("skin"));
      // Fingers 0.14 wide at steps of 0.15 leave a narrow gap between them, while their lower ends
      // sink into the palm.
      for (int k = 0; k < 4; ++k) d.Ellipse(0.28f + k * 0.15f, 0.32f, 0.07f, 0.2f, Colour("skin"));
      break;
    case Pict::kChat:
      d.Ellipse(0.5f, 0.42f, 0.42f, 0.3f, main);
      d.Poly({{0.25f, 0.6f}, {0.45f, 0.65f}, {0.18f, 0.88f}}, main);
      for (int k = 0; k < 3; ++k) d.Disc(0.32f + k * 0.18f, 0.42f, 0.05f, ink);
      break;
    case Pict::kList:
      // Four rows at 0.16, 0.36, 0.56 and 0.76, each a marker in the main colour and a light bar.
      for (int k = 0; k < 4; ++k) {
        d.Box(0.16f, 0.16f + k * 0.2f, 0.12f, 0.1f, main);
        d.Box(0.34f, 0.16f + k * 0.2f, 0.5f, 0.1f, Colour("light"));
      }
      break;
    case Pict::kHome:
      d.Poly({{0.5f, 0.1f}, {0.92f, 0.48f}, {0.08f, 0.48f}}, Colour("red"));
      d.Box(0.2f, 0.48f, 0.6f, 0.42f, Colour("cream"));
      d.Box(0.42f, 0.62f, 0.16f, 0.28f, Colour("brown"));
      break;
    case Pict::kChair:
      // The tall box is both backrest and rear leg; it ends at 0.9, level with the front leg.
      d.Box(0.25f, 0.1f, 0.1f, 0.8f, main);
      d.Box(0.25f, 0.5f, 0.5f, 0.1f, main);
      d.Box(0.65f, 0.5f, 0.1f, 0.4f, main);
      break;
    case Pict::kCart:
      d.Poly({{0.1f, 0.25f}, {0.9f, 0.25f}, {0.8f, 0.62f}, {0.22f, 0.62f}}, main);
      d.Disc(0.3f, 0.78f, 0.1f, ink);
      d.Disc(0.72f, 0.78f, 0.1f, ink);
      break;
    case Pict::kNumber:
      d.Box(0.2f, 0.2f, 0.6f, 0.6f, main);
      break;
    case Pict::kPlus:
      d.Box(0.4f, 0.12f, 0.2f, 0.76f, main);
      d.Box(0.12f, 0.4f, 0.76f, 0.2f, main);
      break;
    case Pict::kSpiral:
      d.Arc(0.5f, 0.5f, 0.4f, 0.08f, 0, 300, main);
      // Both arcs sweep 300 degrees, but the inner one starts 120 later and runs past 360, so
      // their openings face different ways.
      d.Arc(0.5f, 0.5f, 0.24f, 0.08f, 120, 420, main);
      d.Disc(0.5f, 0.5f, 0.07f, main);
      break;
    case Pict::kFist:
      d.Ellipse(0.5f, 0.55f, 0.32f, 0.26f, main);
      // Discs 0.18 wide at steps of 0.13 overlap into one row of knuckles, unlike the separate
      // fingers of kHand.
      for (int k = 0; k < 4; ++k) d.Disc(0.3f + k * 0.13f, 0.36f, 0.09f, main);
      break;
    case Pict::kClock:
      d.Disc(0.5f, 0.5f, 0.4f, Colour("cream"));
      d.Line(0.5f, 0.5f, 0.5f, 0.22f, 0.06f, ink);
      d.Line(0.5f, 0.5f, 0.7f, 0.55f, 0.06f, ink);
      break;
    // kCount and values without a case draw nothing and report nothing, so a new symbol needs its
    // own case here.
    default:
      break;
  }
}

}  // namespace art
