// The pictures of the demo story: the NPC sprite sheets (frames in rows, one
// row per animation), the portrait sheets of the dialogue scenes (800 x 600
// cells: bodies in row 0, faces in row 1, marks in row 2), the player's own
// portrait "SD\MC", and the event pictures (800 x 600 cells, ten-frame cell
// animations and a frame strip).
#include <cmath>

#include "palette.h"
#include "scenes.h"

namespace mapart {

namespace {

using namespace pal;

struct Look {
  Colour skin, hair, cloth, accent;
};

constexpr Look kWren{Rgb(240, 204, 170), Rgb(226, 226, 232), Rgb(110, 84, 150), Rgb(236, 196, 80)};
constexpr Look kPim{Rgb(232, 190, 150), Rgb(176, 96, 48), Rgb(70, 140, 90), Rgb(220, 120, 60)};
constexpr Look kTavi{Rgb(206, 160, 120), Rgb(40, 40, 56), Rgb(180, 70, 60), Rgb(240, 220, 120)};
constexpr Look kHobb{Rgb(226, 180, 140), Rgb(150, 110, 60), Rgb(120, 150, 70), Rgb(230, 200, 90)};
constexpr Look kMara{Rgb(214, 170, 130), Rgb(60, 40, 30), Rgb(60, 110, 70), Rgb(170, 120, 60)};
constexpr Look kMarlo{Rgb(226, 180, 140), Rgb(120, 70, 40), Rgb(70, 130, 90), Rgb(230, 200, 110)};
constexpr Look kMaren{Rgb(214, 170, 130), Rgb(60, 70, 90), Rgb(40, 90, 140), Rgb(230, 230, 240)};
// A ferryman no story NPC uses yet: the NPC editor's catalog offers him.
constexpr Look kMoss{Rgb(214, 170, 130), Rgb(96, 120, 70), Rgb(60, 110, 120), Rgb(200, 200, 150)};
constexpr Look kPlayer{Rgb(244, 210, 180), Rgb(90, 60, 40), Rgb(60, 100, 170), Rgb(240, 240, 240)};

// One chibi figure with its feet at (cx, base): eyes open or shut, mouth
// open or shut, the body raised by `bob`, the legs apart by `step`.
void Figure(Canvas& c, int32_t cx, int32_t base, const Look& l, bool eyesShut, bool mouthOpen, int32_t bob,
            int32_t step) {
  int32_t top = base - 88 - bob;
  float x = static_cast<float>(cx);
  // Feet.
  c.Shape({cx - 20, base - 10, 40, 12}, Ellipse(x - 8 - step, base - 4, 7, 4), kWoodDark, kInk, 1);
  c.Shape({cx - 20, base - 10, 40, 12}, Ellipse(x + 8 + step, base - 4, 7, 4), kWoodDark, kInk, 1);
  // Robe.
  c.Shape(
      {cx - 22, top + 44, 44, 40},
      Polygon({{x - 10, top + 46.0f}, {x + 10, top + 46.0f}, {x + 19, top + 84.0f}, {x - 19, top + 84.0f}}),
      l.cloth, kInk, 2);
  c.Fill({cx - 14, top + 62, 28, 4}, l.accent);
  // Head and hair.
  c.Shape({cx - 22, top + 4, 44, 44}, Circle(x, top + 28.0f, 19), l.skin, kInk, 2);
  c.Shape({cx - 22, top + 2, 44, 26}, Ellipse(x, top + 16.0f, 20, 12), l.hair, kInk, 2);
  // Eyes and mouth.
  if (eyesShut) {
    c.Fill({cx - 9, top + 30, 6, 2}, kInk);
    c.Fill({cx + 4, top + 30, 6, 2}, kInk);
  } else {
    c.Fill({cx - 8, top + 27, 4, 6}, kInk);
    c.Fill({cx + 5, top + 27, 4, 6}, kInk);
  }
  c.Fill({cx - 3, top + 39, 7, mouthOpen ? 4 : 2}, mouthOpen ? Rgb(150, 50, 60) : kInk);
}

// A sheet of frames `fw` x `fh`: row r frame f drawn by draw(canvas, cx, base, r, f).
template <class Draw>
Canvas Sheet(int32_t fw, int32_t fh, int32_t columns, int32_t rows, Draw draw) {
  Canvas c(fw * columns, fh * rows);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t f = 0; f < columns; ++f) draw(c, fw * f + fw / 2, fh * r + fh - 2, r, f);
  return c;
}

// Rows: 0 standing (breathing), 1 talking, 2 blinking.
Canvas TalkerSheet(const Look& l) {
  return Sheet(60, 90, 4, 3, [&](Canvas& c, int32_t cx, int32_t base, int32_t row, int32_t f) {
    int32_t bob = row == 0 ? (f == 1 || f == 2 ? 1 : 0) : 0;
    Figure(c, cx, base, l, row == 2 && f == 1, row == 1 && f % 2 == 1, bob, 0);
  });
}

// Rows: 0 standing, 1 walking.
Canvas WalkerSheet(const Look& l) {
  return Sheet(60, 90, 4, 2, [&](Canvas& c, int32_t cx, int32_t base, int32_t row, int32_t f) {
    static constexpr int32_t kSteps[] = {0, 3, 0, -3};
    Figure(c, cx, base, l, false, false, row == 1 ? f % 2 : 0, row == 1 ? kSteps[f] : 0);
    // The courier's satchel.
    c.Shape({cx + 6, base - 50, 22, 20}, Rect(cx + 8, base - 48, 16, 14), kWood, kInk, 1);
  });
}

// An old wooden chest, its lid shut: one frame.
Canvas ChestSheet() {
  return Sheet(60, 50, 1, 1, [&](Canvas& c, int32_t cx, int32_t base, int32_t, int32_t) {
    c.Shape({cx - 28, base - 40, 56, 40}, Rect(cx - 26, base - 28, 52, 26), kWood, kInk, 2);
    c.Shape({cx - 28, base - 40, 56, 16}, Rect(cx - 26, base - 38, 52, 12), Shade(kWood, 0.8f), kInk, 2);
    c.Fill({cx - 4, base - 30, 8, 10}, kBrass);
  });
}

// A floating lantern spirit: row 0 its body turning, row 1 the glow behind it.
Canvas SpiritSheet() {
  return Sheet(50, 60, 4, 2, [&](Canvas& c, int32_t cx, int32_t base, int32_t row, int32_t f) {
    float x = static_cast<float>(cx), y = static_cast<float>(base - 30);
    if (row == 1) {
      float r = 18.0f + 3.0f * static_cast<float>(f % 2 == 0 ? f / 2 : 1);
      c.Shape({cx - 25, base - 58, 50, 58}, Circle(x, y, r), Mix(kGlow, kWhite, 0.3f), kClear, 0);
      return;
    }
    c.Shape({cx - 16, base - 50, 32, 44}, Ellipse(x, y, 13, 17), Rgb(250, 226, 150), kInk, 2);
    c.Fill({cx - 13, base - 31, 26, 3}, kBrass);
    int32_t look = f == 1 ? 2 : f == 3 ? -2 : 0;
    c.Fill({cx - 6 + look, base - 38, 3, 5}, kInk);
    c.Fill({cx + 4 + look, base - 38, 3, 5}, kInk);
    c.Shape({cx - 4, base - 8, 8, 8},
            Polygon({{x - 3, base - 14.0f}, {x + 3, base - 14.0f}, {x, base - 6.0f}}), Rgb(250, 200, 110),
            kInk, 1);
  });
}

// A portrait sheet of 3 columns: bodies (row 0), faces (row 1) and marks
// (row 2), each 800 x 600, the figure centred on x 400 of its cell.
Canvas PortraitSheet(const Look& l, int32_t centre) {
  Canvas c(2400, 1800);
  for (int32_t col = 0; col < 3; ++col) {
    int32_t ox = 800 * col;
    float x = static_cast<float>(ox + centre);
    // Body: shoulders and robe; column 1 raises a hand, column 2 folds the arms.
    c.Shape({ox, 300, 800, 300}, Polygon({{x - 90, 330}, {x + 90, 330}, {x + 190, 600}, {x - 190, 600}}),
            l.cloth, kInk, 4);
    c.Fill({ox + centre - 150, 470, 300, 16}, l.accent);
    if (col == 1) c.Shape({ox, 200, 800, 400}, Circle(x + 170, 300, 34), l.skin, kInk, 4);
    if (col == 2) c.Shape({ox, 380, 800, 100}, Ellipse(x, 430, 130, 34), Shade(l.cloth, 0.8f), kInk, 4);
    // Face: head, hair, eyes and mouth by column (smile, surprise, eyes shut).
    int32_t fy = 600;
    c.Shape({ox, fy, 800, 600}, Circle(x, fy + 200, 130), l.skin, kInk, 4);
    c.Shape({ox, fy, 800, 600}, Ellipse(x, fy + 110, 140, 70), l.hair, kInk, 4);
    if (col == 2) {
      c.Fill({ox + centre - 70, fy + 210, 44, 8}, kInk);
      c.Fill({ox + centre + 26, fy + 210, 44, 8}, kInk);
    } else {
      c.Shape({ox, fy, 800, 600}, Ellipse(x - 48, fy + 210, 14, col == 1 ? 26 : 20), kInk, kClear, 0);
      c.Shape({ox, fy, 800, 600}, Ellipse(x + 48, fy + 210, 14, col == 1 ? 26 : 20), kInk, kClear, 0);
    }
    if (col == 1)
      c.Shape({ox, fy, 800, 600}, Circle(x, fy + 280, 16), Rgb(150, 50, 60), kInk, 3);
    else
      c.Fill({ox + centre - 30, fy + 272, 60, 8}, kInk);
    // Marks: blush, a drop of sweat, a sparkle.
    int32_t my = 1200;
    if (col == 0) {
      c.Shape({ox, my, 800, 600}, Ellipse(x - 80, my + 250, 26, 12), Rgb(240, 150, 150), kClear, 0);
      c.Shape({ox, my, 800, 600}, Ellipse(x + 80, my + 250, 26, 12), Rgb(240, 150, 150), kClear, 0);
    } else if (col == 1) {
      c.Shape({ox, my, 800, 600}, Ellipse(x + 130, my + 150, 16, 26), kWaterLight, kInk, 3);
    } else {
      c.Shape({ox, my, 800, 600},
              Polygon({{x + 150, my + 60.0f},
                       {x + 162, my + 100.0f},
                       {x + 200, my + 112.0f},
                       {x + 162, my + 124.0f},
                       {x + 150, my + 164.0f},
                       {x + 138, my + 124.0f},
                       {x + 100, my + 112.0f},
                       {x + 138, my + 100.0f}}),
              kGold, kInk, 3);
    }
  }
  return c;
}

// The lantern spirit's portrait: its glow (row 0), its face in three moods
// (row 1) and sparks (row 2), on x 400 of each cell.
Canvas SpiritPortrait() {
  Canvas c(2400, 1800);
  for (int32_t col = 0; col < 3; ++col) {
    int32_t ox = 800 * col;
    float x = static_cast<float>(ox + 400);
    c.Shape({ox, 0, 800, 600}, Circle(x, 330, 200 + 20.0f * static_cast<float>(col)),
            Mix(kGlow, kWhite, 0.4f), kClear, 0);
    int32_t fy = 600;
    c.Shape({ox, fy, 800, 600}, Ellipse(x, fy + 330, 150, 190), Rgb(250, 226, 150), kInk, 5);
    c.Fill({ox + 260, fy + 330, 280, 14}, kBrass);
    float eye = col == 1 ? 34.0f : 24.0f;
    if (col == 2) {
      c.Fill({ox + 330, fy + 280, 40, 10}, kInk);
      c.Fill({ox + 430, fy + 280, 40, 10}, kInk);
    } else {
      c.Shape({ox, fy, 800, 600}, Ellipse(x - 50, fy + 280, 16, eye), kInk, kClear, 0);
      c.Shape({ox, fy, 800, 600}, Ellipse(x + 50, fy + 280, 16, eye), kInk, kClear, 0);
    }
    c.Shape({ox, fy, 800, 600}, Ellipse(x, fy + 380, 30, col == 1 ? 26 : 12), Rgb(230, 140, 90), kInk, 3);
    int32_t my = 1200;
    for (int32_t k = 0; k < 3 + col; ++k) {
      float sx = x - 220 + 150.0f * static_cast<float>(k),
            sy = my + 120.0f + 60.0f * static_cast<float>(k % 2);
      c.Shape({ox, my, 800, 600}, Polygon({{sx, sy - 30}, {sx + 8, sy}, {sx, sy + 30}, {sx - 8, sy}}), kGold,
              kInk, 2);
    }
  }
  return c;
}

// The same sheet drawn smaller: each cell scaled by `scale` about the bottom
// of the cell, the figure's centre moved to `centre`.
Canvas Smaller(const Canvas& full, float scale, int32_t centre) {
  Canvas c(full.width(), full.height());
  for (int32_t y = 0; y < c.height(); ++y)
    for (int32_t x = 0; x < c.width(); ++x) {
      int32_t ox = x / 800 * 800, oy = y / 600 * 600;
      float sx = 400 + static_cast<float>(x - ox - centre) / scale;
      float sy = 600 - static_cast<float>(600 - (y - oy)) / scale;
      if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600) continue;
      c.Set(x, y, full.Get(ox + static_cast<int32_t>(sx), oy + static_cast<int32_t>(sy)));
    }
  return c;
}

// The village as event pictures: row 0 the village by day and the well close
// by; row 1 the village at dusk and an overlay of lanterns (clear around
// them) that goes over the well.
Canvas VillageEvents() {
  Canvas c(1600, 1200);
  Canvas town = Brookhollow();
  for (int32_t col = 0; col < 2; ++col) {
    Canvas cell(800, 600, kSkyLow);
    cell.Bands({0, 0, 800, 300}, {kSkyTop, kSkyLow}, 6);
    cell.Paste(town, -120, -60);
    if (col == 1) {
      for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) cell.Set(x, y, Mix(cell.Get(x, y), kDuskTop, 0.45f));
    }
    c.Paste(cell, 0, 600 * col);
  }
  Canvas well(800, 600, kSkyLow);
  well.Bands({0, 0, 800, 600}, {kSkyLow, kGrassLight}, 5);
  well.Fill({0, 420, 800, 180}, kGrass);
  well.Shape({200, 220, 400, 300}, Ellipse(400, 420, 190, 70), kStone, kInk, 4);
  well.Shape({230, 250, 340, 200}, Ellipse(400, 410, 150, 46), kWaterDeep, kInk, 3);
  well.Fill({220, 140, 24, 270}, kWood);
  well.Fill({556, 140, 24, 270}, kWood);
  well.Shape({180, 100, 440, 60}, Rect(190, 110, 420, 40), kRoofRed, kInk, 3);
  c.Paste(well, 800, 0);
  for (int32_t i = 0; i < 6; ++i) {
    float x = 800 + 80 + 130.0f * static_cast<float>(i), y = 600 + 80 + 30.0f * static_cast<float>(i % 2);
    c.Fill({static_cast<int32_t>(x) - 1, 600, 2, static_cast<int32_t>(y) - 600 - 20}, kInk);
    c.Shape({800, 600, 800, 600}, Ellipse(x, y, 22, 28), kFlowerRed, kInk, 3);
    c.Shape({800, 600, 800, 600}, Ellipse(x, y, 10, 14), kGlow, kClear, 0);
  }
  return c;
}

// Fireflies drifting over a clear ground: twenty frames, ten to a row.
Canvas FireflyFrames() {
  Canvas c(8000, 1200);
  for (int32_t f = 0; f < 20; ++f) {
    int32_t ox = 800 * (f % 10), oy = 600 * (f / 10);
    for (int32_t k = 0; k < 12; ++k) {
      float t = static_cast<float>(f) / 20.0f * 6.2831853f + static_cast<float>(k);
      float x = static_cast<float>(ox + 60 + 60 * k) + 30.0f * std::sin(t);
      float y = static_cast<float>(oy + 200 + (k % 3) * 60) + 20.0f * std::cos(t * 1.5f);
      c.Shape({ox, oy, 800, 600}, Circle(x, y, 9), kGlow, kClear, 0);
      c.Shape({ox, oy, 800, 600}, Circle(x, y, 4), kWhite, kClear, 0);
    }
  }
  return c;
}

// A sparkle bursting open, eight frames 160 px wide along one row.
Canvas SparkStrip() {
  Canvas c(1280, 600);
  for (int32_t f = 0; f < 8; ++f) {
    float x = static_cast<float>(160 * f + 80), y = 300;
    float r = 10.0f + 9.0f * static_cast<float>(f);
    float w = 4.0f + static_cast<float>(f);
    c.Shape({160 * f, 0, 160, 600},
            Polygon({{x, y - r},
                     {x + w, y - w},
                     {x + r, y},
                     {x + w, y + w},
                     {x, y + r},
                     {x - w, y + w},
                     {x - r, y},
                     {x - w, y - w}}),
            kGold, kInk, 2);
  }
  return c;
}

// The quest list's card for the townsfolk without a sprite of their own:
// three small figures side by side, 54 x 81.
Canvas FolkCard() {
  Canvas c(54, 81);
  static constexpr Colour kCloaks[] = {Rgb(150, 120, 90), Rgb(110, 130, 150), Rgb(140, 110, 140)};
  static constexpr int32_t kX[] = {14, 40, 27};
  static constexpr int32_t kBase[] = {70, 70, 80};
  for (size_t i = 0; i < 3; ++i) {
    float x = static_cast<float>(kX[i]), base = static_cast<float>(kBase[i]);
    c.Shape({kX[i] - 13, kBase[i] - 34, 26, 34},
            Polygon({{x - 5, base - 30}, {x + 5, base - 30}, {x + 11, base - 1}, {x - 11, base - 1}}),
            kCloaks[i], kInk, 1);
    c.Shape({kX[i] - 9, kBase[i] - 46, 18, 18}, Circle(x, base - 37, 8), Rgb(232, 196, 160), kInk, 1);
  }
  return c;
}

}  // namespace

std::vector<PictureJob> StoryPictures() {
  return {
      {"npc\\WREN", [] { return TalkerSheet(kWren); }},
      {"npc\\TAVI", [] { return TalkerSheet(kTavi); }},
      {"npc\\MARLO", [] { return TalkerSheet(kMarlo); }},
      {"npc\\PIM", [] { return WalkerSheet(kPim); }},
      {"npc\\LUMA", SpiritSheet},
      {"npc\\HOBB", [] { return TalkerSheet(kHobb); }},
      {"npc\\MARA", [] { return TalkerSheet(kMara); }},
      {"npc\\OLDCHEST", ChestSheet},
      {"npc\\MAREN", [] { return TalkerSheet(kMaren); }},
      {"npc\\MISC", FolkCard},
      {"npc\\MOSS", [] { return TalkerSheet(kMoss); }},
      {"SD\\Wren", [] { return PortraitSheet(kWren, 400); }},
      {"SD\\Tavi", [] { return PortraitSheet(kTavi, 400); }},
      {"SD\\Luma", SpiritPortrait},
      // The player's portrait stands at the left, beside the text from x 200.
      {"SD\\MC", [] { return Smaller(PortraitSheet(kPlayer, 400), 0.55f, 90); }},
      {"EVENT\\Village", VillageEvents},
      {"EVENT\\Fireflies", FireflyFrames},
      {"EVENT\\Spark", SparkStrip},
  };
}

}  // namespace mapart
