// The title screen's pictures: the panel sheet (logo, buttons, arrows,
// marker, card, the blinking sprite), the glow behind a chosen figure, and
// the tall backdrop of the title map with its three panels.
#include "panel_art.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "world/title_art.h"

namespace art {

namespace {

using titleArt::ButtonCells;
using titleArt::Cell;

// Paints the panel sheet, the glow frames and the title map's backdrop from plain shapes and text.
// The three public painters at the end call the helpers above them, which draw straight onto the
// canvas they are given. Sheet pieces take their cells from titleArt and are clipped to them,
// while the backdrop uses fixed map coordinates and relies on paint order, later shapes covering
// earlier ones. Scattered details come from seeded sequences, so repeated runs place them alike.
constexpr Rgb kGold = {238, 198, 102};
constexpr Rgb kRose = {232, 142, 130};
constexpr Rgb kTeal = {110, 196, 188};
constexpr Rgb kGrey = {150, 146, 156};
constexpr Rgb kNight = {52, 42, 82};
constexpr Rgb kLabel = {236, 208, 140};
constexpr Rgb kStone = {122, 116, 140};
constexpr Rgb kWood = {128, 86, 58};

// A small deterministic random sequence for stars and speckles.
struct Lcg {
  uint32_t s;
  // Unsigned arithmetic wraps at 32 bits, which serves as the modulus of the sequence.
  uint32_t Next() { return s = s * 1664525u + 1013904223u; }
  // The low bits of such a sequence repeat quickly, so the lowest eight are dropped before the
  // remainder is taken. The result lies in 0 to n - 1, and n must be above zero.
  int32_t Below(int32_t n) { return static_cast<int32_t>((Next() >> 8) % static_cast<uint32_t>(n)); }
};

void PaintButton(Canvas& c, const ButtonCells& b, const std::string& label, Rgb base, int32_t textSize) {
  for (int s = 0; s < b.states; ++s) {
    const Cell cell = b.State(s);
    // A state that matches none of the three tests below, such as the normal one, keeps the base
    // colour.
    Rgb fill = base;
    if (s == titleArt::kHovered) fill = Shade(base, 1.12f);
    if (s == titleArt::kPressed) fill = Shade(base, 0.85f);
    if (s == titleArt::kDisabled) fill = kGrey;
    c.Clip(cell.x, cell.y, cell.w, cell.h);
    c.OutlinedRoundRect(cell.x, cell.y, cell.w, cell.h, 8, fill, 2);
    if (s != titleArt::kPressed)
      c.RoundRect(cell.x + 5, cell.y + 4, cell.w - 10, cell.h / 3, 4, Shade(fill, 1.1f));
    // The pressed look comes from three changes together: a darker fill, no highlight strip, and a
    // label one pixel lower.
    const int32_t dy = s == titleArt::kPressed ? 1 : 0;
    const Rgb ink = s == titleArt::kDisabled ? Shade(kGrey, 0.7f) : kInk;
    // An empty label leaves a blank button face, as for kClone.
    if (!label.empty()) {
      c.Text(label, cell.x + cell.w / 2, cell.y + (cell.h - textSize - 4) / 2 + dy, textSize, ink, true,
             true);
    }
  }
  c.NoClip();
}

// The moon sprite that peeks over the logo: open, half shut, shut.
void PaintBlinkSprite(Canvas& c, int32_t row, int32_t look) {
  const float x0 = titleArt::kBlinkX, y0 = static_cast<float>(row);
  c.Clip(titleArt::kBlinkX, row, titleArt::kBlinkWidth, titleArt::kBlinkHeight);
  // The ears go down before the head so that its outline covers their lower edges.
  c.OutlinedPolygon({x0 + 16, y0 + 14, x0 + 22, y0 + 1, x0 + 32, y0 + 10}, Rgb{172, 160, 228}, 2);
  c.OutlinedPolygon({x0 + 64, y0 + 10, x0 + 74, y0 + 1, x0 + 80, y0 + 14}, Rgb{172, 160, 228}, 2);
  c.OutlinedEllipse(x0 + 48, y0 + 44, 38, 34, Rgb{196, 186, 244}, 2);
  for (float ex : {34.0f, 62.0f}) {
    const float cx = x0 + ex, cy = y0 + 23;
    // Look 2 replaces the whole eye with a line; looks 0 and 1 both draw the open eye first.
    if (look == 2) {
      c.Line(cx - 7, cy + 2, cx + 7, cy + 2, 2, kInk);
      continue;
    }
    c.Ellipse(cx, cy, 7.5f, 9.0f, kInk);
    c.Ellipse(cx, cy, 6.0f, 7.5f, Rgb{255, 255, 255});
    c.Ellipse(cx + 1, cy + 1, 3.2f, 4.2f, Rgb{58, 48, 96});
    c.Circle(cx - 1, cy - 2, 1.4f, Rgb{255, 255, 255});
    if (look == 1) {
      // The half-shut lid is a patch in the head's own colour over the upper part of the open eye.
      // It reaches 10 pixels above the centre, enough to hide the 9-pixel radius, so a new head
      // colour must be changed here too.
      c.Rect(static_cast<int32_t>(cx) - 8, static_cast<int32_t>(cy) - 10, 17, 10, Rgb{196, 186, 244});
      c.Line(cx - 7, cy, cx + 7, cy, 2, kInk);
    }
  }
  c.Ellipse(x0 + 22, y0 + 34, 5, 2.5f, Rgb{240, 160, 190});
  c.Ellipse(x0 + 74, y0 + 34, 5, 2.5f, Rgb{240, 160, 190});
  c.NoClip();
}

void PaintLogo(Canvas& c) {
  const Cell l = titleArt::kLogo;
  c.Clip(l.x, l.y, l.w, l.h);
  c.OutlinedRoundRect(l.x + 20, l.y + 96, l.w - 40, 32, 10, Rgb{120, 72, 140}, 3);
  c.Text("A TALE OF SMALL HEROES", l.x + l.w / 2, l.y + 102, 15, Rgb{250, 236, 210}, true, true);
  // The dark copy lies 4 pixels right of and below the gold one and must be drawn first to act as
  // its shadow.
  c.Text("VORLA.X", l.x + l.w / 2 + 4, l.y + 10, 70, kInk, true, true, 3);
  c.Text("VORLA.X", l.x + l.w / 2, l.y + 6, 70, kGold, true, true, 3);
  Lcg r{7};
  for (int i = 0; i < 10; ++i) {
    // The 8-pixel margin keeps the 4-pixel star arms inside the cell sideways. x is drawn from the
    // sequence before y, and swapping them would move the stars.
    float sx = static_cast<float>(l.x + 8 + r.Below(l.w - 16)),
          sy = static_cast<float>(l.y + 4 + r.Below(16));
    // Odd stars drop by 70, which splits the ten into two bands: 4 to 19 and 74 to 89 pixels below
    // the cell's top.
    if (i % 2 == 1) sy += 70;
    c.Polygon({sx, sy - 4, sx + 1.2f, sy - 1.2f, sx + 4, sy, sx + 1.2f, sy + 1.2f, sx, sy + 4, sx - 1.2f,
               sy + 1.2f, sx - 4, sy, sx - 1.2f, sy - 1.2f},
              Rgb{255, 246, 190});
  }
  c.NoClip();
}

void PaintCard(Canvas& c) {
  const Cell k = titleArt::kCard;
  c.Clip(k.x, k.y, k.w, k.h);
  // The gold border is what stays visible of this larger shape once the dark one, inset by 3
  // pixels, is laid over it.
  c.OutlinedRoundRect(k.x, k.y, k.w, k.h, 10, kGold, 2);
  c.RoundRect(k.x + 3, k.y + 3, k.w - 6, k.h - 6, 8, kNight);
  c.RoundRect(k.x + 5, k.y + 5, k.w - 10, 36, 6, Shade(kNight, 1.3f));
  c.Line(static_cast<float>(k.x + 10), static_cast<float>(k.y + 49), static_cast<float>(k.x + k.w - 10),
         static_cast<float>(k.y + 49), 1, Shade(kGold, 0.7f));
  const Rgb label = kLabel;
  // Only the fixed captions are painted here. Their heights come from titleArt as offsets from the
  // card's top, and the four stats form two columns at 12 and 92.
  c.Text("LV", k.x + 88, k.y + titleArt::kCardLevelY, 11, label);
  c.Text("STR", k.x + 12, k.y + titleArt::kCardStatY[0], 11, label);
  c.Text("DEX", k.x + 92, k.y + titleArt::kCardStatY[0], 11, label);
  c.Text("INT", k.x + 12, k.y + titleArt::kCardStatY[1], 11, label);
  c.Text("LUK", k.x + 92, k.y + titleArt::kCardStatY[1], 11, label);
  c.NoClip();
}

void PaintSmallPieces(Canvas& c) {
  // Left and right arrows mirror each other between x offsets 2.5 and 10.5, so both fill the same
  // area of their cells.
  auto arrow = [&c](const Cell& a, bool left, Rgb fill) {
    const float x = a.x, y = a.y;
    c.Clip(a.x, a.y, a.w, a.h);
    if (left) {
      c.OutlinedPolygon({x + 10.5f, y + 1.5f, x + 10.5f, y + 13.5f, x + 2.5f, y + 7.5f}, fill, 1.5f);
    } else {
      c.OutlinedPolygon({x + 2.5f, y + 1.5f, x + 2.5f, y + 13.5f, x + 10.5f, y + 7.5f}, fill, 1.5f);
    }
    c.NoClip();
  };
  arrow(titleArt::kArrowMinus, true, kGold);
  arrow(titleArt::kArrowMinusHover, true, Rgb{255, 244, 170});
  arrow(titleArt::kArrowPlus, false, kGold);
  arrow(titleArt::kArrowPlusHover, false, Rgb{255, 244, 170});

  const Cell m = titleArt::kMarker;
  c.Clip(m.x, m.y, m.w, m.h);
  c.OutlinedPolygon({m.x + 7.5f, m.y + 1.0f, m.x + 13.5f, m.y + 9.0f, m.x + 1.5f, m.y + 9.0f}, kGold, 1.5f);
  c.NoClip();

  const Cell i = titleArt::kLinkIcon;
  c.Clip(i.x, i.y, i.w, i.h);
  c.OutlinedEllipse(i.x + 7.0f, i.y + 7.0f, 5.5f, 5.5f, Rgb{110, 170, 230}, 1);
  c.Line(i.x + 1.5f, i.y + 7.0f, i.x + 12.5f, i.y + 7.0f, 1, kInk);
  c.Line(i.x + 7.0f, i.y + 1.5f, i.x + 7.0f, i.y + 12.5f, 1, kInk);
  c.NoClip();
}

// ------------------------------------------------------------------ backdrop

void PaintStars(Canvas& c, int32_t from, int32_t to, int32_t count, uint32_t seed) {
  Lcg r{seed};
  for (int i = 0; i < count; ++i) {
    // The range must not be empty, or Below would divide by zero. With seed 11 the first x is 85.
    // Each star uses four numbers whatever its look, so raising the count adds stars without
    // moving the earlier ones.
    int32_t x = r.Below(800), y = from + r.Below(to - from);
    Rgb col = r.Below(4) == 0 ? Rgb{255, 236, 170} : Rgb{236, 236, 255};
    c.Pixel(x, y, col);
    // About one star in five grows into a small plus shape.
    if (r.Below(5) == 0) {
      c.Pixel(x + 1, y, col);
      c.Pixel(x - 1, y, col);
      c.Pixel(x, y + 1, col);
      c.Pixel(x, y - 1, col);
    }
  }
}

void PaintCloud(Canvas& c, float x, float y, float s, Rgb col) {
  // The darker, wide ellipse is the cloud's underside; the three puffs painted over it leave only
  // its lower rim showing.
  c.Ellipse(x, y, 46 * s, 16 * s, Shade(col, 0.85f));
  c.Ellipse(x - 20 * s, y - 8 * s, 24 * s, 16 * s, col);
  c.Ellipse(x + 14 * s, y - 12 * s, 28 * s, 20 * s, col);
  c.Ellipse(x + 38 * s, y - 2 * s, 18 * s, 12 * s, col);
}

void PaintHills(Canvas& c, int32_t base, float amp, float wave, float phase, Rgb col) {
  for (int32_t x = 0; x < 800; ++x) {
    // Two sine waves of unrelated lengths keep the ridge from looking regular. It stays between
    // 1.3 amp above the base and 0.1 amp below it. For the first range (base 2150, amp 70, phase
    // 0.5), x = 0 gives a top of 2081.
    float top = static_cast<float>(base) -
                amp * (0.6f + 0.4f * std::sin(static_cast<float>(x) * wave + phase)) -
                amp * 0.3f * std::sin(static_cast<float>(x) * wave * 2.7f + phase * 1.3f);
    // Each column is filled down to the bottom of the picture, so ranges must be painted from far
    // to near.
    for (int32_t y = static_cast<int32_t>(top); y < titleArt::kBackdropHeight; ++y) c.Pixel(x, y, col);
    c.Pixel(x, static_cast<int32_t>(top), Shade(col, 1.15f));
  }
}

void PaintHouse(Canvas& c, int32_t x, int32_t ground, int32_t w, int32_t h) {
  const Rgb wall = {78, 66, 92}, roof = {112, 60, 76};
  c.Rect(x, ground - h, w, h, wall);
  // The roof overhangs the wall by 4 pixels on both sides and rises by half the width: a house 34
  // wide and 26 high on ground 2236 has its wall top at 2210 and its peak at 2193.
  c.Polygon(
      {static_cast<float>(x - 4), static_cast<float>(ground - h), static_cast<float>(x + w / 2),
       static_cast<float>(ground - h - w / 2), static_cast<float>(x + w + 4), static_cast<float>(ground - h)},
      roof);
  c.Rect(x + w / 2 - 4, ground - h / 2 - 4, 8, 8, Rgb{255, 214, 120});
}

void PaintSlotPanel(Canvas& c) {
  // The banner over the six figures.
  c.OutlinedRoundRect(190, 630, 420, 50, 14, Rgb{96, 64, 120}, 3);
  c.Text("CHOOSE YOUR TRAVELLER", 400, 643, 22, Rgb{250, 236, 210}, true, true, 1);
  // The stone walk the figures stand on, with a pedestal for each.
  c.OutlinedRoundRect(130, 948, 540, 30, 12, kStone, 2);
  for (int32_t slot = 1; slot <= 6; ++slot) {
    // 19.5 is half of a 39-pixel body cell, which puts the pedestal under the middle of a figure
    // whose left edge is at 90 * slot + 80. Slot 1 gives 189.5 and slot 6 gives 639.5, both within
    // the walk.
    const float cx = static_cast<float>(90 * slot + 80) + 19.5f;
    c.OutlinedEllipse(cx, 958, 30, 8, Shade(kStone, 1.2f), 2);
  }
  // The board behind the buttons.
  c.OutlinedRoundRect(618, 722, 160, 152, 12, kWood, 3);
  c.RoundRect(626, 730, 144, 136, 8, Shade(kWood, 1.15f));
}

void PaintCreationPanel(Canvas& c) {
  c.OutlinedRoundRect(306, 146, 388, 286, 16, kGold, 3);
  c.OutlinedRoundRect(312, 152, 376, 274, 12, kNight, 1);
  c.Text("NEW TRAVELLER", 500, 157, 16, kLabel, true, true, 1);
  // The preview stage.
  c.OutlinedRoundRect(326, 206, 124, 150, 10, Rgb{74, 86, 140}, 2);
  c.OutlinedEllipse(390.5f, 332, 34, 8, Shade(kStone, 1.2f), 2);
  // The name field and the row captions.
  c.OutlinedRoundRect(514, 182, 152, 22, 5, Rgb{30, 24, 52}, 1);
  const Rgb label = kLabel;
  c.Text("NAME", 462, 187, 11, label);
  const char* const captions[] = {"CLASS", "GENDER", "FACE", "HAIR", "BODY"};
  for (int i = 0; i < 5; ++i) {
    // Rows are 18 pixels apart, from 238 to 310, with a thin rule 16 pixels below each row's top.
    const int32_t y = 238 + 18 * i;
    c.Rect(460, y + 16, 208, 1, Shade(kNight, 1.4f));
    c.Text(captions[i], 462, y + 4, 11, label);
  }
}

}  // namespace

void PaintPanelSheet(Canvas& c) {
  PaintLogo(c);
  PaintButton(c, titleArt::kTitleStart, "START", kGold, 18);
  PaintButton(c, titleArt::kTitleLink, "COMMUNITY", kTeal, 16);
  PaintButton(c, titleArt::kTitleQuit, "QUIT", kRose, 18);
  PaintButton(c, titleArt::kSlotStart, "START", kGold, 15);
  PaintButton(c, titleArt::kSlotCreate, "CREATE", kTeal, 15);
  PaintButton(c, titleArt::kSlotDelete, "DELETE", kRose, 15);
  PaintButton(c, titleArt::kCreate, "CREATE", kGold, 12);
  PaintButton(c, titleArt::kCancel, "CANCEL", kRose, 12);
  PaintButton(c, titleArt::kClone, "", kTeal, 12);
  // The last argument must match the row, since the row sets only the place and the look sets the
  // eyes.
  PaintBlinkSprite(c, titleArt::kBlinkOpenRow, 0);
  PaintBlinkSprite(c, titleArt::kBlinkHalfRow, 1);
  PaintBlinkSprite(c, titleArt::kBlinkShutRow, 2);
  PaintSmallPieces(c);
  PaintCard(c);
}

void PaintGlowSheet(Canvas& c) {
  const float cx = titleArt::kGlowWidth / 2.0f;
  for (int32_t f = 0; f < titleArt::kGlowFrames; ++f) {
    // Frames are stacked downwards, so frame f has its centre half a frame below f *
    // kGlowFrameHeight.
    const float cy = static_cast<float>(f * titleArt::kGlowFrameHeight) + titleArt::kGlowFrameHeight / 2.0f;
    c.Clip(0, f * titleArt::kGlowFrameHeight, titleArt::kGlowWidth, titleArt::kGlowFrameHeight);
    // This is 3 degrees per frame, against 30 degrees between neighbouring rays.
    const float turn = static_cast<float>(f) * 3.14159265f / 60.0f;  // a sixth of a ray's spacing per frame
    for (int ray = 0; ray < 12; ++ray) {
      const float a = turn + static_cast<float>(ray) * 3.14159265f / 6.0f;
      // Long and short rays alternate, so the pattern matches itself only after a turn of 60
      // degrees. Each ray spreads 0.11 radians to either side of its axis.
      const float len = ray % 2 == 0 ? 78.0f : 60.0f, half = 0.11f;
      // Only x is squeezed by 0.75, which gives the rays the same upright oval as the 30 by 40
      // core: a long ray reaches 78 pixels vertically but 58.5 sideways.
      c.Polygon({cx, cy, cx + len * std::cos(a - half) * 0.75f, cy + len * std::sin(a - half),
                 cx + len * std::cos(a + half) * 0.75f, cy + len * std::sin(a + half)},
                ray % 2 == 0 ? Rgb{255, 240, 168} : Rgb{255, 250, 220});
    }
    // The core is painted last to hide the point where the rays meet.
    c.Ellipse(cx, cy, 30, 40, Rgb{255, 236, 150});
    c.Ellipse(cx, cy, 22, 30, Rgb{255, 248, 206});
  }
  c.NoClip();
}

void PaintBackdrop(Canvas& c) {
  // The three bands touch at 1400 and 2050, and each starts in the colour the one above ends in,
  // so no seam shows. Change those colours in pairs.
  c.Gradient(0, 0, 800, 1400, Rgb{14, 12, 38}, Rgb{46, 54, 110});
  c.Gradient(0, 1400, 800, 650, Rgb{46, 54, 110}, Rgb{232, 162, 150});
  c.Gradient(0, 2050, 800, 275, Rgb{232, 162, 150}, Rgb{250, 206, 160});
  PaintStars(c, 0, 1500, 900, 11);
  // The moon and a few clouds on the way down to the title.
  c.Circle(706, 1790, 50, Rgb{252, 242, 214});
  c.Circle(724, 1776, 11, Rgb{236, 222, 190});
  c.Circle(688, 1810, 7, Rgb{236, 222, 190});
  const float clouds[][3] = {{150, 1260, 1.0f}, {560, 1330, 1.3f}, {300, 1480, 0.9f}, {680, 1560, 1.1f},
                             {110, 1640, 1.2f}, {420, 1700, 0.8f}, {240, 420, 0.9f},  {720, 520, 1.0f},
                             {80, 760, 0.8f},   {740, 1080, 1.2f}};
  // Clouds below 1200 get a lighter tint than those in the dark upper sky.
  for (const auto& k : clouds) {
    PaintCloud(c, k[0], k[1], k[2], k[1] > 1200 ? Rgb{146, 132, 178} : Rgb{70, 72, 128});
  }
  // The land under the title panel.
  PaintHills(c, 2150, 70, 0.011f, 0.5f, Rgb{104, 88, 140});
  // This ridge stays at or above 2215, so the houses, with their feet at 2236, stand on painted
  // land. The nearest range rises no higher than 2245 and leaves them uncovered.
  PaintHills(c, 2210, 50, 0.017f, 2.0f, Rgb{70, 112, 100});
  const int32_t houses[][3] = {{90, 34, 26}, {140, 28, 22}, {600, 38, 30}, {660, 26, 20}, {700, 32, 24}};
  for (const auto& h : houses) PaintHouse(c, h[0], 2236, h[1], h[2]);
  PaintHills(c, 2290, 34, 0.023f, 4.0f, Rgb{46, 78, 64});

  // The panels come last because stars and clouds are scattered without regard to where the panels
  // lie.
  PaintSlotPanel(c);
  PaintCreationPanel(c);
}

}  // namespace art
