// Flat, outlined scenery pieces for the map pictures.
#include "props.h"

#include <cmath>

#include "palette.h"

namespace mapart {

using namespace pal;

// Paints single pieces of scenery straight onto the caller's Canvas. A piece is made of inside
// tests such as Rect, Circle, Polygon or Union, handed to Shape with a box, a fill and an outline,
// while Fill adds plain details. Later calls cover earlier ones, so the order of calls is the
// depth order, back to front. Standing pieces rise from groundY towards smaller y. Functions that
// take an Rng advance the caller's generator, so adding or dropping one draw changes the random
// details that follow in that picture.
void Cloud(Canvas& c, int32_t x, int32_t y, int32_t size, Rng& rng) {
  std::vector<Inside> puffs;
  const int32_t n = 3 + rng.Int(3);
  for (int32_t i = 0; i < n; ++i) {
    // Centres sit two thirds of size apart and radii are at least 0.55 of size, so neighbouring
    // puffs overlap and the union has no gaps.
    float px = static_cast<float>(x + i * size * 2 / 3);
    float r = static_cast<float>(size) * (0.55f + 0.3f * rng.Unit());
    puffs.push_back(Circle(px, static_cast<float>(y) - r * 0.3f, r));
  }
  // A wide ellipse fills the underside. Its centre is midway between the first and last puff: with
  // n 4 and size 30 the last puff is at x + 60 and the ellipse at x + 30.
  puffs.push_back(Ellipse(static_cast<float>(x + (n - 1) * size / 3), static_cast<float>(y) + size * 0.2f,
                          static_cast<float>(n * size / 2), static_cast<float>(size) * 0.45f));
  Box b{x - size * 2, y - size * 2, n * size + size * 4, size * 4};
  c.Shape(b, Union(puffs), kCloud, kCloudShade, 3);
}

void Hills(Canvas& c, const Box& box, float base, float amplitude, float wavelength, float phase,
           Colour colour) {
  // base counts from the top of the box: a box at y 330 with base 60 puts the wave around row 390.
  // The second, shorter ripple keeps the hills from repeating evenly.
  auto wave = BelowWave(static_cast<float>(box.y) + base, amplitude, wavelength, phase, amplitude * 0.35f,
                        wavelength * 0.37f);
  c.Shape(box, wave, colour, Shade(colour, 0.72f), 2);
}

void Ground(Canvas& c, int32_t x0, int32_t x1, int32_t y, Colour grass, Colour soil, Rng& rng) {
  const int32_t h = c.height();
  // Starts 12 rows above y because the crests, swinging by 4 and 2, rise over it and the outline
  // needs room as well.
  c.Shape({x0, y - 12, x1 - x0, h - y + 12}, BelowWave(static_cast<float>(y), 4, 160, 0.7f, 2, 53), grass,
          kInk, 2);
  // A soil band under the turf and tufts on top.
  c.Shape({x0, y + 80, x1 - x0, h - y - 80}, BelowWave(static_cast<float>(y + 90), 3, 210, 1.3f), soil,
          Shade(soil, 0.7f), 2);
  for (int32_t x = x0 + rng.Int(60); x < x1; x += 50 + rng.Int(90)) {
    // Pebbles stay in the soil band. With height 640 and y 470 they land on rows 580 to 629; max
    // keeps the range at 1 or more when the ground is shallow.
    int32_t sy = y + 110 + rng.Int(std::max(1, h - y - 120));
    c.Shape({x - 10, sy - 6, 20, 12}, Ellipse(float(x), float(sy), 7 + rng.Int(4), 4), Shade(soil, 1.2f),
            Shade(soil, 0.7f), 1);
  }
  // Tuft bases lie 14 to 33 rows below y, well above the soil band that starts near y + 80.
  for (int32_t x = x0 + rng.Int(40); x < x1; x += 30 + rng.Int(60)) {
    int32_t ty = y + 14 + rng.Int(20);
    c.Shape({x - 8, ty - 10, 16, 12},
            Polygon({{float(x - 6), float(ty)},
                     {float(x - 2), float(ty - 9)},
                     {float(x), float(ty - 2)},
                     {float(x + 3), float(ty - 10)},
                     {float(x + 6), float(ty)}}),
            Shade(grass, 0.8f), kClear);
  }
}

void House(Canvas& c, int32_t x, int32_t groundY, int32_t w, int32_t h, Colour roof, Rng& rng) {
  const int32_t top = groundY - h;
  c.Shape({x, top, w, h}, Rect(x, top, w, h), kWall, kInk);
  c.Fill({x + 3, groundY - 10, w - 6, 8}, kWallShade);
  // The roof adds 0.7 of h on top of the walls, so a house with h 110 stands 187 high.
  const float rh = static_cast<float>(h) * 0.7f;
  c.Shape({x - 14, top - static_cast<int32_t>(rh), w + 28, static_cast<int32_t>(rh) + 4},
          Polygon({{float(x - 12), float(top + 2)},
                   {float(x + w / 2), float(top) - rh},
                   {float(x + w + 12), float(top + 2)}}),
          roof, kInk);
  // Door and windows.
  const int32_t dw = w / 5, dh = h / 2;
  // The door is centred or moved one door width to either side. With w 150 it starts at x + 30, x
  // + 60 or x + 90.
  const int32_t dx = x + w / 2 - dw / 2 + (rng.Int(3) - 1) * w / 5;
  c.Shape({dx, groundY - dh, dw, dh}, Rect(dx, groundY - dh, dw, dh), kWoodDark, kInk);
  for (int32_t wx : {x + w / 8, x + w - w / 8 - w / 6}) {
    // Skips a window the door would cut into. With w 150 the left one spans x + 18 to x + 43, so a
    // door at x + 30 removes it, while a centred door keeps both.
    if (wx + w / 6 > dx && wx < dx + dw) continue;
    c.Shape({wx, top + h / 5, w / 6, h / 4}, Rect(wx, top + h / 5, w / 6, h / 4), kWindow, kInk);
  }
  // A chimney.
  const int32_t cx = x + w * 3 / 4;
  // Drawn after the roof, with its foot 0.3 of the roof height above the walls, below the slope at
  // that point, so it seems to grow out of the tiles.
  c.Shape({cx, top - static_cast<int32_t>(rh * 0.8f), 14, static_cast<int32_t>(rh * 0.5f)},
          Rect(cx, top - static_cast<int32_t>(rh * 0.8f), 14, static_cast<int32_t>(rh * 0.5f)), kStone, kInk);
}

// size is the height of the trunk, not of the tree: the crown is centred near the trunk's top and
// reaches about 1.6 times size above the ground.
void Tree(Canvas& c, int32_t x, int32_t groundY, int32_t size, Colour leaf) {
  const int32_t tw = size / 5;
  c.Shape({x - tw / 2, groundY - size, tw, size}, Rect(x - tw / 2, groundY - size, tw, size), kWood, kInk);
  const float cy = static_cast<float>(groundY - size);
  // One union gives the three circles a single outline, with no lines where they overlap.
  Inside crown = Union({Circle(float(x), cy - size * 0.15f, size * 0.45f),
                        Circle(float(x) - size * 0.35f, cy + size * 0.1f, size * 0.32f),
                        Circle(float(x) + size * 0.35f, cy + size * 0.1f, size * 0.34f)});
  c.Shape({x - size, groundY - size * 2, size * 2, size * 2}, crown, leaf, kInk);
  c.Shape({x - size, groundY - size * 2, size * 2, size * 2},
          Circle(float(x) - size * 0.12f, cy - size * 0.3f, size * 0.16f), Shade(leaf, 1.25f), kClear);
}

// Here size is the full height, unlike in Tree.
void Pine(Canvas& c, int32_t x, int32_t groundY, int32_t size, Colour leaf) {
  c.Shape({x - 5, groundY - size / 4, 10, size / 4}, Rect(x - 5, groundY - size / 4, 10, size / 4), kWoodDark,
          kInk);
  // Tiers go from top to bottom, each wider and covering the lower edge of the one above. For size
  // 200 the tips are 200, 150 and 100 above the ground and the lower edges 110, 60 and 10.
  for (int32_t i = 0; i < 3; ++i) {
    float top = static_cast<float>(groundY - size + i * size / 4), bottom = top + size * 0.45f;
    float half = size * (0.22f + 0.08f * i);
    c.Shape({x - size, groundY - size - 4, size * 2, size},
            Polygon({{float(x) - half, bottom}, {float(x), top}, {float(x) + half, bottom}}), leaf, kInk);
  }
}

void Fence(Canvas& c, int32_t x0, int32_t x1, int32_t groundY) {
  c.Shape({x0, groundY - 34, x1 - x0, 8}, Rect(x0, groundY - 34, x1 - x0, 7), kWood, kInk);
  c.Shape({x0, groundY - 18, x1 - x0, 8}, Rect(x0, groundY - 18, x1 - x0, 7), kWood, kInk);
  // Pickets come after the rails to stand in front of them. The last may start as late as x1 - 5,
  // so it can reach 5 pixels past x1.
  for (int32_t x = x0; x < x1 - 4; x += 26)
    c.Shape({x, groundY - 44, 10, 44},
            Polygon({{float(x), float(groundY)},
                     {float(x), float(groundY - 38)},
                     {float(x + 5), float(groundY - 44)},
                     {float(x + 10), float(groundY - 38)},
                     {float(x + 10), float(groundY)}}),
            kWood, kInk);
}

void Lamp(Canvas& c, int32_t x, int32_t groundY) {
  c.Shape({x - 3, groundY - 90, 6, 90}, Rect(x - 3, groundY - 90, 6, 90), kStoneDark, kInk);
  c.Shape({x - 12, groundY - 112, 24, 26}, Rect(x - 10, groundY - 110, 20, 22), kWindow, kInk);
  c.Shape({x - 14, groundY - 120, 28, 12},
          Polygon({{float(x - 14), float(groundY - 110)},
                   {float(x), float(groundY - 120)},
                   {float(x + 14), float(groundY - 110)}}),
          kStoneDark, kInk);
}

void Rock(Canvas& c, int32_t x, int32_t groundY, int32_t size, Colour colour) {
  // The ellipse is centred on the ground line and the box ends 2 rows below it, which cuts off the
  // lower half and leaves a flat base.
  c.Shape({x - size, groundY - size, size * 2, size + 2},
          Union({Ellipse(float(x), float(groundY), float(size), float(size) * 0.7f),
                 Ellipse(float(x + size / 3), float(groundY - size / 3), float(size) * 0.5f,
                         float(size) * 0.5f)}),
          colour, kInk);
}

void Flowers(Canvas& c, int32_t x0, int32_t x1, int32_t groundY, Rng& rng) {
  const Colour colours[] = {kFlowerRed, kFlowerYellow, kFlowerBlue, kWhite};
  for (int32_t x = x0 + rng.Int(20); x < x1; x += 18 + rng.Int(40)) {
    int32_t y = groundY + 4 + rng.Int(26);
    c.Fill({x, y - 8, 2, 8}, kGrassDark);
    // The head is painted over the top of its stem. The index range must match the number of
    // entries in colours.
    c.Shape({x - 5, y - 14, 12, 10}, Circle(float(x) + 1, float(y - 10), 4), colours[rng.Int(4)], kInk, 1);
  }
}

void Water(Canvas& c, const Box& box, Rng& rng) {
  c.Bands(box, {kWaterLight, kWater, kWaterDeep}, 6);
  // One glint for each 4000 pixels of area: a 640 by 400 box gets 64.
  for (int32_t i = 0; i < box.w * box.h / 4000; ++i) {
    int32_t x = box.x + rng.Int(box.w), y = box.y + 6 + rng.Int(std::max(1, box.h - 10));
    c.Fill({x, y, 10 + rng.Int(20), 2}, kWaterLight);
  }
}

void Well(Canvas& c, int32_t x, int32_t groundY) {
  c.Shape({x - 40, groundY - 40, 80, 40}, Rect(x - 36, groundY - 38, 72, 38), kStone, kInk);
  c.Fill({x - 34, groundY - 30, 68, 3}, kStoneDark);
  c.Fill({x - 34, groundY - 16, 68, 3}, kStoneDark);
  for (int32_t px : {x - 32, x + 26})
    c.Shape({px, groundY - 100, 6, 62}, Rect(px, groundY - 100, 6, 62), kWood, kInk);
  c.Shape({x - 48, groundY - 124, 96, 30},
          Polygon({{float(x - 46), float(groundY - 96)},
                   {float(x), float(groundY - 122)},
                   {float(x + 46), float(groundY - 96)}}),
          kRoofRed, kInk);
}

void Pillar(Canvas& c, int32_t x, int32_t groundY, int32_t w, int32_t h) {
  // The shaft runs 2 rows under both the cap and the foot, drawn next, so no gap shows between
  // them.
  c.Shape({x, groundY - h, w, h}, Rect(x + 4, groundY - h + 10, w - 8, h - 20), kStone, kInk);
  c.Shape({x, groundY - h, w, 12}, Rect(x, groundY - h, w, 12), kStoneDark, kInk);
  c.Shape({x, groundY - 12, w, 12}, Rect(x, groundY - 12, w, 12), kStoneDark, kInk);
  for (int32_t fx = x + 10; fx < x + w - 10; fx += 10) c.Fill({fx, groundY - h + 14, 2, h - 28}, kStoneDark);
}

void Boat(Canvas& c, int32_t x, int32_t waterY, int32_t w, Colour sail) {
  c.Shape({x, waterY - w / 4, w, w / 4 + 4},
          Polygon({{float(x), float(waterY - w / 5)},
                   {float(x + w), float(waterY - w / 5)},
                   {float(x + w * 4 / 5), float(waterY + 2)},
                   {float(x + w / 6), float(waterY + 2)}}),
          kWood, kInk);
  // The mast ends at waterY - w / 5, the level of the hull's upper edge.
  c.Shape({x + w / 2 - 3, waterY - w, 6, w * 4 / 5}, Rect(x + w / 2 - 3, waterY - w, 6, w * 4 / 5), kWoodDark,
          kInk);
  c.Shape({x, waterY - w, w, w},
          Polygon({{float(x + w / 2 + 5), float(waterY - w + 6)},
                   {float(x + w / 2 + 5), float(waterY - w / 4 - 6)},
                   {float(x + w - 6), float(waterY - w / 4 - 6)}}),
          sail, kInk);
}

void Crate(Canvas& c, int32_t x, int32_t groundY, int32_t size) {
  c.Shape({x, groundY - size, size, size}, Rect(x, groundY - size, size, size), kWood, kInk);
  c.Fill({x + 4, groundY - size / 2 - 2, size - 8, 4}, kWoodDark);
  c.Fill({x + size / 2 - 2, groundY - size + 4, 4, size - 8}, kWoodDark);
}

void Sign(Canvas& c, int32_t x, int32_t groundY) {
  c.Shape({x - 4, groundY - 60, 8, 60}, Rect(x - 4, groundY - 60, 8, 60), kWood, kInk);
  c.Shape({x - 34, groundY - 74, 68, 30}, Rect(x - 32, groundY - 72, 64, 26), kWood, kInk);
  c.Fill({x - 24, groundY - 64, 48, 3}, kWoodDark);
  c.Fill({x - 24, groundY - 56, 36, 3}, kWoodDark);
}

void Arch(Canvas& c, int32_t x, int32_t groundY, int32_t w, int32_t h, Colour stone) {
  const float cx = static_cast<float>(x + w / 2), r = static_cast<float>(w / 2);
  // The row where the straight legs meet the half circle. For w 120, h 200 and groundY 500 it is
  // 360, and the crown reaches row 300.
  const float springY = static_cast<float>(groundY - h) + r;
  Inside outer = Union({Rect(x, static_cast<int32_t>(springY), w, groundY - static_cast<int32_t>(springY)),
                        Circle(cx, springY, r)});
  // Shares its centre with the outer shape but is 22 smaller on each side, so the stone is equally
  // thick all round. w must be over 44 to leave an opening.
  Inside opening =
      Union({Rect(x + 22, static_cast<int32_t>(springY), w - 44, groundY - static_cast<int32_t>(springY)),
             Circle(cx, springY, r - 22)});
  c.Shape(
      {x - 2, groundY - h - 2, w + 4, h + 4},
      [&](int32_t px, int32_t py) { return outer(px, py) && !opening(px, py); }, stone, kInk);
}

void Stars(Canvas& c, const Box& box, int32_t count, Rng& rng) {
  for (int32_t i = 0; i < count; ++i) {
    int32_t x = box.x + rng.Int(box.w), y = box.y + rng.Int(box.h);
    // Int(3) gives 0, 1 or 2 and the division makes that 0, 0 or 1, so about one star in three is
    // 2 pixels wide and gets the side glow.
    int32_t s = 1 + rng.Int(3) / 2;
    c.Fill({x, y, s, s}, kWhite);
    if (s > 1) {
      c.Fill({x - 1, y, 1, 1}, kCloudShade);
      c.Fill({x + s, y, 1, 1}, kCloudShade);
    }
  }
}

}  // namespace mapart
