// The table of looks and the drawing helpers the painters share.
#include "tools/art/looks.h"

#include <stdexcept>

namespace art {

// Joins the painters of all families into one table by look name, and holds the boxes, panels and
// frame cutting they share. FindPainter gives null for an unknown look, which callers must test,
// while Font throws for an unknown number.
const FontSpec& Context::Font(int number) const {
  const FontSpec* f = FindFont(fonts, number);
  if (!f) throw std::runtime_error("no font " + std::to_string(number) + " in fonts.txt");
  return *f;
}

static const std::map<std::string, Painter>& Table() {
  // Filled once, on first use, by plain calls; a new family needs its own call here.
  static const std::map<std::string, Painter> table = [] {
    std::map<std::string, Painter> t;
    AddGlyphLooks(t);
    AddWidgetLooks(t);
    AddSpriteLooks(t);
    AddAnimationLooks(t);
    AddPanelLooks(t);
    AddIconLooks(t);
    AddSceneryLooks(t);
    return t;
  }();
  return table;
}

Painter FindPainter(const std::string& look) {
  auto it = Table().find(look);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> KnownLooks() {
  std::vector<std::string> out;
  for (const auto& [name, painter] : Table()) out.push_back(name);
  return out;
}

void RaisedBox(View& v, int x, int y, int w, int h, int radius, Rgba top, Rgba bottom, Rgba outline) {
  v.RoundFill(x, y, w, h, radius, outline);
  // One pixel inside the outline, so the radius shrinks by one but never below zero.
  v.RoundGradient(x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1), top, bottom);
  // A light line along the top edge gives the box its lift.
  Rgba hi = Mix(top, Colour("white"), 70);
  // Inset to miss the round corners: w = 40 and radius = 6 give 32 pixels from x + 4.
  v.Fill(x + 1 + radius / 2, y + 1, w - 2 - radius, 1, hi);
}

void SunkenBox(View& v, int x, int y, int w, int h, int radius, Rgba fill, Rgba outline) {
  v.RoundFill(x, y, w, h, radius, outline);
  v.RoundFill(x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1), fill);
  Rgba lo = Mix(fill, Colour("ink"), 110);
  v.Fill(x + 1 + radius / 2, y + 1, w - 2 - radius, 1, lo);
}

void WindowPanel(View& v, int x, int y, int w, int h, int titleHeight) {
  Rgba ink = Colour("ink"), edge = Colour("edge");
  v.RoundFill(x, y, w, h, 6, ink);
  v.RoundFill(x + 1, y + 1, w - 2, h - 2, 5, edge);
  // Starts at 3, leaving one pixel of ink and two of edge around it.
  v.RoundGradient(x + 3, y + 3, w - 6, h - 6, 4, Colour("panel"), Colour("shade"));
  if (titleHeight > 0) {
    v.RoundGradient(x + 3, y + 3, w - 6, titleHeight - 3, 4, Colour("panelhi"), Colour("panel"));
    v.Fill(x + 3, y + titleHeight, w - 6, 1, edge);
    v.Fill(x + 3, y + titleHeight + 1, w - 6, 1, ink);
  }
}

View FrameView(View& v, const Element& e, int frames, int n) {
  bool right = e.Str("dir", "down") == "right";
  if (right) {
    // Whole division: 100 pixels in 3 frames gives 33 each, and the last pixel stays unused. The
    // count must not be zero.
    int fw = v.w() / frames;
    return v.Sub(n * fw, 0, fw, v.h());
  }
  int fh = v.h() / frames;
  return v.Sub(0, n * fh, v.w(), fh);
}

}  // namespace art
