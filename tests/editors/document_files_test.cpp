// Dialogue documents in files: the form a chosen name asks for, the text
// form written from the cells, and the cells a text file gives.
#include <gtest/gtest.h>

#include <deque>

#include "editors/d2d_document_editor.h"
#include "editors/d2d_document_files.h"
#include "engine/core.h"
#include "story/npc.h"
#include "tests/support/fake_platform.h"
#include "tests/support/queued_dialogs.h"
#include "tests/support/temp_dir.h"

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

// The edited entry of a one-NPC table holds "Hi|Yo"; the program's folder
// is a temporary one and the dialogs are answered from a queue.
struct DocumentImportExport : ::testing::Test, testing_support::QueuedDialogs {
  testing_support::TempDir dir;
  testing_support::FakePlatform fake;

  void SetUp() override {
    core::dataFolder = dir.path() + "data/";
    npc::Reset();
    d2d::ResetDocumentEditor();
    npc::npcs.Allocate(0, 1);
    npc::npcCount = 1;
    npc::npcs[1].key = "ANN";
    npc::npcs[1].entries.Allocate(1, 1);
    npc::npcs[1].entryCount = 1;
    npc::npcs[1].entries[1].questId = 1;
    npc::npcs[1].entries[1].title = "WELCOME";
    npc::npcs[1].entries[1].document = Doc("Hi|Yo");
    npc::editorNpc = 1;
    npc::editorSelection = 1;
  }

  Document& Edited() { return npc::EditedEntry()->document; }
  std::vector<uint8_t> FileBytes(const std::string& name) {
    std::string s = dir.Read(name);
    return {s.begin(), s.end()};
  }
  std::string Cells() {
    std::string out;
    for (const Cell& c : Edited().cells)
      out += c.attribute == CellAttr::LineBreak ? '|' : static_cast<char>(c.glyph + 32);
    return out;
  }
};

TEST_F(DocumentImportExport, TextExportThenImportInsertsTheCharactersAtTheCaret) {
  Answer("abc", 2);
  d2d::ExportDocument(Edited());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Save Text/Raw File");
  EXPECT_EQ(requests[0].name, "WELCOME");
  ASSERT_EQ(requests[0].filters.size(), 2u);
  EXPECT_EQ(requests[0].filters[1].description, "Txt Files (*.txt)");
  EXPECT_EQ(dir.Read("abc.txt"), "\r\nHi\r\nYo\r\n");

  // After the "H": the four characters as one run of style 0, the caret after them.
  d2d::documentCursor = 1;
  Answer("abc.txt");
  d2d::ImportDocument(Edited());
  EXPECT_EQ(requests.back().title, "Open Text/Raw File");
  EXPECT_EQ(Cells(), "|HHiYoi|Yo");
  EXPECT_EQ(d2d::documentCursor, 5);
  for (int32_t i = 2; i <= 5; ++i) EXPECT_EQ(Edited().cells[i].attribute, 0);
  EXPECT_EQ(npc::GetEditorEntryTitle(), "WELCOME");
}

TEST_F(DocumentImportExport, RawExportThenImportGivesTheSameBytesAndTheTitle) {
  // A name ending in .raw is binary whatever the filter.
  Answer("abc.raw", 2);
  d2d::ExportDocument(Edited());
  const std::vector<uint8_t> file = FileBytes("abc.raw");
  EXPECT_EQ(file, codec::Encode(Edited()));
  dir.Write("story.raw", file);

  Edited() = Doc("a much longer document that the file replaces");
  d2d::documentCursor = 40;
  d2d::documentPage = 3;
  Answer("story", 1);
  d2d::ImportDocument(Edited());
  EXPECT_EQ(codec::Encode(Edited()), file);
  EXPECT_EQ(npc::GetEditorEntryTitle(), "story");
  EXPECT_EQ(d2d::documentCursor, 5);  // the last cell of "|Hi|Yo"
  EXPECT_EQ(d2d::documentPage, 0);
  EXPECT_TRUE(fake.system.messages.empty());
}

TEST_F(DocumentImportExport, BadFilesChangeNothingAndSayWhy) {
  const std::vector<uint8_t> whole = codec::Encode(Edited());
  std::vector<uint8_t> trailing = whole;
  trailing.insert(trailing.end(), {1, 2, 3});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"cut.raw", {whole.begin(), whole.end() - 1}, "cut short"},
      {"more.raw", trailing, "3 bytes after the record"},
      {"long.txt", std::vector<uint8_t>(d2d::kMaxDocumentCells, 'x'), "would pass 32767 characters"},
  };
  for (const Case& c : cases) {
    dir.Write(c.name, c.bytes);
    fake.system.messages.clear();
    Answer(c.name);
    d2d::ImportDocument(Edited());
    EXPECT_EQ(codec::Encode(Edited()), whole) << c.name;
    EXPECT_EQ(npc::GetEditorEntryTitle(), "WELCOME") << c.name;
    ASSERT_EQ(fake.system.messages.size(), 1u) << c.name;
    EXPECT_NE(fake.system.messages[0].find(c.reason), std::string::npos) << fake.system.messages[0];
  }
  // A title that is no plain file name is offered, and refused when taken.
  npc::SetEditorEntryTitle("A/B");
  fake.system.messages.clear();
  answers.push_back({true, "A/B", 1});
  d2d::ExportDocument(Edited());
  EXPECT_EQ(requests.back().name, "A/B");
  EXPECT_EQ(fake.system.messages.size(), 1u);
  EXPECT_FALSE(dir.Exists("A/B.raw"));
}

}  // namespace
