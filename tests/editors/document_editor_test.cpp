// The dialogue document editor: cell editing at the cursor, pagination,
// key sequences and the documents they give, vertical movement and DELETE
// PAGE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/d2d_document_editor.h"

namespace {

// A document of plain style-0 characters, '|' standing for a line break.
Document Doc(const std::string& text) {
  Document d;
  d.cells.Allocate(0, static_cast<int32_t>(text.size()) - 1);
  for (size_t i = 0; i < text.size(); ++i) {
    d.cells[static_cast<int32_t>(i)] =
        text[i] == '|' ? Cell{0, CellAttr::LineBreak} : Cell{static_cast<uint8_t>(text[i] - 32), 0};
  }
  d.pages.Allocate(0, 0);
  return d;
}
std::string Text(const Document& d) {
  std::string s;
  for (const Cell& c : d.cells)
    s += c.attribute == CellAttr::LineBreak ? '|' : static_cast<char>(c.glyph + 32);
  return s;
}

class DocumentCellTest : public ::testing::Test {
 protected:
  void TearDown() override { d2d::ResetDocumentEditor(); }
};

TEST_F(DocumentCellTest, CellOperationsAtTheCursor) {
  struct Case {
    const char* text;
    int32_t cursor;
    char op;  // i insert 'x', b Backspace, d Delete, r RemoveCellAfter(cursor)
    const char* after;
    int32_t cursorAfter;
  };
  const Case cases[] = {
      {"|ab", 0, 'i', "|xab", 1}, {"|ab", 2, 'i', "|abx", 3}, {"|ab", 1, 'i', "|axb", 2},
      {"|ab", 2, 'b', "|a", 1},   {"|ab", 1, 'b', "|b", 0},   {"|ab", 0, 'b', "|ab", 0},
      {"|", 0, 'b', "|", 0},      {"|ab", 0, 'd', "|b", 0},   {"|ab", 2, 'd', "|ab", 2},
      {"|ab", 1, 'r', "|a", 1},   {"|ab", 2, 'r', "|ab", 2},
  };
  for (const Case& c : cases) {
    Document d = Doc(c.text);
    d2d::documentCursor = c.cursor;
    switch (c.op) {
      case 'i':
        ASSERT_TRUE(d2d::InsertCellAfterCursor(d));
        d.cells[d2d::documentCursor] = Cell{'x' - 32, 0};
        break;
      case 'b':
        d2d::DeleteCellAtCursor(d);
        break;
      case 'd':
        d2d::DeleteCellAfterCursor(d);
        break;
      case 'r':
        d2d::RemoveCellAfter(d, c.cursor);
        break;
    }
    EXPECT_EQ(Text(d), c.after) << c.text << " " << c.op << " at " << c.cursor;
    EXPECT_EQ(d2d::documentCursor, c.cursorAfter) << c.text << " " << c.op << " at " << c.cursor;
  }
}

TEST_F(DocumentCellTest, InsertStopsAtTheCellLimit) {
  Document d = Doc(std::string(static_cast<size_t>(d2d::kMaxDocumentCells), 'a'));
  d2d::documentCursor = 5;
  EXPECT_FALSE(d2d::InsertCellAfterCursor(d));
  EXPECT_EQ(d.cells.count(), d2d::kMaxDocumentCells);
  EXPECT_EQ(d2d::documentCursor, 5);
}

TEST_F(DocumentCellTest, ClosePageKeepsTheCommandsOfLaterPages) {
  Document d = Doc("|abc");
  int32_t counter = 0;
  d2d::ClosePage(d, counter, 1, 2);
  EXPECT_EQ(counter, 1);
  ASSERT_EQ(d.PageCount(), 2);
  EXPECT_EQ(d.pages[0].lastCell, 1);
  EXPECT_EQ(d.pages[1].firstCell, 2);

  // A page that exists keeps its commands when it is reopened.
  d.pages[1].sceneCommands.Allocate(1, 1);
  d.pages[1].sceneCommands[1].kind = SceneKind::Mc;
  d.pages[1].sceneCommandCount = 1;
  counter = 0;
  d2d::ClosePage(d, counter, 2, 3);
  EXPECT_EQ(d.pages[1].firstCell, 3);
  EXPECT_EQ(d.pages[1].sceneCommandCount, 1);
}

}  // namespace
