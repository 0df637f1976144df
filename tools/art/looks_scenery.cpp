// Painters of the larger pictures: the rest-scene seats, the book
// decorations, the rest veil, banner and area icons, the figure of the
// character window, the gachapon machines, the options keyboard, the death
// panel and the book prompt.
#include <cmath>

#include "tools/art/keyboard.h"
#include "tools/art/looks.h"
#include "tools/art/pictograms.h"
#include "tools/art/pixel_font.h"

namespace art {

namespace {

// Draws the larger pictures of the art set in code, from ellipses, polygons, lines and pictograms,
// and hands the painters to a name-to-painter map. Every painter takes a view to draw into, the
// element whose "kind", "size" and similar settings choose the variant, and a context that only
// the keyboard reads. Shapes are laid down back to front, so later calls cover earlier ones, and
// an outline in most cases comes last. The painters share no changing state and can run in any
// order.
constexpr float kPi = 3.14159265f;

// A seat of the rest scene, drawn to fill its rectangle and stand on its
// bottom edge.
void PaintSeat(View& v, const Element& e, Context&) {
  // An element without a kind becomes a stool, while a kind that matches no branch below falls
  // through to the cloud.
  std::string kind = e.Str("kind", "stool");
  float w = float(v.w()), h = float(v.h());
  Rgba wood = Colour("wood"), woodhi = Colour("woodhi"), dark = Colour("brown"), cloth = Colour("red");
  // Insets the drawing by one pixel on each side; w and h are read before this and must shrink by
  // the same 2, or the fractions below would overshoot c. The outline at the end runs on v, which
  // still includes that margin.
  View c = v.Sub(1, 1, v.w() - 2, v.h() - 2);
  w -= 2;
  h -= 2;
  if (kind == "stool" || kind == "tallstool") {
    c.Ellipse(w / 2, h * 0.2f, w / 2 - 1, h * 0.16f, woodhi);
    c.Line(w * 0.25f, h * 0.25f, w * 0.15f, h, 3, wood);
    c.Line(w * 0.75f, h * 0.25f, w * 0.85f, h, 3, wood);
    c.Line(w / 2, h * 0.3f, w / 2, h, 3, dark);
  } else if (kind == "cushion" || kind == "pouf") {
    c.Ellipse(w / 2, h * 0.6f, w / 2 - 1, h * 0.38f, kind == "pouf" ? Colour("violet") : cloth);
    c.Ellipse(w / 2, h * 0.45f, w * 0.35f, h * 0.16f, Colour("pink"));
  } else if (kind == "crate") {
    c.Fill(0, 0, int(w), int(h), wood);
    c.Frame(0, 0, int(w), int(h), dark);
    c.Line(0, 0, w, h, 2, dark);
  } else if (kind == "barrel") {
    c.Ellipse(w / 2, h / 2, w / 2 - 1, h / 2, wood);
    c.Fill(0, int(h * 0.25f), int(w), 2, Colour("silverd"));
    c.Fill(0, int(h * 0.7f), int(w), 2, Colour("silverd"));
  } else if (kind == "stump") {
    c.Fill(2, int(h * 0.25f), int(w) - 4, int(h * 0.75f), wood);
    // The ellipse is centred on the trunk's top edge at 0.25 h and drawn after it, so it hides the
    // straight edge and reads as the cut face.
    c.Ellipse(w / 2, h * 0.25f, w / 2 - 2, h * 0.2f, woodhi);
    c.Ring(w / 2, h * 0.25f, w * 0.2f, 1, wood);
  } else if (kind == "rock") {
    c.Polygon({{0, h}, {w * 0.1f, h * 0.3f}, {w * 0.45f, 0}, {w * 0.9f, h * 0.25f}, {w, h}}, Colour("stone"));
    c.Polygon({{w * 0.2f, h * 0.4f}, {w * 0.45f, h * 0.12f}, {w * 0.6f, h * 0.35f}}, Colour("stonehi"));
  } else if (kind == "chair" || kind == "armchair" || kind == "throne" || kind == "rockingchair") {
    Rgba body = kind == "throne" ? Colour("gold") : kind == "armchair" ? Colour("red") : wood;
    // The back runs from the top to 0.9 h, well past the seat, and so serves as the rear leg too.
    c.Fill(int(w * 0.1f), 0, int(w * 0.2f), int(h * 0.9f), body);               // back
    c.Fill(int(w * 0.1f), int(h * 0.5f), int(w * 0.8f), int(h * 0.16f), body);  // seat
    c.Fill(int(w * 0.72f), int(h * 0.5f), int(w * 0.12f), int(h * 0.45f), body);
    if (kind == "armchair" || kind == "throne")
      c.Fill(int(w * 0.55f), int(h * 0.32f), int(w * 0.35f), int(h * 0.1f), body);
    if (kind == "throne") c.Disc(w * 0.2f, h * 0.1f, w * 0.1f, Colour("red"));
    // The circle's centre lies above the cell so that only a shallow piece of its lower side
    // shows. With h = 100 the centre is at -60 and the radius 155, which puts the runner's lowest
    // point at 95.
    if (kind == "rockingchair") c.Arc(w / 2, -h * 0.6f, h * 1.55f, 3, 60, 120, dark);
  } else if (kind == "bench" || kind == "campbench") {
    // The camp bench keeps to the left 55% of the width to leave room for the logs, whose size and
    // 14-pixel spacing are fixed: the last one ends at 0.7 w + 37, which fits from a w of about
    // 124.
    float bw = kind == "campbench" ? w * 0.55f : w;
    c.Fill(0, int(h * 0.45f), int(bw), int(h * 0.15f), woodhi);
    c.Fill(0, int(h * 0.15f), int(bw), int(h * 0.12f), wood);
    c.Fill(int(bw * 0.08f), int(h * 0.6f), 4, int(h * 0.4f), dark);
    c.Fill(int(bw * 0.88f), int(h * 0.6f), 4, int(h * 0.4f), dark);
    if (kind == "campbench") {  // a log pile beside the fire
      for (int k = 0; k < 3; ++k) c.Ellipse(w * 0.7f + k * 14, h * 0.85f, 9, 7, k % 2 ? wood : woodhi);
    }
  } else if (kind == "sofa") {
    c.RoundFill(0, int(h * 0.1f), int(w), int(h * 0.6f), 6, Colour("blue"));
    c.RoundFill(2, int(h * 0.45f), int(w) - 4, int(h * 0.35f), 5, Colour("blued"));
    c.Fill(4, int(h * 0.8f), 4, int(h * 0.2f), dark);
    c.Fill(int(w) - 8, int(h * 0.8f), 4, int(h * 0.2f), dark);
  } else if (kind == "hammock") {
    c.Line(2, 2, 2, h, 3, dark);
    c.Line(w - 3, 2, w - 3, h, 3, dark);
    // The same trick as the rocker: centre at -0.3 h and radius 0.95 h let the cloth sag to 0.65 h
    // between the posts.
    c.Arc(w / 2, -h * 0.3f, h * 0.95f, 6, 35, 145, Colour("cream"));
  } else if (kind == "mat" || kind == "bedroll" || kind == "blanket") {
    Rgba col = kind == "mat" ? Colour("green") : kind == "bedroll" ? Colour("blue") : Colour("orange");
    c.RoundFill(0, int(h * 0.35f), int(w), int(h * 0.65f), 4, col);
    // Stripes stand 8 pixels apart and stop short of the right edge: a w of 40 gives x = 4, 12, 20
    // and 28.
    for (int x = 4; x < w - 4; x += 8)
      c.Fill(x, int(h * 0.45f), 2, int(h * 0.45f), Mix(col, Colour("white"), 70));
    if (kind == "bedroll") c.Ellipse(w * 0.85f, h * 0.55f, w * 0.12f, h * 0.3f, Colour("cream"));
  } else if (kind == "swing") {
    c.Line(w * 0.2f, 0, w * 0.2f, h * 0.75f, 2, dark);
    c.Line(w * 0.8f, 0, w * 0.8f, h * 0.75f, 2, dark);
    c.Fill(int(w * 0.1f), int(h * 0.75f), int(w * 0.8f), 6, woodhi);
    c.Fill(0, 0, int(w), 5, wood);
  } else if (kind == "basket") {
    c.Polygon({{0, h * 0.3f}, {w, h * 0.3f}, {w * 0.85f, h}, {w * 0.15f, h}}, woodhi);
    for (int y = int(h * 0.4f); y < h; y += 6) c.Fill(int(w * 0.1f), y, int(w * 0.8f), 1, wood);
  } else {  // cloud
    c.Ellipse(w * 0.3f, h * 0.6f, w * 0.25f, h * 0.3f, Colour("white"));
    c.Ellipse(w * 0.62f, h * 0.5f, w * 0.3f, h * 0.38f, Colour("white"));
    c.Ellipse(w * 0.5f, h * 0.75f, w * 0.45f, h * 0.22f, Colour("light"));
  }
  v.OutlineShapes(Colour("ink"));
}

// Book decorations of atlas 3.
void PaintBookArt(View& v, const Element& e, Context&) {
  // A kind that is not listed is drawn as the ribbon. Several pieces use fixed pixel sizes, such
  // as the corner's radii and the vignette's 120-pixel mountain, so they do not scale with the
  // view.
  std::string kind = e.Str("kind", "divider");
  Rgba ink = Colour("brown"), gold = Colour("goldd");
  float w = float(v.w()), h = float(v.h());
  if (kind == "corner") {
    v.Arc(0, 0, 56, 4, 0, 90, ink);
    v.Arc(0, 0, 40, 2, 0, 90, gold);
    v.Disc(10, 10, 6, ink);
  } else if (kind == "divider") {
    v.Fill(10, int(h / 2) - 1, int(w) - 20, 2, ink);
    v.Polygon({{w / 2, 2}, {w / 2 + 10, h / 2}, {w / 2, h - 2}, {w / 2 - 10, h / 2}}, gold);
  } else if (kind == "seal") {
    v.Disc(w / 2, h / 2, w / 2 - 4, Colour("redd"));
    v.Disc(w / 2, h / 2, w / 2 - 12, Colour("red"));
    DrawPict(v, Pict::kStar, w / 2 - 16, h / 2 - 16, 32, Colour("redd"));
  } else if (kind == "vignette") {
    v.RoundFill(0, 0, int(w), int(h), 8, Colour("cream"));
    v.RoundFrame(0, 0, int(w), int(h), 8, ink);
    DrawPict(v, Pict::kMountain, 20, 10, 120, Colour("leaf"));
  } else if (kind == "initial") {
    v.Frame(0, 0, int(w), int(h), ink);
    v.Frame(3, 3, int(w) - 6, int(h) - 6, gold);
  } else {  // ribbon
    // The point at h - 14 in the middle cuts the swallowtail between the two lower tips.
    v.Polygon({{4, 0}, {w - 4, 0}, {w - 4, h}, {w / 2, h - 14}, {4, h}}, Colour("red"));
  }
}

// The rest veil over the map: a dark border that thins towards the middle,
// made of whole pixels (every second, every fourth ...).
void PaintVeil(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink");
  float cx = v.w() / 2.0f, cy = v.h() / 2.0f;
  for (int y = 0; y < v.h(); ++y)
    for (int x = 0; x < v.w(); ++x) {
      // Half a pixel is added to measure from pixel centres, and each axis is divided by its own
      // half size, so the veil stretches with the view's proportions.
      float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
      // With the factor 0.6 a corner reaches about 1.10 and the middle of a side about 0.77, so
      // the corners turn solid while the middles of the sides stay just under the lowest
      // threshold.
      float d = std::sqrt(dx * dx * 0.6f + dy * dy * 0.6f);
      bool on = false;
      // Tested from the outside in: solid, then a checkerboard of half the pixels, then one pixel
      // in four. Pixels that fail are left as they were, not cleared.
      if (d > 1.02f)
        on = true;
      else if (d > 0.9f)
        on = (x + y) % 2 == 0;
      else if (d > 0.78f)
        on = (x % 2 == 0) && (y % 2 == 0);
      if (on) v.Set(x, y, ink);
    }
}

// Banner icons (125 x 125): emblems for the maps' banners.
void PaintBannerIcons(View& v, const Element& e, Context&) {
  const Pict picts[] = {Pict::kHome,  Pict::kTree, Pict::kWave,  Pict::kMountain,
                        Pict::kSkull, Pict::kStar, Pict::kCrown, Pict::kFlame};
  const char* colours[] = {"red", "leaf", "blue", "green", "red", "gold", "violet", "orange"};
  int frames = e.Int("frames", 8);
  // Frames are stacked downwards, 125 rows each, so the view must be 125 times the frame count
  // high; counts above 8 repeat the emblems.
  for (int i = 0; i < frames; ++i) {
    View c = v.Sub(0, i * 125, 125, 125);
    c.Disc(62.5f, 62.5f, 60, Colour("ink"));
    c.Disc(62.5f, 62.5f, 58, Colour("gold"));
    c.Disc(62.5f, 62.5f, 53, Colour("panel"));
    View inner = c.Sub(22, 22, 81, 81);
    DrawPict(inner, picts[i % 8], 0, 0, 81, Colour(colours[i % 8]));
    inner.OutlineShapes(Colour("ink"));
  }
}

// Area icons of the world map: per kind eight cells, frames 0..6 a pulse
// shown while hovered, frame 7 the look of an unknown area.
void PaintAreaIcons(View& v, const Element& e, Context&) {
  int kind = e.Int("kind", 0), size = e.Int("size", 38);
  const Pict picts[] = {Pict::kHome, Pict::kTree, Pict::kCave, Pict::kWave, Pict::kSkull, Pict::kFlame};
  const char* colours[] = {"red", "leaf", "stone", "blue", "red", "orange"};
  for (int f = 0; f < 8; ++f) {
    View c = v.Sub(f * size, 0, size, size);
    float cx = size / 2.0f;
    if (f == 7) {
      c.Disc(cx, cx, cx - 2, Colour("grey"));
      c.Disc(cx, cx, cx - 4, Colour("shade"));
      DrawPixelText(c, int(cx) - 3, int(cx) - 5, "?", Colour("dim"), 2);
      c.OutlineShapes(Colour("ink"));
      continue;
    }
    // Half a sine wave: 0 at frame 0, about 2.9 at frames 3 and 4, and 1.3 at frame 6. The zero at
    // 7 is never drawn, so going from 6 back to 0 is the same step as from 0 to 1. At size 38 the
    // outer radius swells from 16 to about 17.8, still inside the half width of 19.
    float pulse = std::sin(f * kPi / 7) * 3;
    // The rim's test uses the raw kind but the picture wraps at 6, so kind 6 would show the home
    // picture with a red rim.
    c.Disc(cx, cx, cx - 3 + pulse * 0.6f, Colour(kind >= 4 ? "redd" : "greend"));
    c.Disc(cx, cx, cx - 5 + pulse * 0.6f, Colour("panel"));
    // Leaves 7 pixels on each side for the rim, 24 of 38, so size has to be above 14.
    float s = size - 14.0f;
    View inner = c.Sub(7, 7, int(s), int(s));
    DrawPict(inner, picts[kind % 6], 0, 0, s, Colour(colours[kind % 6]));
    c.OutlineShapes(Colour("ink"));
  }
}

// The figure between the equipment slots: a plain silhouette.
void PaintPaperDoll(View& v, const Element& e, Context&) {
  bool female = e.Str("kind", "male") == "female";
  Rgba body = Mix(Colour("panel"), Colour("steel"), 120);
  // All positions are fixed pixels and ignore the view's size: the figure spans x 36 to 124 and y
  // 10 to 205. Arms end 2 pixels short of the torso, so the outline can part them, while the legs
  // start 4 rows inside it to join up.
  float cx = 80;
  v.Disc(cx, 30, 20, body);
  v.RoundFill(int(cx) - 26, 54, 52, 80, 12, body);
  if (female) v.Polygon({{cx - 30, 110}, {cx + 30, 110}, {cx + 40, 160}, {cx - 40, 160}}, body);
  v.RoundFill(int(cx) - 24, 130, 20, 75, 8, body);
  v.RoundFill(int(cx) + 4, 130, 20, 75, 8, body);
  v.RoundFill(int(cx) - 44, 60, 16, 70, 7, body);
  v.RoundFill(int(cx) + 28, 60, 16, 70, 7, body);
  v.OutlineShapes(Colour("shade"));
}

// The gachapon machines: a glass dome of prizes on a coloured stand; the
// second keeps its first columns clear (the first machine's cut reaches
// into them).
void PaintMachine(View& v, const Element& e, Context&) {
  int colour = e.Int("kind", 0), inset = e.Int("inset", 0);
  const char* bodies[] = {"red", "blue", "green"};
  // The inset moves only the left side: a width of 100 with inset 20 gives a machine from x 22 to
  // 98. Everything below is measured in c, so it follows.
  View c = v.Sub(inset + 2, 2, v.w() - inset - 4, v.h() - 4);
  float w = float(c.w()), h = float(c.h());
  Rgba body = Colour(bodies[colour % 3]);
  c.Disc(w / 2, w / 2, w / 2 - 1, Colour("light"));
  const char* prizes[] = {"gold", "pink", "cyan", "green", "violet", "orange"};
  // Turning 2.4 radians per prize while the distance cycles through 0.1, 0.22 and 0.34 w scatters
  // the balls without visible rows. The farthest reaches about 0.43 w sideways, inside the dome.
  for (int k = 0; k < 9; ++k) {
    float a = k * 2.4f, r = (k % 3) * w * 0.12f + w * 0.1f;
    c.Disc(w / 2 + std::cos(a) * r, w / 2 + std::sin(a) * r * 0.8f + 4, w * 0.09f, Colour(prizes[k % 6]));
  }
  // Starts at 0.85 w, over the dome's lower part, and fills the rest of the height, so h must
  // exceed 0.85 w. It has to follow the dome and prizes to cover them.
  c.Fill(int(w * 0.1f), int(w * 0.85f), int(w * 0.8f), int(h - w * 0.85f), body);
  c.Fill(int(w * 0.35f), int(w * 0.95f), int(w * 0.3f), int(h * 0.12f), Colour("ink"));
  c.Disc(w * 0.72f, w * 0.95f + h * 0.08f, w * 0.07f, Colour("gold"));
  c.OutlineShapes(Colour("ink"));
}

// The keyboard of the options window: its key caps where the key-cap table
// puts them (screen coordinates, the picture drawn at the keyboard's corner),
// each with its name.
void PaintKeyboard(View& v, const Element&, Context& ctx) {
  SunkenBox(v, 0, 0, v.w(), v.h(), 8, Colour("shade"), Colour("ink"));
  for (const KeyCapPlace& k : ctx.keyCaps) {
    // The table holds screen positions; subtracting the keyboard's corner turns them into picture
    // positions. An empty table leaves just the sunken box.
    int x = k.x - kKeyboardScreenX, y = k.y - kKeyboardScreenY;
    RaisedBox(v, x, y, k.width, kKeyCapHeight, 4, Colour("panelhi"), Colour("panel"), Colour("ink"));
    DrawPixelText(v, x + 3, y + 3, KeyCapLabel(k.vk), Colour("dim"));
  }
}

// The death screen's panel.
void PaintDeathPanel(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink");
  // Each layer's radius shrinks by its inset (0, 1, 3, 4 against 10, 9, 7, 6), which keeps the
  // rims evenly thick round the corners.
  v.RoundFill(0, 0, v.w(), v.h(), 10, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 9, Colour("redd"));
  v.RoundFill(3, 3, v.w() - 6, v.h() - 6, 7, ink);
  v.RoundGradient(4, 4, v.w() - 8, v.h() - 8, 6, Colour("panel"), Colour("shade"));
  v.RoundFill(16, 26, 52, 52, 8, Colour("shade"));
}

// The frame of the read-a-book prompt: an open book round the drop cell.
void PaintPromptBook(View& v, const Element&, Context&) {
  float w = float(v.w()), h = float(v.h());
  // Both pages share the spine edge from 44 to h - 8, and their outer edges sit 14 pixels higher,
  // which gives the open book its sag.
  v.Polygon({{4, 30}, {w / 2, 44}, {w / 2, h - 8}, {4, h - 22}}, Colour("cream"));
  v.Polygon({{w - 4, 30}, {w / 2, 44}, {w / 2, h - 8}, {w - 4, h - 22}}, Colour("light"));
  v.Line(w / 2, 44, w / 2, h - 8, 2, Colour("brown"));
  // Text lines drop 12 pixels towards the spine, roughly along the page's slope. Their spacing is
  // fixed, and the fifth runs from y 122 to 134, so a shorter picture needs fewer lines.
  for (int k = 0; k < 5; ++k) {
    v.Line(16, 50.0f + k * 18, w / 2 - 12, 62.0f + k * 18, 1.5f, Colour("stone"));
    v.Line(w - 16, 50.0f + k * 18, w / 2 + 12, 62.0f + k * 18, 1.5f, Colour("stone"));
  }
  v.OutlineShapes(Colour("ink"));
}

}  // namespace

// The painters above are local to this source, so this map is how other code reaches them.
// Assigning through [] replaces an entry that already has the same name.
void AddSceneryLooks(std::map<std::string, Painter>& out) {
  out["seat"] = PaintSeat;
  out["bookart"] = PaintBookArt;
  out["veil"] = PaintVeil;
  out["bannericons"] = PaintBannerIcons;
  out["areaicons"] = PaintAreaIcons;
  out["paperdoll"] = PaintPaperDoll;
  out["machine"] = PaintMachine;
  out["keyboard"] = PaintKeyboard;
  out["deathpanel"] = PaintDeathPanel;
  out["promptbook"] = PaintPromptBook;
}

}  // namespace art
