// Painters of the icon sheets: the item icons of atlas 4, the skill icons
// and timed-effect icons of atlas 6, and the key-cap, menu-bar and 38 x 38
// icons of atlas 5.
#include <stdexcept>

#include "tools/art/looks.h"
#include "tools/art/pictograms.h"
#include "tools/art/pixel_font.h"

namespace art {

namespace {

// Item icons: cell (0, 0) is the look of a number without a cell; the icons
// of content/icons.txt follow in their order, row by row.
void PaintItemIcons(View& v, const Element& e, Context& ctx) {
  // The sheet is read as a grid of square cells, 46 pixels wide and 32 to a row unless the map
  // element says otherwise.
  int cell = e.Int("cell", 46), cols = e.Int("cols", 32);
  // One cell is taken off because cell (0, 0) is reserved. Only whole rows count: a view 460 high
  // with the defaults has 10 rows and room for 32 * 10 - 1 = 319 icons.
  int capacity = cols * (v.h() / cell) - 1;
  // Checked before the first pixel is drawn, so a list that is too long stops the painter instead
  // of running past the last row.
  if (int(ctx.icons.size()) > capacity)
    throw std::runtime_error("icons.txt lists " + std::to_string(ctx.icons.size()) +
                             " icons; atlas 4 holds " + std::to_string(capacity));
  View first = v.Sub(0, 0, cell, cell);
  DrawUnknownIcon(first);
  for (size_t i = 0; i < ctx.icons.size(); ++i) {
    // Numbering starts at 1 to skip the reserved cell. With 32 columns, i = 30 gives n = 31, the
    // end of the first row, and i = 31 gives n = 32, which wraps to x = 0, y = 46.
    int n = int(i) + 1;
    int x = (n % cols) * cell, y = (n / cols) * cell;
    View c = v.Sub(x, y, cell, cell);
    DrawItemIcon(c, ctx.icons[i]);
    // x and y are relative to the element, so its own corner is added to get atlas coordinates.
    // The map is filled only here, so whoever reads iconCells must run after this painter. If two
    // icons share a number, both are drawn but the later cell is the one recorded.
    ctx.iconCells[ctx.icons[i].number] = {e.x + x, e.y + y};
  }
}

// The symbol and colour of each skill (ids 1..55): attacks in warm colours,
// defences in blue, recoveries in green, masteries by their weapon.
struct SkillLook {
  Pict pict;
  // A colour name that the painters resolve through Colour().
  const char* colour;
};

// Shared by the skill icons and the skill kind of the effect icons, so a change here alters both.
// Ids 6, 17 to 33, 40 and 43 have no case of their own and take the default.
SkillLook SkillOf(int id) {
  switch (id) {
    case 1:
      return {Pict::kHeart, "red"};
    case 2:
      return {Pict::kDoubleSlash, "orange"};
    case 3:
      return {Pict::kHeart, "green"};
    case 4:
      return {Pict::kShield, "blue"};
    case 5:
      return {Pict::kFlame, "orange"};
    case 7:
      return {Pict::kSword, "gold"};
    case 8:
      return {Pict::kShield, "violet"};
    case 9:
      return {Pict::kSword, "cyan"};
    case 10:
      return {Pict::kAxe, "cyan"};
    case 11:
      return {Pict::kHammer, "cyan"};
    case 12:
      return {Pict::kSpear, "cyan"};
    case 13:
      return {Pict::kPolearm, "cyan"};
    case 14:
      return {Pict::kBolt, "yellow"};
    case 15:
      return {Pict::kDrop, "green"};
    case 16:
      return {Pict::kWing, "light"};
    case 34:
      return {Pict::kHeart, "pink"};
    case 35:
      return {Pict::kOrb, "violet"};
    case 36:
      return {Pict::kEye, "cyan"};
    case 37:
      return {Pict::kArrow, "gold"};
    case 38:
      return {Pict::kDoubleSlash, "red"};
    case 39:
      return {Pict::kStar, "yellow"};
    case 41:
      return {Pict::kWing, "cyan"};
    case 42:
      return {Pict::kSkull, "red"};
    case 44:
      return {Pict::kFist, "violet"};
    case 45:
      return {Pict::kTarget, "red"};
    case 46:
      return {Pict::kStar, "red"};
    case 47:
      return {Pict::kDrop, "blue"};
    case 48:
      return {Pict::kEye, "green"};
    case 49:
      return {Pict::kArrow, "cyan"};
    case 50:
      return {Pict::kSpiral, "violet"};
    case 51:
      return {Pict::kSpiral, "orange"};
    case 52:
      return {Pict::kWave, "blue"};
    case 53:
      return {Pict::kDrop, "cyan"};
    case 54:
      return {Pict::kShield, "cyan"};
    case 55:
      return {Pict::kBolt, "violet"};
    default: {
      // The remainder picks the symbol and the quotient the colour, so 36 consecutive ids pass
      // before a pair repeats. Id 17 gives 17 % 6 = 5, the gem, and 17 / 6 = 2, cyan. The id must
      // not be negative, since it indexes the arrays.
      const Pict cycle[] = {Pict::kStar, Pict::kLeaf, Pict::kSnow, Pict::kSun, Pict::kMoon, Pict::kGem};
      const char* colours[] = {"gold", "green", "cyan", "orange", "violet", "pink"};
      return {cycle[id % 6], colours[(id / 6) % 6]};
    }
  }
}

// Builds the tile from the outside in: ink edge, one-pixel border, gradient body, then the symbol.
// Each layer covers the middle of the one before, so the order matters. The bright form changes
// the border, the back and the symbol colour but keeps the shape.
void SkillTile(View& c, int id, bool bright) {
  SkillLook look = SkillOf(id);
  Rgba base = Colour(look.colour);
  Rgba back = Mix(Colour("shade"), base, bright ? 90 : 45);
  c.RoundFill(0, 0, c.w(), c.h(), 5, Colour("ink"));
  c.RoundFill(1, 1, c.w() - 2, c.h() - 2, 4, Colour(bright ? "gold" : "edge"));
  c.RoundGradient(2, 2, c.w() - 4, c.h() - 4, 3, Mix(back, Colour("white"), 30), back);
  // In a 32 x 32 tile this leaves 26 x 26 for the symbol. The size passed on is the width alone,
  // so the tile is expected to be square.
  View inner = c.Sub(3, 3, c.w() - 6, c.h() - 6);
  DrawPict(inner, look.pict, 0, 0, float(inner.w()), bright ? Mix(base, Colour("white"), 80) : base);
  inner.OutlineShapes(Colour("ink"));
}

// Skill icons: id n at (32 n, 0) and its highlighted form at (32 n, 32).
void PaintSkillIcons(View& v, const Element& e, Context&) {
  // Columns count from the element's left edge: id n lies at 32 * (n - first) inside it, so with
  // the defaults id 1 fills column 0.
  int first = e.Int("first", 1), count = e.Int("count", 55);
  for (int i = 0; i < count; ++i)
    for (int row = 0; row < 2; ++row) {
      View c = v.Sub(i * 32, row * 32, 32, 32);
      SkillTile(c, first + i, row == 1);
    }
}

// Icons of the timed effects (30 x 21 at 32 n + 1): skill effects show the
// skill's symbol, the item and ailment effects a potion or an ailment mark.
void PaintEffectIcons(View& v, const Element& e, Context&) {
  // Any kind other than "skill" selects the item and ailment set.
  bool skills = e.Str("kind", "skill") == "skill";
  int first = e.Int("first", 1), count = e.Int("count", 34);
  for (int i = 0; i < count; ++i) {
    // The pitch is 32 but the icon is 30 wide, which leaves one free column on either side.
    View c = v.Sub(i * 32 + 1, 0, 30, 21);
    int id = first + i;
    Pict pict;
    Rgba colour;
    if (skills) {
      SkillLook look = SkillOf(id);
      pict = look.pict;
      colour = Colour(look.colour);
    } else {
      const Pict cycle[] = {Pict::kStar, Pict::kDrop,  Pict::kSword, Pict::kShield, Pict::kWing,
                            Pict::kEye,  Pict::kHeart, Pict::kSkull, Pict::kSpiral, Pict::kLeaf};
      const char* colours[] = {"yellow", "red",  "orange", "blue", "cyan",
                               "green",  "pink", "violet", "gold", "leaf"};
      pict = cycle[id % 10];
      // Adding id / 10 shifts the colours by one after every ten ids; without it a symbol would
      // keep the same colour for good. Ids 1 and 11 both show the drop, but 1 gets index 1, red,
      // and 11 gets (1 + 11) % 10 = 2, orange.
      colour = Colour(colours[(id / 10 + id) % 10]);
    }
    c.RoundFill(0, 0, 30, 21, 4, Colour("ink"));
    c.RoundFill(1, 1, 28, 19, 3, Mix(Colour("shade"), colour, 60));
    View inner = c.Sub(7, 2, 17, 17);
    DrawPict(inner, pict, 0, 0, 17, colour);
    inner.OutlineShapes(Colour("ink"));
  }
}

// The action of a key-cap command code, as a symbol.
Pict KeyPict(int code, Rgba& colour) {
  // Set first so that every path leaves a valid colour; the cases below override it only where
  // they need another.
  colour = Colour("light");
  switch (code) {
    case 1325:
      colour = Colour("yellow");
      return Pict::kMouse;
    case 1661:
      colour = Colour("blue");
      return Pict::kMouse;
    case 1689:
      colour = Colour("red");
      return Pict::kMouse;
    case 1269:
      colour = Colour("gold");
      return Pict::kBag;
    case 1241:
      return Pict::kGlobe;
    case 1297:
      colour = Colour("silver");
      return Pict::kGear;
    case 1353:
    case 1885:
      return Pict::kArrowLeft;
    case 1381:
    case 1913:
      return Pict::kArrowRight;
    case 1409:
    case 1941:
      return Pict::kArrowUp;
    case 1437:
    case 1110:
      return Pict::kArrowDown;
    case 1717:
      colour = Colour("dim");
      return Pict::kEyeClosed;
    case 1745:
      colour = Colour("orange");
      return Pict::kScroll;
    case 1465:
      return Pict::kHome;
    case 1773:
      colour = Colour("cyan");
      return Pict::kChat;
    case 1493:
      colour = Colour("green");
      return Pict::kMonster;
    case 1801:
      colour = Colour("cyan");
      return Pict::kWing;
    case 1829:
      colour = Colour("wood");
      return Pict::kChair;
    case 1857:
      colour = Colour("gold");
      return Pict::kCart;
    case 1082:
      colour = Colour("blue");
      return Pict::kList;
    // A code without a case is taken for a numbered slot, and the caller works out its digit from
    // the code itself.
    default:
      return Pict::kNumber;
  }
}

// Key-cap icons: per command code a 28 x 28 icon at (code, 0) and its
// hovered form at (code, 28).
void PaintKeyIcons(View& v, const Element& e, Context&) {
  std::string list = e.Str("codes", "");
  std::vector<int> codes;
  // Splits the comma-separated list. An empty list yields no codes and so no icons, and a trailing
  // comma is harmless, but an empty entry between two commas makes std::stoi throw. After the last
  // entry pos is set to the list's size, which ends the loop.
  for (size_t pos = 0; pos < list.size();) {
    size_t comma = list.find(',', pos);
    codes.push_back(std::stoi(list.substr(pos, comma - pos)));
    pos = comma == std::string::npos ? list.size() : comma + 1;
  }
  for (int code : codes)
    for (int row = 0; row < 2; ++row) {
      // A code is also the icon's x position in the atlas, so the element's x is subtracted to get
      // the place inside the view.
      View c = v.Sub(code - e.x, row * 28, 28, 28);
      Rgba colour;
      Pict pict = KeyPict(code, colour);
      c.RoundFill(0, 0, 28, 28, 4, Colour(row ? "gold" : "steel"));
      c.RoundFill(1, 1, 26, 26, 3, Colour(row ? "panelhi" : "panel"));
      View inner = c.Sub(4, 4, 20, 20);
      if (pict == Pict::kNumber) {
        // Slots lie 28 apart from code 1521: 1521 gives 1, 1549 gives 2 and 1633 gives 5. The next
        // step, 1661, has its own case in KeyPict. The digit is a single character, so the slot
        // has to stay below 10.
        int slot = (code - 1521) / 28 + 1;
        std::string digit(1, char('0' + slot));
        inner.RoundFill(0, 0, 20, 20, 4, Colour("greend"));
        DrawPixelText(inner, 4, 3, digit, Colour("white"), 3);
      } else {
        DrawPict(inner, pict, 0, 0, 20, row ? Mix(colour, Colour("white"), 90) : colour);
      }
      inner.OutlineShapes(Colour("ink"));
    }
}

// The menu-bar icons: options, inventory, quests, world map, bestiary (19
// wide), quit (21) and item list (19).
void PaintMenuIcons(View& v, const Element&, Context&) {
  struct Icon {
    int x, w;
    Pict pict;
    const char* colour;
  };
  // Icons start every 21 pixels. Those 19 wide leave a gap of two columns, while the door, 21
  // wide, runs right up to the list icon at 126.
  const Icon icons[] = {{0, 19, Pict::kGear, "silver"},    {21, 19, Pict::kBag, "gold"},
                        {42, 19, Pict::kScroll, "orange"}, {63, 19, Pict::kGlobe, "blue"},
                        {84, 19, Pict::kMonster, "green"}, {105, 21, Pict::kDoor, "red"},
                        {126, 19, Pict::kList, "blue"}};
  for (const Icon& i : icons) {
    View c = v.Sub(i.x, 0, i.w, 18);
    // Centres a 16-pixel picture: a 19-wide cell gives an offset of 1, the 21-wide one an offset
    // of 2.
    View inner = c.Sub((i.w - 16) / 2, 1, 16, 16);
    DrawPict(inner, i.pict, 0, 0, 16, Colour(i.colour));
    // Runs on the whole cell, not on inner, so the dark edge can use the margin round the picture.
    c.OutlineShapes(Colour("ink"));
  }
}

// The six fixed pictures of the options window: the three mouse buttons and
// three key hints.
void PaintOptionPictures(View& v, const Element&, Context&) {
  const char* colours[] = {"blue", "yellow", "red"};
  for (int i = 0; i < 6; ++i) {
    // Three to a row: i = 4 lands at (28, 28).
    View c = v.Sub((i % 3) * 28, (i / 3) * 28, 28, 28);
    if (i < 3) {
      c.Ellipse(14, 15, 9, 12, Colour("light"));
      // The horizontal extent of the coloured button: 5 to 14 for the left, 12 to 16 for the
      // middle, 14 to 23 for the right.
      float x0 = i == 0 ? 5 : i == 1 ? 12 : 14, x1 = i == 0 ? 14 : i == 1 ? 16 : 23;
      c.Polygon({{x0, 4}, {x1, 4}, {x1, 13}, {x0, 13}}, Colour(colours[i]));
      // The dividing lines come after the coloured patch, which would otherwise cover them.
      c.Line(14, 3, 14, 13, 1, Colour("ink"));
      c.Line(5, 13, 23, 13, 1, Colour("ink"));
    } else {
      const Pict picts[] = {Pict::kArrowUp, Pict::kPlus, Pict::kHand};
      c.RoundFill(2, 2, 24, 24, 4, Colour("steel"));
      View inner = c.Sub(6, 6, 16, 16);
      DrawPict(inner, picts[i - 3], 0, 0, 16, Colour("white"));
    }
    c.OutlineShapes(Colour("ink"));
  }
}

// 38 x 38 icons: row 167 holds the region emblems and the reward icons
// (icon 28 the gift of EXP, HP and money rewards), row 205 a second set of
// reward icons; the objective icon stands alone.
void PaintBigIcons(View& v, const Element& e, Context&) {
  std::string set = e.Str("icons", "row167");
  // The position in the array is the icon's number, so inserting or reordering entries moves the
  // later icons to other cells. The gift is entry 28, the last.
  const Pict row167[] = {Pict::kHome,  Pict::kCastle, Pict::kTree,  Pict::kMountain, Pict::kWave,
                         Pict::kCave,  Pict::kSun,    Pict::kSnow,  Pict::kSkull,    Pict::kCrown,
                         Pict::kStar,  Pict::kHeart,  Pict::kGem,   Pict::kLeaf,     Pict::kMoon,
                         Pict::kFlame, Pict::kBolt,   Pict::kOrb,   Pict::kShield,   Pict::kSword,
                         Pict::kBook,  Pict::kScroll, Pict::kGlobe, Pict::kMonster,  Pict::kSpiral,
                         Pict::kEye,   Pict::kDrop,   Pict::kWing,  Pict::kGift};
  const Pict row205[] = {
      Pict::kCoin,  Pict::kGem,      Pict::kBook,   Pict::kScroll, Pict::kSword, Pict::kShield, Pict::kHeart,
      Pict::kDrop,  Pict::kStar,     Pict::kOrb,    Pict::kPlus,   Pict::kBag,   Pict::kGift,   Pict::kLeaf,
      Pict::kCrown, Pict::kFlame,    Pict::kBolt,   Pict::kSnow,   Pict::kSun,   Pict::kMoon,   Pict::kWave,
      Pict::kTree,  Pict::kMountain, Pict::kCastle, Pict::kCave,   Pict::kSkull};
  const char* colours[] = {"gold", "green", "blue", "red", "cyan", "violet", "orange", "pink"};
  std::vector<Pict> picts;
  // "objective" and "row167" are matched by name; any other value falls through to the second
  // reward set.
  if (set == "objective")
    picts = {Pict::kTarget};
  else if (set == "row167")
    picts.assign(std::begin(row167), std::end(row167));
  else
    picts.assign(std::begin(row205), std::end(row205));
  for (size_t i = 0; i < picts.size(); ++i) {
    View c = v.Sub(int(i) * 38, 0, 38, 38);
    // Colours repeat every eight icons, independent of the symbol: icon 28 gets index 4, cyan.
    Rgba col = Colour(colours[i % 8]);
    c.RoundFill(1, 1, 36, 36, 7, Colour("ink"));
    c.RoundGradient(2, 2, 34, 34, 6, Mix(Colour("panelhi"), col, 50), Colour("panel"));
    View inner = c.Sub(6, 6, 26, 26);
    DrawPict(inner, picts[i], 0, 0, 26, col);
    inner.OutlineShapes(Colour("ink"));
  }
}

}  // namespace

// The painters have internal linkage, so this table is how they leave the file. The keys are the
// look names, and a key that is already in the map is silently replaced.
void AddIconLooks(std::map<std::string, Painter>& out) {
  out["itemicons"] = PaintItemIcons;
  out["skillicons"] = PaintSkillIcons;
  out["effecticons"] = PaintEffectIcons;
  out["keyicons"] = PaintKeyIcons;
  out["menuicons"] = PaintMenuIcons;
  out["optionpictures"] = PaintOptionPictures;
  out["bigicons"] = PaintBigIcons;
}

}  // namespace art
