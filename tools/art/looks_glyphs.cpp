// Painters of the glyph rows of atlas 5, the damage font, the icon cells of
// the dialogue text, the digit strips and the title-bar picture.
#include <cstdio>
#include <stdexcept>

#include "tools/art/looks.h"
#include "tools/art/pixel_font.h"

namespace art {

namespace {

// The cell size of a row: the font's, unless the row gives cell=WxH.
void CellOf(const Element& e, const FontSpec& f, int& w, int& h) {
  w = f.cellW;
  h = f.cellH;
  std::string cell = e.Str("cell", "");
  if (!cell.empty() && std::sscanf(cell.c_str(), "%dx%d", &w, &h) != 2)
    throw std::runtime_error(e.name + ": cell must be WxH");
}

// A glyph row. Kinds: plain (the face's glyph), body (the glyph one column
// in, for the button font's colour rows), ring (the one-pixel ring round the
// body, for its fill rows), outline (the ring round a fill glyph drawn one
// pixel right and down, for the 10 x 17 outline rows), outlined (body and a
// dark ring in one cell), pixel (the pixel letters).
void PaintGlyphs(View& v, const Element& e, Context& ctx) {
  const FontSpec& f = ctx.Font(e.Int("font", 0));
  std::string kind = e.Str("kind", "plain");
  Rgba colour = Colour(e.Str("colour", "white"));
  Rgba ink = Colour("ink");
  // Characters listed in "blank" keep empty cells (the name tab's "a" and
  // "b", which switch its colour row).
  std::string blank = e.Str("blank", "");
  int cw = 0, ch = 0;
  CellOf(e, f, cw, ch);
  for (int g = 0; g < 95; ++g) {
    int code = 32 + g;
    View cell = v.Sub(g * cw, 0, cw, ch);
    if (blank.find(static_cast<char>(code)) != std::string::npos) continue;
    if (kind == "plain") {
      GlyphMask(ctx.faces, f, code, cw, ch, 0, f.baseline).PaintOn(cell, 0, 0, colour);
    } else if (kind == "body" || kind == "bodyplate") {
      GlyphMask(ctx.faces, f, code, cw, ch, 1, f.baseline).PaintOn(cell, 0, 0, colour);
    } else if (kind == "ring") {
      Mask body = GlyphMask(ctx.faces, f, code, cw, ch, 1, f.baseline);
      body.Dilated().Minus(body).PaintOn(cell, 0, 0, colour);
    } else if (kind == "outline") {
      Mask fill = GlyphMask(ctx.faces, f, code, f.cellW, f.cellH, 0, f.baseline).Moved(1, 1, cw, ch);
      fill.Dilated().Minus(fill).PaintOn(cell, 0, 0, colour);
    } else if (kind == "outlined") {
      Mask body = GlyphMask(ctx.faces, f, code, cw, ch, 1, f.baseline);
      body.Dilated().Minus(body).PaintOn(cell, 0, 0, ink);
      body.PaintOn(cell, 0, 0, colour);
    } else if (kind == "pixel") {
      GlyphMask(ctx.faces, f, code, cw, ch, 1, f.baseline).PaintOn(cell, 0, 0, colour);
    } else {
      throw std::runtime_error(e.name + ": unknown glyph kind " + kind);
    }
  }
}

// The damage font: numbers over the mobs in warm colours, the numbers and
// misses of hits on the character in red, MISS and NO AMMO as words spread
// over three cells; every glyph outlined.
void PaintDamage(View& v, const Element& e, Context& ctx) {
  const FontSpec& f = ctx.Font(e.Int("font", 16));
  Rgba ink = Colour("ink");
  for (int g = 0; g < 95; ++g) {
    int code = 32 + g;
    View cell = v.Sub(g * f.cellW, 0, f.cellW, f.cellH);
    Mask body = GlyphMask(ctx.faces, f, code, f.cellW, f.cellH, 1, f.baseline);
    Rgba top = Colour("yellow"), bottom = Colour("orange");
    if (code == '-' || code == '.' || code == '/') top = bottom = Colour("cyan");
    if (code == 'J' || code == 'K' || code == 'L') top = bottom = Colour("silver");
    if (code == 'M' || code == 'N' || code == 'O') top = bottom = Colour("pink");
    if (code >= 'P' && code <= 'Y') {
      top = Colour("pink");
      bottom = Colour("red");
    }
    body.Dilated().Minus(body).PaintOn(cell, 0, 0, ink);
    for (int y = 0; y < body.h; ++y)
      for (int x = 0; x < body.w; ++x)
        if (body.At(x, y)) cell.Set(x, y, Mix(top, bottom, y * 255 / (body.h - 1)));
  }
}

// Small pictures of the dialogue's icon cells (attribute 9): glyph numbers
// that are letters are option markers (a round badge with the letter); the
// others cycle through a set of little pictures.
void DrawTinyPicture(View& c, int kind) {
  Rgba ink = Colour("ink");
  switch (kind % 8) {
    case 0:  // heart
      c.Disc(7.5f, 8, 4, Colour("red"));
      c.Disc(13.5f, 8, 4, Colour("red"));
      c.Polygon({{3.5f, 9}, {17.5f, 9}, {10.5f, 17}}, Colour("red"));
      break;
    case 1:  // star
      c.Polygon({{10.5f, 2},
                 {13, 8},
                 {19, 8.5f},
                 {14.5f, 12.5f},
                 {16, 18.5f},
                 {10.5f, 15},
                 {5, 18.5f},
                 {6.5f, 12.5f},
                 {2, 8.5f},
                 {8, 8}},
                Colour("gold"));
      break;
    case 2:  // coin
      c.Disc(10.5f, 10.5f, 7, Colour("gold"));
      c.Ring(10.5f, 10.5f, 5, 1, Colour("goldd"));
      break;
    case 3:  // sword
      c.Line(5, 16, 15, 4, 2.5f, Colour("silver"));
      c.Line(5, 11, 10, 16, 2, Colour("goldd"));
      break;
    case 4:  // drop
      c.Disc(10.5f, 13, 5, Colour("blue"));
      c.Polygon({{10.5f, 3}, {15, 11}, {6, 11}}, Colour("blue"));
      break;
    case 5:  // leaf
      c.Ellipse(10.5f, 10.5f, 4, 7, Colour("leaf"));
      c.Line(10.5f, 4, 10.5f, 18, 1, Colour("greend"));
      break;
    case 6:  // exclamation
      c.Fill(9, 3, 3, 10, Colour("orange"));
      c.Fill(9, 15, 3, 3, Colour("orange"));
      break;
    default:  // note
      c.Disc(7.5f, 15, 3, Colour("violet"));
      c.Fill(10, 4, 2, 11, Colour("violet"));
      c.Fill(10, 4, 6, 2, Colour("violet"));
      break;
  }
  c.OutlineShapes(ink);
}

void PaintTextIcons(View& v, const Element& e, Context& ctx) {
  (void)e;
  for (int g = 0; g < 95; ++g) {
    int code = 32 + g;
    View cell = v.Sub(g * 21, 0, 21, 21);
    bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    if (letter) {
      cell.Disc(10.5f, 10.5f, 9.5f, Colour("ink"));
      cell.Disc(10.5f, 10.5f, 8.5f, Colour("gold"));
      cell.Disc(10.5f, 10.5f, 6.5f, Colour("cream"));
      std::string s(1, char(std::toupper(code)));
      int w = FaceTextWidth(ctx.faces, "sans-bold", 10, s);
      DrawFaceText(cell, ctx.faces, "sans-bold", 10, 11 - (w + 1) / 2, 14, s, Colour("ink"));
    } else if (code != ' ') {
      DrawTinyPicture(cell, g);
    }
  }
}

// Digits 0..9 in cells of cell=WxH: pixel letters for the smallest cells,
// an outlined bold face otherwise.
void PaintDigits(View& v, const Element& e, Context& ctx) {
  int cw = 0, ch = 0;
  if (std::sscanf(e.Str("cell", "").c_str(), "%dx%d", &cw, &ch) != 2)
    throw std::runtime_error(e.name + ": digits need cell=WxH");
  Rgba colour = Colour(e.Str("colour", "white"));
  for (int d = 0; d < 10; ++d) {
    View cell = v.Sub(d * cw, 0, cw, ch);
    std::string s(1, char('0' + d));
    if (e.Str("style", "") == "pixel") {
      DrawPixelText(cell, 0, (ch - 5) / 2, s, colour);
      continue;
    }
    int size = ch * 6 / 7;
    int w = FaceTextWidth(ctx.faces, "sans-bold", size, s);
    int baseline = ch / 2 + int(size * 0.73f / 2);
    DrawFaceText(cell, ctx.faces, "sans-bold", size, (cw - w) / 2, baseline, s, colour, true, Colour("ink"));
  }
}

void PaintColon(View& v, const Element& e, Context& ctx) {
  (void)ctx;
  Rgba colour = Colour(e.Str("colour", "white"));
  int x = v.w() / 2 - 1;
  for (int y : {v.h() / 3, v.h() * 2 / 3}) {
    v.Fill(x - 1, y - 2, 4, 4, Colour("ink"));
    v.Fill(x, y - 1, 2, 2, colour);
  }
}

// The link underline: a two-pixel line in the link colour.
void PaintUnderline(View& v, const Element& e, Context& ctx) {
  (void)e;
  (void)ctx;
  v.Fill(0, 1, v.w(), 2, Colour("link"));
}

// Rectangles that the game cuts out of pixels other elements draw (the
// caret from the "|" cells, the page digits from the button rows, the
// gachapon's wide cut of a machine): nothing of their own to draw.
void PaintCut(View&, const Element&, Context&) {}

// The title-bar picture: the bar colour everywhere (pixel (0, 0) gives the
// bar its colour) and font 4's glyphs in the first row of cells.
void PaintTitleBar(View& v, const Element& e, Context& ctx) {
  const FontSpec& f = ctx.Font(e.Int("font", 4));
  v.Fill(0, 0, v.w(), v.h(), Colour("navy"));
  for (int g = 0; g < 95; ++g) {
    View cell = v.Sub(g * f.cellW, 0, f.cellW, f.cellH);
    GlyphMask(ctx.faces, f, 32 + g, f.cellW, f.cellH, 0, f.baseline).PaintOn(cell, 0, 0, Colour("light"));
  }
}

}  // namespace

void AddGlyphLooks(std::map<std::string, Painter>& out) {
  out["glyphs"] = PaintGlyphs;
  out["damage"] = PaintDamage;
  out["texticons"] = PaintTextIcons;
  out["digits"] = PaintDigits;
  out["colon"] = PaintColon;
  out["underline"] = PaintUnderline;
  out["caret"] = PaintCut;
  out["pagedigits"] = PaintCut;
  out["colonpiece"] = PaintCut;
  out["cut"] = PaintCut;
  out["titlebar"] = PaintTitleBar;
}

}  // namespace art
