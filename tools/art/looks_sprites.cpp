// Painters of the small sprites: cursors, markers, arrows, coins, the chest,
// the bubbles of the rest scene and the little plates of the windows.
#include <cmath>

#include "tools/art/looks.h"
#include "tools/art/pixel_font.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// The five cursor shapes of core.cursorState; each keeps its hot spot where
// EngineD2D.mouse places it.
void PaintCursor(View& v, const Element& e, Context&) {
  Rgba ink = Colour("ink"), white = Colour("white"), gold = Colour("gold");
  switch (e.Int("shape", 0)) {
    case 0:  // the pointer, tip at (0, 0)
      v.Polygon({{1, 1}, {1, 21}, {6, 16}, {10, 25}, {14, 23}, {10, 15}, {17, 15}}, white);
      v.Polygon({{3, 5}, {3, 17}, {6, 14}}, Colour("light"));
      break;
    case 1:  // the pointing hand, fingertip at (1, 0) of the hot spot
      v.RoundFill(2, 1, 5, 14, 2, white);
      v.RoundFill(2, 10, 18, 14, 4, white);
      v.RoundFill(7, 8, 4, 6, 2, white);
      v.RoundFill(11, 9, 4, 5, 2, white);
      v.RoundFill(15, 10, 4, 5, 2, white);
      v.Fill(4, 3, 1, 9, Colour("skind"));
      break;
    case 2:  // the cross, centre at (8, 8)
      v.Ring(8.5f, 8.5f, 7, 2, white);
      v.Fill(7, 0, 3, 6, white);
      v.Fill(7, 11, 3, 6, white);
      v.Fill(0, 7, 6, 3, white);
      v.Fill(11, 7, 6, 3, white);
      v.Fill(8, 8, 1, 1, Colour("red"));
      break;
    case 3:  // the grabbing hand
      v.RoundFill(2, 5, 17, 14, 5, white);
      for (int i = 0; i < 4; ++i) v.RoundFill(3 + i * 4, 2, 4, 7, 2, white);
      v.Fill(5, 7, 1, 3, Colour("skind"));
      v.Fill(9, 7, 1, 3, Colour("skind"));
      v.Fill(13, 7, 1, 3, Colour("skind"));
      break;
    default:  // the hourglass of a busy moment, hot spot at (5, 8)
      v.Fill(3, 1, 21, 3, gold);
      v.Fill(3, 25, 21, 3, gold);
      v.Polygon({{5, 4}, {22, 4}, {13.5f, 14.5f}}, white);
      v.Polygon({{13.5f, 14.5f}, {22, 25}, {5, 25}}, white);
      v.Polygon({{9, 7}, {18, 7}, {13.5f, 12.5f}}, Colour("yellow"));
      v.Polygon({{13.5f, 18}, {19, 24}, {8, 24}}, Colour("yellow"));
      break;
  }
  v.OutlineShapes(ink);
}

// The bobbing marker over the current area on the world map.
void PaintAreaMarker(View& v, const Element&, Context&) {
  v.Disc(6.5f, 6, 5.5f, Colour("red"));
  v.Polygon({{1.5f, 7}, {11.5f, 7}, {6.5f, 18}}, Colour("red"));
  v.Disc(6.5f, 6, 2, Colour("white"));
  v.OutlineShapes(Colour("ink"));
}

// The marker of an equipment slot that cannot be used.
void PaintBlocked(View& v, const Element&, Context&) {
  v.Line(2, 3, 10, 13, 2.5f, Colour("red"));
  v.Line(10, 3, 2, 13, 2.5f, Colour("red"));
  v.OutlineShapes(Colour("ink"));
}

void DrawCoin(View& c, float cx, float cy, float rx, float ry, bool grey) {
  Rgba face = Colour(grey ? "grey" : "gold"), rim = Colour(grey ? "silverd" : "goldd");
  c.Ellipse(cx, cy, rx, ry, rim);
  if (rx > 1.5f) c.Ellipse(cx - 0.5f, cy - 0.5f, rx - 1.2f, ry - 1.2f, face);
  if (rx > 3) c.Fill(int(cx) - 1, int(cy) - 2, 1, 3, Colour(grey ? "silver" : "yellow"));
}

void PaintCoin(View& v, const Element&, Context&) {
  DrawCoin(v, 6, 6, 5, 5, false);
  v.OutlineShapes(Colour("ink"));
}

// The coin animation: four frames of a turning coin, then the grey coin of
// a price the character cannot pay.
void PaintCoinAnim(View& v, const Element& e, Context&) {
  const float widths[] = {5, 3.5f, 1.5f, 3.5f};
  for (int f = 0; f < 5; ++f) {
    View c = FrameView(v, e, 5, f);
    if (f == 4) {
      DrawCoin(c, 6, 6, 5, 5, true);
    } else {
      DrawCoin(c, 6, 6, widths[f], 5, false);
    }
    c.OutlineShapes(Colour("ink"));
  }
}

// The ready mark of a quest card: three dots that light in turn.
void PaintMark(View& v, const Element& e, Context&) {
  for (int f = 0; f < 3; ++f) {
    View c = FrameView(v, e, 3, f);
    for (int i = 0; i < 3; ++i) {
      Rgba col = Colour(i == f ? "yellow" : "goldd");
      c.Disc(5.5f + i * 7, 4, i == f ? 3 : 2, col);
    }
    c.OutlineShapes(Colour("ink"));
  }
}

// The thought bubble of the rest scene, with its little "z".
void PaintRestBubble(View& v, const Element&, Context&) {
  v.Ellipse(15, 13, 13, 11, Colour("white"));
  v.Disc(6, 27, 3, Colour("white"));
  v.Disc(2.5f, 31, 1.5f, Colour("white"));
  DrawPixelText(v, 9, 9, "ZZ", Colour("steel"), 1);
  v.OutlineShapes(Colour("ink"));
}

void PaintBubbleDot(View& v, const Element&, Context&) {
  v.Disc(4, 3.5f, 2.5f, Colour("white"));
  v.OutlineShapes(Colour("ink"));
}

// The frame of a timed effect's icon box (32 x 34): a window for the icon
// at (1, 3) and a strip for the minutes and seconds under it.
void PaintEffectBox(View& v, const Element&, Context&) {
  RaisedBox(v, 0, 0, v.w(), v.h(), 3, Colour("panelhi"), Colour("panel"), Colour("ink"));
  v.Fill(1, 3, 30, 21, Colour("shade"));
  v.Fill(2, 25, 28, 8, Colour("ink"));
}

// The highlight behind a hovered option marker.
void PaintOptionHighlight(View& v, const Element&, Context&) {
  v.Ring(12.5f, 12.5f, 12.5f, 3, Colour("yellow"));
  v.Ring(12.5f, 12.5f, 9.5f, 1, Colour("gold"));
}

// The continue arrow of a fully shown page.
void PaintContinueArrow(View& v, const Element&, Context&) {
  v.Polygon({{3, 6}, {22, 6}, {12.5f, 22}}, Colour("gold"));
  v.Polygon({{8, 9}, {17, 9}, {12.5f, 17}}, Colour("yellow"));
  v.OutlineShapes(Colour("ink"));
}

// The big page arrows of the quest list and the bestiary.
void PaintPageArrow(View& v, const Element& e, Context&) {
  bool hover = e.Str("state", "normal") == "hover";
  bool right = e.Str("dir", "right") == "right";
  Rgba top = Colour(hover ? "gold" : "steelhi"), bottom = Colour(hover ? "goldd" : "steel");
  float w = float(v.w()), h = float(v.h());
  std::vector<Point> pts = right ? std::vector<Point>{{4, 6}, {w - 4, h / 2}, {4, h - 6}}
                                 : std::vector<Point>{{w - 4, 6}, {4, h / 2}, {w - 4, h - 6}};
  v.Polygon(pts, bottom);
  std::vector<Point> inner = right ? std::vector<Point>{{8, 13}, {w - 13, h / 2}, {8, h / 2}}
                                   : std::vector<Point>{{w - 8, 13}, {13, h / 2}, {w - 8, h / 2}};
  v.Polygon(inner, top);
  v.OutlineShapes(Colour("ink"));
}

// The reward popup's chest: closed, opening, open and glowing.
void PaintChest(View& v, const Element& e, Context&) {
  for (int f = 0; f < 3; ++f) {
    View c = FrameView(v, e, 3, f);
    Rgba wood = Colour("wood"), dark = Colour("brown"), gold = Colour("gold");
    c.RoundFill(8, 26, 52, 26, 3, wood);
    c.Fill(8, 38, 52, 2, dark);
    if (f == 0) {
      c.RoundFill(8, 12, 52, 16, 6, Colour("woodhi"));
    } else {
      int lift = f == 1 ? 8 : 14;
      c.RoundFill(10, 12 - lift + 6, 48, 10, 4, Colour("woodhi"));
      c.Ellipse(34, 27, 22, 4 + f, f == 2 ? Colour("yellow") : gold);
      if (f == 2)
        for (int i = 0; i < 5; ++i) c.Line(34, 22, 14 + i * 10.0f, 2, 2, Colour("yellow"));
    }
    c.Fill(30, 24, 8, 10, gold);
    c.Fill(33, 28, 2, 3, dark);
    c.OutlineShapes(Colour("ink"));
  }
}

// The bestiary's back button.
void PaintBackButton(View& v, const Element& e, Context&) {
  bool hover = e.Str("state", "normal") == "hover";
  RaisedBox(v, 1, 1, v.w() - 2, v.h() - 2, 8, Colour(hover ? "gold" : "steelhi"),
            Colour(hover ? "goldd" : "steel"), Colour("ink"));
  v.Arc(25.5f, 22, 11, 3, 200, 340, Colour("white"));
  v.Arc(25.5f, 22, 11, 3, 0, 60, Colour("white"));
  v.Polygon({{8, 20}, {20, 13}, {20, 27}}, Colour("white"));
}

// The small mark above the dialogue box.
void PaintDialogueMark(View& v, const Element&, Context&) {
  v.Polygon({{2, 2}, {23, 2}, {12.5f, 12}}, Colour("gold"));
  v.OutlineShapes(Colour("ink"));
}

// The ring of a bound skill on the skills page: mode 1 left button (blue),
// 2 right button (red), 3 toggled on (green), four frames turning.
void PaintSkillRing(View& v, const Element&, Context&) {
  const char* colours[] = {"blue", "red", "green"};
  for (int m = 0; m < 3; ++m)
    for (int f = 0; f < 4; ++f) {
      View c = v.Sub(m * 36, f * 36, 36, 36);
      Rgba col = Colour(colours[m]);
      c.Ring(18, 18, 18, 2, Colour("ink"));
      c.Ring(17.5f, 17.5f, 17, 2, col);
      for (int k = 0; k < 4; ++k) {
        float a = (f * 22.5f + k * 90) * kPi / 180;
        c.Disc(18 + std::cos(a) * 16, 18 + std::sin(a) * 16, 2.5f, Colour("white"));
      }
    }
}

// The first-visit survival timer panel: slots for the four digits and the
// colon between minutes and seconds.
void PaintTimerPanel(View& v, const Element&, Context&) {
  RaisedBox(v, 0, 0, v.w(), v.h(), 8, Colour("redd"), Colour("shade"), Colour("ink"));
  v.RoundFrame(2, 2, v.w() - 4, v.h() - 4, 6, Colour("red"));
  for (int x : {15, 36, 82, 103}) v.Fill(x - 1, 11, 19, 32, Colour("ink"));
  v.Fill(72, 19, 5, 5, Colour("gold"));
  v.Fill(72, 31, 5, 5, Colour("gold"));
}

// The icon box of the item tooltips.
void PaintIconBox(View& v, const Element&, Context&) {
  SunkenBox(v, 0, 0, v.w(), v.h(), 6, Colour("shade"), Colour("ink"));
  v.RoundFrame(2, 2, v.w() - 4, v.h() - 4, 5, Colour("panelhi"));
}

// Corners of the shop keeper's picture frame: top left, top right, bottom
// left and bottom right, 13 x 13 each.
void PaintKeeperCorners(View& v, const Element&, Context&) {
  for (int k = 0; k < 4; ++k) {
    View c = v.Sub(0, k * 13, 13, 13);
    bool right = k == 1 || k == 3, bottom = k >= 2;
    float cx = right ? 0 : 13, cy = bottom ? 0 : 13;
    c.Ring(cx, cy, 12, 4, Colour("gold"));
    c.Ring(cx, cy, 13, 1, Colour("ink"));
    c.Ring(cx, cy, 8, 1, Colour("ink"));
  }
}

// Edges of the keeper's frame: a band of gold near the middle of the strip,
// so a 13-row cut from its top (the top edge) and from 5 rows lower (the
// bottom edge) both show it.
void PaintKeeperEdges(View& v, const Element&, Context&) {
  v.Fill(0, 8, v.w(), 1, Colour("ink"));
  v.Fill(0, 9, v.w(), 3, Colour("gold"));
  v.Fill(0, 12, v.w(), 1, Colour("ink"));
}

// Sides of the keeper's frame: the left edge at column 664's piece and the
// right edge at 787's, with a clear middle (the picture shows through).
void PaintKeeperSides(View& v, const Element&, Context&) {
  for (int x : {8, v.w() - 13 + 1}) {
    v.Fill(x, 0, 1, v.h(), Colour("ink"));
    v.Fill(x + 1, 0, 3, v.h(), Colour("gold"));
    v.Fill(x + 4, 0, 1, v.h(), Colour("ink"));
  }
}

// A plate with a caption in pixel letters (the menu-bar labels and the shop
// page captions are such plates).
void PaintMenuLabels(View& v, const Element& e, Context&) {
  bool hover = e.Str("state", "normal") == "hover";
  const char* labels[] = {"OPTIONS", "INVENTORY", "QUESTS", "WORLD MAP", "MONSTERS", "QUIT", "ITEMS"};
  for (int i = 0; i < 7; ++i) {
    int w = i == 5 ? 16 : 44;
    View row = v.Sub(0, i * 7, w, 6);
    std::string s = labels[i];
    DrawPixelText(row, (w - PixelTextWidth(s)) / 2, 0, s, Colour(hover ? "yellow" : "light"));
  }
}

void PaintShopCaptions(View& v, const Element&, Context&) {
  const char* labels[] = {"HAT", "TOP", "SUIT", "LEGS", "TOP", "SUIT", "LEGS", "SHOE", "SHLD"};
  for (int p = 0; p < 9; ++p) {
    View c = v.Sub(p * 29, 0, 29, 9);
    std::string s = labels[p];
    DrawPixelText(c, (29 - PixelTextWidth(s)) / 2, 2, s, Colour(p >= 4 && p <= 6 ? "pink" : "light"));
  }
}

// "x10000" in pixel letters: a cut 4 j + 4 wide shows "x1" .. "x10000".
void PaintShopAmounts(View& v, const Element&, Context&) {
  int x = 0;
  for (char ch : std::string("x10000")) {
    DrawPixelText(v, x, 2, std::string(1, ch), Colour("yellow"));
    x += 4;
  }
}

// Backgrounds of the menu-bar buttons: the normal plate and 20 rows lower
// the pressed plate.
void PaintMenuBg(View& v, const Element&, Context&) {
  RaisedBox(v, 0, 0, v.w(), 20, 4, Colour("steelhi"), Colour("steel"), Colour("ink"));
  v.RoundFill(0, 20, v.w(), 20, 4, Colour("ink"));
  v.RoundGradient(1, 21, v.w() - 2, 18, 3, Colour("shade"), Colour("steel"));
}

// The reward popup's title art.
void PaintPopupTitle(View& v, const Element& e, Context&) {
  bool first = e.Str("kind", "a") == "a";
  std::string s = first ? "REWARD" : "GIFT";
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      DrawPixelText(v, (v.w() - PixelTextWidth(s) * 2) / 2 + dx, 1 + dy, s, Colour("ink"), 2);
  DrawPixelText(v, (v.w() - PixelTextWidth(s) * 2) / 2, 1, s, Colour("gold"), 2);
}

// The reward popup's frame: top (with the title band), one body piece per
// line, and the bottom.
void PaintPopupFrame(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "line");
  Rgba ink = Colour("ink"), edge = Colour("gold"), fill = Colour("panel");
  int y = kind == "top" ? 0 : -30, h = v.h() + (kind == "line" ? 60 : 30);
  v.RoundFill(0, y, v.w(), h, 10, ink);
  v.RoundFill(1, y + 1, v.w() - 2, h - 2, 9, edge);
  v.RoundFill(3, y + 3, v.w() - 6, h - 6, 7, ink);
  v.RoundGradient(4, y + 4, v.w() - 8, h - 8, 6, fill, fill);
}

// The gachapon's spin button: unusable, ready, hovered and held, 44 rows
// each.
void PaintSpinButton(View& v, const Element&, Context& ctx) {
  const char* tops[] = {"grey", "green", "yellow", "greend"};
  const char* bottoms[] = {"silverd", "greend", "gold", "green"};
  for (int s = 0; s < 4; ++s) {
    View c = v.Sub(0, s * 44, v.w(), 44);
    if (s == 3) {
      c.RoundFill(1, 1, c.w() - 2, 42, 12, Colour("ink"));
      c.RoundGradient(2, 2, c.w() - 4, 40, 11, Colour(tops[s]), Colour(bottoms[s]));
    } else {
      RaisedBox(c, 1, 1, c.w() - 2, 42, 12, Colour(tops[s]), Colour(bottoms[s]), Colour("ink"));
    }
    int w = FaceTextWidth(ctx.faces, "sans-bold", 16, "SPIN");
    DrawFaceText(c, ctx.faces, "sans-bold", 16, (c.w() - w) / 2, 29 + (s == 3), "SPIN",
                 Colour(s == 0 ? "dim" : "white"), true, Colour("ink"));
  }
}

// The book editor's style strip: fourteen 16-pixel swatches of the fifteen
// text styles' colours.
void PaintStyleStrip(View& v, const Element&, Context&) {
  const char* colours[] = {"white", "gold",  "red",   "green", "blue",  "orange", "dim", "cyan",
                           "pink",  "brown", "black", "navy",  "light", "red",    "blue"};
  v.Fill(0, 0, v.w(), v.h(), Colour("ink"));
  for (int s = 0; s < 15; ++s) v.Fill(s * 16 + 1, 1, 14, v.h() - 2, Colour(colours[s]));
}

// The balloon editor's three colour swatches.
void PaintBalloonPalette(View& v, const Element&, Context&) {
  const char* colours[] = {"light", "red", "blue"};
  for (int i = 0; i < 3; ++i) {
    View c = v.Sub(i * 25, 0, 24, 24);
    c.RoundFill(0, 0, 24, 24, 3, Colour("ink"));
    c.RoundFill(2, 2, 20, 20, 2, Colour(colours[i]));
  }
}

// The document editor's palette: two rows of six swatches of the text
// styles 0..11.
void PaintDocPalette(View& v, const Element&, Context&) {
  const char* colours[] = {"white", "gold", "red",  "green", "blue",   "orange",
                           "dim",   "cyan", "pink", "light", "violet", "link"};
  for (int s = 0; s < 12; ++s) {
    View c = v.Sub((s % 6) * 25, (s / 6) * 25, 24, 24);
    c.RoundFill(0, 0, 24, 24, 3, Colour("ink"));
    c.RoundFill(2, 2, 20, 20, 2, Colour(colours[s]));
  }
}

// The 26 x 26 selection frame of the editors' palettes.
void PaintSelectionFrame(View& v, const Element&, Context&) {
  v.RoundFrame(0, 0, 26, 26, 4, Colour("ink"));
  v.RoundFrame(1, 1, 24, 24, 3, Colour("yellow"));
  v.RoundFrame(2, 2, 22, 22, 2, Colour("ink"));
}

// Job marks of the tooltips: a small picture per job, bright where the item
// allows the job, dim where not.
void PaintJobMarks(View& v, const Element& e, Context&) {
  bool yes = e.Str("state", "yes") == "yes";
  const int widths[] = {40, 38, 38, 37, 24, 29};
  const char* labels[] = {"ALL", "WAR", "MAG", "ARC", "ROG", "ADV"};
  int x = 0;
  for (int j = 0; j < 6; ++j) {
    View c = v.Sub(x, 0, widths[j], 13);
    Rgba plate = Colour(yes ? "steel" : "shade"), text = Colour(yes ? "white" : "grey");
    c.RoundFill(1, 1, widths[j] - 2, 11, 3, Colour("ink"));
    c.RoundFill(2, 2, widths[j] - 4, 9, 2, plate);
    std::string s = labels[j];
    DrawPixelText(c, (widths[j] - PixelTextWidth(s)) / 2, 4, s, text);
    x += widths[j];
  }
}

}  // namespace

void AddSpriteLooks(std::map<std::string, Painter>& out) {
  out["cursor"] = PaintCursor;
  out["areamarker"] = PaintAreaMarker;
  out["blocked"] = PaintBlocked;
  out["coin"] = PaintCoin;
  out["coinanim"] = PaintCoinAnim;
  out["mark"] = PaintMark;
  out["restbubble"] = PaintRestBubble;
  out["bubbledot"] = PaintBubbleDot;
  out["effectbox"] = PaintEffectBox;
  out["optionhighlight"] = PaintOptionHighlight;
  out["continuearrow"] = PaintContinueArrow;
  out["pagearrow"] = PaintPageArrow;
  out["chest"] = PaintChest;
  out["backbutton"] = PaintBackButton;
  out["dialoguemark"] = PaintDialogueMark;
  out["skillring"] = PaintSkillRing;
  out["timerpanel"] = PaintTimerPanel;
  out["iconbox"] = PaintIconBox;
  out["keepercorners"] = PaintKeeperCorners;
  out["keeperedges"] = PaintKeeperEdges;
  out["keepersides"] = PaintKeeperSides;
  out["menulabels"] = PaintMenuLabels;
  out["shopcaptions"] = PaintShopCaptions;
  out["shopamounts"] = PaintShopAmounts;
  out["menubg"] = PaintMenuBg;
  out["popuptitle"] = PaintPopupTitle;
  out["popupframe"] = PaintPopupFrame;
  out["spinbutton"] = PaintSpinButton;
  out["stylestrip"] = PaintStyleStrip;
  out["balloonpalette"] = PaintBalloonPalette;
  out["docpalette"] = PaintDocPalette;
  out["selectionframe"] = PaintSelectionFrame;
  out["jobmarks"] = PaintJobMarks;
}

}  // namespace art
