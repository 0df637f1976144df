// Painters of the window art of atlas 7: window frames, inner panels,
// cards, tooltip boxes and the panels of the information windows.
#include "tools/art/looks.h"
#include "tools/art/pixel_font.h"

namespace art {

namespace {

// The window frame (660 x 505): title band of 25 rows, a body whose rows
// 25..424 tile (the NPC editor repeats them) and a 15-row foot from 490.
void PaintWindowFrame(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink"), edge = Colour("edge");
  v.RoundFill(0, 0, v.w(), v.h(), 8, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 7, edge);
  v.RoundFill(3, 3, v.w() - 6, v.h() - 6, 5, ink);
  v.Fill(4, 25, v.w() - 8, v.h() - 29, Colour("panel"));
  v.RoundGradient(4, 4, v.w() - 8, 21, 4, Colour("panelhi"), Colour("panel"));
  v.Fill(4, 24, v.w() - 8, 1, Colour("gold"));
  // The foot: a darker band with the frame's lower rim.
  v.RoundFill(4, 490, v.w() - 8, 11, 4, Colour("shade"));
  v.Fill(4, 490, v.w() - 8, 1, edge);
}

// Inner panels of the character, skills and shop windows: a sunken area
// with a faint grid of the slot rows.
void PaintInnerPanel(View& v, const Element& e, Context&) {
  SunkenBox(v, 0, 0, v.w(), v.h(), 6, Colour("shade"), Colour("ink"));
  v.RoundFrame(1, 1, v.w() - 2, v.h() - 2, 5, Colour("panelhi"));
  std::string kind = e.Str("kind", "character");
  if (kind == "skills") {
    for (int c = 1; c < 4; ++c) v.Fill(c * 160, 4, 1, v.h() - 8, Colour("panelhi"));
    v.Fill(4, 20, v.w() - 8, 1, Colour("panelhi"));
  }
}

void PaintMoneyBox(View& v, const Element&, Context&) {
  SunkenBox(v, 0, 0, v.w(), v.h(), 4, Colour("ink"), Colour("edge"));
  v.Disc(8, 8, 5, Colour("gold"));
  v.Disc(8, 8, 3, Colour("goldd"));
}

void PaintDivider(View& v, const Element&, Context&) {
  v.Fill(0, 0, v.w(), 1, Colour("ink"));
  v.Fill(0, 1, v.w(), 2, Colour("edge"));
  v.Fill(0, 3, v.w(), 1, Colour("ink"));
}

// The help tooltip: a top edge and a body cut from the bottom of a panel.
void PaintHelpTooltip(View& v, const Element& e, Context&) {
  Rgba ink = Colour("ink"), edge = Colour("cyan"), fill = Colour("shade");
  if (e.Str("kind", "body") == "top") {
    v.RoundFill(0, 0, v.w(), 12, 4, ink);
    v.RoundFill(1, 1, v.w() - 2, 10, 3, edge);
    v.RoundFill(2, 2, v.w() - 4, 8, 2, fill);
    return;
  }
  v.RoundFill(0, -10, v.w(), v.h() + 10, 4, ink);
  v.RoundFill(1, -9, v.w() - 2, v.h() + 8, 3, edge);
  v.RoundFill(2, -8, v.w() - 4, v.h() + 6, 2, fill);
}

// The reward popup's strips: a header, the list's top and bottom edges and
// one background strip per line.
void PaintPopupStrip(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "line");
  Rgba ink = Colour("ink");
  if (kind == "header") {
    v.RoundFill(0, 0, v.w(), v.h(), 5, ink);
    v.RoundGradient(1, 1, v.w() - 2, v.h() - 2, 4, Colour("gold"), Colour("goldd"));
  } else if (kind == "top") {
    v.RoundFill(0, 0, v.w(), v.h() + 6, 4, ink);
    v.Fill(1, 1, v.w() - 2, v.h(), Colour("shade"));
  } else if (kind == "bottom") {
    v.RoundFill(0, -6, v.w(), v.h() + 6, 4, ink);
    v.Fill(1, 0, v.w() - 2, v.h() - 1, Colour("shade"));
  } else {
    v.Fill(0, 0, v.w(), v.h(), ink);
    v.Fill(1, 0, v.w() - 2, v.h(), Colour("shade"));
    v.Fill(4, v.h() - 1, v.w() - 8, 1, Colour("panel"));
  }
}

// Cards of the quest list (90 x 128) and the bestiary (116 x 134).
void Card(View& v, bool hover, const char* accent) {
  Rgba ink = Colour("ink");
  v.RoundFill(0, 0, v.w(), v.h(), 7, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 6, Colour(hover ? "gold" : accent));
  v.RoundGradient(3, 3, v.w() - 6, v.h() - 6, 5, Colour(hover ? "panelhi" : "panel"), Colour("shade"));
}

void PaintQuestCard(View& v, const Element& e, Context&) {
  Card(v, e.Str("state", "normal") == "hover", "edge");
  v.Fill(6, 93, v.w() - 12, 1, Colour("edge"));
}

// The bestiary's cards stand 109 px apart: the card keeps a clear margin at
// each side of its 116-px cell so that neighbours do not overlap.
void PaintMobCard(View& v, const Element& e, Context&) {
  View card = v.Sub(6, 1, v.w() - 12, v.h() - 2);
  Card(card, e.Str("state", "normal") == "hover", "steel");
  card.Fill(8, 21, card.w() - 16, 1, Colour("edge"));
}

void PaintPromptCaption(View& v, const Element&, Context&) {
  RaisedBox(v, 0, 0, v.w(), v.h(), 8, Colour("panelhi"), Colour("panel"), Colour("ink"));
  v.RoundFrame(2, 2, v.w() - 4, v.h() - 4, 6, Colour("gold"));
}

// Line icons of the reward popup (18 x 18), by reward kind.
void PaintPopupIcons(View& v, const Element& e, Context&) {
  const char* colours[] = {"gold", "green", "blue",   "violet", "orange", "red",
                           "cyan", "pink",  "yellow", "leaf",   "silver", "link"};
  for (int k = 0; k < e.Int("count", 12); ++k) {
    View c = v.Sub(k * 19, 0, 18, 18);
    Rgba col = Colour(colours[k % 12]);
    switch (k % 4) {
      case 0:
        c.Disc(9, 9, 7, col);
        break;
      case 1:
        c.Polygon({{9, 1}, {17, 9}, {9, 17}, {1, 9}}, col);
        break;
      case 2:
        c.RoundFill(2, 2, 14, 14, 3, col);
        break;
      default:
        c.Polygon({{9, 1}, {17, 16}, {1, 16}}, col);
        break;
    }
    c.OutlineShapes(Colour("ink"));
  }
}

// The window of the quest list and the bestiary (685 x 490).
void PaintListWindow(View& v, const Element&, Context&) {
  WindowPanel(v, 0, 0, v.w(), v.h(), 0);
  v.RoundFill(60, 18, v.w() - 120, 34, 8, Colour("ink"));
  v.RoundGradient(61, 19, v.w() - 122, 32, 7, Colour("panelhi"), Colour("panel"));
}

// The bestiary's page art: a header panel (110 or 136 rows), a tile for the
// extra lines and a foot.
void PaintBestiaryPage(View& v, const Element&, Context&) {
  View head = v.Sub(0, 0, 260, 136);
  RaisedBox(head, 0, 0, 260, 136, 8, Colour("panelhi"), Colour("panel"), Colour("ink"));
  head.Fill(0, 110, 260, 1, Colour("ink"));
  View tile = v.Sub(260, 0, 260, 115);
  tile.Fill(0, 0, 260, 115, Colour("ink"));
  tile.Fill(1, 0, 258, 115, Colour("panel"));
  View foot = v.Sub(260, 115, 260, 21);
  foot.RoundFill(0, -10, 260, 31, 8, Colour("ink"));
  foot.RoundFill(1, -10, 258, 30, 7, Colour("panel"));
}

// The banner frame of the map overlays (251 x 117).
void PaintBannerFrame(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink");
  v.RoundFill(0, 0, v.w(), v.h(), 12, ink);
  v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 11, Colour("gold"));
  v.RoundFill(3, 3, v.w() - 6, v.h() - 6, 9, ink);
  v.RoundGradient(4, 4, v.w() - 8, v.h() - 8, 8, Colour("panel"), Colour("shade"));
  v.Fill(8, 22, v.w() - 16, 1, Colour("goldd"));
}

void PaintRatesBox(View& v, const Element&, Context&) {
  SunkenBox(v, 0, 0, v.w(), v.h(), 4, Colour("shade"), Colour("ink"));
  v.Fill(54, 3, 1, v.h() - 6, Colour("panelhi"));
}

// The name tooltip: left end and a body cut from its right end.
void PaintNameTip(View& v, const Element& e, Context&) {
  bool left = e.Str("kind", "body") == "left";
  int x = left ? 0 : -10, w = v.w() + 10;
  v.RoundFill(x, 0, w, v.h(), 5, Colour("ink"));
  v.RoundFill(x + 1, 1, w - 2, v.h() - 2, 4, Colour("cream"));
}

void PaintCollectionPanel(View& v, const Element&, Context&) {
  RaisedBox(v, 0, 0, v.w(), v.h(), 8, Colour("panelhi"), Colour("panel"), Colour("ink"));
  v.Fill(6, 86, v.w() - 12, 1, Colour("edge"));
}

// The NPC information panel: top, a middle strip, a body cut from the
// bottom; each with its 13-pixel right edge at x 187 of the piece.
void PaintNpcPanel(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink"), edge = Colour("edge"), fill = Colour("panel");
  View top = v.Sub(0, 0, v.w(), 188);
  top.RoundFill(0, 0, 200, 200, 8, ink);
  top.RoundFill(1, 1, 198, 198, 7, edge);
  top.RoundFill(3, 3, 194, 194, 5, fill);
  View middle = v.Sub(0, 188, v.w(), 11);
  middle.Fill(0, 0, 200, 11, ink);
  middle.Fill(1, 0, 198, 11, edge);
  middle.Fill(3, 0, 194, 11, Colour("shade"));
  middle.Fill(3, 5, 194, 1, edge);
  View body = v.Sub(0, 199, v.w(), 28);
  body.RoundFill(0, -20, 200, 48, 8, ink);
  body.RoundFill(1, -20, 198, 47, 7, edge);
  body.RoundFill(3, -20, 194, 45, 5, Colour("shade"));
  // The 13-pixel right edges sit at x 187 of each piece.
  (void)0;
}

// The gachapon window: a left part with the machine's place, a middle piece
// per extra column, the right end, and the column backings.
void PaintGachaponWindow(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink"), edge = Colour("violet");
  View left = v.Sub(0, 0, 182, 536);
  left.RoundFill(0, 0, 220, 536, 10, ink);
  left.RoundFill(1, 1, 218, 534, 9, edge);
  left.RoundGradient(3, 3, 214, 530, 7, Colour("panel"), Colour("shade"));
  View right = v.Sub(182, 0, 23, 536);
  right.RoundFill(-20, 0, 43, 536, 10, ink);
  right.RoundFill(-19, 1, 41, 534, 9, edge);
  right.RoundFill(-17, 3, 37, 530, 7, Colour("shade"));
  View middle = v.Sub(245, 0, 39, 536);
  middle.Fill(0, 0, 39, 1, ink);
  middle.Fill(0, 1, 39, 2, edge);
  middle.Fill(0, 3, 39, 530, Colour("shade"));
  middle.Fill(0, 533, 39, 2, edge);
  middle.Fill(0, 535, 39, 1, ink);
  View backing = v.Sub(206, 18, 39, 518);
  backing.Fill(0, 0, 39, 518, Colour("ink"));
  backing.Fill(1, 0, 37, 518, Colour("panel"));
}

// The empty mark of the gachapon history.
void PaintGachaponEmpty(View& v, const Element&, Context&) {
  View c = v.Sub(2, 0, 17, 19);
  c.Ring(8.5f, 9.5f, 7, 2, Colour("grey"));
  c.Line(4, 14, 13, 5, 2, Colour("grey"));
}

// The item browser: the side panel with its detail pieces, and the window.
void PaintBrowserSide(View& v, const Element&, Context&) {
  RaisedBox(v, 0, 0, 175, v.h(), 8, Colour("panel"), Colour("shade"), Colour("ink"));
  View right = v.Sub(175, 0, v.w() - 175, v.h());
  right.RoundFill(-10, 0, right.w() + 10, v.h(), 8, Colour("ink"));
  right.RoundGradient(-9, 1, right.w() + 8, v.h() - 2, 7, Colour("panel"), Colour("shade"));
}

void PaintBrowserWindow(View& v, const Element&, Context&) {
  WindowPanel(v, 0, 0, v.w(), v.h(), 40);
}

// The mob information panel: a top from 3967, element lines from 4444 and
// a 52-row bottom from 4448; the right edges at x 672.
void PaintMobPanel(View& v, const Element&, Context&) {
  Rgba ink = Colour("ink"), edge = Colour("red"), fill = Colour("panel");
  View top = v.Sub(0, 0, v.w(), 477);
  top.RoundFill(0, 0, 685, 500, 8, ink);
  top.RoundFill(1, 1, 683, 498, 7, edge);
  top.RoundFill(3, 3, 679, 494, 5, fill);
  View lines = v.Sub(0, 477, v.w(), 4);
  lines.Fill(0, 0, 685, 4, ink);
  lines.Fill(1, 0, 683, 4, edge);
  lines.Fill(3, 0, 679, 4, fill);
  View bottom = v.Sub(0, 481, v.w(), 52);
  bottom.RoundFill(0, -20, 685, 72, 8, ink);
  bottom.RoundFill(1, -20, 683, 71, 7, edge);
  bottom.RoundFill(3, -20, 679, 69, 5, fill);
}

// Icons of the collection: members (24 x 24), set pictures (80 x 80) and
// set icons (25 x 25): a small creature face in a colour of its own.
void Creature(View& c, int n, float cx, float cy, float r) {
  const char* colours[] = {"green", "blue", "red",  "orange", "violet",
                           "cyan",  "pink", "gold", "leaf",   "silver"};
  Rgba col = Colour(colours[n % 10]);
  c.Ellipse(cx, cy + r * 0.1f, r, r * 0.85f, col);
  if (n % 3 == 0) {
    c.Polygon(
        {{cx - r * 0.8f, cy - r * 0.3f}, {cx - r * 0.5f, cy - r * 1.1f}, {cx - r * 0.2f, cy - r * 0.6f}},
        col);
    c.Polygon(
        {{cx + r * 0.8f, cy - r * 0.3f}, {cx + r * 0.5f, cy - r * 1.1f}, {cx + r * 0.2f, cy - r * 0.6f}},
        col);
  }
  float eye = std::max(1.0f, r * 0.18f);
  c.Disc(cx - r * 0.35f, cy - r * 0.1f, eye, Colour("white"));
  c.Disc(cx + r * 0.35f, cy - r * 0.1f, eye, Colour("white"));
  c.Disc(cx - r * 0.35f, cy - r * 0.05f, eye * 0.55f, Colour("ink"));
  c.Disc(cx + r * 0.35f, cy - r * 0.05f, eye * 0.55f, Colour("ink"));
  c.OutlineShapes(Colour("ink"));
}

void PaintMemberIcons(View& v, const Element& e, Context&) {
  for (int i = 0; i < e.Int("count", 32); ++i) {
    View c = v.Sub(0, i * 24, 24, 24);
    if (i > 0) Creature(c, i, 12, 12.5f, 9);
  }
}

void PaintSetPictures(View& v, const Element& e, Context&) {
  for (int i = 0; i < e.Int("count", 16); ++i) {
    View c = v.Sub(0, i * 80, 80, 80);
    c.RoundFill(2, 2, 76, 76, 8, Colour("panelhi"));
    Creature(c, i + 1, 40, 42, 26);
  }
}

void PaintSetIcons(View& v, const Element& e, Context&) {
  for (int i = 0; i < e.Int("count", 16); ++i) {
    View c = v.Sub(0, i * 25, 25, 25);
    Creature(c, i + 1, 12.5f, 13, 9.5f);
  }
}

// The panel over the title for screen 19: the three option rows at base y
// 248 (drawn at (70, 200), so the rows lie at 52, 98 and 144).
void PaintTitleOptions(View& v, const Element&, Context&) {
  WindowPanel(v, 0, 0, v.w(), v.h(), 25);
  // Wells behind the three rows of controls, which lie 52, 98 and 144 px
  // below the panel's top and start 56, 251 and 445 px from its left.
  for (int row : {52, 98, 144})
    for (int col : {56, 251, 445}) v.RoundFill(col - 2, row - 2, 164, 14, 3, Colour("shade"));
}

}  // namespace

void AddPanelLooks(std::map<std::string, Painter>& out) {
  out["windowframe"] = PaintWindowFrame;
  out["innerpanel"] = PaintInnerPanel;
  out["moneybox"] = PaintMoneyBox;
  out["divider"] = PaintDivider;
  out["helptooltip"] = PaintHelpTooltip;
  out["popupstrip"] = PaintPopupStrip;
  out["questcard"] = PaintQuestCard;
  out["mobcard"] = PaintMobCard;
  out["promptcaption"] = PaintPromptCaption;
  out["popupicons"] = PaintPopupIcons;
  out["listwindow"] = PaintListWindow;
  out["bestiarypage"] = PaintBestiaryPage;
  out["bannerframe"] = PaintBannerFrame;
  out["ratesbox"] = PaintRatesBox;
  out["nametip"] = PaintNameTip;
  out["collectionpanel"] = PaintCollectionPanel;
  out["npcpanel"] = PaintNpcPanel;
  out["gachaponwindow"] = PaintGachaponWindow;
  out["gachaponempty"] = PaintGachaponEmpty;
  out["browserside"] = PaintBrowserSide;
  out["browserwindow"] = PaintBrowserWindow;
  out["mobpanel"] = PaintMobPanel;
  out["membericons"] = PaintMemberIcons;
  out["setpictures"] = PaintSetPictures;
  out["seticons"] = PaintSetIcons;
  out["titleoptions"] = PaintTitleOptions;
}

}  // namespace art
