// Drawing every picture of the atlas map and the metrics that go with them.
#include "tools/art/generate.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/art/looks.h"

namespace art {

namespace {

// Loads and cross-checks the sources of the art, then draws each atlas picture and builds the two
// text tables that describe them. LoadArtSources stops at the first source that fails to parse,
// but gathers the faults of the parsed content and throws them in one message. DrawArt relies on
// those checks: it calls the painter of a look without testing that there is one. A single Context
// is shared by all painters, and the icon table is written from it after the last picture is done.
void Require(bool ok, const std::string& file, const std::string& error) {
  if (!ok) throw std::runtime_error(file + ": " + error);
}

}  // namespace

ArtSources LoadArtSources(const std::string& contentDir) {
  ArtSources s;
  std::string error;
  std::string mapFile = contentDir + "/art/atlas_map.txt";
  std::string fontFile = contentDir + "/art/fonts.txt";
  std::string iconFile = contentDir + "/icons.txt";
  std::string keyFile = contentDir + "/tables/keyboard.txt";
  // Require takes the error by reference, so it sees the text the parser stored there even though
  // both appear in the same call.
  Require(ParseAtlasMap(ReadTextFile(mapFile), s.map, error), mapFile, error);
  Require(ParseFonts(ReadTextFile(fontFile), s.fonts, error), fontFile, error);
  Require(ParseIcons(ReadTextFile(iconFile), s.icons, error), iconFile, error);
  s.keyCaps = ReadKeyCaps(keyFile);

  std::vector<std::string> problems = FindProblems(s.map);
  for (const Element& e : s.map.elements) {
    if (!FindPainter(e.look)) problems.push_back(e.name + ": nobody draws the look \"" + e.look + "\"");
    for (const auto& [key, value] : e.params)
      if (key == "colour") {
        Rgba c;
        // Only the success of the lookup matters here; the colour itself is discarded.
        if (!LookUpColour(value, c)) problems.push_back(e.name + ": unknown colour " + value);
      }
    if (e.Has("font") && !FindFont(s.fonts, e.Int("font", 0)))
      problems.push_back(e.name + ": font " + e.Str("font", "") + " is not in fonts.txt");
  }
  // Each font's own row must be one of the glyph rows the map draws for it.
  for (const FontSpec& f : s.fonts) {
    // The row must start at the left edge of atlas 5 and hold 95 cells, one for each code from 32
    // to 126: a cell 10 wide needs an element at least 950 wide.
    bool drawn = std::any_of(s.map.elements.begin(), s.map.elements.end(), [&](const Element& e) {
      return e.atlas == "5" && e.y == f.row && e.x == 0 && e.Int("font", -1) >= 0 && e.h >= f.cellH &&
             e.w >= 95 * f.cellW;
    });
    if (!drawn)
      problems.push_back("font " + std::to_string(f.number) + ": no glyph row at y " + std::to_string(f.row));
  }
  const Element* keyboard = s.map.Find("options.keyboard");
  if (!keyboard) problems.push_back("the atlas map has no options.keyboard");
  for (const KeyCapPlace& k : s.keyCaps) {
    // Key caps are placed in screen coordinates; subtracting the keyboard's screen position gives
    // coordinates inside its picture. Without a keyboard element the bounds test is skipped, as
    // its absence is already reported.
    int x = k.x - kKeyboardScreenX, y = k.y - kKeyboardScreenY;
    if (keyboard && (x < 0 || y < 0 || x + k.width > keyboard->w || y + kKeyCapHeight > keyboard->h))
      problems.push_back(keyFile + ": the cap of key " + std::to_string(k.vk) +
                         " lies outside the keyboard picture");
  }
  std::vector<std::string> shapes = ItemIconShapes();
  std::set<int> numbers;
  for (const IconSpec& icon : s.icons) {
    if (std::find(shapes.begin(), shapes.end(), icon.shape) == shapes.end())
      problems.push_back("icon " + std::to_string(icon.number) + ": unknown shape " + icon.shape);
    if (!numbers.insert(icon.number).second)
      problems.push_back("icon " + std::to_string(icon.number) + " given twice");
  }
  if (!problems.empty()) {
    std::string all = "the art sources have faults:";
    for (const std::string& p : problems) all += "\n  " + p;
    throw std::runtime_error(all);
  }
  return s;
}

std::string PictureFileName(const std::string& atlas) {
  return atlas == "title" ? "ui_title.png" : "atlas" + atlas + ".png";
}

ArtResult DrawArt(const ArtSources& sources, const std::string& fontDir) {
  Faces faces(fontDir);
  Context ctx{faces, sources.fonts, sources.icons, sources.keyCaps, {}};
  ArtResult result;
  for (const std::string& atlas : sources.map.Atlases()) {
    Size size = PictureSize(sources.map, atlas);
    Canvas canvas(size.w, size.h);
    for (const Element* e : sources.map.InAtlas(atlas)) {
      View v(canvas, e->x, e->y, e->w, e->h);
      try {
        // An exception from a painter is rethrown with the element's name, since the painter's own
        // message may not say which element was being drawn.
        FindPainter(e->look)(v, *e, ctx);
      } catch (const std::exception& ex) {
        throw std::runtime_error("drawing " + e->name + ": " + ex.what());
      }
    }
    // Straight alpha is drawn by SDL as it stands: keep it at 0 or 255.
    for (Rgba& p : canvas.pixels())
      if (p.a != 0) p.a = 255;
    // The views into this canvas ended with the loop above, so nothing still points at it when it
    // is moved away.
    result.pictures.emplace_back(PictureFileName(atlas), std::move(canvas));
  }
  std::ostringstream metrics;
  metrics << "# Bitmap fonts measured by the art generator:\n"
             "# font NUMBER CELL_WIDTH CELL_HEIGHT ROW ADVANCE_32 .. ADVANCE_126\n";
  std::vector<FontSpec> fonts = sources.fonts;
  // A copy is sorted because the sources are const; the metrics then come out by font number,
  // whatever the order in fonts.txt.
  std::sort(fonts.begin(), fonts.end(),
            [](const FontSpec& a, const FontSpec& b) { return a.number < b.number; });
  for (const FontSpec& f : fonts) {
    metrics << "font " << f.number << ' ' << f.cellW << ' ' << f.cellH << ' ' << f.row;
    for (int a : FontAdvances(faces, f)) metrics << ' ' << a;
    metrics << '\n';
  }
  result.fontMetrics = metrics.str();
  std::ostringstream icons;
  icons << "# Item icon cells in atlas 4 by icon number:\n# icon NUMBER X Y\n";
  for (const auto& [number, cell] : ctx.iconCells)
    icons << "icon " << number << ' ' << cell.first << ' ' << cell.second << '\n';
  result.iconPositions = icons.str();
  return result;
}

}  // namespace art
