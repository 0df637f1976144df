// The shapes of the item icons: weapons, armour for every slot, potions,
// food, scrolls, books, cards, materials, ammunition, seats and coins, each
// drawn in a 46 x 46 cell with the colours its icon line gives.
#include <cmath>
#include <functional>
#include <map>

#include "tools/art/icons.h"

namespace art {

namespace {

// Draws the item icons from plain geometry at fixed coordinates in a 46 x 46 cell. DrawItemIcon
// looks the shape name up in the Shapes table, builds a Paint from the icon's parameters, runs the
// shape function and outlines the result last. The shape functions keep no state; they share only
// the view and the Paint, and later strokes cover earlier ones, so the order of calls inside a
// shape is part of the picture. A new shape needs a function and a row in the table, and
// ItemIconShapes then lists it too.
constexpr float kPi = 3.14159265f;

// DrawItemIcon fills this by position, so reordering the fields would swap colours without a
// compile error. The ink is meant for the closing outline, not for the shapes.
struct Paint {
  Rgba main, second, metal, wood, ink;
};

using Shape = std::function<void(View&, const Paint&)>;

// A blade from (x0, y0) to (x1, y1) with a guard and a grip.
void Blade(View& v, const Paint& p, float length, float width, bool guard) {
  // The blade runs up and right at 45 degrees, and 0.7071 is the cosine and sine of that angle. A
  // sword of length 30 gains 21.2 each way, so its tip lies near (33, 13).
  float x0 = 12, y0 = 34, x1 = x0 + length * 0.7071f, y1 = y0 - length * 0.7071f;
  // Half the width is added to both x and y, which steps across the diagonal. The far end has a
  // fixed offset of 2, so a broadsword of width 8 tapers from 4 to 2 while a sword goes only from
  // 2.5 to 2.
  v.Polygon({{x0 - width * 0.5f, y0 - width * 0.5f},
             {x1 - 2, y1 - 2},
             {x1 + 1, y1 - 1},
             {x1 + 2, y1 + 2},
             {x0 + width * 0.5f, y0 + width * 0.5f}},
            p.metal);
  v.Line(x0 + 2, y0 - 2, x1 - 1, y1 + 1, 1, Colour("white"));
  // The guard crosses the blade at a right angle, and it is drawn after the blade to cover its
  // lower end.
  if (guard) v.Line(x0 - 5, y0 - 5, x0 + 5, y0 + 5, 3.5f, p.second);
  v.Line(x0, y0, x0 - 6, y0 + 6, 3.5f, p.wood);
  v.Disc(x0 - 7, y0 + 7, 2.5f, p.second);
}

void Sword(View& v, const Paint& p) {
  Blade(v, p, 30, 5, true);
}
void Dagger(View& v, const Paint& p) {
  Blade(v, p, 18, 5, true);
}
void Broadsword(View& v, const Paint& p) {
  Blade(v, p, 32, 8, true);
}

// The handle goes first so that the head covers its upper end; the hammer, spear and polearm are
// layered the same way.
void Axe(View& v, const Paint& p) {
  v.Line(14, 38, 30, 8, 3.5f, p.wood);
  v.Polygon({{24, 8}, {38, 4}, {40, 20}, {30, 22}}, p.metal);
  v.Line(38, 5, 40, 19, 1.5f, Colour("white"));
}

void Hammer(View& v, const Paint& p) {
  v.Line(14, 38, 28, 14, 3.5f, p.wood);
  // The head is a tilted rectangle whose long side lies almost square to the handle.
  v.Polygon({{20, 6}, {36, 16}, {30, 26}, {14, 16}}, p.metal);
}

void Spear(View& v, const Paint& p) {
  v.Line(8, 40, 32, 12, 3, p.wood);
  v.Polygon({{30, 14}, {40, 4}, {36, 18}}, p.metal);
  // The binding comes last because it hides the joint between shaft and point.
  v.Line(28, 16, 33, 19, 3, p.second);
}

void Polearm(View& v, const Paint& p) {
  v.Line(8, 40, 34, 10, 3, p.wood);
  v.Polygon({{28, 8}, {40, 4}, {38, 16}, {30, 18}}, p.metal);
  v.Polygon({{34, 6}, {42, 2}, {38, 10}}, p.metal);
}

void Staff(View& v, const Paint& p) {
  v.Line(12, 40, 30, 12, 3.5f, p.wood);
  v.Disc(33, 10, 6, p.main);
  v.Disc(31, 8, 2, Colour("white"));
  // With 270 pointing up, the sweep from 200 to 340 passes over the top of the orb, and radius 9
  // keeps it clear of the orb's 6.
  v.Arc(33, 10, 9, 2, 200, 340, p.second);
}

void Wand(View& v, const Paint& p) {
  v.Line(12, 36, 28, 16, 2.5f, p.wood);
  // A four-pointed star around (32, 12): long points 8 away alternate with notches 2 away on both
  // axes.
  v.Polygon({{32, 4}, {34, 10}, {40, 12}, {34, 14}, {32, 20}, {30, 14}, {24, 12}, {30, 10}}, p.main);
}

void Bow(View& v, const Paint& p) {
  // Arc angles are in degrees, with 0 to the right and 270 up, because y grows downwards. This
  // quarter circle of radius 28 around (10, 36) therefore ends near (10, 8) and (38, 36), where
  // the string below is tied.
  v.Arc(10, 36, 28, 4, 270, 360, p.wood);
  v.Line(10, 9, 37, 36, 1, Colour("light"));
  v.Disc(24, 23, 2.5f, p.second);
}

void Crossbow(View& v, const Paint& p) {
  v.Line(10, 36, 32, 14, 4, p.wood);
  v.Arc(30, 16, 14, 3, 120, 330, p.metal);
  v.Line(18, 6, 40, 28, 1, Colour("light"));
}

void Claw(View& v, const Paint& p) {
  v.RoundFill(10, 24, 18, 14, 4, p.second);
  // Each blade stands 6 pixels right of the last and its tip 2 lower: (22, 4), (28, 6), (34, 8).
  // The float literals matter, since an int variable inside the braces would be a narrowing
  // conversion that C++ rejects.
  for (int k = 0; k < 3; ++k)
    v.Polygon({{16.0f + k * 6, 26}, {22.0f + k * 6, 4.0f + k * 2}, {20.0f + k * 6, 26}}, p.metal);
}

void Gun(View& v, const Paint& p) {
  v.Fill(8, 16, 30, 7, p.metal);
  v.Fill(36, 15, 4, 4, p.metal);
  v.Polygon({{10, 22}, {20, 22}, {16, 38}, {8, 36}}, p.wood);
  v.Fill(20, 22, 4, 5, p.second);
}

void Helmet(View& v, const Paint& p) {
  v.Ellipse(23, 24, 15, 14, p.main);
  v.Fill(7, 24, 33, 12, kClear);
  // The band has to follow the clearing fill: both start at row 24, so the other order would wipe
  // out nearly all of it.
  v.Fill(6, 24, 34, 5, p.second);
  v.Fill(21, 10, 4, 14, p.second);
}

void Hat(View& v, const Paint& p) {
  v.Ellipse(23, 32, 19, 6, p.main);
  v.Polygon({{12, 32}, {20, 8}, {30, 10}, {34, 32}}, p.main);
  v.Fill(13, 26, 21, 4, p.second);
}

void Top(View& v, const Paint& p) {
  v.Polygon({{14, 8}, {32, 8}, {42, 16}, {37, 22}, {33, 19}, {33, 40}, {13, 40}, {13, 19}, {9, 22}, {4, 16}},
            p.main);
  // The neckline shares the garment's top row, 8, so the collar opens at the very edge.
  v.Polygon({{19, 8}, {27, 8}, {23, 14}}, p.second);
}

void Overall(View& v, const Paint& p) {
  v.Polygon({{15, 5}, {31, 5}, {40, 14}, {35, 19}, {33, 17}, {37, 42}, {9, 42}, {13, 17}, {11, 19}, {6, 14}},
            p.main);
  v.Fill(13, 22, 20, 3, p.second);
}

void Bottom(View& v, const Paint& p) {
  // The single point (23, 18) between the two inner hems parts the legs.
  v.Polygon({{11, 8}, {35, 8}, {38, 40}, {27, 40}, {23, 18}, {19, 40}, {8, 40}}, p.main);
  v.Fill(11, 8, 24, 4, p.second);
}

void Shoes(View& v, const Paint& p) {
  v.Polygon({{8, 18}, {16, 18}, {17, 30}, {26, 34}, {26, 39}, {6, 39}}, p.main);
  // The same outline as the first shoe, moved 14 right and 6 up. Change both polygons together,
  // and their soles below as well.
  v.Polygon({{22, 12}, {30, 12}, {31, 24}, {40, 28}, {40, 33}, {20, 33}}, p.main);
  v.Fill(6, 37, 20, 2, p.second);
  v.Fill(20, 31, 20, 2, p.second);
}

void Gloves(View& v, const Paint& p) {
  v.RoundFill(12, 18, 20, 20, 6, p.main);
  // Fingers 5 wide stand side by side from x = 12. The first starts at row 14 and the others at
  // row 8, and all of them run down into the palm, which begins at row 18.
  for (int k = 0; k < 4; ++k) v.RoundFill(12 + k * 5, 8 + (k == 0 ? 6 : 0), 5, 14, 2, p.main);
  v.RoundFill(30, 20, 9, 6, 3, p.main);
  v.Fill(12, 34, 20, 4, p.second);
}

void Shield(View& v, const Paint& p) {
  v.Polygon({{8, 8}, {38, 8}, {36, 26}, {23, 40}, {10, 26}}, p.main);
  v.Polygon({{13, 12}, {33, 12}, {31, 25}, {23, 34}, {15, 25}}, p.second);
  // The bar returns to the main colour and must come after the inner panel it divides.
  v.Fill(21, 13, 4, 18, p.main);
}

void Cape(View& v, const Paint& p) {
  v.Polygon({{16, 6}, {30, 6}, {40, 40}, {6, 40}}, p.main);
  v.Fill(14, 6, 18, 4, p.second);
}

void Ring(View& v, const Paint& p) {
  v.Ring(23, 27, 11, 4, p.metal);
  v.Polygon({{23, 8}, {29, 14}, {23, 20}, {17, 14}}, p.main);
}

void Earring(View& v, const Paint& p) {
  // The hoop's lowest point is 12 + 5 = 17, which is where the wire starts; the drop begins at 23,
  // one row before the wire ends, so no gap shows.
  v.Ring(18, 12, 5, 2, p.metal);
  v.Line(18, 17, 18, 24, 1.5f, p.metal);
  v.Polygon({{18, 23}, {24, 31}, {18, 40}, {12, 31}}, p.main);
  v.Ring(30, 18, 4, 2, p.metal);
  v.Disc(30, 27, 4, p.second);
}

void Necklace(View& v, const Paint& p) {
  // The sweep from 0 to 180 is the lower half of the circle, so the chain hangs down towards the
  // pendant.
  v.Arc(23, 14, 15, 2, 0, 180, p.metal);
  v.Polygon({{23, 26}, {30, 34}, {23, 42}, {16, 34}}, p.main);
}

void Belt(View& v, const Paint& p) {
  v.Fill(4, 19, 38, 9, p.main);
  v.Frame(17, 16, 12, 15, p.metal);
  // A second frame, one pixel further in on every side, thickens the buckle.
  v.Frame(18, 17, 10, 13, p.metal);
  v.Fill(22, 22, 6, 3, p.metal);
}

void Glasses(View& v, const Paint& p) {
  v.Ring(14, 24, 8, 2.5f, p.metal);
  v.Ring(32, 24, 8, 2.5f, p.metal);
  // The lens radius of 5.5 is the rim's 8 less its width of 2.5, so the lens fills the rim without
  // covering it.
  v.Disc(14, 24, 5.5f, p.main);
  v.Disc(32, 24, 5.5f, p.main);
  v.Line(21, 22, 25, 22, 2, p.metal);
}

void Potion(View& v, const Paint& p) {
  v.Disc(23, 29, 12, Colour("silver"));
  v.Fill(19, 8, 8, 12, Colour("silver"));
  // The liquid is smaller and sits one pixel lower than the glass, which leaves 3 pixels of glass
  // above it (rows 17 to 20) but only 1 below.
  v.Disc(23, 30, 10, p.main);
  v.Fill(18, 5, 10, 5, p.wood);
  v.Disc(19, 26, 2.5f, Colour("white"));
}

void Elixir(View& v, const Paint& p) {
  v.Polygon({{17, 14}, {29, 14}, {38, 40}, {8, 40}}, Colour("silver"));
  // The liquid starts at row 24, ten rows below the shoulder, so the flask looks partly filled;
  // its sides slope with the glass.
  v.Polygon({{16, 24}, {30, 24}, {36, 38}, {10, 38}}, p.main);
  v.Fill(19, 6, 8, 9, Colour("silver"));
  v.Fill(18, 4, 10, 4, p.second);
}

void Apple(View& v, const Paint& p) {
  // Two discs of radius 11 only 10 apart merge into one fruit with a dip at the top, where the
  // stalk goes.
  v.Disc(18, 27, 11, p.main);
  v.Disc(28, 27, 11, p.main);
  v.Line(23, 16, 25, 7, 2, p.wood);
  v.Ellipse(30, 10, 5, 3, Colour("leaf"));
  v.Disc(16, 22, 3, Colour("white"));
}

void Meat(View& v, const Paint& p) {
  v.Ellipse(20, 22, 13, 11, p.main);
  v.Line(28, 30, 38, 40, 4, Colour("cream"));
  v.Disc(39, 39, 3, Colour("cream"));
  v.Disc(37, 41, 3, Colour("cream"));
}

void Bread(View& v, const Paint& p) {
  v.Ellipse(23, 26, 18, 11, p.main);
  for (int k = 0; k < 3; ++k) v.Line(14.0f + k * 8, 20, 18.0f + k * 8, 30, 2, p.second);
}

void Scroll(View& v, const Paint& p) {
  v.Fill(11, 9, 24, 28, Colour("cream"));
  v.RoundFill(8, 6, 30, 6, 3, p.wood);
  v.RoundFill(8, 34, 30, 6, 3, p.wood);
  // Lines of writing every 5 rows, alternately 18 and 13 wide, so that they look like ragged text.
  for (int k = 0; k < 4; ++k) v.Fill(14, 15 + k * 5, 18 - (k % 2) * 5, 2, p.main);
  v.Disc(33, 36, 4, p.second);
}

void Book(View& v, const Paint& p) {
  v.Fill(10, 7, 26, 33, p.main);
  v.Fill(10, 7, 4, 33, p.second);
  v.Fill(35, 9, 3, 30, Colour("cream"));
  v.Frame(18, 14, 12, 8, p.second);
}

void SkillBook(View& v, const Paint& p) {
  Book(v, p);
  // A five-pointed star of ten corners, outer and inner in turn. It spans rows 24 to 38 and so
  // stays below the title frame of Book, which ends at row 21.
  v.Polygon(
      {{24, 24}, {26, 29}, {31, 30}, {27, 33}, {28, 38}, {24, 35}, {20, 38}, {21, 33}, {17, 30}, {22, 29}},
      Colour("yellow"));
}

void Card(View& v, const Paint& p) {
  v.RoundFill(11, 5, 24, 36, 3, Colour("cream"));
  v.RoundFill(13, 7, 20, 32, 2, p.main);
  v.Disc(23, 20, 6, p.second);
  v.Disc(21, 19, 1.5f, Colour("ink"));
  v.Disc(25, 19, 1.5f, Colour("ink"));
  v.Fill(15, 30, 16, 2, Colour("cream"));
}

void Ore(View& v, const Paint& p) {
  v.Polygon({{8, 30}, {14, 16}, {28, 10}, {38, 20}, {36, 36}, {18, 38}}, p.main);
  v.Polygon({{16, 20}, {22, 18}, {20, 26}}, p.second);
  v.Polygon({{28, 24}, {33, 22}, {31, 30}}, p.second);
}

void Gem(View& v, const Paint& p) {
  v.Polygon({{12, 16}, {18, 8}, {28, 8}, {34, 16}, {23, 38}}, p.main);
  // The lower facet is painted over the whole stone, leaving the main colour only in the crown
  // between rows 8 and 16.
  v.Polygon({{12, 16}, {34, 16}, {23, 38}}, p.second);
  v.Line(18, 9, 16, 15, 1, Colour("white"));
}

void Herb(View& v, const Paint& p) {
  v.Line(23, 40, 23, 14, 2, Colour("greend"));
  v.Ellipse(16, 20, 7, 4, p.main);
  v.Ellipse(30, 16, 7, 4, p.main);
  v.Ellipse(17, 30, 6, 3, p.main);
  v.Disc(23, 10, 4, p.second);
}

void Log(View& v, const Paint& p) {
  v.Polygon({{8, 30}, {30, 8}, {38, 16}, {16, 38}}, p.main);
  // The cut face is centred on the middle of the log's upper end: halfway between (30, 8) and (38,
  // 16) is (34, 12).
  v.Ellipse(34, 12, 6, 6, p.second);
  v.Ring(34, 12, 3, 1, p.main);
}

void Cloth(View& v, const Paint& p) {
  v.Polygon({{8, 14}, {30, 8}, {38, 30}, {16, 38}}, p.main);
  v.Line(12, 18, 32, 12, 1.5f, p.second);
  v.Line(14, 26, 35, 20, 1.5f, p.second);
}

void Bone(View& v, const Paint& p) {
  v.Line(12, 34, 34, 12, 5, p.main);
  for (float dx : {-3.0f, 3.0f}) {
    v.Disc(10 + dx, 36 - dx, 4, p.main);
    v.Disc(36 + dx, 10 - dx, 4, p.main);
  }
}

void Feather(View& v, const Paint& p) {
  v.Ellipse(25, 20, 7, 16, p.main);
  v.Line(14, 40, 28, 6, 1.5f, p.second);
}

void Shell(View& v, const Paint& p) {
  v.Ellipse(23, 26, 16, 13, p.main);
  // The ribs fan out from one point at the bottom to x = 9, 16, 23, 30 and 37.
  for (int k = -2; k <= 2; ++k) v.Line(23, 38, 23 + k * 7.0f, 15, 1.5f, p.second);
}

void Arrows(View& v, const Paint& p) {
  // The arrows are 6 pixels apart. The third head spans x = 40 to 46 and already touches the
  // cell's right edge, so a fourth would fall outside.
  for (int k = 0; k < 3; ++k) {
    float dx = k * 6.0f;
    v.Line(8 + dx, 38, 30 + dx, 10, 1.5f, p.wood);
    v.Polygon({{30 + dx, 6}, {34 + dx, 12}, {28 + dx, 12}}, p.metal);
    v.Line(7 + dx, 36, 10 + dx, 40, 3, p.main);
  }
}

void Bolts(View& v, const Paint& p) {
  for (int k = 0; k < 2; ++k) {
    float dy = k * 10.0f;
    v.Line(8, 22 + dy, 34, 22 + dy, 3, p.wood);
    v.Polygon({{34, 18 + dy}, {40, 22 + dy}, {34, 26 + dy}}, p.metal);
    // Fill is given whole pixels here, hence the cast. The 7 rows from 19 to 25 centre the flight
    // on the shaft at row 22.
    v.Fill(8, 19 + int(dy), 4, 7, p.main);
  }
}

// Corners come every 45 degrees, even ones at the full radius and odd ones at 35 per cent, which
// gives four points. For r = 10 the first corner is 10 right of the centre and the second about
// 2.5 right and 2.5 down.
void Stars(View& v, const Paint& p) {
  auto star = [&](float cx, float cy, float r) {
    std::vector<Point> pts;
    for (int i = 0; i < 8; ++i) {
      float a = i * kPi / 4, rr = i % 2 ? r * 0.35f : r;
      pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    v.Polygon(pts, p.metal);
    v.Disc(cx, cy, 1.5f, p.main);
  };
  star(17, 18, 10);
  star(30, 30, 9);
}

void Bullets(View& v, const Paint& p) {
  for (int k = 0; k < 3; ++k) {
    float x = 12 + k * 9.0f;
    v.Fill(int(x), 20, 7, 18, p.main);
    // The tip is centred on the 7-wide case, 3.5 from its left side. Being drawn second, its lower
    // half overlaps the case and rounds the joint.
    v.Ellipse(x + 3.5f, 20, 3.5f, 7, p.metal);
  }
}

void Chair(View& v, const Paint& p) {
  v.Fill(12, 6, 5, 34, p.main);
  v.Fill(12, 22, 24, 5, p.main);
  v.Fill(31, 26, 5, 14, p.main);
  v.Fill(12, 6, 22, 4, p.second);
}

void Bench(View& v, const Paint& p) {
  v.Fill(5, 20, 36, 5, p.main);
  v.Fill(5, 12, 36, 4, p.second);
  v.Fill(8, 25, 4, 14, p.main);
  v.Fill(34, 25, 4, 14, p.main);
}

void Cushion(View& v, const Paint& p) {
  v.Ellipse(23, 28, 18, 9, p.main);
  v.Ellipse(23, 25, 14, 5, p.second);
}

void Stool(View& v, const Paint& p) {
  v.Ellipse(23, 16, 14, 5, p.main);
  v.Line(13, 18, 10, 40, 3, p.second);
  v.Line(33, 18, 36, 40, 3, p.second);
  v.Line(23, 20, 23, 40, 3, p.second);
}

// The count must not exceed 11, the number of spots. A pile of n uses the first n spots, so larger
// piles keep the places of the smaller ones.
void Coins(View& v, const Paint& p, int count) {
  const float spots[][2] = {{23, 34}, {15, 36}, {31, 36}, {19, 28}, {27, 28}, {23, 22},
                            {11, 30}, {35, 30}, {15, 20}, {31, 20}, {23, 14}};
  // Runs backwards so that the first spots, at the front of the pile, are painted over those
  // behind. For count 3 the order is (31, 36), (15, 36), (23, 34).
  for (int k = count - 1; k >= 0; --k) {
    v.Ellipse(spots[k][0], spots[k][1], 7, 5, p.second);
    // The face is one pixel smaller and one higher than the rim, so 2 pixels of rim show below it
    // and none above, which gives the coin its thickness.
    v.Ellipse(spots[k][0], spots[k][1] - 1, 6, 4, p.main);
  }
}

void Key(View& v, const Paint& p) {
  v.Ring(15, 16, 8, 3, p.main);
  v.Line(20, 22, 38, 40, 3, p.main);
  // Both teeth start on the shaft, where y = x + 2, and leave it at a right angle.
  v.Line(32, 34, 36, 30, 2.5f, p.main);
  v.Line(28, 30, 32, 26, 2.5f, p.main);
}

void Bag(View& v, const Paint& p) {
  v.Ellipse(23, 29, 15, 12, p.main);
  v.Polygon({{17, 18}, {29, 18}, {32, 8}, {14, 8}}, p.main);
  // The tie covers the seam where the neck meets the round body at row 18.
  v.Fill(15, 17, 16, 3, p.second);
}

void Orb(View& v, const Paint& p) {
  v.Fill(13, 33, 20, 6, p.wood);
  v.Disc(23, 22, 12, p.main);
  v.Disc(19, 18, 4, Colour("white"));
  v.Arc(23, 22, 9, 2, 20, 120, p.second);
}

void Letter(View& v, const Paint& p) {
  v.Fill(6, 12, 34, 24, Colour("cream"));
  v.Line(6, 12, 23, 26, 1.5f, p.second);
  v.Line(40, 12, 23, 26, 1.5f, p.second);
  // The seal sits where the two flap lines meet and hides their ends.
  v.Disc(23, 26, 4, p.main);
}

void Box(View& v, const Paint& p) {
  v.Fill(8, 16, 30, 24, p.main);
  v.Fill(6, 12, 34, 7, p.second);
  // The ribbon is last because it crosses both the lid and the box.
  v.Fill(21, 12, 4, 28, p.metal);
}

void Ticket(View& v, const Paint& p) {
  v.Polygon({{6, 14}, {40, 10}, {40, 34}, {6, 38}}, p.main);
  // Bites a notch into the middle of the left edge: the edge runs from row 14 to 38, so its centre
  // is 26.
  v.Disc(6, 26, 4, kClear);
  v.Line(14, 20, 32, 18, 2, p.second);
  v.Line(14, 28, 28, 27, 2, p.second);
}

void Candy(View& v, const Paint& p) {
  v.Disc(23, 23, 9, p.main);
  // The wrapper ends touch the sweet exactly at its sides, 23 - 9 = 14 and 23 + 9 = 32.
  v.Polygon({{14, 23}, {5, 16}, {5, 30}}, p.second);
  v.Polygon({{32, 23}, {41, 16}, {41, 30}}, p.second);
  v.Arc(23, 23, 6, 2, 200, 320, Colour("white"));
}

void Mask(View& v, const Paint& p) {
  v.Ellipse(23, 22, 17, 14, p.main);
  // The eye holes are cut out of the finished face, so they must follow it.
  v.Ellipse(16, 20, 5, 3, kClear);
  v.Ellipse(30, 20, 5, 3, kClear);
  v.Arc(23, 26, 7, 2, 20, 160, p.second);
  v.Line(6, 20, 2, 14, 1.5f, p.second);
  v.Line(40, 20, 44, 14, 1.5f, p.second);
}

void Medal(View& v, const Paint& p) {
  v.Polygon({{14, 4}, {22, 4}, {26, 22}, {20, 24}}, p.second);
  v.Polygon({{32, 4}, {24, 4}, {20, 22}, {26, 24}}, p.main);
  // The disc reaches up to row 21 and so covers the ends of the crossed ribbons, the lowest of
  // which stops at row 24.
  v.Disc(23, 31, 10, p.metal);
  v.Ring(23, 31, 6, 1.5f, Colour("goldd"));
}

void Clover(View& v, const Paint& p) {
  v.Line(23, 24, 30, 42, 2.5f, Colour("greend"));
  for (int k = 0; k < 4; ++k) {
    // Leaves sit on the diagonals, 8 from the centre; the first is near (28.7, 25.7). With radius
    // 7 they overlap their neighbours but stop 1 short of the centre, a gap the last disc fills.
    float a = kPi / 4 + k * kPi / 2;
    v.Disc(23 + 8 * std::cos(a), 20 + 8 * std::sin(a), 7, p.main);
  }
  v.Disc(23, 20, 3, p.second);
}

void Mushroom(View& v, const Paint& p) {
  v.Fill(19, 24, 9, 15, Colour("cream"));
  v.Polygon({{5, 26}, {12, 12}, {23, 7}, {34, 12}, {41, 26}}, p.main);
  v.Disc(15, 19, 3, p.second);
  v.Disc(26, 13, 3, p.second);
  v.Disc(32, 21, 2.5f, p.second);
}

void Flag(View& v, const Paint& p) {
  v.Line(12, 42, 12, 4, 3, p.wood);
  v.Polygon({{14, 5}, {40, 12}, {14, 22}}, p.main);
  v.Polygon({{14, 10}, {28, 13}, {14, 17}}, p.second);
  v.Ellipse(13, 41, 8, 3, Colour("stone"));
}

void Compass(View& v, const Paint& p) {
  v.Disc(23, 24, 16, p.metal);
  v.Disc(23, 24, 12, Colour("cream"));
  v.Polygon({{23, 13}, {27, 24}, {19, 24}}, p.main);
  v.Polygon({{23, 35}, {27, 24}, {19, 24}}, p.second);
  v.Fill(21, 5, 5, 4, p.metal);
}

void Drop(View& v, const Paint& p) {
  v.Polygon({{23, 5}, {33, 22}, {13, 22}}, p.main);
  // The disc is about 22 wide at row 22, and the point's base there is 20, so the two join without
  // a step.
  v.Disc(23, 27, 12, p.main);
  v.Ellipse(18, 25, 3, 5, p.second);
}

void Bowl(View& v, const Paint& p) {
  v.Ellipse(23, 20, 17, 5, p.second);
  // Starts at row 21 and covers the lower half of the ellipse, leaving the upper half as the far
  // rim.
  v.Polygon({{6, 21}, {40, 21}, {34, 36}, {12, 36}}, p.main);
  v.Fill(16, 36, 14, 3, p.main);
  v.Line(18, 14, 16, 6, 1.5f, Colour("light"));
  v.Line(27, 14, 29, 6, 1.5f, Colour("light"));
}

void Cup(View& v, const Paint& p) {
  v.Polygon({{9, 16}, {33, 16}, {30, 38}, {12, 38}}, p.main);
  v.Ring(35, 25, 5, 2.5f, p.main);
  v.Ellipse(21, 17, 11, 3, p.second);
  v.Line(17, 11, 15, 4, 1.5f, Colour("light"));
  v.Line(25, 11, 27, 4, 1.5f, Colour("light"));
}

void Nail(View& v, const Paint& p) {
  v.Fill(12, 8, 16, 4, p.metal);
  v.Line(20, 12, 22, 26, 3, p.metal);
  v.Line(22, 26, 34, 36, 3, p.metal);
}

void Fluff(View& v, const Paint& p) {
  // Each row is x, y and radius of one lobe.
  const float spots[][3] = {{15, 26, 8}, {31, 26, 8}, {23, 19, 9}, {23, 30, 8}};
  for (const auto& s : spots) v.Disc(s[0], s[1], s[2], p.main);
  v.Disc(20, 18, 3, p.second);
}

void Hammock(View& v, const Paint& p) {
  v.Line(6, 40, 6, 8, 3, p.wood);
  v.Line(40, 40, 40, 8, 3, p.wood);
  v.Polygon({{7, 14}, {16, 30}, {30, 30}, {39, 14}, {30, 25}, {16, 25}}, p.main);
  v.Line(7, 14, 39, 14, 1, p.second);
}

void Token(View& v, const Paint& p) {
  v.Disc(23, 24, 15, p.metal);
  v.Disc(23, 24, 11, p.main);
  v.Polygon({{13, 30}, {20, 17}, {24, 23}, {27, 19}, {33, 30}}, p.second);
}

// The marks of the ailments shown as items: a sick cloud, a poison bubble
// and circling stars.
void SickCloud(View& v, const Paint& p) {
  Fluff(v, p);
  v.Polygon({{18, 34}, {21, 40}, {15, 40}}, p.second);
  v.Polygon({{29, 34}, {32, 40}, {26, 40}}, p.second);
}

void PoisonBubble(View& v, const Paint& p) {
  v.Disc(21, 26, 13, p.main);
  v.Disc(35, 12, 5, p.main);
  v.Disc(17, 23, 2.5f, Colour("ink"));
  v.Disc(25, 23, 2.5f, Colour("ink"));
  v.Fill(17, 30, 9, 2, Colour("ink"));
  v.Disc(16, 20, 2, p.second);
}

void Dizzy(View& v, const Paint& p) {
  v.Ring(23, 24, 14, 2, p.second);
  for (int k = 0; k < 3; ++k) {
    // A third of a turn apart, starting at the top because of the minus 90 degrees: the stars land
    // near (23, 10), (35, 31) and (11, 31), all on the ring.
    float a = k * 2 * kPi / 3 - kPi / 2, cx = 23 + 14 * std::cos(a), cy = 24 + 14 * std::sin(a);
    v.Polygon({{cx, cy - 6},
               {cx + 2, cy - 2},
               {cx + 6, cy},
               {cx + 2, cy + 2},
               {cx, cy + 6},
               {cx - 2, cy + 2},
               {cx - 6, cy},
               {cx - 2, cy - 2}},
              p.main);
  }
}

// Built on the first call and shared afterwards. The keys are the shape names icon lines use, so
// renaming one breaks the lines that name it. Coins takes a count and does not fit Shape, so
// lambdas fix it at 1, 3, 5, 8 and 11.
const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"sword", Sword},
      {"dagger", Dagger},
      {"broadsword", Broadsword},
      {"axe", Axe},
      {"hammer", Hammer},
      {"spear", Spear},
      {"polearm", Polearm},
      {"staff", Staff},
      {"wand", Wand},
      {"bow", Bow},
      {"crossbow", Crossbow},
      {"claw", Claw},
      {"gun", Gun},
      {"helmet", Helmet},
      {"hat", Hat},
      {"top", Top},
      {"overall", Overall},
      {"bottom", Bottom},
      {"shoes", Shoes},
      {"gloves", Gloves},
      {"shield", Shield},
      {"cape", Cape},
      {"ring", Ring},
      {"earring", Earring},
      {"necklace", Necklace},
      {"belt", Belt},
      {"glasses", Glasses},
      {"potion", Potion},
      {"elixir", Elixir},
      {"apple", Apple},
      {"meat", Meat},
      {"bread", Bread},
      {"scroll", Scroll},
      {"book", Book},
      {"skillbook", SkillBook},
      {"card", Card},
      {"ore", Ore},
      {"gem", Gem},
      {"herb", Herb},
      {"log", Log},
      {"cloth", Cloth},
      {"bone", Bone},
      {"feather", Feather},
      {"shell", Shell},
      {"arrows", Arrows},
      {"bolts", Bolts},
      {"stars", Stars},
      {"bullets", Bullets},
      {"chair", Chair},
      {"bench", Bench},
      {"cushion", Cushion},
      {"stool", Stool},
      {"key", Key},
      {"bag", Bag},
      {"orb", Orb},
      {"letter", Letter},
      {"box", Box},
      {"ticket", Ticket},
      {"candy", Candy},
      {"mask", Mask},
      {"medal", Medal},
      {"clover", Clover},
      {"mushroom", Mushroom},
      {"flag", Flag},
      {"compass", Compass},
      {"drop", Drop},
      {"bowl", Bowl},
      {"cup", Cup},
      {"nail", Nail},
      {"fluff", Fluff},
      {"hammock", Hammock},
      {"token", Token},
      {"sickcloud", SickCloud},
      {"poisonbubble", PoisonBubble},
      {"dizzy", Dizzy},
      {"coins1", [](View& v, const Paint& p) { Coins(v, p, 1); }},
      {"coins2", [](View& v, const Paint& p) { Coins(v, p, 3); }},
      {"coins3", [](View& v, const Paint& p) { Coins(v, p, 5); }},
      {"coins4", [](View& v, const Paint& p) { Coins(v, p, 8); }},
      {"coins5", [](View& v, const Paint& p) { Coins(v, p, 11); }},
  };
  return shapes;
}

}  // namespace

std::vector<std::string> ItemIconShapes() {
  std::vector<std::string> out;
  // The map is ordered by key, so the names come out sorted.
  for (const auto& [name, shape] : Shapes()) out.push_back(name);
  return out;
}

bool DrawItemIcon(View& v, const IconSpec& icon) {
  auto it = Shapes().find(icon.shape);
  // Leaves before anything is drawn, so the view is untouched when the shape is unknown.
  if (it == Shapes().end()) return false;
  // Each colour can be left out of the icon line; a bare line gives red, gold, silver and wood.
  Paint p{Colour(icon.Str("colour", "red")), Colour(icon.Str("colour2", "gold")),
          Colour(icon.Str("metal", "silver")), Colour(icon.Str("wood", "wood")), Colour("ink")};
  it->second(v, p);
  // Comes after the shape, because the outline follows the finished picture.
  v.OutlineShapes(p.ink);
  return true;
}

void DrawUnknownIcon(View& v) {
  v.Ellipse(23, 28, 14, 12, Colour("stone"));
  v.Polygon({{17, 18}, {29, 18}, {31, 9}, {15, 9}}, Colour("stone"));
  v.Fill(16, 17, 14, 3, Colour("brown"));
  v.Ring(23, 26, 5, 2, Colour("light"));
  // Bag colour painted over the left of the ring opens it into the hook of the question mark; the
  // next two fills add its stem and its dot.
  v.Fill(17, 24, 4, 4, Colour("stone"));
  v.Fill(22, 29, 2, 4, Colour("light"));
  v.Fill(22, 35, 2, 2, Colour("light"));
  v.OutlineShapes(Colour("ink"));
}

}  // namespace art
