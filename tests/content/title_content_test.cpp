// The title screen's demo content agrees with itself: the hair tables cover
// every hair and face id the creation panel offers, for both genders, and
// every cell they name lies inside its sheet; the title map offers classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/codec.h"
#include "world/chibi_manager.h"
#include "world/login.h"
#include "world/title_art.h"

namespace {

// Gives the build folder with a slash at the end, so callers can append "data/" directly. Without
// VORLA_BUILD_DIR the current folder is used.
std::string BuildDir() {
  const char* d = std::getenv("VORLA_BUILD_DIR");
  return d != nullptr ? std::string(d) + "/" : std::string("./");
}

// The size of a PNG from its header; (0, 0) when the file is missing.
std::pair<int32_t, int32_t> PngSize(const std::string& path) {
  std::vector<uint8_t> b;
  // A PNG opens with 8 bytes of signature and 8 of chunk length and type, then 4 each for width
  // and height, so 24 bytes are enough.
  if (!codec::ReadFile(path, b) || b.size() < 24) return {0, 0};
  // PNG stores numbers with the high byte first: the bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800.
  auto be = [&b](size_t i) {
    return static_cast<int32_t>((uint32_t{b[i]} << 24) | (uint32_t{b[i + 1]} << 16) |
                                (uint32_t{b[i + 2]} << 8) | b[i + 3]);
  };
  return {be(16), be(20)};
}

}  // namespace

TEST(TitleContent, HairTablesCoverTheCreationPanelInsideTheSheets) {
  const std::string data = BuildDir() + "data/";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(codec::ReadFile(data + "ui/ui_hair.dat", bytes));
  HairTables t;
  std::string error;
  ASSERT_TRUE(codec::Decode(bytes, t, &error)) << error;
  EXPECT_EQ(codec::Encode(t), bytes);  // nothing after the record

  const auto hair = PngSize(data + "map/Login/ui_hair.png");
  const auto face = PngSize(data + "map/Login/ui_face.png");
  const auto body = PngSize(data + "map/Login/ui_body.png");
  // The sheet has one column per gender, side by side. A missing picture has size (0, 0) and fails
  // here too.
  EXPECT_GE(body.first, 2 * chibiManager::kBodyGenderColumn);
  // Body ids count from 0 up to and including kBodyMax, so there is one row more than the maximum.
  EXPECT_GE(body.second, (login::kBodyMax + 1) * chibiManager::kBodyHeight);

  for (int female = 0; female < 2; ++female) {
    const auto& styles = female ? t.femaleHair : t.maleHair;
    for (int32_t id = 0; id <= login::kHairMax; ++id) {
      const HairPart* p = styles.Get(id);
      // Asserted because the part is used right below; a gap in the table ends the test instead of
      // reading through a null pointer.
      ASSERT_NE(p, nullptr) << "hair " << id << (female ? " female" : " male");
      // Each gender has two blocks in the sheet, one for ids below 128 and one for the rest; the
      // entry is the x where the block starts.
      const int32_t block = chibiManager::kHairBlocks[female][id >= 128 ? 1 : 0];
      // The last colour column has index kHairColourMax + 8, and the extra 1 takes the sum to its
      // right edge.
      EXPECT_LE(block + (login::kHairColourMax + 8 + 1) * p->width, hair.first) << "hair " << id;
      EXPECT_LE(p->srcY + p->height, hair.second) << "hair " << id;
      EXPECT_GT(p->width, 0) << "hair " << id;
    }
    const auto& faces = female ? t.femaleFaces : t.maleFaces;
    // Both genders share one face sheet: male faces start at 0 and female ones at
    // kFemaleFaceStart.
    const int32_t start = female ? chibiManager::kFemaleFaceStart : 0;
    for (int32_t id = login::kFaceMin; id <= login::kFaceMax; ++id) {
      const FacePart* f = faces.Get(id);
      ASSERT_NE(f, nullptr) << "face " << id;
      // The right edge of the third picture of the last variant. Each variant is three widths
      // wide, and the offset of the third picture is kept to one byte. A width of 30 puts it at
      // 60, ending at 90 within its variant; a width of 130 would wrap from 260 to 4.
      const int32_t last = start + login::kFaceVariantMax * 3 * f->width + ((f->width * 2) & 0xFF) + f->width;
      // Male faces must end before the female part begins, not just inside the sheet.
      EXPECT_LE(last, female ? face.first : chibiManager::kFemaleFaceStart) << "face " << id;
      EXPECT_LE(f->srcY + f->height, face.second) << "face " << id;
    }
  }
}

TEST(TitleContent, PanelPicturesAndTitleMap) {
  const std::string data = BuildDir() + "data/";
  const auto ui = PngSize(data + "map/Login/Login (ui).png");
  EXPECT_EQ(ui.first, titleArt::kSheetWidth);
  EXPECT_EQ(ui.second, titleArt::kSheetHeight);
  const auto glow = PngSize(data + "map/Login/Login (effect).png");
  EXPECT_EQ(glow.second, titleArt::kGlowFrames * titleArt::kGlowFrameHeight);
  const auto back = PngSize(data + "map/Login/Login (back).png");
  EXPECT_EQ(back.first, 800);
  // At kTitleRest there must still be 600 rows of picture below the top edge.
  EXPECT_GE(back.second, login::kTitleRest + 600);

  // The title map as the content build copies it, or else its source.
  std::ifstream f(data + "map/Login/Login.txt", std::ios::binary);
  // The path of this source file, cut before its last "/tests/", gives the root of the sources. A
  // successful open also clears the failed state of the stream.
  if (!f) {
    const std::string here = __FILE__;
    f.open(here.substr(0, here.rfind("/tests/")) + "/content/data/map/Login/Login.txt", std::ios::binary);
  }
  ASSERT_TRUE(f);
  std::stringstream text;
  text << f.rdbuf();
  const std::string map = text.str();
  // The line breaks on both sides make this match a whole line. The file is read in binary, so the
  // breaks must be plain newlines.
  EXPECT_NE(map.find("\nOption=Login\n"), std::string::npos);
  EXPECT_NE(map.find("Map=map\\login\\Login (back)\n"), std::string::npos);
  int classes = 0, fixed = 0;
  std::istringstream lines(map);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Login=", 0) != 0) continue;
    ++classes;
    std::vector<std::string> v;
    // Drops the six characters of "Login=" so that the first field is v[0].
    std::stringstream fields(line.substr(6));
    for (std::string field; std::getline(fields, field, ',');) v.push_back(field);
    // Checked before v[2] is read, so a short line stops the test here.
    ASSERT_EQ(v.size(), 12u) << line;
    // Classes whose third field is 1 are counted apart, and at least one is required.
    if (v[2] == "1") ++fixed;
  }
  EXPECT_GE(classes, 2);
  EXPECT_GE(fixed, 1);
}

// Every cell the title screen cuts from the panel sheet lies inside it, and
// no two cells share a pixel, so the generator never paints one over another.
TEST(TitleContent, PanelSheetCellsLieInsideTheSheetAndApart) {
  using namespace titleArt;
  struct Named {
    std::string name;
    Cell c;
  };
  // New cells of the sheet have to be added here by hand to be covered by the two checks below.
  std::vector<Named> cells = {
      {"logo", kLogo},
      {"arrow -", kArrowMinus},
      {"arrow - hovered", kArrowMinusHover},
      {"arrow +", kArrowPlus},
      {"arrow + hovered", kArrowPlusHover},
      {"marker", kMarker},
      {"link icon", kLinkIcon},
      {"card", kCard},
  };
  const std::pair<const char*, ButtonCells> buttons[] = {
      {"title start", kTitleStart}, {"title link", kTitleLink},   {"title quit", kTitleQuit},
      {"slot start", kSlotStart},   {"slot create", kSlotCreate}, {"slot delete", kSlotDelete},
      {"create", kCreate},          {"cancel", kCancel},          {"clone", kClone},
  };
  for (const auto& [name, b] : buttons) {
    // Each state of a button has a cell of its own, so a button with three states adds three
    // entries, named with 0, 1 and 2 after the button.
    for (int s = 0; s < b.states; ++s)
      cells.push_back({std::string(name) + " " + std::to_string(s), b.State(s)});
  }
  // The three blink pictures share their x and size and differ only in the row, so they overlap if
  // two rows are closer than kBlinkHeight.
  for (int16_t row : {kBlinkOpenRow, kBlinkHalfRow, kBlinkShutRow}) {
    cells.push_back({"blink " + std::to_string(row), {kBlinkX, row, kBlinkWidth, kBlinkHeight}});
  }
  for (const Named& n : cells) {
    EXPECT_GT(n.c.w, 0) << n.name;
    EXPECT_GT(n.c.h, 0) << n.name;
    EXPECT_GE(n.c.x, 0) << n.name;
    EXPECT_GE(n.c.y, 0) << n.name;
    // x + w is the first column past the cell, so it may equal the sheet width.
    EXPECT_LE(n.c.x + n.c.w, kSheetWidth) << n.name;
    EXPECT_LE(n.c.y + n.c.h, kSheetHeight) << n.name;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    // Starting at i + 1 visits each pair once and does not compare a cell with itself.
    for (size_t j = i + 1; j < cells.size(); ++j) {
      const Cell& a = cells[i].c;
      const Cell& b = cells[j].c;
      // Two rectangles are apart when one ends before the other begins in x or in y. Touching is
      // allowed: a cell at x 0 with width 10 and one at x 10 share no pixel.
      const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << cells[i].name << " overlaps " << cells[j].name;
    }
  }
}
