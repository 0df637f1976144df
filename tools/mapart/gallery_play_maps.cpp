// The pictures of the two play maps of the gallery: the avatar sheets the
// climber and the puzzle figures are cut from, the tower the climber scales
// and the attic of the figure puzzle. The platforms, ropes and walls are
// drawn where the tower's foothold record (content/mobs/spawns.txt) puts
// them, and the attic's ropes, barrel and ladders where its markers stand
// (content/story/moves.txt).
#include <array>
#include <cmath>

#include "palette.h"
#include "props.h"
#include "scenes.h"

namespace mapart {

using namespace pal;

namespace {

// ------------------------------------------------------------ avatar sheets

constexpr int32_t kFrameW = 62, kFrameH = 70;

struct AvatarLook {
  const char* name;
  int32_t footOffset, leftMargin, rightMargin;
  bool female;
  Colour hair, outfit, legs;
};
// The sheets' metrics are fixed by the game (foot offset, margins); the
// looks are the demo's own.
const std::array<AvatarLook, 8> kAvatars{{
    {"jpf1", 1, 13, 3, true, Rgb(120, 70, 40), kFlowerRed, kWoodDark},
    {"jpf2", 1, 15, 1, true, kGold, kClothBlue, kRockDark},
    {"jpf3", 2, 15, 5, true, Rgb(40, 36, 48), kRoofGreen, kWoodDark},
    {"jpf4", 16, 12, 3, true, kLeafAutumn, kFlowerYellow, kRoofBlue},
    {"jpm1", 1, 19, 2, false, Rgb(60, 44, 30), kRoofBlue, kWoodDark},
    {"jpm2", 1, 19, 5, false, kLavaLight, kGrassDark, kRockDark},
    {"jpm3", 1, 19, 5, false, Rgb(34, 34, 40), kLeafAutumn, kSoilDark},
    {"jpm4", 1, 17, 0, false, kStone, kRoofRed, kRockDark},
}};
constexpr Colour kSkin = Rgb(248, 214, 180);

// One frame: column 0..2 breathing, 3..6 walking, 7 in the air, 8 on a rope;
// row 0 eyes open, 1 and 2 blinking, 4 resting, 5 refused, 6 pleased.
void DrawAvatarFrame(Canvas& c, const AvatarLook& a, int32_t column, int32_t row) {
  const int32_t ox = column * kFrameW, oy = row * kFrameH;
  const int32_t cx = ox + a.leftMargin + (kFrameW - a.leftMargin - a.rightMargin) / 2;
  const int32_t foot = oy + kFrameH - a.footOffset;
  const int32_t breath = column <= 2 ? (column == 1 ? 1 : column == 2 ? 2 : 0) : 0;
  const bool air = column == 7, rope = column == 8;
  const int32_t sit = row == 4 ? 6 : 0;  // resting sinks a little
  const int32_t hip = foot - 16 + sit, shoulder = hip - 18 + breath;
  const Box frame{ox, oy, kFrameW, kFrameH};

  // Legs: apart and swinging while walking, tucked in the air, together on a rope.
  int32_t stride = 0;
  if (column >= 3 && column <= 6)
    stride = std::array<int32_t, 4>{5, 1, -5, -1}[static_cast<size_t>(column - 3)];
  const int32_t legLength = air ? 10 : foot - hip;
  for (int32_t side : {-1, 1}) {
    const int32_t lx = cx + side * 4 + (side > 0 ? stride : -stride) - 2;
    c.Shape(frame, Rect(lx, hip, 5, legLength), a.legs, kInk, 1);
    c.Shape(frame, Rect(lx, hip + legLength - 3, 7, 4), kInk, kClear, 0);
  }
  // Body: a skirt or a tunic.
  if (a.female) {
    c.Shape(frame,
            Polygon({{float(cx - 6), float(shoulder)},
                     {float(cx + 6), float(shoulder)},
                     {float(cx + 12), float(hip + 4)},
                     {float(cx - 12), float(hip + 4)}}),
            a.outfit, kInk, 1);
  } else {
    c.Shape(frame, Rect(cx - 8, shoulder, 17, hip - shoulder + 3), a.outfit, kInk, 1);
  }
  // Arms: up on a rope, in the air and when pleased; down otherwise.
  const bool armsUp = rope || air || row == 6;
  for (int32_t side : {-1, 1}) {
    const int32_t ax = cx + side * 9 - 2;
    if (armsUp) {
      c.Shape(frame, Rect(ax, shoulder - 12, 4, 14), kSkin, kInk, 1);
    } else {
      c.Shape(frame, Rect(ax, shoulder + 2, 4, 13 - sit / 2), kSkin, kInk, 1);
    }
  }
  // Head, hair and face (looking right).
  const int32_t hy = shoulder - 11;
  c.Shape(frame, Circle(float(cx), float(hy), 11), kSkin, kInk, 1);
  c.Shape(frame,
          Union({Ellipse(float(cx - 1), float(hy - 6), 12, 6), Rect(cx - 12, hy - 6, 7, a.female ? 18 : 9)}),
          a.hair, kInk, 1);
  const bool closed = row == 2 || row == 4;
  const bool half = row == 1;
  for (int32_t ex : {cx + 2, cx + 7}) {
    if (closed) {
      c.Fill({ex, hy + 1, 3, 1}, kInk);
    } else if (half) {
      c.Fill({ex, hy, 3, 2}, kInk);
    } else {
      c.Fill({ex, hy - 1, 2, 4}, kInk);
    }
  }
  if (row == 5) {
    c.Fill({cx + 3, hy + 7, 5, 1}, kInk);  // a frown
    c.Shape(frame, Ellipse(float(cx + 12), float(hy - 6), 2, 3), kWaterLight, kInk, 1);
  } else if (row == 6) {
    c.Shape(frame, Ellipse(float(cx + 5), float(hy + 6), 3, 2), kFlowerRed, kInk, 1);
  }
  if (row == 4) c.Label("Z", cx + 10, hy - 18, 1, kWhite, kInk);
}

Canvas AvatarSheet(const AvatarLook& a) {
  Canvas c(kFrameW * 10, kFrameH * 7);
  for (int32_t row = 0; row < 7; ++row) {
    for (int32_t column = 0; column < 9; ++column) DrawAvatarFrame(c, a, column, row);
  }
  return c;
}

// ------------------------------------------------------------ the tower

// The level pieces of the climb: left x, right x, height (the feet).
struct Ledge {
  int32_t x0, x1, y;
};
constexpr Ledge kLedges[] = {{0, 1000, 1340}, {160, 400, 1280}, {340, 600, 1220}, {540, 940, 1160},
                             {640, 860, 900}, {380, 630, 840},  {150, 390, 780},  {200, 760, 520}};
struct Span {
  int32_t x, y0, y1;
};
constexpr Span kRopes[] = {{900, 920, 1150}, {180, 540, 770}};
constexpr Span kWalls[] = {{640, 840, 900}};
constexpr Ledge kCeilings[] = {{440, 600, 740}};

void Plank(Canvas& c, int32_t x0, int32_t x1, int32_t y) {
  c.Shape({x0, y, x1 - x0, 16}, Rect(x0, y, x1 - x0, 14), kWood, kInk, 2);
  for (int32_t x = x0 + 30; x < x1 - 10; x += 40) c.Fill({x, y + 3, 2, 8}, kWoodDark);
}

void HangingRope(Canvas& c, int32_t x, int32_t y0, int32_t y1) {
  c.Shape({x - 4, y0 - 30, 9, y1 - y0 + 40}, Rect(x - 2, y0 - 30, 5, y1 - y0 + 36), kBrass, kInk, 1);
  for (int32_t y = y0 - 24; y < y1; y += 10) c.Fill({x - 1, y, 3, 2}, kWoodDark);
  c.Shape({x - 8, y0 - 40, 17, 12}, Rect(x - 8, y0 - 40, 17, 10), kStoneDark, kInk, 1);
}

}  // namespace

Canvas CurioTower() {
  Canvas c(1000, 1400);
  // Stone walls with windows onto the sky (the map's background colour
  // and its Back objects show through the windows).
  Rng rng(77);
  c.Shape(
      {0, 0, 1000, 1400},
      [](int32_t x, int32_t y) {
        const int32_t wx = (x + 60) % 240, wy = (y + 40) % 300;
        return !(wx > 40 && wx < 130 && wy > 40 && wy < 190);
      },
      kStone, kClear, 0);
  for (int32_t y = 0; y < 1400; y += 28) {
    const int32_t shift = (y / 28) % 2 ? 0 : 30;
    c.Fill({0, y, 1000, 2}, kStoneDark);
    for (int32_t x = shift; x < 1000; x += 60) c.Fill({x, y, 2, 28}, kStoneDark);
  }
  for (int32_t i = 0; i < 40; ++i) Rock(c, rng.Int(1000), rng.Int(1400), 4 + rng.Int(5), kStoneDark);
  for (const Ledge& l : kLedges) Plank(c, l.x0, l.x1, l.y);
  for (const Span& w : kWalls) Pillar(c, w.x - 10, w.y1, 20, w.y1 - w.y0);
  for (const Ledge& b : kCeilings) {
    c.Shape({b.x0, b.y - 20, b.x1 - b.x0, 22}, Rect(b.x0, b.y - 20, b.x1 - b.x0, 20), kWoodDark, kInk, 2);
  }
  for (const Span& r : kRopes) HangingRope(c, r.x, r.y0, r.y1);
  // A banner over the goal.
  c.Shape({400, 380, 140, 110}, Polygon({{410, 390}, {530, 390}, {530, 470}, {470, 450}, {410, 470}}),
          kRoofRed, kInk, 2);
  c.Label("TOP", 446, 410, 2, kGold, kInk);
  return c;
}

// ------------------------------------------------------------ the attic

Canvas CurioAttic() {
  Canvas c(800, 600, kWallShade);
  c.Bands({0, 0, 800, 520}, {kHallWall, kWallShade}, 5);
  // Roof beams and the floor.
  for (int32_t x = 0; x < 800; x += 160) c.Fill({x, 0, 10, 520}, kWoodDark);
  c.Shape({0, 60, 800, 24}, Rect(0, 60, 800, 22), kWood, kInk, 2);
  for (int32_t y = 520; y < 600; y += 20) {
    c.Fill({0, y, 800, 20}, (y / 20) % 2 ? kFloor : Shade(kFloor, 1.1f));
    c.Fill({0, y, 800, 2}, kWoodDark);
  }
  // Ladders (markers at x 150 and 760, 140 high), ropes from the beam
  // (markers at x 480 and 560, their spots 120 high), the barrel's back
  // (marker at x 680; its front is an object of the map). A spot is the
  // rectangle left of its marker where a figure's left edge must go, so a
  // rope hangs half a figure right of its spot's middle: a figure dropped
  // with its middle on the rope then takes it.
  for (int32_t lx : {110, 720}) {
    c.Shape({lx, 370, 40, 150}, Union({Rect(lx + 2, 370, 5, 150), Rect(lx + 33, 370, 5, 150)}), kWood, kInk,
            1);
    for (int32_t y = 384; y < 520; y += 18) c.Shape({lx, y, 40, 6}, Rect(lx + 4, y, 32, 4), kWood, kInk, 1);
  }
  for (int32_t rx : {487, 567}) {
    c.Shape({rx - 3, 80, 7, 330}, Rect(rx - 2, 82, 5, 322), kBrass, kInk, 1);
    c.Shape({rx - 10, 396, 21, 16}, Ellipse(float(rx), 403, 9, 6), kClear, kBrass, 3);
  }
  c.Shape({630, 462, 50, 60}, Ellipse(655, 468, 24, 8), kWoodDark, kInk, 2);
  c.Shape({300, 130, 140, 90}, Rect(300, 130, 140, 90), kSkyLow, kWoodDark, 6);
  return c;
}

Canvas AtticBarrelFront() {
  Canvas c(50, 50);
  c.Shape({0, 0, 50, 50}, Union({Rect(2, 4, 46, 46), Ellipse(25, 4, 23, 4)}), kWood, kInk, 2);
  for (int32_t y : {12, 38}) c.Fill({2, y, 46, 4}, kStoneDark);
  return c;
}

std::vector<PictureJob> SpecialMapPictures() {
  std::vector<PictureJob> jobs = {
      {"map\\Greenvale\\Curio Tower", CurioTower},
      {"map\\Greenvale\\Curio Attic", CurioAttic},
      {"map\\Greenvale\\Attic Barrel", AtticBarrelFront},
  };
  for (const AvatarLook& a : kAvatars) {
    jobs.push_back({std::string("obj\\tessaly\\") + a.name, [a] { return AvatarSheet(a); }});
  }
  return jobs;
}

}  // namespace mapart
