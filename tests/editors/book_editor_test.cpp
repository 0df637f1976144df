// The book editor: typing onto the pages, the buttons' operations, the asset
// table, and a book written here, saved at exit and read again by the reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core.h"
#include "items/item_manager.h"
#include "story/book_manager.h"
#include "tests/engine/render_rig.h"

namespace {

using bookManager::Book;

constexpr int16_t kDelete = 7, kBackspace = 8, kEnter = 13, kLeft = 30, kRight = 31;

class BookEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.LoadAtlases();
    // Font 14 advances 10 for every glyph, font 1 advances 11.
    itemManager::fonts.Allocate(1, 14);
    for (int32_t f = 1; f <= 14; ++f)
      itemManager::fonts[f].advances.fill(static_cast<uint8_t>(f == 1 ? 11 : 10));
    core::textFieldId = 0;
    core::lastKey = 0;
    core::mouseX = 400;
    core::mouseY = 300;  // over the pages: the text takes the keys
    core::mouseHeld = false;
    bookManager::OpenBookEditor();
    bookManager::AddBook();
    Frame();  // takes the focus
  }
  void TearDown() override {
    bookManager::Reset();
    core::textFieldId = 0;
    core::lastKey = 0;
  }

  void Frame(int16_t key = 0) {
    core::lastKey = key;
    bookManager::DrawBookEditor();
  }
  void Type(const std::string& keys) {
    for (char c : keys) Frame(static_cast<int16_t>(c));
  }
  Book& Current() { return *bookManager::FindBook(bookManager::currentBook); }
  // The text as characters, a line break shown as '|'.
  std::string Text() {
    std::string s;
    Book& b = Current();
    for (int32_t i = 0; i < b.textLength; ++i) {
      s += b.text[i].attribute > bookManager::kLastFont1Style ? '|' : static_cast<char>(b.text[i].glyph + 32);
    }
    return s;
  }

  rig::Recording rec;
};

TEST_F(BookEditorTest, KeysEditTheTextAtTheCursor) {
  struct Case {
    std::vector<int16_t> keys;
    std::string text;
    int16_t cursor;
  };
  const Case cases[] = {
      {{'a', 'b'}, "ab", 2},
      {{'a', 'b', kLeft, 'X'}, "aXb", 2},
      {{'a', 'b', kBackspace}, "a", 1},
      {{'a', 'b', kLeft, kLeft, kDelete}, "b", 0},
      {{'a', kDelete, kLeft, kBackspace, kRight, kRight}, "a", 1},  // nothing past either end
      {{'a', kEnter, 'b'}, "a|b", 3},
  };
  for (const Case& c : cases) {
    bookManager::AddBook();
    Frame();
    for (int16_t k : c.keys) Frame(k);
    EXPECT_EQ(Text(), c.text) << c.text;
    EXPECT_EQ(bookManager::cursor, c.cursor) << c.text;
    EXPECT_EQ(Current().text.upper(), Current().textLength) << "one terminator cell past the text";
  }
}

TEST_F(BookEditorTest, ANewBookHasTheFirstFormatAndAFullBookRefusesMore) {
  const Book& b = Current();
  EXPECT_EQ(b.format, 0);
  EXPECT_EQ(b.pageMode, 0);
  EXPECT_EQ(b.startX, 56);
  EXPECT_EQ(b.startY, 54);
  EXPECT_EQ(b.width, 324);
  EXPECT_EQ(b.height, 493);
  EXPECT_EQ(b.secondPageX, 420);
  EXPECT_EQ(bookManager::currentLine, 1);

  // 32 cells of 10 px a line, 32 lines a page, two pages.
  for (int32_t i = 0; i < 2 * 32 * 32; ++i) bookManager::InsertCell('w' - 32, 0);
  Frame();
  EXPECT_EQ(bookManager::textOverflow, 0);
  bookManager::InsertCell('w' - 32, 0);
  Frame();
  EXPECT_EQ(bookManager::textOverflow, 1);
  Type("x");
  Frame(kEnter);
  EXPECT_EQ(Current().textLength, 2 * 32 * 32 + 1);
  Frame(kBackspace);
  Frame();
  EXPECT_EQ(bookManager::textOverflow, 0);
  Type("x");
  EXPECT_EQ(Current().textLength, 2 * 32 * 32 + 1);
}

TEST_F(BookEditorTest, FormatsAlignmentsAndBooksStepAndClamp) {
  bookManager::ApplyBookFormat(3);
  EXPECT_EQ(Current().pageMode, 1);
  EXPECT_EQ(Current().width, 677);
  bookManager::ApplyBookFormat(20);
  EXPECT_EQ(Current().format, 8);
  EXPECT_EQ(Current().startX, 210);

  Current().lines[1].alignment = 12;  // 70%
  bookManager::hoveredButton = 8;
  bookManager::BookEditorMouseDown();
  bookManager::BookEditorMouseUp();
  EXPECT_EQ(Current().lines[1].alignment, 0);

  // Switching books puts the cursor at the start; removing the last book
  // leaves no table (written as none), and ADD BOOK starts one again.
  Type("abc");
  bookManager::AddBook();
  bookManager::cursor = 3;
  bookManager::hoveredButton = 3;
  bookManager::BookEditorMouseDown();
  bookManager::BookEditorMouseUp();
  EXPECT_EQ(bookManager::currentBook, 1);
  EXPECT_EQ(bookManager::cursor, 0);
  bookManager::RemoveBook();
  bookManager::RemoveBook();
  EXPECT_EQ(bookManager::bookFile.bookCount, 0);
  EXPECT_EQ(bookManager::FindBook(1), nullptr);
  EXPECT_FALSE(bookManager::bookFile.books.allocated());
  Frame('a');  // only ADD BOOK works
  bookManager::AddBook();
  EXPECT_EQ(bookManager::bookFile.bookCount, 1);
  EXPECT_EQ(Current().textLength, 0);
}

TEST_F(BookEditorTest, AssetsAreReadCentredPlacedAndDraggedByTheirGrabPoint) {
  bookManager::Reset();
  rec.dir.Write("dev/ui_assets.txt", std::string("3,10,20,100,50\n\nbad line\n1,0,0,64,64\n"));
  bookManager::OpenBookEditor();
  bookManager::AddBook();
  EXPECT_EQ(bookManager::assetCount, 3);
  const bookManager::AssetEntry& a = bookManager::assetTable[3];
  EXPECT_EQ(a.x, 350);
  EXPECT_EQ(a.y, 275);
  bookManager::currentAsset = 3;
  bookManager::PlaceBookAsset();
  ASSERT_EQ(Current().assetCount, 1);

  core::mouseX = 380;  // 30, 15 into the picture, clear of its remove button
  core::mouseY = 290;
  core::mouseHeld = true;
  bookManager::BookEditorMouseDown();
  Frame();
  EXPECT_EQ(bookManager::draggedAsset, 1);
  core::mouseX = 500;
  core::mouseY = 400;
  Frame();
  EXPECT_EQ(Current().assets[1].x, 470);
  EXPECT_EQ(Current().assets[1].y, 385);
  core::mouseHeld = false;
  Frame();
  EXPECT_EQ(bookManager::draggedAsset, 0);

  bookManager::RemoveBookAsset(1);
  EXPECT_EQ(Current().assetCount, 0);

  // No table file: marked missing and never read again.
  std::filesystem::remove(rec.dir.path() + "dev/ui_assets.txt");
  bookManager::Reset();
  bookManager::OpenBookEditor();
  EXPECT_EQ(bookManager::assetCount, -1);
}

TEST_F(BookEditorTest, ABookWrittenHereIsSavedAtExitAndReadByTheReader) {
  Type("Hi");
  Frame(kEnter);
  Type("yo");
  ASSERT_TRUE(bookManager::SaveBooks());
  bookManager::Reset();
  bookManager::LoadBooks();
  ASSERT_EQ(bookManager::bookFile.bookCount, 1);
  rec.ClearLog();
  ASSERT_TRUE(bookManager::OpenBook(1));
  const int32_t row = 275 + 15 * 6;  // the editor's first style
  const std::vector<rig::Box> expected = {
      {10 * ('H' - 32), row, 10, 15, 56, 54, 10, 15},
      {10 * ('i' - 32), row, 10, 15, 66, 54, 10, 15},
      {10 * ('y' - 32), row, 10, 15, 56, 69, 10, 15},
      {10 * ('o' - 32), row, 10, 15, 66, 69, 10, 15},
  };
  EXPECT_EQ(rig::Boxes(rec.Draws(rec.Atlas(5))), expected);
}

}  // namespace
