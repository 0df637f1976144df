// Drawing of the mob sheets: every creature faces left (the game mirrors the
// picture for the other way), stands on the foothold line of its frame and
// changes with the action it plays: steps when walking, wing beats when
// hovering, a flash when hurt, a glow on the key frame of an attack, and a
// shrinking fall when dying.
#include "sheets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "palette.h"
#include "world/mob.h"

namespace mobart {

namespace {

using namespace mapart;
using namespace mapart::pal;

// One frame being drawn.
struct Pose {
  int32_t kind = 0;  // the action kind of the slot
  int32_t f = 0, n = 1;
  bool key = false;  // the slot's key frame
};

// The drawing surface handed to a painter. Painters work in units around the foothold point, dx to
// the right and dy upwards, and the helpers turn these into sheet pixels. A painter that calls
// `c.Shape` directly has to apply X, Y, `s`, Tint and Bounds itself.
struct Cell {
  Canvas& c;
  int32_t x0, y0, w, h;  // the frame within the sheet
  float cx, base;        // the foothold point
  float s;               // size factor (dying shrinks it)
  float lean;            // sideways shift of the upper body
  bool hurt;
  Box Bounds() const { return {x0, y0, w, h}; }
  // A point relative to the foothold point, scaled.
  float X(float dx) const { return cx + dx * s; }
  // Sheet y grows downwards, so height is subtracted: with base 60 and s 0.5, dy 20 lands on y 50.
  float Y(float dy) const { return base - dy * s; }
  Colour Tint(Colour col) const { return hurt ? Mix(col, kWhite, 0.55f) : col; }
  void Blob(float dx, float dy, float rx, float ry, Colour col, int32_t outline = 2) {
    c.Shape(Bounds(), Ellipse(X(dx), Y(dy), rx * s, ry * s), Tint(col), kInk, outline);
  }
  void Poly(std::vector<std::pair<float, float>> pts, Colour col) {
    for (auto& p : pts) p = {X(p.first), Y(p.second)};
    c.Shape(Bounds(), Polygon(pts), Tint(col), kInk, 2);
  }
  // Eyes look left; a hurt or dying creature squints.
  void Eyes(float dx, float dy, float gap, float r) {
    // `gap` is the distance between the eye centres, so dx -5 with gap 10 puts them at -10 and 0.
    for (float ex : {dx - gap / 2, dx + gap / 2}) {
      if (hurt) {
        // The squint is a flat bar, kept at least 2 px high so that it survives a small `s`.
        c.Shape(Bounds(),
                Rect(static_cast<int32_t>(X(ex - r)), static_cast<int32_t>(Y(dy)),
                     static_cast<int32_t>(2 * r * s), static_cast<int32_t>(std::max(2.0f, s * 2))),
                kInk, kClear, 0);
      } else {
        c.Shape(Bounds(), Ellipse(X(ex), Y(dy), r * s, r * 1.2f * s), kWhite, kInk, 1);
        c.Shape(Bounds(), Ellipse(X(ex - r * 0.4f), Y(dy), r * 0.5f * s, r * 0.7f * s), kInk, kClear, 0);
      }
    }
  }
  // The radius and height are multiplied by `s` like everything else; a caller that wants plain
  // pixels divides by `s` first.
  void Glow(float dy, float r) {
    c.Shape(Bounds(), Union({Ellipse(X(0), Y(dy), r * s, r * s)}), kClear, kGlow, 3);
  }
};

using Painter = std::function<void(Cell&, const Pose&)>;

// The walk cycle shared by the painters: 2 units on odd frames of the moving kinds, 0 on even
// frames and for every other kind.
float Step(const Pose& p) {
  return (p.kind == mob::Kind::Walk || p.kind == mob::Kind::Roam || p.kind == mob::Kind::Dash ||
          p.kind == mob::Kind::Hop)
             ? static_cast<float>(p.f % 2 == 0 ? 0 : 2)
             : 0.0f;
}

// `step` pushes both feet outwards from `spread`, so a walking creature alternates between a
// narrow and a wide stance.
void Feet(Cell& k, const Pose& p, float spread, float r, Colour col) {
  const float step = Step(p);
  k.Blob(-spread - step, r * 0.6f, r, r * 0.6f, col, 1);
  k.Blob(spread + step, r * 0.6f, r, r * 0.6f, col, 1);
}

void Sprout(Cell& k, const Pose& p, Colour body) {
  Feet(k, p, 8, 5, kSoilDark);
  // The body bobs up by the step while the leaves, drawn later, keep their place.
  k.Blob(0, 18 + Step(p), 17, 15, body);
  k.Poly({{-2, 30}, {-12, 42}, {-1, 38}}, kLeafLight);
  k.Poly({{1, 30}, {12, 40}, {2, 37}}, kLeaf);
  k.Eyes(-5, 20, 10, 3);
}

void Mushroom(Cell& k, const Pose& p) {
  // The sine makes near-alternating hops: frames 0 to 3 give about 0, 6, 0.4 and 6 units. Cap,
  // dots and eyes all add `hop`, so the figure moves as one piece.
  const float hop = p.kind == mob::Kind::Hop ? std::abs(std::sin(p.f * 1.6f)) * 6 : 0;
  k.Blob(0, 12 + hop, 11, 12, kWall);
  k.Blob(0, 30 + hop, 22, 13, kMushroom);
  for (float dx : {-10.0f, 2.0f, 12.0f}) k.Blob(dx, 34 + hop, 3, 2.5f, kWhite, 1);
  k.Eyes(-3, 13 + hop, 8, 2.5f);
}

void Spiky(Cell& k, const Pose& p, Colour body, Colour spikes, float size) {
  Feet(k, p, 10 * size, 4 * size, kSoilDark);
  for (int32_t i = 0; i < 6; ++i) {
    // The six angles run from 0.4 to 2.65 radians, all with a positive sine, which fans the spikes
    // over the back. They come before the body so that it covers their bases.
    float a = 0.4f + i * 0.45f;
    float bx = std::cos(a) * 18 * size + 4, by = 12 * size + std::sin(a) * 12 * size;
    k.Poly({{bx - 5 * size, by},
            {bx + 5 * size, by},
            {bx + std::cos(a) * 10 * size, by + std::sin(a) * 12 * size}},
           spikes);
  }
  k.Blob(0, 13 * size, 22 * size, 12 * size, body);
  k.Blob(-18 * size, 11 * size, 6 * size, 5 * size, Mix(body, kWhite, 0.3f), 1);
  k.Eyes(-12 * size, 15 * size, 6 * size, 2.2f * size);
}

void Bat(Cell& k, const Pose& p) {
  // The wing tips swing between dy 36 and 20 in every action. The body's lowest point stays at dy
  // 14, which keeps the creature above the foothold line.
  const float flap = (p.f % 2 == 0 ? 10.0f : -6.0f);
  k.Poly({{-6, 26}, {-26, 26 + flap}, {-20, 18}, {-8, 20}}, Shade(kNightLow, 0.8f));
  k.Poly({{6, 26}, {26, 26 + flap}, {20, 18}, {8, 20}}, Shade(kNightLow, 0.8f));
  k.Blob(0, 24, 11, 10, kNightLow);
  k.Poly({{-8, 32}, {-5, 40}, {-2, 32}}, kNightLow);
  k.Poly({{2, 32}, {5, 40}, {8, 32}}, kNightLow);
  k.Eyes(-3, 25, 7, 2.2f);
}

void Flame(Cell& k, const Pose& p) {
  // The outer tip flickers between dy 48 and 44, while the inner flame's tip sways 2 units
  // sideways.
  const float flick = (p.f % 2 == 0 ? 2.0f : -2.0f);
  k.Poly({{-16, 12}, {0, 46 + flick}, {16, 12}, {10, 2}, {-10, 2}}, kLava);
  k.Poly({{-8, 10}, {flick, 32}, {8, 10}, {4, 5}, {-4, 5}}, kLavaLight);
  k.Eyes(-4, 14, 8, 2.5f);
}

void Golem(Cell& k, const Pose& p) {
  // While rising, the body gains 2 units a frame, 6 by frame 3; the feet ignore `rise` and stay on
  // the line.
  const float rise = p.kind == mob::Kind::Rise ? static_cast<float>(p.f) * 2 : 0;
  Feet(k, p, 14, 7, kStoneDark);
  k.Blob(0, 26 + rise, 26, 20, kStone, 3);
  k.Blob(-24, 24 + rise, 8, 12, kStoneDark);
  k.Blob(24, 24 + rise, 8, 12, kStoneDark);
  k.Blob(-2, 48 + rise, 14, 10, kStone);
  k.Eyes(-6, 48 + rise, 10, 2.5f);
}

void Frog(Cell& k, const Pose& p, Colour body, float size) {
  Feet(k, p, 16 * size, 7 * size, Shade(body, 0.7f));
  k.Blob(0, 20 * size, 28 * size, 20 * size, body, 3);
  k.Blob(0, 16 * size, 18 * size, 10 * size, Mix(body, kSand, 0.5f), 1);
  k.Blob(-12 * size, 40 * size, 7 * size, 7 * size, body);
  k.Blob(8 * size, 40 * size, 7 * size, 7 * size, body);
  // Centre -2 and gap 20 put the eyes at -12 and 8, exactly on the two bumps drawn above. Move
  // them together.
  k.Eyes(-2 * size, 40 * size, 20 * size, 3 * size);
}

void Tadpole(Cell& k, const Pose& p) {
  const float wag = p.f % 2 == 0 ? 4.0f : -4.0f;
  k.Poly({{6, 10}, {18, 10 + wag}, {18, 4 + wag}, {6, 4}}, kWaterDeep);
  k.Blob(-2, 9, 10, 8, kWaterDeep);
  k.Eyes(-5, 11, 6, 2);
}

void King(Cell& k, const Pose& p) {
  // The crown has to follow Spiky, or the body and spikes would be painted over it.
  Spiky(k, p, kGrassDark, kLeaf, 1.0f);
  k.Poly({{-16, 22}, {-17, 31}, {-13, 27}, {-10, 32}, {-7, 27}, {-4, 31}, {-5, 22}}, kGold);
}

void Chest(Cell& k, const Pose& p) {
  // Dying opens the lid by 6 units a frame: at frame 2 its lower edge has gone from dy 30 to 42,
  // before scaling.
  const float open = p.kind == mob::Kind::Dying ? static_cast<float>(p.f) * 6 : 0;
  k.c.Shape(k.Bounds(),
            Rect(static_cast<int32_t>(k.X(-26)), static_cast<int32_t>(k.Y(30)),
                 static_cast<int32_t>(52 * k.s), static_cast<int32_t>(30 * k.s)),
            k.Tint(kWood), kInk, 2);
  k.Poly({{-27, 30 + open}, {27, 30 + open}, {24, 44 + open}, {-24, 44 + open}}, kWoodDark);
  k.c.Shape(k.Bounds(),
            Rect(static_cast<int32_t>(k.X(-4)), static_cast<int32_t>(k.Y(32)), static_cast<int32_t>(8 * k.s),
                 static_cast<int32_t>(10 * k.s)),
            k.Tint(kBrass), kInk, 1);
}

// The legs' lower points shift left by the step; there are no separate feet.
void Beetle(Cell& k, const Pose& p) {
  const float step = Step(p);
  for (float dx : {-10.0f, 0.0f, 10.0f}) k.Poly({{dx - 1, 6}, {dx - 4 - step, 0}, {dx + 1, 6}}, kInk);
  k.Blob(2, 12, 18, 10, kGold);
  k.Blob(-16, 10, 6, 6, kBrass);
  k.Eyes(-17, 12, 4, 1.8f);
}

void Wisp(Cell& k, const Pose& p) {
  const float sway = p.f % 2 == 0 ? 3.0f : -3.0f;
  k.Poly({{4, 20}, {16 + sway, 6}, {8, 16}}, kWaterLight);
  k.Blob(0, 24, 13, 13, kWaterLight);
  k.Blob(-2, 26, 7, 7, kWhite, 1);
  k.Eyes(-3, 25, 7, 2);
}

// Keyed by the picture name passed to DrawSheet, and the match is exact. A name without an entry
// falls back to Wisp there, so a new picture still gets drawn, but as a wisp.
const std::map<std::string, Painter>& Painters() {
  static const std::map<std::string, Painter> kPainters = {
      {"SPROUTLING", [](Cell& k, const Pose& p) { Sprout(k, p, kGrassLight); }},
      {"PUFFCAP", Mushroom},
      {"BRAMBLEBACK", [](Cell& k, const Pose& p) { Spiky(k, p, kSoil, kWoodDark, 1.0f); }},
      {"DUSKWING", Bat},
      {"EMBERLING", Flame},
      {"STONEHUSK", Golem},
      {"BOGMOTHER", [](Cell& k, const Pose& p) { Frog(k, p, kGrassDark, 1.0f); }},
      {"TADPIP", Tadpole},
      {"THORN KING", King},
      {"OLD CHEST", Chest},
      {"GILDED BEETLE", Beetle},
      {"TIDE WISP", Wisp},
  };
  return kPainters;
}

void DrawFrame(Canvas& c, const Painter& paint, const mob::MobTemplate& t, const mob::MobAction& a,
               int32_t f) {
  Pose p;
  p.kind = a.kind;
  p.f = f;
  p.n = std::max<int32_t>(1, a.frames);
  // A keyFrame of 0 means the action has none, so frame 0 can never be the key frame.
  p.key = a.keyFrame > 0 && f == static_cast<int32_t>(a.keyFrame);
  // The foothold line is held inside the frame: footOffset 10 plus height 48 in a 56 px frame
  // gives 55, not 58.
  const int32_t line = std::min<int32_t>(t.footOffset + t.height, t.frameHeight - 1);
  Cell k{c,
         f * t.frameWidth,
         a.rowY,
         t.frameWidth,
         t.frameHeight,
         f * t.frameWidth + t.frameWidth / 2.0f,
         static_cast<float>(a.rowY + line),
         1.0f,
         0,
         a.kind == mob::Kind::Hurt};
  if (a.kind == mob::Kind::Dying) {
    // `f` stays below `n`, so the size never falls to 0.4: with four frames the last is drawn at
    // 0.55. Setting `hurt` also gives the fall the pale tint and the squint.
    k.s = 1.0f - 0.6f * static_cast<float>(f) / static_cast<float>(p.n);
    k.hurt = true;
  }
  // Fit the creature to its frame: the painters draw for a 48 px tall box.
  const float fit = static_cast<float>(t.height) / 48.0f;
  // Multiplied in, not assigned, so the dying shrink is kept. A height of 96 doubles the drawing;
  // 24 would give 0.5 and is raised to 0.6.
  k.s *= std::clamp(fit, 0.6f, 2.4f);
  paint(k, p);
  const bool attacking =
      a.kind == mob::Kind::SkillAttack || a.kind == mob::Kind::Summon || a.kind == mob::Kind::PowerUp;
  // The last frame glows as well, even for an attack without a key frame. Dividing by `s` cancels
  // the scaling in Glow, so the ring follows the template's height: 48 px gives a radius of 21.6
  // px, centred 24 px above the foothold line.
  if (attacking && (p.key || f == p.n - 1)) k.Glow(t.height * 0.5f / k.s, t.height * 0.45f / k.s);
}

}  // namespace

// Works in two passes: the first finds a canvas that holds the frames of all users, the second
// draws them. The size starts at 1 x 1, so a picture without frames still yields a canvas.
Canvas DrawSheet(const std::string& name, const std::vector<const mob::MobTemplate*>& users) {
  int32_t width = 1, height = 1;
  for (const mob::MobTemplate* t : users) {
    for (const mob::MobAction& a : t->actions) {
      // An empty action must not count, as its rowY could still stretch the sheet.
      if (a.frames == 0) continue;
      width = std::max(width, a.frames * t->frameWidth);
      height = std::max(height, a.rowY + t->frameHeight);
    }
  }
  Canvas c(width, height);
  auto found = Painters().find(name);
  const Painter paint = found != Painters().end() ? found->second : Painter(Wisp);
  std::set<std::pair<int32_t, int32_t>> drawn;
  for (const mob::MobTemplate* t : users) {
    for (const mob::MobAction& a : t->actions) {
      for (int32_t f = 0; f < a.frames; ++f) {
        // Frames are identified by their top left corner, and the first to claim one wins. Where
        // templates share a strip, the earlier in `users` decides size and foothold line; a later
        // one with more frames adds only the extra ones.
        if (!drawn.insert({f * t->frameWidth, a.rowY}).second) continue;
        DrawFrame(c, paint, *t, a, f);
      }
    }
  }
  return c;
}

}  // namespace mobart
