// Dialogue documents in files: the form a chosen name asks for, the text
// form written from the cells, and the cells a text file gives.
#include <gtest/gtest.h>

#include "editors/d2d_document_files.h"

namespace {

// A document from text: "|" a line break, "#" a command button, "@" a link;
// it starts with its own line break.
Document Doc(const std::string& text) {
  Document d = Document::Fresh();
  d.cells.Resize(static_cast<int32_t>(text.size()));
  int32_t i = 1;
  for (char c : text) {
    Cell& cell = d.cells[i++];
    if (c == '|')
      cell = {0, CellAttr::LineBreak};
    else if (c == '#')
      cell = {3, CellAttr::CommandButton};
    else if (c == '@')
      cell = {1, CellAttr::Link};
    else
      cell = {static_cast<uint8_t>(c - 32), 4};  // style 4: styles are not kept
  }
  return d;
}

std::string Text(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(DocumentFiles, FormByTheNamesLastFourCharactersElseByTheFilter) {
  struct Case {
    std::string typed;
    int32_t filter;
    std::string name;
    d2d::DocumentForm form;
  };
  using F = d2d::DocumentForm;
  const Case cases[] = {
      {"abc", 2, "abc.txt", F::Text},       {"abc", 1, "abc.raw", F::Binary},
      {"abc.raw", 2, "abc.raw", F::Binary}, {"abc.txt", 1, "abc.txt", F::Text},
      {"ABC.TxT", 1, "ABC.TxT", F::Text},   {"abc.doc", 2, "abc.doc.txt", F::Text},
      {"txt", 2, "txt.txt", F::Text},       {"a.raw.bak", 3, "a.raw.bak.raw", F::Binary},
  };
  for (const Case& c : cases) {
    std::string name = c.typed;
    EXPECT_EQ(d2d::ChooseDocumentForm(name, c.filter), c.form) << c.typed;
    EXPECT_EQ(name, c.name) << c.typed;
  }
}

TEST(DocumentFiles, TextFormWritesALineForEachLineBreak) {
  struct Case {
    std::string doc, text;
  };
  const Case cases[] = {
      {"Hi|Yo", "\r\nHi\r\nYo\r\n"},
      {"", "\r\n"},
      {"Hi|", "\r\nHi\r\n"},
      {"A#B@C", "\r\nABC\r\n"},  // links, markers and buttons are left out
      {"#", "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(d2d::DocumentTextBytes(Doc(c.doc))), c.text) << c.doc;
  // An icon cell gives its icon number's character plus 32.
  Document icons = Document::Fresh();
  icons.cells.Resize(2);
  icons.cells[1] = {33, CellAttr::Icon};
  icons.cells[2] = {230, CellAttr::Icon};
  EXPECT_EQ(Text(d2d::DocumentTextBytes(icons)), "\r\nA?\r\n");
}

TEST(DocumentFiles, TextGivesPlainCellsAndLineBreaksForByteOne) {
  auto cells = [](const std::string& text) { return d2d::CellsFromText({text.begin(), text.end()}); };
  const std::vector<Cell> hiyo = cells("\r\nHi\r\nYo\r\n");
  const std::vector<Cell> want{{'H' - 32, 0}, {'i' - 32, 0}, {'Y' - 32, 0}, {'o' - 32, 0}};
  EXPECT_EQ(hiyo, want);
  const std::vector<Cell> broken = cells("a\x01 b");
  const std::vector<Cell> wantBroken{{'a' - 32, 0}, {0, CellAttr::LineBreak}, {0, 0}, {'b' - 32, 0}};
  EXPECT_EQ(broken, wantBroken);
  EXPECT_TRUE(cells("").empty());
  EXPECT_TRUE(cells("\t\x7f\xe9\x02\x1b").empty());
  EXPECT_EQ(cells("~").front(), (Cell{94, 0}));
}

}  // namespace
