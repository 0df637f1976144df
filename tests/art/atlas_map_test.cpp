// The atlas map's checks, and the pictures and metrics the art build wrote.
#include "tools/art/atlas_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/art/generate.h"
#include "tools/art/glyphs.h"
#include "tools/art/png_io.h"

namespace {

// The fallback to the current folder lets the tests run straight from the source root when the
// variable is not set.
std::string SourceDir() {
  const char* dir = std::getenv("VORLA_SOURCE_DIR");
  return dir ? dir : ".";
}

std::string BuildDir() {
  const char* dir = std::getenv("VORLA_BUILD_DIR");
  return dir ? dir : ".";
}

// A function that returns a value cannot use ASSERT_TRUE, so a failed parse is only recorded here.
// The caller then goes on with whatever the map holds, and later failures may just be the result
// of the first.
art::AtlasMap ShippedMap() {
  art::AtlasMap map;
  std::string error;
  EXPECT_TRUE(art::ParseAtlasMap(art::ReadTextFile(SourceDir() + "/content/art/atlas_map.txt"), map, error))
      << error;
  return map;
}

// Each entry ends in a newline, so an empty list gives "" and any entry gives a non-empty text.
// Comparing the joined text with "" makes a failure print the problems themselves rather than
// their number.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(AtlasMap, ShippedMapHasNoUnlistedOverlapsAndFitsTheLimit) {
  art::AtlasMap map = ShippedMap();
  EXPECT_EQ(Joined(art::FindProblems(map)), "");
  // Every look has a painter, every font and icon line is sound.
  EXPECT_NO_THROW(art::LoadArtSources(SourceDir() + "/content"));
}

struct MapCase {
  const char* name;
  const char* text;
  const char* problem;  // a part of the expected message, or "" for none
};

// These maps all parse; their faults lie in how the rectangles relate. Touching edges are fine: a
// box at 0 of width 10 ends where one at 10 begins, while one at (9, 9) shares a single pixel with
// it. In "mostly unused" two boxes of 100 pixels lie in a 100 x 100 picture, so 9800 of 10000
// pixels, 98%, are unused. "under the share" uses 2700 + 1800 of 8100 pixels and leaves about 44%,
// which is accepted.
TEST(AtlasMap, FindsTheFaultsOfAMap) {
  const MapCase cases[] = {
      {"apart", "rect 2 0 0 10 10 a box | x\nrect 2 10 0 10 10 b box | y\n", ""},
      {"overlap", "rect 2 0 0 10 10 a box | x\nrect 2 9 9 10 10 b box | y\n", "a overlaps b"},
      {"meant", "rect 2 0 0 10 10 a box | x\nrect 2 9 9 10 10 b box | y\nmeant b a | shared\n", ""},
      {"other picture", "rect 2 0 0 10 10 a box | x\nrect 3 0 0 10 10 b box | y\n", ""},
      {"stale meant", "rect 2 0 0 10 10 a box | x\nrect 2 10 0 10 10 b box | y\nmeant a b | no longer\n",
       "do not overlap"},
      {"unknown meant", "rect 2 0 0 10 10 a box | x\nmeant a c | c is gone\n", "unknown rectangle"},
      {"duplicate", "rect 2 0 0 10 10 a box | x\nrect 2 20 0 10 10 a box | y\n",
       "two rectangles are named a"},
      {"empty", "rect 2 0 0 0 10 a box | x\n", "a is empty"},
      {"too large", "rect 6 0 0 8193 64 a box | x\n", "beyond 8192"},
      {"at the limit", "rect 6 0 0 8192 64 a box | x\n", ""},
      {"mostly unused", "rect 8 0 0 10 10 a box | x\nrect 8 90 90 10 10 b box | y\n",
       "98% of its pixels unused"},
      {"under the share", "rect 8 0 0 30 90 a box | x\nrect 8 30 0 60 30 b box | y\n", ""},
  };
  for (const MapCase& c : cases) {
    art::AtlasMap map;
    std::string error;
    ASSERT_TRUE(art::ParseAtlasMap(c.text, map, error)) << c.name << ": " << error;
    std::string problems = Joined(art::FindProblems(map));
    // The empty case needs an exact comparison, because searching for "" succeeds in any text and
    // would let every problem through.
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problems, "") << c.name;
    } else {
      EXPECT_NE(problems.find(c.problem), std::string::npos) << c.name << ": " << problems;
    }
  }
}

// Each text breaks a rule of the line format itself, so the parser must refuse it before any check
// between rectangles.
TEST(AtlasMap, RefusesBadLines) {
  const char* bad[] = {
      "rect 2 0 0 10 a box | x\n",            // a number missing
      "rect 2 0 0 10 x10 a box | x\n",        // not a number
      "rect 2 0 0 10 10 a box\n",             // nobody draws it
      "rect 2 0 0 10 10 a box colour | x\n",  // parameter without value
      "meant a | x\n",                        // one name
      "meant a b\n",                          // no reason
      "square 2 0 0 10 10 a box | x\n",       // unknown kind
  };
  for (const char* text : bad) {
    art::AtlasMap map;
    std::string error;
    EXPECT_FALSE(art::ParseAtlasMap(text, map, error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << text;
  }
}

// These tests read files that the art build has already written to the build folder; they generate
// nothing themselves.
class GeneratedArt : public ::testing::Test {
 protected:
  // A failed load is recorded but the canvas is still returned, so callers check its size before
  // they rely on its pixels.
  art::Canvas Load(const std::string& atlas) {
    art::Canvas c;
    EXPECT_TRUE(art::LoadPng(BuildDir() + "/data/ui/" + art::PictureFileName(atlas), c)) << atlas;
    return c;
  }
  // Any alpha above zero counts, not just 255. Coordinates are not checked here, so the caller
  // must pass a rectangle that lies inside the picture.
  static bool AnyOpaque(const art::Canvas& c, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (c.Get(i, j).a) return true;
    return false;
  }
};

// Every picture is as large as its rectangles, holds only alpha 0 and 255,
// and is fully transparent wherever no rectangle lies.
TEST_F(GeneratedArt, PicturesMatchTheMapAndStayInsideTheirRectangles) {
  art::AtlasMap map = ShippedMap();
  for (const std::string& atlas : map.Atlases()) {
    art::Canvas c = Load(atlas);
    art::Size size = art::PictureSize(map, atlas);
    // The sizes are asserted, not just expected, because the marking loop below indexes by the
    // map's coordinates into an array sized from the picture.
    ASSERT_EQ(c.width(), size.w) << atlas;
    ASSERT_EQ(c.height(), size.h) << atlas;
    // One flag per pixel, row by row, all starting at 0. Pixel (x, y) is at y * width + x, and
    // overlapping rectangles simply set the same flag twice.
    std::vector<char> covered(size_t(c.width()) * c.height());
    for (const art::Element* e : map.InAtlas(atlas))
      for (int y = e->y; y < e->y + e->h; ++y)
        for (int x = e->x; x < e->x + e->w; ++x) covered[size_t(y) * c.width() + x] = 1;
    // Totals are kept for the whole picture so that a bad one gives two failures at most, not one
    // for each pixel.
    int stray = 0, halfAlpha = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        uint8_t a = c.Get(x, y).a;
        if (a != 0 && a != 255) ++halfAlpha;
        if (a != 0 && !covered[size_t(y) * c.width() + x]) ++stray;
      }
    EXPECT_EQ(stray, 0) << "opaque pixels outside every rectangle of picture " << atlas;
    EXPECT_EQ(halfAlpha, 0) << "picture " << atlas;
  }
}

TEST_F(GeneratedArt, FixedRectanglesAreDrawn) {
  struct Spot {
    const char* atlas;
    int x, y, w, h;
    const char* what;
  };
  // Products are a cell index times a cell size. Glyph cells start at code 32, so 'A' (65) is cell
  // 33 and font 14's A begins at x = 10 * 33 = 330. Animation frames are stacked downwards, so
  // frame 6 of height 178 begins at y = 1068.
  const Spot spots[] = {
      {"2", 350, 103, 24, 28, "cursor shape 0"},
      {"2", 374, 105, 25, 26, "cursor shape 1"},
      {"2", 350, 157, 27, 29, "cursor shape 4"},
      {"2", 377, 152, 30, 33, "rest bubble"},
      {"2", 305, 76, 12, 12, "coin frame 0"},
      {"2", 353, 76, 12, 12, "coin frame 4"},
      {"2", 0, 953, 800, 600, "rest veil"},
      {"1", 0, 0, 128, 122, "Sub gate frame 0"},
      {"1", 633, 178 * 6, 129, 178, "Trans gate second look, frame 6"},
      {"1", 1072, 83 * 12, 59, 83, "resting figure, frame 12"},
      {"5", 10 * 33, 275, 10, 15, "font 14's A"},
      {"5", 9 * 33, 144, 9, 11, "ring of the button font's A"},
      {"5", 14 * 33, 1122, 14, 23, "banner A"},
      {"5", 1775, 374, 110, 16, "button frame of look 0"},
      {"6", 32, 0, 32, 32, "skill icon 1"},
      {"6", 32 * 55, 32, 32, 32, "highlighted skill icon 55"},
      {"7", 0, 0, 660, 505, "window frame"},
      {"8", 0, 0, 58, 36, "rest picture of 2201"},
      {"4", 0, 0, 46, 46, "the unknown icon"},
  };
  // Several spots share a picture, so each one is loaded once and kept under its atlas name.
  std::map<std::string, art::Canvas> pictures;
  for (const Spot& s : spots) {
    if (!pictures.count(s.atlas)) pictures[s.atlas] = Load(s.atlas);
    const art::Canvas& c = pictures[s.atlas];
    // This must come before AnyOpaque, which reads the canvas without checking the rectangle.
    ASSERT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.w <= c.width() && s.y + s.h <= c.height())
        << s.what << " lies outside its picture";
    EXPECT_TRUE(AnyOpaque(c, s.x, s.y, s.w, s.h)) << s.what;
  }
}

// The icon cells the art build wrote are drawn, and every icon of
// content/icons.txt has one.
TEST_F(GeneratedArt, EveryListedIconHasADrawnCell) {
  std::vector<art::IconSpec> icons;
  std::string error;
  ASSERT_TRUE(art::ParseIcons(art::ReadTextFile(SourceDir() + "/content/icons.txt"), icons, error)) << error;
  std::istringstream lines(art::ReadTextFile(BuildDir() + "/gen/art/icon_positions.txt"));
  std::map<int, std::pair<int, int>> cells;
  std::string word;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream w(line);
    int n = 0, x = 0, y = 0;
    // A blank line fails at the first read and lines of another kind are passed over. A number
    // that occurs twice keeps its last cell, which then shows up as a wrong count below.
    if (w >> word && word == "icon" && w >> n >> x >> y) cells[n] = {x, y};
  }
  art::Canvas atlas = Load("4");
  // With distinct icon numbers, equal counts and the lookup of each listed icon together also rule
  // out cells for icons that are not listed.
  ASSERT_EQ(cells.size(), icons.size());
  for (const art::IconSpec& icon : icons) {
    // The lookup has to stop the test here, since operator[] on the next line would insert a cell
    // at (0, 0) for a missing number.
    ASSERT_TRUE(cells.count(icon.number)) << icon.number;
    auto [x, y] = cells[icon.number];
    EXPECT_TRUE(AnyOpaque(atlas, x, y, 46, 46)) << "icon " << icon.number;
  }
  EXPECT_TRUE(cells.count(8814)) << "the coin icon of gachapon prices";
}

// Gathers the numbers after each font's number in file order: cell width, cell height, row in the
// atlas, then 95 advances for the codes from 32 on.
std::map<int, std::vector<int>> ReadMetrics() {
  std::map<int, std::vector<int>> fonts;
  std::istringstream lines(art::ReadTextFile(BuildDir() + "/gen/art/font_metrics.txt"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream w(line);
    std::string word;
    int n = 0;
    if (!(w >> word) || word != "font" || !(w >> n)) continue;
    // The entry is created by the first value read, so a font line without values leaves no entry
    // at all.
    for (int v; w >> v;) fonts[n].push_back(v);
  }
  return fonts;
}

TEST(FontMetrics, EveryFontTheGameNamesIsMeasuredWithItsFixedCells) {
  std::map<int, std::vector<int>> fonts = ReadMetrics();
  EXPECT_GE(fonts.size(), 27u);
  for (int n : {1, 3, 4, 6, 7, 12, 13, 14, 15, 16, 17, 19, 21, 25, 27})
    EXPECT_TRUE(fonts.count(n)) << "font " << n;
  for (const auto& [n, values] : fonts) {
    // Three cell values and 95 advances make 98. The assertion guards the indexing below, and a
    // font listed twice would fail it with its values run together.
    ASSERT_EQ(values.size(), 3u + 95u) << "font " << n;
    // Letters advance; no advance is zero or beyond a byte.
    for (int g = 33; g < 59; ++g) EXPECT_GT(values[3 + g], 0) << "font " << n << " glyph " << g;
    for (int g = 0; g < 95; ++g) EXPECT_LE(values[3 + g], 255);
  }
  // Cell sizes the drawing routines cut regardless of the record.
  struct Fixed {
    // A row of -1 means the row is not compared. Row 0 is a real one, as font 1 shows, so the test
    // below is for >= 0.
    int font, w, h, row;
  };
  for (const Fixed& f :
       {Fixed{13, 9, 11, -1}, Fixed{14, 10, 15, 275}, Fixed{15, 7, 15, -1}, Fixed{18, 13, 11, -1},
        Fixed{19, 21, 21, -1}, Fixed{27, 14, 23, 1122}, Fixed{1, 11, 15, 0}}) {
    EXPECT_EQ(fonts[f.font][0], f.w) << "font " << f.font;
    EXPECT_EQ(fonts[f.font][1], f.h) << "font " << f.font;
    if (f.row >= 0) {
      EXPECT_EQ(fonts[f.font][2], f.row) << "font " << f.font;
    }
  }
}

TEST_F(GeneratedArt, TitleBarPictureHoldsTheBarColourAndFontFourGlyphs) {
  std::map<int, std::vector<int>> fonts = ReadMetrics();
  int cw = fonts[4][0], ch = fonts[4][1];
  art::Canvas title = Load("title");
  // The picture is one row of 95 cells, and this width keeps the "A" cell, from 33 * cw to 34 * cw
  // - 1, inside it.
  ASSERT_EQ(title.width(), 95 * cw);
  ASSERT_GE(title.height(), ch);
  // Pixel (0, 0) belongs to the space cell, which holds no glyph, so it can serve as the reference
  // colour for both cells.
  art::Rgba bar = title.Get(0, 0);
  EXPECT_EQ(bar.a, 255);
  // The space cell is plain bar colour; the "A" cell holds glyph pixels.
  int glyphPixels = 0;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      EXPECT_EQ(title.Get(x, y), bar);
      if (!(title.Get(33 * cw + x, y) == bar)) ++glyphPixels;
    }
  EXPECT_GT(glyphPixels, 4);
}

}  // namespace
