// The pictures of the maps' layer objects (skies, bands, animated props,
// set pieces and the gallery's specimens) and the list of every picture.
#include <cmath>
#include <string>

#include "palette.h"
#include "props.h"
#include "scenes.h"

namespace mapart {

using namespace pal;

namespace {

// One full turn in radians. Flag moves its wave on by a quarter of this per frame, so a fifth
// frame would equal the first and the four-frame loop closes without a jump.
constexpr float kTau = 6.2831853f;

// The gradient is cut into 14 flat steps over 700 rows, about 50 rows a step. Stars are confined
// to the upper 400 rows, which leaves the lower sky plain. The seed is fixed, so the dusk and the
// night sky hand Stars the same sequence of random numbers, run after run.
Canvas Sky(Colour top, Colour low, bool stars) {
  Canvas c(1100, 700);
  c.Bands({0, 0, 1100, 700}, {top, low}, 14);
  if (stars) {
    Rng rng(5);
    Stars(c, {0, 0, 1100, 400}, 160, rng);
  }
  return c;
}

// Spreads the clouds evenly and then nudges them. With w 420 and 2 clouds the x values start at 30
// and 240 and gain 0 to 29. With h 130 the y value lies between 65 and 96, in the lower half. The
// product i * w is taken before the division so that the spacing loses no more than one pixel to
// rounding. A different seed gives another arrangement of the same band.
Canvas CloudBand(int32_t w, int32_t h, int32_t clouds, int32_t size, uint32_t seed) {
  Canvas c(w, h);
  Rng rng(seed);
  for (int32_t i = 0; i < clouds; ++i)
    Cloud(c, 30 + i * w / clouds + rng.Int(30), h / 2 + rng.Int(h / 4), size, rng);
  return c;
}

// The order of the two calls matters: the second range, tinted halfway between the far and the
// middle hill colour, is painted over the first.
Canvas FarHills() {
  Canvas c(1400, 300);
  Hills(c, {0, 0, 1400, 300}, 120, 50, 700, 0.3f, kHillFar);
  Hills(c, {0, 0, 1400, 300}, 190, 30, 380, 1.9f, Mix(kHillFar, kHillMid, 0.5f));
  return c;
}

// `frames` frames of w x fh stacked downwards, each drawn by `frame`.
Canvas Strip(int32_t w, int32_t fh, int32_t frames,
             const std::function<void(Canvas&, int32_t, int32_t)>& frame) {
  // The callback gets the frame's index and its top row in the shared canvas, not a canvas of its
  // own. It must therefore add that row to its y coordinates and clip its shapes to its own frame,
  // or it paints into a neighbour. For Leaf, 3 frames of 16 rows make a canvas 48 high, and frame
  // 2 starts at row 32.
  Canvas c(w, fh * frames);
  for (int32_t f = 0; f < frames; ++f) frame(c, f, f * fh);
  return c;
}

Canvas Leaf() {
  return Strip(16, 16, 3, [](Canvas& c, int32_t f, int32_t y) {
    // The three frames tilt by -0.5, 0 and 0.5 radians, so the leaf rocks about its upright middle
    // frame, which is also the one in the autumn colour.
    float tilt = (static_cast<float>(f) - 1) * 0.5f;
    c.Shape(
        {0, y, 16, 16},
        [=](int32_t px, int32_t py) {
          // Rows are made relative to the frame before the turn, so that the same ellipse comes
          // out in each frame, centred at (8, 8).
          float dx = static_cast<float>(px) - 8, dy = static_cast<float>(py - y) - 8;
          // Turns the pixel into the leaf's own axes, where the test below is a plain ellipse with
          // half axes of 7 (7 * 7 = 49) and about 3.5 (the root of 12).
          float u = dx * std::cos(tilt) + dy * std::sin(tilt), v = -dx * std::sin(tilt) + dy * std::cos(tilt);
          return (u * u) / 49 + (v * v) / 12 <= 1;
        },
        f == 1 ? kLeafAutumn : kFlowerYellow, kInk, 1);
  });
}

Canvas Birds() {
  Canvas c(70, 30);
  for (int32_t i = 0; i < 3; ++i) {
    // The birds stand 22 pixels apart, and i % 2 drops the middle one by 10 rows: (6, 8), (28,
    // 18), (50, 8).
    int32_t x = 6 + i * 22, y = 8 + (i % 2) * 10;
    c.Shape({x - 2, y - 2, 20, 10},
            Polygon({{float(x), float(y)},
                     {float(x + 8), float(y + 5)},
                     {float(x + 16), float(y)},
                     {float(x + 8), float(y + 8)}}),
            kInk, kClear);
  }
  return c;
}

Canvas RockWall() {
  // The dark fill is what remains visible as the joints, since the bricks drawn over it leave gaps
  // of 4 pixels.
  Canvas c(64, 64, kRockDark);
  // The lower course is shifted by half the 32-pixel brick pitch. Its outer bricks are one brick
  // cut by the tile's edge: x -14 shows the last 14 columns and x 50 the first 14, and -14 + 64 =
  // 50, so copies set side by side join into a whole brick. Move one of the two and the other must
  // move with it.
  c.Shape({0, 0, 64, 64},
          Union({Rect(2, 2, 28, 26), Rect(34, 2, 28, 26), Rect(-14, 34, 28, 26), Rect(18, 34, 28, 26),
                 Rect(50, 34, 28, 26)}),
          kRock, kInk, 2);
  return c;
}

Canvas Fog(uint32_t seed) {
  Canvas c(600, 90);
  Rng rng(seed);
  // Centres step by 120 while an ellipse is 160 wide, so neighbours run together into one bank
  // unless the random offsets pull them far apart.
  for (int32_t i = 0; i < 5; ++i)
    c.Shape({0, 0, 600, 90}, Ellipse(60.0f + 120.0f * i + rng.Int(30), 50.0f + rng.Int(20), 80, 22), kFog,
            kClear);
  return c;
}

Canvas Flag() {
  return Strip(40, 30, 4, [](Canvas& c, int32_t f, int32_t y) {
    // The pole takes columns 2 to 4, and the cloth begins at column 5, right beside it.
    c.Fill({2, y, 3, 30}, kWoodDark);
    c.Shape(
        {4, y, 36, 24},
        [=](int32_t px, int32_t py) {
          // The phase moves on by a quarter turn per frame. The wave shifts both edges of the
          // cloth by at most 3 rows, so the cloth stays within rows 0 to 22 of its 24-row box; a
          // taller wave would be cut off.
          float wave = 3 * std::sin(static_cast<float>(px) / 8 + static_cast<float>(f) * kTau / 4);
          return px >= 5 && px < 38 && static_cast<float>(py - y) >= 3 + wave &&
                 static_cast<float>(py - y) < 20 + wave;
        },
        kCloth, kInk, 1);
  });
}

Canvas Smoke() {
  return Strip(30, 40, 6, [](Canvas& c, int32_t f, int32_t y) {
    for (int32_t k = 0; k < 3; ++k) {
      // A puff grows by one pixel a frame from radius 4 to 9 and then falls back to 4. The three
      // puffs are one step apart in this cycle: the top one (k = 2) has radius 6 in frame 0 and is
      // back at 4 in frame 4.
      float r = 4.0f + static_cast<float>((f + k) % 6);
      // Puffs are stacked 12 rows apart, and the whole column climbs one row per frame.
      float cy = static_cast<float>(y) + 34 - static_cast<float>(k) * 12 - static_cast<float>(f);
      c.Shape({0, y, 30, 40}, Circle(15 + 4 * std::sin(static_cast<float>(f + k)), cy, r), kCloudShade,
              kStone, 1);
    }
  });
}

Canvas Cat() {
  return Strip(40, 30, 2, [](Canvas& c, int32_t f, int32_t y) {
    // Body, head and ears are joined into one shape so that the outline follows the silhouette.
    // Drawn one by one, they would show ink lines where they overlap.
    c.Shape({0, y, 40, 30},
            Union({Ellipse(20, float(y) + 20, 14, 9), Circle(30, float(y) + 11, 7),
                   Polygon({{25, float(y) + 6}, {26, float(y)}, {29, float(y) + 5}}),
                   Polygon({{31, float(y) + 5}, {34, float(y)}, {35, float(y) + 6}})}),
            kStoneDark, kInk, 1);
    // Frame 0 has open eyes; frame 1 replaces them with thin lines one row lower, for a blink.
    if (f == 0) {
      c.Fill({28, y + 10, 2, 2}, kFlowerYellow);
      c.Fill({32, y + 10, 2, 2}, kFlowerYellow);
    } else {
      c.Fill({27, y + 11, 3, 1}, kInk);
      c.Fill({31, y + 11, 3, 1}, kInk);
    }
  });
}

Canvas Scarecrow() {
  return Strip(60, 90, 4, [](Canvas& c, int32_t f, int32_t y) {
    // Gives -6, -2, 2 and 6 pixels. The crossbar spans 6 to 54, so at the extremes it just reaches
    // the frame's edges at 0 and 60, and a larger lean would cut it. The values are whole numbers,
    // so the cast for the coat below loses nothing.
    float lean = (static_cast<float>(f) - 1.5f) * 4;
    // The pole takes no lean: it stays planted while bar, coat, head and hat shift together. Each
    // later part covers the earlier ones, so the hat must come last.
    c.Fill({29, y + 30, 3, 60}, kWoodDark);
    c.Shape({0, y, 60, 90},
            Polygon({{6 + lean, float(y) + 36},
                     {54 + lean, float(y) + 36},
                     {54 + lean, float(y) + 42},
                     {6 + lean, float(y) + 42}}),
            kWood, kInk, 1);
    c.Shape({0, y, 60, 90}, Rect(20 + static_cast<int32_t>(lean), y + 34, 20, 30), kClothBlue, kInk, 1);
    c.Shape({0, y, 60, 90}, Circle(30 + lean, float(y) + 24, 10), kSand, kInk, 1);
    c.Shape({0, y, 60, 90},
            Polygon({{14 + lean, float(y) + 18}, {30 + lean, float(y) + 2}, {46 + lean, float(y) + 18}}),
            kWood, kInk, 1);
  });
}

Canvas Rabbit() {
  return Strip(40, 30, 3, [](Canvas& c, int32_t f, int32_t y) {
    int32_t hop = f == 1 ? 5 : 0;
    // All parts hang from this one height, so a hop lifts them together. In the middle frame the
    // ear tips would reach 4 rows above the frame, and the clipping box keeps them out of frame 0.
    float by = static_cast<float>(y + 20 - hop);
    c.Shape({0, y, 40, 30},
            Union({Ellipse(22, by, 11, 7), Circle(11, by - 5, 5), Ellipse(9, by - 13, 2, 6),
                   Ellipse(13, by - 13, 2, 6)}),
            kWhite, kInk, 1);
    c.Fill({8, static_cast<int32_t>(by) - 6, 2, 2}, kInk);
  });
}

Canvas GrassTuft() {
  Canvas c(60, 40);
  c.Shape({0, 0, 60, 40},
          Polygon({{4, 40}, {12, 8}, {18, 30}, {26, 2}, {32, 30}, {40, 10}, {46, 32}, {54, 14}, {58, 40}}),
          kGrassDark, kInk, 1);
  return c;
}

Canvas Mushroom() {
  Canvas c(40, 40);
  // The stem goes first, so that the cap hides its upper end.
  c.Shape({0, 0, 40, 40}, Rect(16, 20, 8, 18), kWhite, kInk, 1);
  c.Shape({0, 0, 40, 40}, Ellipse(20, 20, 16, 11), kGlow, kInk, 2);
  return c;
}

Canvas Drip() {
  return Strip(20, 30, 6, [](Canvas& c, int32_t f, int32_t y) {
    // The drop falls 5 rows a frame, from row 4 to row 29. In the last frame its lower part passes
    // the bottom of the 30-row frame and is clipped, as if it were leaving the picture.
    float dy = static_cast<float>(f) * 5;
    c.Shape({0, y, 20, 30}, Ellipse(10, float(y) + 4 + dy, 3, 4), kWaterLight, kWaterDeep, 1);
  });
}

Canvas Glow() {
  Canvas c(120, 120);
  // Pixels are either opaque or clear, so the glow cannot fade out; it is two flat discs instead,
  // and the smaller white one has to be drawn second.
  c.Shape({0, 0, 120, 120}, Circle(60, 60, 56), Mix(kGlow, kWhite, 0.4f), kClear);
  c.Shape({0, 0, 120, 120}, Circle(60, 60, 30), kWhite, kClear);
  return c;
}

Canvas Fireflies() {
  return Strip(60, 40, 5, [](Canvas& c, int32_t f, int32_t y) {
    for (int32_t k = 0; k < 4; ++k) {
      // The four flies share one path, two steps apart: fly 0 in frame 2 is where fly 1 was in
      // frame 0. The factor 1.3 on the vertical part makes the path wander instead of tracing a
      // plain ellipse.
      float a = static_cast<float>(f + k * 2) * 0.9f;
      c.Shape({0, y, 60, 40}, Circle(30 + 20 * std::cos(a), float(y) + 20 + 12 * std::sin(a * 1.3f), 2.5f),
              kFlowerYellow, kClear);
    }
  });
}

Canvas Embers() {
  return Strip(30, 30, 4, [](Canvas& c, int32_t f, int32_t y) {
    // Frame f shows f + 1 embers, so the trail grows up and to the right, from one at (8, 24) to a
    // fourth at (26, 9), in alternating colours.
    for (int32_t k = 0; k <= f; ++k)
      c.Shape({0, y, 30, 30}, Circle(8 + 6 * k, float(y) + 24 - 5 * k, 3), k % 2 ? kLava : kLavaLight,
              kClear);
  });
}

Canvas Bat() {
  Canvas c(50, 30);
  c.Shape(
      {0, 0, 50, 30},
      Polygon(
          {{2, 8}, {14, 14}, {20, 6}, {25, 12}, {30, 6}, {36, 14}, {48, 8}, {38, 24}, {25, 20}, {12, 24}}),
      kRockDark, kInk, 1);
  return c;
}

Canvas Bell() {
  return Strip(60, 60, 4, [](Canvas& c, int32_t f, int32_t y) {
    // The frames run centre, left, centre, right, which makes a full swing when looped. The bell
    // is shifted sideways, not turned, and the clapper moves half as far again: 9 pixels for the
    // bell's 6.
    float swing = (f == 1 ? -6.0f : f == 3 ? 6.0f : 0.0f);
    c.Fill({29, y, 2, 10}, kWoodDark);
    c.Shape({0, y, 60, 60},
            Polygon({{18 + swing, float(y) + 12},
                     {42 + swing, float(y) + 12},
                     {50 + swing, float(y) + 48},
                     {10 + swing, float(y) + 48}}),
            kBrass, kInk, 2);
    c.Shape({0, y, 60, 60}, Circle(30 + swing * 1.5f, float(y) + 50, 5), kGold, kInk, 1);
  });
}

Canvas LightBeam() {
  Canvas c(120, 300);
  c.Shape({0, 0, 120, 300}, Polygon({{50, 0}, {70, 0}, {120, 300}, {0, 300}}), Mix(kWindow, kWhite, 0.5f),
          kClear);
  return c;
}

Canvas Waves() {
  Canvas c(200, 40);
  c.Shape({0, 0, 200, 40}, BelowWave(20, 6, 100, 0), kWaterLight, kWater, 2);
  return c;
}

Canvas Sea() {
  Canvas c(1400, 240);
  Rng rng(9);
  Water(c, {0, 0, 1400, 240}, rng);
  return c;
}

Canvas Gull() {
  Canvas c(40, 24);
  c.Shape({0, 0, 40, 24},
          Polygon({{2, 6}, {12, 12}, {20, 8}, {28, 12}, {38, 6}, {28, 18}, {20, 14}, {12, 18}}), kWhite, kInk,
          1);
  return c;
}

// The three-part crossing piece: its top (120, 0, 1130, 145), three middle
// bands at y 145, 327 and 509 (182 high), and its bottom (0, 691, w, 76).
Canvas Airship() {
  // The height is the sum of the parts: 145 + 3 * 182 + 76 = 767. The regions are cut at fixed
  // places, so a change of one part's size moves the ones below it.
  Canvas c(1250, 767);
  c.Shape({120, 0, 1130, 145}, Ellipse(685, 80, 560, 64), kCloth, kInk, 3);
  for (int32_t x = 200; x < 1200; x += 90) c.Fill({x, 30, 4, 100}, Shade(kCloth, 0.8f));
  for (int32_t band = 0; band < 3; ++band) {
    int32_t y0 = 145 + band * 182;
    const Colour colours[] = {kWood, kClothBlue, kGold};
    // The ropes end 10 rows below the top of the cabin, which is drawn after them and covers their
    // ends.
    for (int32_t x = 160; x < 1200; x += 220) c.Fill({x, y0, 4, 120}, kInk);  // the ropes
    c.Shape({0, y0, 1250, 182}, Rect(300, y0 + 110, 700, 60), colours[band], kInk, 3);
    for (int32_t x = 340; x < 980; x += 80)
      c.Shape({0, y0, 1250, 182}, Circle(float(x), float(y0 + 140), 12), kWindow, kInk, 2);
  }
  c.Shape({0, 691, 1250, 76}, Polygon({{300, 691}, {1000, 691}, {940, 760}, {360, 760}}), kWoodDark, kInk, 3);
  return c;
}

Canvas SeaweedFrame() {
  Canvas c(800, 600);
  Rng rng(7);
  c.Shape(
      {0, 0, 800, 600},
      [&](int32_t x, int32_t y) {
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // The two waves add at most 22 to the base of 26, so the border is between 4 and 48 pixels
        // wide and never breaks. The middle of the picture stays clear.
        float edge = 26 + 12 * std::sin(fx / 37) + 10 * std::sin(fy / 29);
        return fx < edge || fy < edge * 0.8f || fx > 800 - edge || fy > 600 - edge;
      },
      kGrassDark, kInk, 3);
  return c;
}

Canvas Splash() {
  return Strip(80, 60, 4, [](Canvas& c, int32_t f, int32_t y) {
    for (int32_t k = -2; k <= 2; ++k) {
      // Columns rise by 10 a frame and lose 6 for each step away from the middle. Frame 0 gives 10
      // in the middle, 4 beside it and -2 at the ends, which are skipped because an ellipse needs
      // a positive height; frame 3 gives 40, 34 and 28.
      float h = static_cast<float>(10 + f * 10 - std::abs(k) * 6);
      if (h <= 0) continue;
      // With the centre half a height above row 56 and h / 2 as the radius, each column stands on
      // row 56 however tall it is.
      c.Shape({0, y, 80, 60}, Ellipse(40 + 12 * k, float(y) + 56 - h / 2, 5, h / 2), kWaterLight, kWater, 1);
    }
  });
}

// The set piece: cells of 798 x 527, five in the top row (states 0..4) and
// eight in the second (states 5..12). A volcano that rumbles and erupts.
Canvas Volcano() {
  const int32_t cw = 798, ch = 527;
  // The width comes from the longer second row. The last three cells of the top row stay clear.
  Canvas c(cw * 8, ch * 2);
  // Draws one state into one cell. Each shape is clipped to the cell, which matters for the plume:
  // in the last state it rises past the cell's top and would otherwise run into the row above.
  auto cell = [&](int32_t col, int32_t row, int32_t state) {
    int32_t x0 = col * cw, y0 = row * ch;
    float cx = static_cast<float>(x0 + cw / 2);
    c.Shape({x0, y0, cw, ch},
            Polygon({{float(x0 + 40), float(y0 + ch)},
                     {cx - 90, float(y0 + 170)},
                     {cx + 90, float(y0 + 170)},
                     {float(x0 + cw - 40), float(y0 + ch)}}),
            kRock, kInk, 4);
    // The crater is drawn over the cone's flat top, from rim to rim. It is dark in state 0 and
    // filled with lava from state 1 on.
    c.Shape({x0, y0, cw, ch},
            Polygon({{cx - 90, float(y0 + 170)},
                     {cx - 40, float(y0 + 200)},
                     {cx + 40, float(y0 + 200)},
                     {cx + 90, float(y0 + 170)}}),
            state == 0 ? kRockDark : kLava, kInk, 3);
    // Smoke and fire rise with the state.
    int32_t height = state <= 4 ? state * 30 : 120 + (state - 5) * 12;
    // One puff is added for every 30 of height: state 0 has 1, states 4 and 5 both have 5 (height
    // 120), and state 12 has 7 (height 204). States 4 and 5 therefore differ in the plume's
    // colours and sideways drift, not in its height. Higher puffs are larger and cover the ones
    // below.
    for (int32_t k = 0; k < 1 + height / 30; ++k)
      c.Shape(
          {x0, y0, cw, ch},
          Circle(cx + 20 * std::sin(static_cast<float>(k + state)), float(y0 + 160 - k * 30), 22.0f + k * 3),
          state >= 5 ? (k % 2 ? kLava : kLavaLight) : kStone, kInk, 2);
  };
  for (int32_t s = 0; s <= 4; ++s) cell(s, 0, s);
  // The second row starts again at column 0, so state 5 is drawn at column 0 and state 12 at
  // column 7.
  for (int32_t s = 5; s <= 12; ++s) cell(s - 5, 1, s);
  return c;
}

// The five-part figure: the left part (125 wide, six looks across), the
// body (750, 0, 200, 807), the arm (250 wide, six looks at y 807, 675 high),
// the hand (six looks at y 1482, 132 high) and the right part (950, 0, 375,
// 807).
// A thick limb from a pivot, turned by `angle` (radians, 0 = straight down).
Inside Limb(float px, float py, float angle, float width, float length) {
  // The sine and cosine are worked out once here, because the returned test runs for many pixels.
  // It holds its values by copy, so it stays valid after this function returns.
  const float c = std::cos(angle), sn = std::sin(angle);
  return [=](int32_t x, int32_t y) {
    float dx = static_cast<float>(x) - px, dy = static_cast<float>(y) - py;
    // Splits the offset from the pivot into a part along the limb and a part across it. At angle 0
    // these are simply dy and dx; a positive angle moves the far end to the right, to (px + length
    // * sin, py + length * cos).
    float along = dx * sn + dy * c, across = dx * c - dy * sn;
    // The limb also reaches half its width behind the pivot, so the joint sits inside the stone
    // and not on its edge.
    return along > -width / 2 && along < length && across > -width / 2 && across < width / 2;
  };
}

// A stone giant beside a rune stone, in the five parts the set piece draws:
// the left arm (six swings), the body, the right arm (six swings), the right
// hand (six grips) and the rune stone. The parts meet where the figure
// stands them: left arm | body at +125 | right arm and hand at +325 | stone
// at +575.
Canvas StoneGiant() {
  // The sheet is as wide as six arms of 250, and its height is 807 + 675 + 132 = 1614. In the top
  // row the left arms fill 0 to 749, then come the body at 750 and the rune stone at 950.
  Canvas c(1500, 1614);
  for (int32_t i = 0; i < 6; ++i) {  // the left arm hangs from the shoulder and swings
    const float x0 = static_cast<float>(i * 125);
    // Six even steps around straight down, from -0.0875 to 0.0875 radians, about 5 degrees either
    // way.
    const float angle = (static_cast<float>(i) - 2.5f) * 0.035f;
    c.Shape({i * 125, 0, 125, 807}, Limb(x0 + 97, 440, angle, 54, 240), kStone, kInk, 4);
    // The end of the limb, from the same pivot, angle and length as the Limb call above. The fist
    // stays attached only while these numbers agree.
    const float fx = x0 + 97 + 240 * std::sin(angle), fy = 440 + 240 * std::cos(angle);
    c.Shape({i * 125, 0, 125, 807}, Circle(fx - 4, fy + 8, 26), kStoneDark, kInk, 4);
  }
  // The body: head with glowing eyes, shoulders, chest with a rune, legs.
  const Box body{750, 0, 200, 807};
  c.Shape(body, Union({Polygon({{750, 420}, {950, 420}, {925, 625}, {775, 625}}), Rect(768, 400, 164, 36)}),
          kStone, kInk, 4);
  // The legs start at row 618 and the chest ends at 625, so the overlap leaves no gap between
  // them.
  c.Shape(body, Union({Rect(782, 618, 58, 189), Rect(860, 618, 58, 189)}), kStoneDark, kInk, 4);
  // The head reaches down to row 402, just into the shoulder bar that starts at 400. It must be
  // drawn before the eyes and mouth, which lie on top of it.
  c.Shape(body, Ellipse(850, 340, 54, 62), kStone, kInk, 4);
  c.Fill({822, 326, 16, 11}, kLavaLight);
  c.Fill({862, 326, 16, 11}, kLavaLight);
  c.Shape(body, Rect(826, 366, 48, 8), kStoneDark, kClear);
  c.Shape(body, Polygon({{850, 465}, {874, 510}, {850, 555}, {826, 510}}), kLava, kInk, 3);
  c.Shape(body, Rect(775, 588, 150, 24), kRock, kInk, 3);
  for (int32_t i = 0; i < 6; ++i) {  // the right arm reaches down toward the stone
    const float x0 = static_cast<float>(i * 250);
    const float angle = 0.42f + (static_cast<float>(i) - 2.5f) * 0.01f;
    // The pivot lies 28 pixels inside the cell, next to the body, just as the left arm's pivot at
    // 97 lies 28 from the right edge of its 125. The arm ends near (130, 673) of its 675-row cell,
    // right above the palm centred at x 134 in the hand cell below.
    c.Shape({i * 250, 807, 250, 675}, Limb(x0 + 28, 807 + 445, angle, 54, 250), kStone, kInk, 4);
  }
  for (int32_t i = 0; i < 6; ++i) {  // the hand closes and opens
    const float x0 = static_cast<float>(i * 250);
    // Runs 0, 1, 2, 2, 1, 0, so the movement returns the way it came and the last frame matches
    // the first. A larger value turns both fingers further to the left.
    const float open = static_cast<float>(i < 3 ? i : 5 - i);
    c.Shape(
        {i * 250, 1482, 250, 132},
        Union({Ellipse(x0 + 134, 1482 + 30, 32, 28), Limb(x0 + 150, 1482 + 40, -0.3f - 0.25f * open, 15, 46),
               Limb(x0 + 130, 1482 + 48, -0.1f * open, 15, 50)}),
        kStoneDark, kInk, 3);
  }
  // The rune stone beside the giant.
  const Box stone{950, 0, 375, 807};
  c.Shape(stone, Polygon({{990, 807}, {1040, 430}, {1120, 370}, {1210, 410}, {1260, 807}}), kRock, kInk, 4);
  // Three equal diamonds, 100 rows apart, with their centres at rows 510, 610 and 710.
  for (int32_t k = 0; k < 3; ++k)
    c.Shape(stone,
            Polygon({{1120.0f, 480.0f + k * 100},
                     {1150.0f, 510.0f + k * 100},
                     {1120.0f, 540.0f + k * 100},
                     {1090.0f, 510.0f + k * 100}}),
            kLavaLight, kInk, 2);
  return c;
}

Canvas RumbleRock() {
  Canvas c(60, 50);
  Rock(c, 30, 46, 22, kRock);
  return c;
}

Canvas Lightning() {
  Canvas c(200, 400);
  c.Shape({0, 0, 200, 400},
          Polygon({{110, 0}, {60, 170}, {100, 170}, {40, 400}, {150, 140}, {110, 140}, {160, 0}}), kWhite,
          kWindow, 4);
  return c;
}

// A gallery specimen: `frames` frames of w x fh, each a panel with the
// kind's number, a dot that moves from frame to frame, and an arrow that
// points right (so a mirrored copy shows it).
Canvas Specimen(const std::string& label, int32_t w, int32_t fh, int32_t frames, Colour colour) {
  // Capturing by reference is fine here because Strip calls the function before it returns and
  // does not keep it.
  return Strip(w, fh, frames, [&](Canvas& c, int32_t f, int32_t y) {
    c.Shape({0, y, w, fh}, Rect(1, y + 1, w - 2, fh - 2), colour, kInk, 2);
    c.Label(label, 5, y + 5, 2, kWhite, kInk);
    const int32_t ax = w - 22, ay = y + fh - 14;
    c.Shape({0, y, w, fh},
            Polygon({{float(ax), float(ay - 5)}, {float(ax + 12), float(ay)}, {float(ax), float(ay + 5)}}),
            kWhite, kInk, 1);
    if (frames > 1) {
      // The dot travels from x 6 to w - 14 in whole pixels. For a width of 90 and 4 frames it
      // stands at 6, 29, 52 and 76. A single frame gets no dot.
      int32_t dx = 6 + (w - 20) * f / std::max(1, frames - 1);
      c.Shape({0, y, w, fh}, Circle(float(dx), float(y + fh - 8), 4), kGold, kInk, 1);
    }
  });
}

// Kind "-3" becomes map\Greenvale\Curio\K-3. The backslashes are part of the picture's name; main
// turns them into slashes for the file path.
std::string Curio(const std::string& k) {
  return "map\\Greenvale\\Curio\\K" + k;
}

}  // namespace

// Returns names with drawing functions, not pictures: nothing is drawn until main calls each job
// in turn, so one canvas at a time is made and saved. The name decides the output path, so it must
// be unique, or a later job replaces the file of an earlier one.
std::vector<PictureJob> AllPictures() {
  std::vector<PictureJob> jobs = {
      {"map\\Greenvale\\Brookhollow", Brookhollow},
      {"map\\Greenvale\\Brookhollow Inn", BrookhollowInn},
      {"map\\Greenvale\\Greenfield", Greenfield},
      {"map\\Greenvale\\Greenfield Burrow", [] { return Burrow(false); }},
      {"map\\Greenvale\\Greenfield Burrow!dusk", [] { return Burrow(true); }},
      {"map\\Greenvale\\Greenfield Den", Den},
      {"map\\Greenvale\\Thornwild", Thornwild},
      {"map\\Greenvale\\Thornwild Shrine", Shrine},
      {"map\\Greenvale\\Curio Hall", CurioHall},
      {"map\\Stonecoast\\Saltport", Saltport},
      {"map\\Stonecoast\\Tide Trial", TideTrial},
      {"map\\Frostmere\\Ashen Steps", AshenSteps},

      {"map\\common\\Sky Day", [] { return Sky(kSkyTop, kSkyLow, false); }},
      {"map\\common\\Sky Dusk", [] { return Sky(kDuskTop, kDuskLow, true); }},
      {"map\\common\\Sky Night", [] { return Sky(kNightTop, kNightLow, true); }},
      {"map\\common\\Sky Ash", [] { return Sky(kAshTop, kAshLow, false); }},
      {"map\\common\\Clouds", [] { return CloudBand(420, 130, 2, 34, 1); }},
      {"map\\common\\Clouds Thin", [] { return CloudBand(500, 70, 3, 16, 2); }},
      {"map\\common\\Hills Far", FarHills},
      {"map\\common\\Leaf", Leaf},
      {"map\\common\\Birds", Birds},
      {"map\\common\\Rock Wall", RockWall},
      {"map\\common\\Fog", [] { return Fog(3); }},
      {"map\\common\\Fog Low", [] { return Fog(4); }},

      {"map\\Greenvale\\Flag", Flag},
      {"map\\Greenvale\\Smoke", Smoke},
      {"map\\Greenvale\\Cat", Cat},
      {"map\\Greenvale\\Scarecrow", Scarecrow},
      {"map\\Greenvale\\Rabbit", Rabbit},
      {"map\\Greenvale\\Grass Tuft", GrassTuft},
      {"map\\Greenvale\\Mushroom", Mushroom},
      {"map\\Greenvale\\Drip", Drip},
      {"map\\Greenvale\\Glow", Glow},
      {"map\\Greenvale\\Fireflies", Fireflies},
      {"map\\Greenvale\\Embers", Embers},
      {"map\\Greenvale\\Bat", Bat},
      {"map\\Greenvale\\Bell", Bell},
      {"map\\Greenvale\\Light Beam", LightBeam},
      {"map\\Stonecoast\\Waves", Waves},
      {"map\\Stonecoast\\Sea", Sea},
      {"map\\Stonecoast\\Gull", Gull},
      {"map\\Stonecoast\\Airship", Airship},
      {"map\\Stonecoast\\Seaweed Frame", SeaweedFrame},
      {"map\\Stonecoast\\Splash", Splash},
      {"map\\Frostmere\\Volcano", Volcano},
      {"map\\Frostmere\\Stone Giant", StoneGiant},
      {"map\\Frostmere\\Rumble Rock", RumbleRock},
      {"map\\Frostmere\\Lightning", Lightning},
  };
  for (PictureJob& job : StoryPictures()) jobs.push_back(std::move(job));
  // The returned list lives until the loop ends, so its jobs can be moved out instead of copied.
  for (PictureJob& job : SpecialMapPictures()) jobs.push_back(std::move(job));

  // The gallery's specimens, one per kind: (label, width, frame height,
  // frames). Frame heights are the b (or f) their lines give.
  struct Exhibit {
    // Serves both as the label drawn on the panel and as the end of the picture's name, so it must
    // differ from row to row. It points to a string literal, which stays valid when the struct is
    // copied.
    const char* kind;
    // The height is that of one frame: kind 16 with 60 and 4 frames gives a picture 240 high.
    int32_t w, fh, frames;
    Colour colour;
  };
  const Exhibit exhibits[] = {
      {"1", 200, 36, 1, kRoofBlue},      {"-1", 200, 36, 1, kRoofGreen}, {"2", 90, 60, 4, kRoofRed},
      {"-2", 70, 40, 4, kClothBlue},     {"3", 90, 60, 1, kWood},        {"-3", 90, 60, 1, kStoneDark},
      {"4", 90, 60, 1, kGrassDark},      {"-4", 90, 60, 1, kBrass},      {"5", 90, 60, 4, kCloth},
      {"-5", 80, 80, 1, kHallPanel},     {"6", 90, 40, 1, kWater},       {"-6", 90, 40, 1, kWaterDeep},
      {"7", 70, 36, 1, kFlowerRed},      {"-7", 44, 60, 1, kFlowerBlue}, {"8", 90, 60, 2, kSoil},
      {"-8", 90, 60, 6, kMushroom},      {"9", 90, 60, 4, kRoofGreen},   {"-9", 90, 60, 1, kRock},
      {"-10", 90, 60, 4, kLava},         {"11", 30, 30, 3, kLeafAutumn}, {"-11", 90, 60, 4, kWaterLight},
      {"-12", 200, 36, 1, kWaterDeep},   {"13", 90, 60, 1, kNightLow},   {"-13", 90, 60, 4, kGold},
      {"14", 90, 60, 1, kClothBlue},     {"-14", 60, 30, 1, kWoodDark},  {"15", 90, 60, 1, kRoofRed},
      {"-15", 90, 60, 5, kFlowerYellow}, {"16", 90, 60, 4, kRoofBlue},   {"-16", 90, 60, 1, kGlow},
      {"17", 90, 60, 4, kGrass},         {"-17", 90, 60, 4, kStone},     {"18", 90, 60, 1, kDuskLow},
      {"-18", 90, 60, 4, kLavaLight},    {"19", 90, 60, 1, kSand},       {"-19", 90, 60, 1, kWindow},
      {"-20", 90, 40, 1, kFog},
  };
  for (const Exhibit& s : exhibits) {
    // The job runs after this function has returned and the table is gone, so it carries its own
    // copy of the row.
    Exhibit copy = s;
    jobs.push_back(
        {Curio(s.kind), [copy] { return Specimen(copy.kind, copy.w, copy.fh, copy.frames, copy.colour); }});
  }
  // The index picks both the name and the picture, so a new region needs a larger limit here and
  // an entry at the same place in kNames; the limit alone would read past the array.
  for (int32_t w = 0; w <= 3; ++w) {
    static const char* kNames[] = {"Realm", "Greenvale", "Stonecoast", "Frostmere"};
    jobs.push_back({std::string("world\\") + kNames[w], [w] { return WorldPicture(w); }});
    jobs.push_back({std::string("world\\To ") + kNames[w], [w] { return WorldLink(w); }});
  }
  // The limit is included, so this adds nine backgrounds, ui_book_0 to ui_book_8.
  for (int32_t format = 0; format <= 8; ++format) {
    jobs.push_back({"ui\\ui_book_" + std::to_string(format), [format] { return BookBackground(format); }});
  }
  return jobs;
}

}  // namespace mapart
