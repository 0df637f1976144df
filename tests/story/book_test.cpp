// Books: the file, its writing only after the editor was opened, the line
// layout into the text layer, and the reader.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/book_manager.h"
#include "tests/engine/render_rig.h"
#include "tests/support/byte_fixture.h"

namespace {

using bookManager::Book;
using bookManager::Cell;
using testing_support::Bytes;
using testing_support::Put16;
using testing_support::Put32;

// Font 14 advances 10 for every glyph, font 1 advances 11: a line's width is
// its cell count times the cell width.
void InstallBookFonts() {
  itemManager::fonts.Allocate(1, 14);
  for (int32_t f = 1; f <= 14; ++f) {
    itemManager::fonts[f].advances.fill(static_cast<uint8_t>(f == 1 ? 11 : 10));
  }
}

// A source line of the test books: its alignment, leading, style and text.
struct Line {
  uint8_t alignment;
  uint8_t leading;
  uint8_t style;
  std::string text;
};

// Cells of the lines, each ended by a line break, with one entry per line.
Book MakeBook(const std::vector<Line>& lines, int16_t width = 324) {
  Book b;
  b.pageMode = 1;
  b.startX = 40;
  b.startY = 60;
  b.height = 400;
  b.width = width;
  std::vector<Cell> cells;
  b.lines.Allocate(1, 0);
  for (const Line& l : lines) {
    for (char c : l.text) cells.push_back({static_cast<uint8_t>(c - 32), l.style});
    cells.push_back({0, bookManager::kLineBreak});
    b.lines.EnsureIndex(b.lines.upper() + 1);
    b.lines[b.lines.upper()] = {l.leading, l.alignment};
  }
  b.text.Allocate(0, static_cast<int32_t>(cells.size()));  // one empty cell past the text
  for (size_t i = 0; i < cells.size(); ++i) b.text[static_cast<int32_t>(i)] = cells[i];
  b.textLength = static_cast<int16_t>(cells.size());
  return b;
}

class BookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.LoadAtlases();
    InstallBookFonts();
  }
  void TearDown() override { bookManager::Reset(); }

  void Install(std::vector<Book> books) {
    bookManager::bookFile.books.Allocate(1, static_cast<int32_t>(books.size()));
    for (size_t i = 0; i < books.size(); ++i)
      bookManager::bookFile.books[static_cast<int32_t>(i) + 1] = books[i];
    bookManager::bookFile.bookCount = static_cast<int16_t>(books.size());
  }
  // The glyph copies of laying out book 1 (x, y and the source row, per cell).
  std::vector<rig::Box> LayOut(const Book& b) {
    Install({b});
    rec.ClearLog();
    EXPECT_TRUE(bookManager::OpenBook(1));
    return rig::Boxes(rec.Draws(rec.Atlas(5)));
  }
  std::string BooksFile() const { return rec.dir.path() + "data/ui/ui_books.dat"; }

  rig::Recording rec;
};

TEST_F(BookTest, LinesStartByTheirAlignment) {
  struct Case {
    uint8_t alignment;
    int32_t cells;  // of 10 px
    int32_t startX;
  };
  // 324 px lines from x 40; fractions of the width are rounded.
  const Case cases[] = {
      {bookManager::Align::Left, 20, 40},
      {bookManager::Align::Center, 20, 40 + 62},
      {bookManager::Align::Right, 20, 40 + 124},
      {3, 5, 40 + 162},  // MIDDLE
      {4, 5, 40 + 32},
      {9, 5, 40 + 130},   // 10%: 32.4, 40%: 129.6
      {12, 5, 40 + 227},  // 70%: 226.8
  };
  for (const Case& c : cases) {
    auto draws = LayOut(MakeBook({{c.alignment, 15, 0, std::string(static_cast<size_t>(c.cells), 'a')}}));
    ASSERT_EQ(draws.size(), static_cast<size_t>(c.cells)) << int(c.alignment);
    EXPECT_EQ(draws[0].dx, c.startX) << int(c.alignment);
    EXPECT_EQ(draws[1].dx, c.startX + 10) << int(c.alignment);
  }
  bookManager::currentBook = 1;
  EXPECT_EQ(bookManager::GetLineIndent(1), 227);  // the last case's book: 70% of 324
  bookManager::bookFile.books[1].lines[1].alignment = bookManager::Align::Center;
  EXPECT_EQ(bookManager::GetLineIndent(1), 0);
}

TEST_F(BookTest, StylesPickFontRowsAndLineBreaksAreNotDrawn) {
  auto draws = LayOut(MakeBook({{0, 20, 0, "AB"}, {0, 18, 3, "C"}, {0, 15, 12, "D"}, {0, 15, 14, "E"}}));
  const std::vector<rig::Box> expected = {
      {10 * 33, 275, 10, 15, 40, 60, 10, 15},       // "A" style 0: font 14 row 275
      {10 * 34, 275, 10, 15, 50, 60, 10, 15},       // "B"
      {10 * 35, 275 + 45, 10, 15, 40, 80, 10, 15},  // "C" style 3, after a leading of 20
      {11 * 36, 0, 11, 15, 40, 98, 11, 15},         // "D" style 12: font 1 row 0
      {11 * 37, 30, 11, 15, 40, 113, 11, 15},       // "E" style 14: row 30
  };
  EXPECT_EQ(draws, expected);
}

TEST_F(BookTest, ATextWithoutBreaksWrapsInsideWordsAndAShareBreaksEarlier) {
  Book b = MakeBook({{0, 15, 0, std::string(40, 'w')}});
  b.lines.EnsureIndex(2);
  b.lines[2] = {15, 9};  // the wrapped second line starts at 40%
  b.textLength = 40;     // no line break: 40 cells in one run
  auto draws = LayOut(b);
  ASSERT_EQ(draws.size(), 40u);
  // 32 cells of 10 px fit 324 px; the 40% line has 130 px less room.
  EXPECT_EQ(draws[31].dx, 40 + 310);
  EXPECT_EQ(draws[32].dy, 75);
  EXPECT_EQ(draws[32].dx, 40 + 130);
  EXPECT_EQ(draws[39].dx, 40 + 130 + 70);
  // Had the text been longer, the 40% line would have ended after 19 cells.
  Book longer = MakeBook({{0, 15, 0, std::string(60, 'w')}});
  longer.lines.EnsureIndex(3);
  longer.lines[2] = {15, 9};
  longer.lines[3] = {15, 0};
  longer.textLength = 60;
  draws = LayOut(longer);
  ASSERT_EQ(draws.size(), 60u);
  EXPECT_EQ(draws[32 + 18].dy, 75);
  EXPECT_EQ(draws[32 + 19].dy, 90);
}

TEST_F(BookTest, TwoPagesContinueAtTheSecondPageAndStopWhenItIsFull) {
  std::vector<Line> lines;
  for (int i = 0; i < 10; ++i) lines.push_back({0, 30, 0, std::string(1, static_cast<char>('a' + i))});
  Book b = MakeBook(lines);
  b.pageMode = 0;
  b.height = 100;  // a page is full once y passes 60 + 100 - 15
  b.secondPageX = 420;
  auto draws = LayOut(b);
  // Page one: y 60, 90, 120 (then 150 passes 145); page two the same.
  ASSERT_EQ(draws.size(), 6u);
  const float xs[] = {40, 40, 40, 420, 420, 420};
  const float ys[] = {60, 90, 120, 60, 90, 120};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(draws[i].dx, xs[i]) << i;
    EXPECT_EQ(draws[i].dy, ys[i]) << i;
  }
  // In one-page mode the layout ends with the first page.
  b.pageMode = 1;
  EXPECT_EQ(LayOut(b).size(), 3u);
}

TEST_F(BookTest, BadNumbersNeitherOpenNorOverrun) {
  Install({MakeBook({{0, 15, 0, "ab"}})});
  for (int32_t n : {0, 2, -1}) EXPECT_FALSE(bookManager::OpenBook(n)) << n;

  // A stated length past the cells draws only the cells there are; a line
  // too narrow for one cell ends the layout; more decorations than placed
  // draw only those placed.
  Book over = MakeBook({{0, 15, 0, "abc"}});
  over.textLength = 30000;
  EXPECT_EQ(LayOut(over).size(), 4u);  // "abc", the break, and the empty last cell
  EXPECT_EQ(LayOut(MakeBook({{0, 15, 0, "abc"}}, 9)).size(), 0u);

  Book decorated = MakeBook({{0, 15, 0, "a"}});
  decorated.assets.Allocate(1, 1);
  decorated.assets[1] = {0, 0, 64, 64, 100, 120};
  decorated.assetCount = 9;
  Install({decorated});
  rec.Picture("ui/ui_book_0", 770, 570);
  bookManager::currentBook = 1;
  rec.ClearLog();
  bookManager::DrawBook();
  const auto decorations = rig::Boxes(rec.Draws(rec.Atlas(3)));
  EXPECT_EQ(decorations, (std::vector<rig::Box>{{0, 0, 64, 64, 100, 120, 64, 64}}));
}

TEST_F(BookTest, TheReaderDrawsTheBackgroundTheDecorationsAndTheText) {
  rec.Picture("ui/ui_book_2", 770, 570);
  Book b = MakeBook({{0, 15, 0, "a"}});
  b.format = 2;
  b.assets.Allocate(1, 2);
  b.assets[1] = {0, 0, 64, 64, 30, 40};
  b.assets[2] = {80, 64, 160, 120, 400, 300};
  b.assetCount = 2;
  Install({b});
  ASSERT_TRUE(bookManager::OpenBook(1));
  rec.ClearLog();
  bookManager::DrawBook();
  const auto all = rig::Boxes(rec.Draws());
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], (rig::Box{0, 0, 770, 570, 15, 25, 770, 570}));
  EXPECT_EQ(all[1], (rig::Box{0, 0, 64, 64, 30, 40, 64, 64}));
  EXPECT_EQ(all[2], (rig::Box{80, 64, 160, 120, 400, 300, 160, 120}));
  EXPECT_EQ(all[3], (rig::Box{40, 60, 10, 15, 40, 60, 10, 15}));  // the text layer, where it holds text
}

// One book by hand: format 1, one page, (10, 20), height 30, width 40, second
// page 50; text "A" and its empty cell; one line; one decoration.
Bytes OneBookFile() {
  Bytes b;
  Put16(b, 1);  // books: one dimension,
  Put32(b, 1);  // one element,
  Put32(b, 1);  // from 1
  b.insert(b.end(), {1, 1});
  for (int v : {10, 20, 30, 40, 50}) Put16(b, v);
  Put16(b, 1);
  Put32(b, 2);
  Put32(b, 0);
  b.insert(b.end(), {33, 0, 0, 0});
  Put16(b, 1);  // textLength
  Put16(b, 1);
  Put32(b, 1);
  Put32(b, 1);
  b.insert(b.end(), {15, 1});
  Put16(b, 1);
  Put32(b, 1);
  Put32(b, 1);
  for (int v : {0, 64, 80, 80, 5, 6}) Put16(b, v);
  b.push_back(1);  // assetCount
  Put16(b, 1);     // bookCount
  return b;
}

TEST_F(BookTest, TheFileHoldsTheRecordsInTheirOrder) {
  bookManager::BookFile file;
  testing_support::ExpectRoundTrip(OneBookFile(), file);
  ASSERT_EQ(file.bookCount, 1);
  const Book& b = file.books[1];
  EXPECT_EQ(b.secondPageX, 50);
  EXPECT_EQ(b.text[0], (Cell{33, 0}));
  EXPECT_EQ(b.lines[1], (bookManager::BookLine{15, 1}));
  EXPECT_EQ(b.assets[1], (bookManager::AssetPlacement{0, 64, 80, 80, 5, 6}));
}

TEST_F(BookTest, BooksAreReadWholeAndWrittenOnlyAfterTheEditorOpened) {
  // No file: no books.
  bookManager::LoadBooks();
  EXPECT_EQ(bookManager::bookFile.bookCount, 0);
  EXPECT_TRUE(bookManager::SaveBooks());
  EXPECT_FALSE(std::filesystem::exists(BooksFile()));

  rec.dir.Write("data/ui/ui_books.dat", OneBookFile());
  bookManager::LoadBooks();
  EXPECT_EQ(bookManager::bookFile.bookCount, 1);
  EXPECT_EQ(bookManager::currentBook, 1);

  // Never opened: the file stays as it is even when the table changed.
  bookManager::bookFile.books[1].startX = 99;
  const auto before = std::filesystem::last_write_time(BooksFile());
  EXPECT_TRUE(bookManager::SaveBooks());
  EXPECT_EQ(std::filesystem::last_write_time(BooksFile()), before);

  bookManager::OpenBookEditor();
  EXPECT_TRUE(bookManager::SaveBooks());
  EXPECT_EQ(bookManager::booksDirty, 0);
  bookManager::LoadBooks();
  EXPECT_EQ(bookManager::bookFile.books[1].startX, 99);
  for (const auto& e : std::filesystem::directory_iterator(rec.dir.path() + "data/ui")) {
    EXPECT_EQ(e.path().filename().string().find("ui_books.dat."), std::string::npos) << e.path();
  }
}

TEST_F(BookTest, ADamagedFileLeavesNoBooksAndIsKept) {
  Bytes truncated = OneBookFile();
  truncated.resize(truncated.size() - 5);
  Bytes textFromOne = OneBookFile();
  textFromOne[28] = 1;  // the text array's lower bound: cells start at 0
  for (const Bytes& damaged : {truncated, textFromOne}) {
    rec.dir.Write("data/ui/ui_books.dat", damaged);
    bookManager::LoadBooks();
    EXPECT_EQ(bookManager::bookFile.bookCount, 0);
    EXPECT_FALSE(bookManager::OpenBook(1));
    EXPECT_TRUE(bookManager::SaveBooks());
    std::vector<uint8_t> still;
    ASSERT_TRUE(codec::ReadFile(BooksFile(), still));
    EXPECT_EQ(still, damaged);
  }
}

}  // namespace
