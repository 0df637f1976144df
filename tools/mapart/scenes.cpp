// The main pictures of the demo maps and the world-map pictures.
#include "scenes.h"

#include <cmath>

#include "palette.h"
#include "props.h"

namespace mapart {

using namespace pal;

namespace {

// A picture whose sky is left clear (the map's background colour and its
// Back objects show through it), with grass from groundY down.
Canvas Land(int32_t w, int32_t h) {
  return Canvas(w, h);
}

void PathStrip(Canvas& c, int32_t x0, int32_t x1, int32_t y) {
  c.Shape({x0, y, x1 - x0, 26},
          Polygon({{float(x0), float(y + 24)},
                   {float(x0 + 20), float(y + 4)},
                   {float(x1 - 20), float(y + 4)},
                   {float(x1), float(y + 24)}}),
          kPath, Shade(kPath, 0.75f));
}

// The opaque walls of a cave with a clear middle where its wallpaper shows.
void CaveFrame(Canvas& c, Colour rock, uint32_t seed) {
  const int32_t w = c.width(), h = c.height();
  Rng rng(seed);
  c.Shape(
      {0, 0, w, h},
      [&](int32_t x, int32_t y) {
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        float roof = 70 + 26 * std::sin(fx / 90.0f) + 14 * std::sin(fx / 31.0f + 1.1f);
        float left = 40 + 16 * std::sin(fy / 40.0f),
              right = static_cast<float>(w) - 40 - 14 * std::sin(fy / 37.0f + 2);
        return fy < roof || fx < left || fx > right;
      },
      rock, kInk, 3);
  // Stalactites.
  for (int32_t x = 80 + rng.Int(40); x < w - 80; x += 70 + rng.Int(90)) {
    int32_t len = 30 + rng.Int(50);
    c.Shape({x - 14, 40, 28, 130},
            Polygon({{float(x - 12), 60}, {float(x), float(80 + len)}, {float(x + 12), 60}}), rock, kInk);
  }
}

void Floor(Canvas& c, int32_t y, Colour top, Colour body, uint32_t seed) {
  Rng rng(seed);
  c.Shape({0, y - 10, c.width(), c.height() - y + 10}, BelowWave(static_cast<float>(y), 5, 140, 0.3f, 3, 47),
          body, kInk, 3);
  c.Fill({0, y + 6, c.width(), 6}, top);
  for (int32_t x = rng.Int(50); x < c.width(); x += 60 + rng.Int(90))
    Rock(c, x, y + 40 + rng.Int(60), 10 + rng.Int(12), Shade(body, 1.2f));
}

}  // namespace

Canvas Brookhollow() {
  Canvas c = Land(1200, 640);
  Rng rng(22);
  Hills(c, {0, 330, 1200, 160}, 60, 18, 520, 1.0f, kHillMid);
  Ground(c, 0, 1200, 470, kGrass, kSoil, rng);
  PathStrip(c, 120, 1120, 480);
  House(c, 180, 472, 150, 110, kRoofRed, rng);
  House(c, 560, 472, 170, 120, kRoofBlue, rng);  // the inn, its door under the Sub gate
  House(c, 820, 472, 130, 96, kRoofGreen, rng);
  Well(c, 430, 500);
  Tree(c, 110, 474, 80, kLeaf);
  Tree(c, 1000, 474, 70, kLeafLight);
  Fence(c, 960, 1180, 520);
  Lamp(c, 360, 520);
  Lamp(c, 770, 520);
  Sign(c, 1150, 500);
  Flowers(c, 0, 1200, 520, rng);
  Crate(c, 740, 540, 34);
  return c;
}

Canvas BrookhollowInn() {
  Canvas c(800, 600, kWallShade);
  c.Bands({0, 0, 800, 420}, {kWall, kWallShade}, 6);
  for (int32_t x = 0; x < 800; x += 100) c.Fill({x, 0, 6, 420}, kWoodDark);
  c.Fill({0, 410, 800, 14}, kWoodDark);
  for (int32_t y = 424; y < 600; y += 22) {
    c.Fill({0, y, 800, 22}, y / 22 % 2 ? kFloor : Shade(kFloor, 1.1f));
    c.Fill({0, y, 800, 2}, kWoodDark);
  }
  // Fireplace, tables, a window at night.
  c.Shape({300, 250, 200, 170}, Rect(300, 250, 200, 170), kStone, kInk, 3);
  c.Shape({340, 320, 120, 100}, Rect(340, 320, 120, 100), kRockDark, kInk, 2);
  c.Shape({360, 350, 80, 70}, Ellipse(400, 420, 40, 46), kLava, kLavaLight, 3);
  c.Shape({90, 120, 120, 100}, Rect(90, 120, 120, 100), kNightLow, kWoodDark, 6);
  c.Shape({600, 120, 120, 100}, Rect(600, 120, 120, 100), kNightLow, kWoodDark, 6);
  for (int32_t tx : {120, 560}) {
    c.Shape({tx, 470, 140, 20}, Rect(tx, 470, 140, 16), kWood, kInk);
    c.Shape({tx + 10, 486, 12, 50}, Rect(tx + 10, 486, 12, 50), kWoodDark, kInk);
    c.Shape({tx + 118, 486, 12, 50}, Rect(tx + 118, 486, 12, 50), kWoodDark, kInk);
  }
  return c;
}

Canvas Greenfield() {
  Canvas c = Land(1800, 800);
  Rng rng(32);
  Hills(c, {0, 480, 1800, 200}, 80, 24, 600, 2.2f, kHillMid);
  Ground(c, 0, 1800, 640, kGrass, kSoil, rng);
  for (int32_t x = 200; x < 1700; x += 230 + rng.Int(120))
    Tree(c, x, 644, 60 + rng.Int(40), rng.Int(2) ? kLeaf : kLeafLight);
  Fence(c, 60, 380, 690);
  Flowers(c, 0, 1800, 690, rng);
  Rock(c, 760, 700, 26, kStone);
  Rock(c, 1380, 720, 20, kStone);
  // The plank walk above the field, with a ramp of planks at each end: the
  // mobs' second chain runs along it.
  for (int32_t px : {700, 850, 990}) c.Shape({px, 566, 14, 78}, Rect(px, 566, 14, 76), kWoodDark, kInk, 2);
  c.Shape({676, 556, 348, 18}, Rect(676, 558, 348, 12), kWood, kInk, 2);
  c.Shape({616, 556, 70, 90}, Polygon({{618, 642}, {682, 558}, {682, 570}, {634, 642}}), kWood, kInk, 2);
  c.Shape({1016, 556, 70, 90}, Polygon({{1018, 558}, {1082, 642}, {1066, 642}, {1018, 570}}), kWood, kInk, 2);
  // The cave mouth of the unmarked way into the thorn wood.
  c.Shape({1600, 470, 200, 190}, Union({Ellipse(1720, 660, 110, 170)}), kRock, kInk, 3);
  c.Shape({1640, 520, 140, 140}, Ellipse(1712, 664, 60, 110), kRockDark, kInk, 2);
  Sign(c, 1560, 680);
  return c;
}

Canvas Burrow(bool dusk) {
  Canvas c(800, 600);
  Colour rock = dusk ? Shade(kRock, 0.8f) : kRock;
  CaveFrame(c, rock, dusk ? 42 : 41);
  Floor(c, 500, dusk ? kDuskLow : kSoil, dusk ? Shade(kSoilDark, 0.8f) : kSoilDark, 43);
  Rng rng(44);
  for (int32_t i = 0; i < 5; ++i)
    Rock(c, 100 + i * 140 + rng.Int(40), 512, 14 + rng.Int(10), Shade(rock, 1.3f));
  return c;
}

Canvas Den() {
  Canvas c(800, 600);
  CaveFrame(c, kRockDark, 51);
  Floor(c, 480, kSoilDark, kRock, 52);
  Rng rng(53);
  for (int32_t x = 120; x < 700; x += 110) {
    c.Shape({x - 20, 500, 40, 30}, Ellipse(float(x), 520, 18, 10), kStone, kInk);  // old bones and stones
  }
  return c;
}

Canvas Thornwild() {
  Canvas c = Land(1600, 700);
  Rng rng(62);
  for (int32_t x = 30; x < 1600; x += 90 + rng.Int(70))
    Pine(c, x, 566 + rng.Int(8), 150 + rng.Int(90), Shade(kGrassDark, 0.8f));
  Ground(c, 0, 1600, 560, kGrassDark, kSoilDark, rng);
  // Thorn bushes.
  for (int32_t x = 60; x < 1600; x += 150 + rng.Int(100)) {
    std::vector<std::pair<float, float>> p;
    for (int32_t k = 0; k <= 12; ++k) {
      float a = static_cast<float>(k) / 12.0f * 3.14159f;
      float r = k % 2 ? 26.0f : 44.0f;
      p.push_back({float(x) + std::cos(a) * r * 1.4f, 600 - std::sin(a) * r});
    }
    c.Shape({x - 70, 540, 140, 70}, Polygon(p), Shade(kGrassDark, 0.7f), kInk);
  }
  return c;
}

Canvas Shrine() {
  Canvas c = Land(800, 600);
  Rng rng(72);
  Ground(c, 0, 800, 470, kGrassDark, kSoilDark, rng);
  c.Shape({200, 430, 400, 60}, Rect(200, 440, 400, 50), kStone, kInk, 3);
  Pillar(c, 230, 442, 60, 230);
  Pillar(c, 510, 442, 60, 230);
  c.Shape({200, 180, 400, 50}, Polygon({{190, 230}, {400, 170}, {610, 230}}), kRoofRed, kInk, 3);
  c.Fill({300, 230, 200, 14}, kWoodDark);
  Tree(c, 90, 474, 80, kLeafAutumn);
  Tree(c, 720, 474, 70, kLeafAutumn);
  Flowers(c, 0, 800, 500, rng);
  return c;
}

Canvas Saltport() {
  // The sea is left clear: the harbour's Back objects show it with its
  // drifting waves.
  Canvas c(1400, 640);
  Rng rng(81);
  // The quay: stone from x 500 on, boats in the harbour.
  c.Shape({480, 400, 920, 240}, Rect(500, 410, 900, 230), kStone, kInk, 3);
  for (int32_t x = 510; x < 1400; x += 48) c.Fill({x, 440, 2, 200}, kStoneDark);
  c.Fill({500, 410, 900, 8}, kStoneDark);
  Boat(c, 80, 470, 130, kWhite);
  Boat(c, 300, 500, 100, kCloth);
  House(c, 620, 412, 160, 110, kRoofBlue, rng);
  House(c, 900, 412, 130, 90, kRoofRed, rng);
  House(c, 1150, 412, 170, 120, kRoofGreen, rng);
  for (int32_t x = 560; x < 1400; x += 180) Crate(c, x, 470, 30);
  Lamp(c, 860, 480);
  return c;
}

Canvas TideTrial() {
  Canvas c(800, 600);
  Rng rng(91);
  Water(c, {0, 380, 800, 220}, rng);
  c.Shape({120, 330, 560, 120}, Ellipse(400, 420, 300, 70), kSand, kInk, 3);
  for (int32_t i = 0; i < 6; ++i) Rock(c, 160 + i * 95, 430 + rng.Int(16), 12 + rng.Int(10), kStone);
  Pillar(c, 360, 400, 80, 150);
  return c;
}

Canvas AshenSteps() {
  Canvas c = Land(1600, 700);
  Rng rng(102);
  Ground(c, 0, 1600, 560, kAsh, kRockDark, rng);
  // Steps cut into the slope and glowing cracks.
  for (int32_t i = 0; i < 8; ++i)
    c.Shape({200 + i * 90, 560 - i * 14, 90, 30}, Rect(200 + i * 90, 560 - i * 14, 90, 16 + i * 14),
            kStoneDark, kInk);
  for (int32_t x = 60; x < 1600; x += 120 + rng.Int(80)) {
    int32_t y = 600 + rng.Int(60);
    c.Shape({x - 30, y - 4, 60, 8},
            Polygon({{float(x - 30), float(y)},
                     {float(x - 8), float(y - 3)},
                     {float(x + 30), float(y + 1)},
                     {float(x + 6), float(y + 3)}}),
            kLava, kClear);
  }
  for (int32_t x = 40; x < 1600; x += 200 + rng.Int(80)) Rock(c, x, 566, 18 + rng.Int(14), kRock);
  return c;
}

Canvas CurioHall() {
  // 2400 x 1200: the floor and the plinths; the walls are clear, its
  // wallpaper object shows through them.
  Canvas c(2400, 1200);
  for (int32_t y = 560; y < 1200; y += 30) {
    c.Fill({0, y, 2400, 30}, (y / 30) % 2 ? kFloor : Shade(kFloor, 1.1f));
    c.Fill({0, y, 2400, 2}, kWoodDark);
  }
  c.Fill({0, 548, 2400, 14}, kWoodDark);
  for (int32_t x = 40; x < 2400; x += 160) c.Fill({x, 562, 2, 638}, Shade(kFloor, 0.8f));
  return c;
}

Canvas WorldPicture(int32_t worldIndex) {
  Canvas c(640, 400);
  Rng rng(200 + static_cast<uint32_t>(worldIndex));
  Water(c, {0, 0, 640, 400}, rng);
  const Colour land = worldIndex == 3 ? kAsh : worldIndex == 2 ? kSand : kGrass;
  const int32_t islands = worldIndex == 0 ? 3 : 1;
  for (int32_t i = 0; i < islands; ++i) {
    float cx = islands == 1 ? 320.0f : 120.0f + 200.0f * static_cast<float>(i);
    float cy = islands == 1 ? 200.0f : 200.0f + (i == 1 ? -60.0f : 40.0f);
    float rx = islands == 1 ? 250.0f : 90.0f, ry = islands == 1 ? 150.0f : 70.0f;
    Colour l = worldIndex == 0 ? (i == 0 ? kGrass : i == 1 ? kSand : kAsh) : land;
    c.Shape(
        {0, 0, 640, 400},
        [&](int32_t x, int32_t y) {
          float dx = (static_cast<float>(x) - cx) / rx, dy = (static_cast<float>(y) - cy) / ry;
          float wobble = 0.12f * std::sin(static_cast<float>(x) / 23.0f) +
                         0.1f * std::sin(static_cast<float>(y) / 17.0f);
          return dx * dx + dy * dy <= 1.0f + wobble;
        },
        l, kInk, 3);
  }
  for (int32_t i = 0; i < 6; ++i) Pine(c, 150 + rng.Int(340), 170 + rng.Int(120), 24, kGrassDark);
  return c;
}

Canvas WorldLink(int32_t targetWorld) {
  // A signpost with an arrow, shown while the mouse is over its rectangle.
  Canvas c(90, 70);
  const Colour colour = targetWorld == 1   ? kGrass
                        : targetWorld == 2 ? kWater
                        : targetWorld == 3 ? kLava
                                           : kGold;
  c.Shape({0, 0, 90, 70}, Polygon({{4, 14}, {60, 14}, {60, 2}, {86, 34}, {60, 66}, {60, 54}, {4, 54}}),
          colour, kInk, 3);
  c.Label(std::to_string(targetWorld), 22, 24, 4, kWhite, kInk);
  return c;
}

}  // namespace mapart

namespace mapart {

Canvas BookBackground(int32_t format) {
  // The reader draws this 770 x 570 picture at (15, 25). Covers 1 to 3
  // (formats 0 to 2) are open books of two pages, the others a single
  // journal page, as the book editor lays their text out; each page's paper
  // holds the text area of every cover of its kind with a margin, so no
  // line of a book falls on the cover's rim or across the spine.
  Canvas c(770, 570);
  const bool onePage = format >= 3;
  const Colour cover = format % 2 == 0 ? kClothBlue : kWoodDark;
  const Colour paper = Rgb(240, 228, 196);
  const Colour paperShade = Rgb(222, 206, 168);
  c.Shape({0, 0, 770, 570}, Rect(0, 0, 770, 570), cover, kInk, 3);
  c.Fill({12, 4, 746, 2}, kBrass);
  c.Fill({12, 563, 746, 2}, kBrass);
  if (onePage) {
    c.Shape({30, 8, 710, 548}, Rect(30, 8, 710, 548), paper, kInk, 2);
    for (int32_t y = 40; y < 550; y += 30) c.Fill({50, y, 670, 1}, paperShade);
    c.Fill({40, 10, 2, 544}, Rgb(214, 120, 110));  // the margin line
  } else {
    c.Shape({20, 8, 362, 548}, Rect(20, 8, 362, 548), paper, kInk, 2);
    c.Shape({388, 8, 362, 548}, Rect(388, 8, 362, 548), paper, kInk, 2);
    // The shade of the spine on both inner edges.
    c.Fill({370, 10, 10, 544}, paperShade);
    c.Fill({390, 10, 10, 544}, paperShade);
    c.Fill({382, 4, 6, 562}, kInk);
  }
  return c;
}

}  // namespace mapart
