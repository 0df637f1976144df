// Painters of the widget parts: button and box frames, tags, cells, bars,
// tabs, tooltip frames, the dialogue box and its buttons.
#include <stdexcept>

#include "tools/art/looks.h"
#include "tools/art/pixel_font.h"

namespace art {

namespace {

struct Shade {
  const char* top;
  const char* bottom;
};

// The colour pairs of the button looks 0..9 (box frames, command styles).
constexpr Shade kButtonShades[] = {
    {"steelhi", "steel"}, {"gold", "goldd"}, {"panelhi", "panel"}, {"red", "redd"},     {"edge", "panelhi"},
    {"shade", "shade"},   {"blue", "blued"}, {"cyan", "cyand"},    {"green", "greend"}, {"orange", "oranged"},
};

Rgba Top(int look) {
  return Colour(kButtonShades[look % 10].top);
}
Rgba Bottom(int look) {
  return Colour(kButtonShades[look % 10].bottom);
}

// A box of a button look, normal or held (held: darker, lit from below).
void ButtonBox(View& v, int x, int y, int w, int h, int radius, int look, bool held) {
  Rgba ink = Colour("ink");
  if (look == 5) {  // the sunken field of input boxes and labels
    SunkenBox(v, x, y, w, h, radius, Colour(held ? "ink" : "shade"), Colour("edge"));
    return;
  }
  Rgba top = Top(look), bottom = Bottom(look);
  if (held) {
    top = Mix(Bottom(look), ink, 60);
    bottom = Mix(Top(look), ink, 40);
    v.RoundFill(x, y, w, h, radius, ink);
    v.RoundGradient(x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1), top, bottom);
    return;
  }
  RaisedBox(v, x, y, w, h, radius, top, bottom, ink);
}

// Box frames of d2d.DrawButton and its kin: per look a 110 x 16 strip of a
// 5-pixel left cap, a 100-pixel middle that repeats and a 5-pixel right cap.
void PaintBoxFrames(View& v, const Element& e, Context&) {
  bool held = e.Str("state", "normal") == "held";
  for (int look = 0; look < v.h() / 16; ++look) ButtonBox(v, 0, look * 16, 110, 16, 3, look, held);
}

// Command buttons of the dialogue: per style s (0..8) a row of 21; the left
// end is the first 5 columns and the body ends at the row's right edge.
void PaintCommandBox(View& v, const Element& e, Context&) {
  bool held = e.Str("state", "normal") == "held";
  constexpr int kStyleLooks[] = {-1, 0, 1, 6, 8, 3, 9, 2, 7};
  for (int s = 0; s < 9; ++s) {
    int y = s * 21;
    if (kStyleLooks[s] < 0) {  // style 0: the empty box of a key without a command
      for (int i = 2; i < v.w() - 2; i += 4) {
        v.Fill(i, y + 1, 2, 1, Colour("grey"));
        v.Fill(i, y + 19, 2, 1, Colour("grey"));
      }
      v.Fill(0, y + 3, 1, 15, Colour("grey"));
      v.Fill(v.w() - 1, y + 3, 1, 15, Colour("grey"));
      continue;
    }
    ButtonBox(v, 0, y, v.w(), 21, 5, kStyleLooks[s], held);
  }
}

// Tags: the place tag (22 high) and the name tag (19 high); the body starts
// with the rounded left end and is cut to the text's width, the right end
// is a separate piece.
void PaintTag(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "place");
  bool end = kind == "placeend" || kind == "nameend";
  bool name = kind == "name" || kind == "nameend";
  Rgba fill = Colour(name ? "shade" : "panel"), edge = Colour(name ? "edge" : "gold");
  int w = v.w() + (end ? 12 : 12);
  int x = end ? -12 : 0;
  v.RoundFill(x, 0, w, v.h(), 6, Colour("ink"));
  v.RoundFill(x + 1, 1, w - 2, v.h() - 2, 5, edge);
  v.RoundFill(x + 2, 2, w - 4, v.h() - 4, 4, fill);
}

// Item slot cells and their kin: a sunken square.
void PaintCell(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "slot");
  Rgba fill = Colour("shade"), edge = Colour("edge");
  if (kind == "equip") fill = Mix(Colour("shade"), Colour("panelhi"), 90);
  if (kind == "trade") fill = Mix(Colour("shade"), Colour("greend"), 90);
  if (kind == "catalogue") fill = Mix(Colour("shade"), Colour("blued"), 110);
  if (kind == "member" || kind == "collection") edge = Colour("steel");
  if (kind == "collectionmark") edge = Colour("gold");
  if (kind == "collectionmark") {
    // Only a frame: the set's icon stays visible under the mark.
    v.RoundFrame(0, 0, v.w(), v.h(), 3, Colour("ink"));
    v.RoundFrame(1, 1, v.w() - 2, v.h() - 2, 2, edge);
    v.RoundFrame(2, 2, v.w() - 4, v.h() - 4, 2, edge);
    return;
  }
  if (kind == "drop") {
    v.RoundFill(0, 0, v.w(), v.h(), 6, Colour("ink"));
    v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 5, Colour("gold"));
    v.RoundFill(3, 3, v.w() - 6, v.h() - 6, 4, Colour("goldd"));
    v.RoundFill(5, 5, v.w() - 10, v.h() - 10, 3, Colour("shade"));
    for (int i = 10; i < v.w() - 10; i += 4) v.Fill(i, v.h() / 2, 2, 1, Colour("goldd"));
    return;
  }
  SunkenBox(v, 0, 0, v.w(), v.h(), 3, fill, Colour("ink"));
  v.RoundFrame(1, 1, v.w() - 2, v.h() - 2, 2, Mix(edge, fill, 120));
}

// A dark cover made of every second pixel, over pictures not yet earned.
void PaintCover(View& v, const Element&, Context&) {
  for (int y = 0; y < v.h(); ++y)
    for (int x = (y & 1); x < v.w(); x += 2) v.Set(x, y, Colour("ink"));
}

// A bar fill: the colour with a light top and a dark foot.
void PaintBar(View& v, const Element& e, Context&) {
  Rgba c = Colour(e.Str("colour", "red"));
  v.Gradient(0, 0, v.w(), v.h(), Mix(c, Colour("white"), 90), Mix(c, Colour("ink"), 90));
  v.Fill(0, 2, v.w(), 1, Mix(c, Colour("white"), 150));
  v.Fill(0, v.h() - 1, v.w(), 1, Mix(c, Colour("ink"), 150));
}

// The status-bar frame: drawn over the bars, so only its rims are opaque;
// HP and MP slots at (1, 2) and (104, 2), the EXP slot at (1, 19).
void PaintStatusFrame(View& v, const Element&, Context& ctx) {
  Rgba ink = Colour("ink"), edge = Colour("edge");
  auto slot = [&](int x, int y, int w, int h) {
    v.Frame(x - 1, y - 1, w + 2, h + 2, ink);
    v.Frame(x - 2, y - 2, w + 4, h + 4, edge);
  };
  v.RoundFill(0, 0, v.w(), v.h(), 4, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 3, Colour("panel"));
  v.Fill(1, 2, 100, 14, kClear);
  v.Fill(104, 2, 100, 14, kClear);
  v.Fill(1, 19, 203, 14, kClear);
  slot(1, 2, 100, 14);
  slot(104, 2, 100, 14);
  slot(1, 19, 203, 14);
  (void)ctx;
}

// The mob HP bar: frame drawn over the fill; the fill is a red bar.
void PaintMobBar(View& v, const Element& e, Context&) {
  if (e.Str("kind", "frame") == "fill") {
    v.Gradient(0, 0, v.w(), v.h(), Colour("red"), Colour("redd"));
    v.Fill(0, 1, v.w(), 1, Mix(Colour("red"), Colour("white"), 120));
    return;
  }
  v.RoundFill(0, 0, v.w(), v.h(), 3, Colour("ink"));
  v.Fill(1, 1, v.w() - 2, v.h() - 2, Colour("light"));
  v.Fill(2, 2, v.w() - 4, v.h() - 4, kClear);
}

// Balance sprites of the shop: a plate with "=", "-" or "+".
void PaintBalance(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "zero");
  Rgba c = Colour(kind == "minus" ? "red" : kind == "plus" ? "green" : "dim");
  RaisedBox(v, 0, 0, v.w(), v.h(), 4, Colour("panelhi"), Colour("panel"), Colour("ink"));
  int cx = v.w() / 2, cy = v.h() / 2;
  if (kind == "zero") {
    v.Fill(cx - 5, cy - 3, 10, 2, c);
    v.Fill(cx - 5, cy + 1, 10, 2, c);
  } else {
    v.Fill(cx - 5, cy - 1, 10, 3, c);
    if (kind == "plus") v.Fill(cx - 1, cy - 5, 3, 11, c);
  }
}

// The small plus button of the skill and ability points.
void PaintSmallButton(View& v, const Element& e, Context&) {
  std::string state = e.Str("state", "normal");
  if (state == "held") {
    ButtonBox(v, 0, 0, v.w(), v.h(), 2, 8, true);
  } else {
    RaisedBox(v, 0, 0, v.w(), v.h(), 2, Colour(state == "hover" ? "green" : "steelhi"),
              Colour(state == "hover" ? "greend" : "steel"), Colour("ink"));
  }
  v.Fill(3, 5, 6, 2, Colour("white"));
  v.Fill(5, 3, 2, 6, Colour("white"));
}

// Badges: the ability-point plate ("AP") and the skill-point plate ("SP").
void PaintBadge(View& v, const Element& e, Context&) {
  bool ability = e.Str("kind", "skill") == "ability";
  if (ability) {
    // The ability points are drawn over the badge's right part in the green
    // font 8: a dark box with the caption at its left keeps them readable.
    RaisedBox(v, 0, 0, v.w(), v.h(), 4, Colour("panelhi"), Colour("panel"), Colour("ink"));
    DrawPixelText(v, 2, (v.h() - 5) / 2, "AP", Colour("green"));
    return;
  }
  RaisedBox(v, 0, 0, v.w(), v.h(), 4, Colour("gold"), Colour("goldd"), Colour("ink"));
  DrawPixelText(v, (v.w() - PixelTextWidth("SP")) / 2, (v.h() - 5) / 2, "SP", Colour("ink"));
}

// Caption boxes of d2d.DrawCaptionLabel (39 x 19): the shown tab, a tab and
// a hovered tab.
void PaintCaptionBox(View& v, const Element& e, Context&) {
  std::string state = e.Str("state", "normal");
  if (state == "selected") {
    RaisedBox(v, 0, 0, v.w(), v.h() + 4, 4, Colour("gold"), Colour("goldd"), Colour("ink"));
  } else if (state == "hover") {
    RaisedBox(v, 0, 0, v.w(), v.h() + 4, 4, Colour("steelhi"), Colour("steel"), Colour("ink"));
  } else {
    RaisedBox(v, 0, 0, v.w(), v.h() + 4, 4, Colour("panelhi"), Colour("panel"), Colour("ink"));
  }
}

// Shop tabs (36 x 17): the selected tab and the hovered one; the others show
// the hovered tab's first 13 columns as an edge.
void PaintShopTab(View& v, const Element& e, Context&) {
  bool selected = e.Str("state", "other") == "selected";
  RaisedBox(v, 0, 0, v.w() + 4, v.h(), 4, Colour(selected ? "gold" : "steelhi"),
            Colour(selected ? "goldd" : "steel"), Colour("ink"));
}

// The name tab of the dialogue box: left end, body ending in the right end.
void PaintNameTab(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "body");
  int x = kind == "left" ? 0 : -20, w = kind == "left" ? v.w() + 20 : v.w() + 20;
  v.RoundFill(x, 0, w, v.h() + 6, 7, Colour("ink"));
  v.RoundFill(x + 1, 1, w - 2, v.h() + 4, 6, Colour("gold"));
  v.RoundGradient(x + 3, 3, w - 6, v.h(), 5, Colour("panelhi"), Colour("panel"));
}

// Item tooltip frames (234 x 192): top part cut from the top, bottom part
// cut from the bottom, so the sides run the whole height.
void PaintTooltipFrame(View& v, const Element& e, Context&) {
  int kind = e.Int("kind", 0);
  Rgba edge = Colour(kind == 1 ? "gold" : kind == 2 ? "violet" : "edge");
  Rgba ink = Colour("ink");
  v.RoundFill(0, 0, v.w(), v.h(), 6, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 5, edge);
  v.RoundFill(2, 2, v.w() - 4, v.h() - 4, 4, ink);
  v.RoundFill(3, 3, v.w() - 6, v.h() - 6, 3, Mix(Colour("shade"), edge, 25));
}

// The dialogue box (800 x 127) at the bottom of the screen.
void PaintDialogueBox(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink");
  v.RoundFill(0, 0, v.w(), v.h() + 10, 10, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() + 8, 9, Colour("gold"));
  v.RoundFill(3, 3, v.w() - 6, v.h() + 4, 7, ink);
  v.RoundGradient(4, 4, v.w() - 8, v.h() + 2, 6, Colour("panel"), Colour("shade"));
}

// Entry tags of the NPC menus (rows of 17, a body from 968 and a 9-pixel
// right end at 1259 in the source); one colour per visibility.
void PaintEntryTags(View& v, const Element& e, Context&) {
  bool hover = e.Str("state", "normal") == "hover";
  // Rows in source order 382 (8), 399 (10), 416 (7), 433 (6), 450 (5), 467 (9).
  const char* colours[] = {"blue", "violet", "green", "cyan", "gold", "cream"};
  for (int r = 0; r < 6; ++r) {
    Rgba c = Colour(colours[r]);
    if (hover) c = Mix(c, Colour("white"), 110);
    View row = v.Sub(0, r * 17, v.w(), 17);
    // Body: 291 columns with the rounded left end; the end piece follows.
    View body = row.Sub(0, 0, 291, 17);
    body.RoundFill(0, 0, 310, 17, 6, Colour("ink"));
    body.RoundGradient(1, 1, 308, 15, 5, c, Mix(c, Colour("ink"), 80));
    View end = row.Sub(291, 0, 9, 17);
    end.RoundFill(-20, 0, 29, 17, 6, Colour("ink"));
    end.RoundGradient(-19, 1, 27, 15, 5, c, Mix(c, Colour("ink"), 80));
  }
}

// Quest-state icons of the entry tags (19 x 14, visibility 5..11).
void PaintEntryIcons(View& v, const Element&, Context&) {
  for (int i = 0; i < 7; ++i) {
    View c = v.Sub(i * 19, 0, 19, 14);
    int vis = 5 + i;
    Rgba ink = Colour("ink");
    switch (vis) {
      case 5:  // a new quest: an exclamation mark
      case 11:
        c.Fill(8, 1, 3, 8, Colour("gold"));
        c.Fill(8, 10, 3, 3, Colour("gold"));
        break;
      case 6:  // in progress: a question mark
        c.Ring(9.5f, 5, 4, 2, Colour("cyan"));
        c.Fill(5, 5, 4, 4, kClear);
        c.Fill(8, 8, 3, 2, Colour("cyan"));
        c.Fill(8, 11, 3, 2, Colour("cyan"));
        break;
      case 7:  // ready: a tick
        c.Line(4, 7, 8, 11, 2.2f, Colour("green"));
        c.Line(8, 11, 15, 3, 2.2f, Colour("green"));
        break;
      case 8:  // talk: a speech bubble
        c.RoundFill(3, 2, 13, 8, 3, Colour("blue"));
        c.Polygon({{5, 9}, {9, 9}, {5, 13}}, Colour("blue"));
        break;
      case 9:  // repeatable: a circle arrow
        c.Arc(9.5f, 7, 5, 2, 40, 330, Colour("cream"));
        c.Polygon({{13, 1}, {16, 6}, {11, 6}}, Colour("cream"));
        break;
      case 10:  // a shop: a coin
        c.Disc(9.5f, 7, 5, Colour("violet"));
        c.Fill(9, 4, 1, 6, Colour("white"));
        break;
      default:
        break;
    }
    c.OutlineShapes(ink);
  }
}

// The price-tag body of the tooltips (cut w wide from x 0; its right end is
// the body's first column, 11 high).
void PaintPriceTag(View& v, const Element&, Context&) {
  v.Fill(0, 0, v.w(), v.h(), Colour("ink"));
  v.Fill(1, 1, v.w() - 1, v.h() - 2, Colour("goldd"));
  v.Fill(0, 1, 1, 11, Colour("ink"));
}

void PaintSeparator(View& v, const Element&, Context&) {
  for (int x = 0; x < v.w(); ++x) v.Set(x, 0, (x < 20 || x >= v.w() - 20) ? Colour("steel") : Colour("edge"));
}

void PaintHLine(View& v, const Element&, Context&) {
  v.Fill(0, 0, v.w(), v.h(), Colour("edge"));
}

// The balloon of the NPCs' idle speech: the top edge (5 rows) cut from the
// top, the body cut from the bottom, whose last rows are the tail.
void PaintBalloon(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink"), fill = Colour("shade"), edge = Colour("light");
  int tail = 10;
  int bodyBottom = v.h() - tail;
  v.RoundFill(0, 0, v.w(), bodyBottom, 6, ink);
  v.RoundFill(1, 1, v.w() - 2, bodyBottom - 2, 5, edge);
  v.RoundFill(2, 2, v.w() - 4, bodyBottom - 4, 4, fill);
  int cx = v.w() / 2;
  v.Polygon({{cx - 7.0f, bodyBottom - 3.0f}, {cx + 7.0f, bodyBottom - 3.0f}, {float(cx), float(v.h())}}, ink);
  v.Polygon({{cx - 5.0f, bodyBottom - 3.0f}, {cx + 5.0f, bodyBottom - 3.0f}, {float(cx), v.h() - 2.0f}},
            edge);
  v.Polygon({{cx - 3.0f, bodyBottom - 3.0f}, {cx + 3.0f, bodyBottom - 3.0f}, {float(cx), v.h() - 4.0f}},
            fill);
}

// The frame of a command icon on a key cap (32 x 32, and the same below).
void PaintKeycapFrame(View& v, const Element&, Context&) {
  for (int k = 0; k < 2; ++k) {
    View c = v.Sub(0, k * 32, 32, 32);
    c.RoundFill(0, 0, 32, 32, 4, Colour("ink"));
    c.RoundFill(1, 1, 30, 30, 3, Colour(k ? "gold" : "edge"));
    c.Fill(2, 2, 28, 28, kClear);
  }
}

}  // namespace

void AddWidgetLooks(std::map<std::string, Painter>& out) {
  out["boxframes"] = PaintBoxFrames;
  out["commandbox"] = PaintCommandBox;
  out["tag"] = PaintTag;
  out["cell"] = PaintCell;
  out["cover"] = PaintCover;
  out["bar"] = PaintBar;
  out["statusframe"] = PaintStatusFrame;
  out["mobbar"] = PaintMobBar;
  out["balance"] = PaintBalance;
  out["smallbutton"] = PaintSmallButton;
  out["badge"] = PaintBadge;
  out["captionbox"] = PaintCaptionBox;
  out["shoptab"] = PaintShopTab;
  out["nametab"] = PaintNameTab;
  out["tooltipframe"] = PaintTooltipFrame;
  out["dialoguebox"] = PaintDialogueBox;
  out["entrytags"] = PaintEntryTags;
  out["entryicons"] = PaintEntryIcons;
  out["pricetag"] = PaintPriceTag;
  out["separator"] = PaintSeparator;
  out["hline"] = PaintHLine;
  out["balloon"] = PaintBalloon;
  out["keycapframe"] = PaintKeycapFrame;
}

}  // namespace art
