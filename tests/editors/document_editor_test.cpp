// The dialogue document editor: cell editing at the cursor, pagination,
// key sequences and the documents they give, vertical movement and DELETE
// PAGE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codec.h"
#include "editors/d2d_document_editor.h"
#include "editors/d2d_document_editor_layout.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "story/d2d_scenes.h"
#include "tests/engine/render_rig.h"
#include "tests/support/queued_dialogs.h"

namespace {

// A document of plain style-0 characters, '|' standing for a line break.
Document Doc(const std::string& text) {
  // Cell indices equal character indices, and a glyph is stored as its character code minus 32, so
  // 'a' (97) becomes 65.
  Document d;
  d.cells.Allocate(0, static_cast<int32_t>(text.size()) - 1);
  for (size_t i = 0; i < text.size(); ++i) {
    d.cells[static_cast<int32_t>(i)] =
        text[i] == '|' ? Cell{0, CellAttr::LineBreak} : Cell{static_cast<uint8_t>(text[i] - 32), 0};
  }
  // One page is enough, because these tests call the cell operations directly and no frame
  // paginates the cells.
  d.pages.Allocate(0, 0);
  return d;
}
// The reverse of Doc: it adds the 32 back, and shows no attribute other than the line break.
std::string Text(const Document& d) {
  std::string s;
  for (const Cell& c : d.cells)
    s += c.attribute == CellAttr::LineBreak ? '|' : static_cast<char>(c.glyph + 32);
  return s;
}

// The cursor is a global of the editor, so it is reset after each test to keep one test's position
// out of the next.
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
  // The cursor names the cell just before the caret. Inserting into "|ab" at 1 therefore fills
  // index 2 and gives "|axb" with the cursor on the new cell. Backspace removes the cell at the
  // cursor and steps back, but leaves cell 0, the leading line break, alone. Delete removes the
  // cell after the cursor and does nothing at the last cell.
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
        // Inserting only opens the cell and moves the cursor onto it; the caller fills it in
        // afterwards through the moved cursor.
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

// The limit counts all cells, including cell 0. A refused insert must leave both the count and the
// cursor as they were, since a caller that wrote at the cursor after a refusal would overwrite
// cell 5.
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
  // Closing page 0 at cell 1 records its last cell, opens page 1 at cell 2 and advances the
  // counter from 0 to 1.
  d2d::ClosePage(d, counter, 1, 2);
  EXPECT_EQ(counter, 1);
  ASSERT_EQ(d.PageCount(), 2);
  EXPECT_EQ(d.pages[0].lastCell, 1);
  EXPECT_EQ(d.pages[1].firstCell, 2);

  // A page that exists keeps its commands when it is reopened.
  d.pages[1].sceneCommands.Allocate(1, 1);
  d.pages[1].sceneCommands[1].kind = SceneKind::Mc;
  d.pages[1].sceneCommandCount = 1;
  // Setting the counter back to 0 replays a pagination from the first page. Page 1 now starts at 3
  // instead of 2, yet its command must survive, because pages are laid out again as the text
  // changes.
  counter = 0;
  d2d::ClosePage(d, counter, 2, 3);
  EXPECT_EQ(d.pages[1].firstCell, 3);
  EXPECT_EQ(d.pages[1].sceneCommandCount, 1);
}

// ------------------------------------------------------------ the editor's frame

constexpr int16_t kDelete = 7, kBackspace = 8, kEnter = 13, kHome = 24, kEnd = 25, kPageUp = 26,
                  kPageDown = 27, kUp = 28, kDown = 29, kLeft = 30, kRight = 31;
// Every glyph of font 19 (and of the others) advances 20 pixels: a line
// from x 6 holds 39 cells, one from x 200 holds 29.
constexpr int32_t kAdvance = 20;
// The right limit is x 794: (794 - 6) / 20 leaves room for 39 whole cells, and (794 - 200) / 20
// for 29. Five lines of 39 make a page of 195 cells.
constexpr int32_t kPerLine = 39, kPerPage = 5 * kPerLine;

// The cells as two strings: the characters ('|' a line break; a command
// button shows its glyph, which is the character itself) and the
// attributes (0-9, A for 10, B for 11, L link, M option marker, C command
// button, '|' line break).
std::string Attrs(const Document& d) {
  std::string s;
  for (const Cell& c : d.cells) {
    switch (c.attribute) {
      case CellAttr::LineBreak:
        s += '|';
        break;
      case CellAttr::Link:
        s += 'L';
        break;
      case CellAttr::OptionMarker:
        s += 'M';
        break;
      case CellAttr::CommandButton:
        s += 'C';
        break;
      default:
        // Attribute 10 becomes 'A' and 11 becomes 'B', so each cell takes one character and the
        // string lines up with the one from Chars.
        s += c.attribute < 10 ? static_cast<char>('0' + c.attribute)
                              : static_cast<char>('A' + c.attribute - 10);
    }
  }
  return s;
}
std::string Chars(const Document& d) {
  std::string s;
  for (const Cell& c : d.cells) {
    if (c.attribute == CellAttr::LineBreak) {
      s += '|';
    } else {
      // A command button's glyph is already the character code. Adding 32 to it would show '1'
      // (49) as 'Q' (81).
      s += c.attribute == CellAttr::CommandButton ? static_cast<char>(c.glyph)
                                                  : static_cast<char>(c.glyph + 32);
    }
  }
  return s;
}

// A printable key's code is its character code, so text converts directly; the other keys use the
// constants above.
std::vector<int16_t> Keys(const std::string& text) {
  return std::vector<int16_t>(text.begin(), text.end());
}

// Any file dialog (a click on IMPORT or EXPORT) is cancelled, never the prompt.
class DocumentEditorTest : public ::testing::Test, testing_support::QueuedDialogs {
 protected:
  void SetUp() override {
    rec.LoadAtlases();
    rig::InstallFonts();
    // Set after the fonts are installed, so that the positions expected below depend on one
    // advance for every font.
    for (int32_t f = 1; f <= 27; ++f) itemManager::fonts[f].advances.fill(static_cast<uint8_t>(kAdvance));
    core::stepBase = 1;
    core::textFieldId = 0;
    core::lastKey = 0;
    core::mouseX = 400;
    core::mouseY = 500;  // over the dialogue box: the text takes the keys
    core::mouseHeld = false;
    d2d::ResetDocumentEditor();
    d2d::widgetState = {};
    d2d::scenePage = -1;
    // The document is replaced here, not just default-constructed, because one test calls SetUp
    // again for each of its cases.
    doc = Document::Fresh();
    Frame();  // takes the focus
  }
  void TearDown() override {
    // The cursor, widget values, focus and last key are globals that outlive the fixture.
    d2d::ResetDocumentEditor();
    d2d::widgetState = {};
    core::textFieldId = 0;
    core::lastKey = 0;
  }

  // The key must be stored before the draw, which is where the editor reads it. One frame handles
  // one key, and 0 means none.
  void Frame(int16_t key = 0) {
    core::lastKey = key;
    d2d::DrawDocumentEditor(doc, "ANN", entry);
  }
  void Press(const std::vector<int16_t>& keys) {
    for (int16_t k : keys) Frame(k);
    // The extra frame without a key gives the editor a complete pass over the document after the
    // last edit, before a test looks at pages or caret.
    Frame();
  }
  void Type(const std::string& text) { Press(Keys(text)); }
  void TypeRun(char c, int32_t n) { Type(std::string(static_cast<size_t>(n), c)); }
  // Widget 8 holds the current text style; the palette test below reads the same value.
  void Style(int32_t s) { d2d::widgetState[8].whole = s; }
  // The caret as the frame draws it.
  std::pair<int32_t, int32_t> Caret() {
    // No expected position is negative, so a caret that was not found cannot pass a comparison.
    int32_t x = -1, y = -1;
    d2d::docedit::CaretPosition(doc, d2d::documentPage, d2d::documentCursor, x, y);
    return {x, y};
  }
  void AddCommand(int32_t page, uint8_t kind) {
    Page& p = doc.pages[page];
    // Commands are indexed from 1: with a count of 0 the first goes to index 1. The count is
    // raised last because the new index is worked out from it.
    p.sceneCommands.EnsureIndex(p.sceneCommandCount + 1, 1);
    p.sceneCommands[p.sceneCommandCount + 1].kind = kind;
    ++p.sceneCommandCount;
  }
  // A click on (x, y): a press frame and a release frame.
  void Click(int32_t x, int32_t y, int32_t releaseX = -1, int32_t releaseY = -1) {
    core::mouseX = x, core::mouseY = y, core::mouseHeld = true;
    Frame();
    // Without a release position the button comes up where it went down. With one, the mouse moves
    // between the two frames, as when a press is dragged off its control.
    if (releaseX >= 0) core::mouseX = releaseX, core::mouseY = releaseY;
    core::mouseHeld = false;
    Frame();
  }

  rig::Recording rec;
  Document doc;
  Entry entry;
};

TEST_F(DocumentEditorTest, KeySequencesGiveTheirDocument) {
  struct Case {
    const char* name;
    int32_t style;
    std::vector<int16_t> keys;
    const char* chars;
    const char* attrs;
    int32_t cursor;
  };
  // In style 9 the digit 1 becomes a command button, letters become option markers, and '?' and
  // '0' stay plain. In style 11 digits become links. For the Left and Right case, 'b' goes in
  // before 'a', the second Right has nowhere to go, and 'c' lands at the end: "|bac" with the
  // cursor on 3.
  const Case cases[] = {
      {"plain typing", 0, Keys("Hi!"), "|Hi!", "|000", 3},
      {"a colour style", 3, Keys("ab"), "|ab", "|33", 2},
      {"second face", 10, Keys("q"), "|q", "|A", 1},
      {"style 9: digit, letters, other", 9, Keys("1xZ?"), "|1xZ?", "|CMM9", 4},
      {"style 9: 0 is no command digit", 9, Keys("0"), "|0", "|9", 1},
      {"style 11: digits link, others plain", 11, Keys("3a9"), "|3a9", "|LBL", 3},
      {"Enter breaks the line", 0, {'a', kEnter, 'b'}, "|a|b", "|0|0", 3},
      {"Backspace on a new document", 0, {kBackspace}, "|", "|", 0},
      {"Backspace and Delete", 0, {'a', 'b', 'c', kLeft, kBackspace, kDelete}, "|a", "|0", 1},
      {"Left stops at 0, Right at the end",
       0,
       {'a', kLeft, kLeft, kLeft, 'b', kRight, kRight, 'c'},
       "|bac",
       "|000",
       3},
      {"Home goes to the first cell", 0, {'a', 'b', kHome, 'c'}, "|cab", "|000", 1},
  };
  for (const Case& c : cases) {
    // Each case needs a new document and cursor. The style is chosen afterwards, because SetUp
    // clears the widget values.
    SetUp();
    Style(c.style);
    Press(c.keys);
    EXPECT_EQ(Chars(doc), c.chars) << c.name;
    EXPECT_EQ(Attrs(doc), c.attrs) << c.name;
    EXPECT_EQ(d2d::documentCursor, c.cursor) << c.name;
    EXPECT_EQ(doc.PageCount(), 1) << c.name;
  }
}

TEST_F(DocumentEditorTest, StyleNineDigitsAreTheCharacterCode) {
  Style(9);
  // Cell 0 is the leading line break, so the first typed character is cell 1. Style 9 stores '1'
  // as 49, while style 11 stores '3' as 51 - 32 = 19.
  Type("1");
  EXPECT_EQ(doc.cells[1].glyph, '1');
  Style(11);
  Type("3");
  EXPECT_EQ(doc.cells[2].glyph, '3' - 32);
}

TEST_F(DocumentEditorTest, NewDocumentShowsTheCaretAtTheTextStart) {
  EXPECT_EQ(d2d::PaginateDocument(doc), 0);
  EXPECT_EQ(Caret(), std::make_pair(6, 480));
  // Drawing and paginating an untouched document must leave its encoded bytes equal to those of a
  // new one.
  EXPECT_EQ(codec::Encode(doc), codec::Encode(Document::Fresh()));
  EXPECT_EQ(codec::Encode(doc).size(), 35u);
}

TEST_F(DocumentEditorTest, TypingWrapsPerCellAndStartsPageTwoAfterTheFifthLine) {
  // The 39th cell ends at 6 + 39 * 20 = 786; one more would end at 806, past the limit of 794.
  TypeRun('a', kPerLine);
  EXPECT_EQ(Caret(), std::make_pair(6 + kPerLine * kAdvance, 480));
  Type("b");  // does not fit before x 794
  EXPECT_EQ(Caret(), std::make_pair(6 + kAdvance, 503));
  TypeRun('c', kPerPage - kPerLine - 1);
  EXPECT_EQ(Caret(), std::make_pair(6 + kPerLine * kAdvance, 572));
  EXPECT_EQ(doc.PageCount(), 1);
  // This is typed cell 196. Because the leading line break is cell 0, page 0 ends at index 195 and
  // page 1 begins at 196.
  Type("d");
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_EQ(d2d::documentPage, 1);
  EXPECT_EQ(doc.pages[0].lastCell, kPerPage);
  EXPECT_EQ(doc.pages[1].firstCell, kPerPage + 1);
  EXPECT_EQ(doc.pages[1].lastCell, kPerPage + 1);
  EXPECT_EQ(Caret(), std::make_pair(6 + kAdvance, 480));
}

TEST_F(DocumentEditorTest, EnterAsTheFirstCellOfAPageAddsNoLine) {
  TypeRun('a', kPerPage);
  // The break falls on a page that is already full, so it becomes the first cell of page 1. It
  // takes up no line there, just like cell 0 of a new document: the 'b' after it is drawn at y
  // 480, not 503.
  Press({kEnter});
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_EQ(doc.cells[doc.pages[1].firstCell].attribute, CellAttr::LineBreak);
  Type("b");
  EXPECT_EQ(d2d::documentPage, 1);
  EXPECT_EQ(Caret(), std::make_pair(6 + kAdvance, 480));
}

TEST_F(DocumentEditorTest, AnMcPageStartsItsTextAtTwoHundred) {
  AddCommand(0, SceneKind::Mc);
  // 200 + 29 * 20 = 780 still fits, while a thirtieth cell would end at 800. The wrapped line
  // starts at 200 too.
  TypeRun('a', 29);
  EXPECT_EQ(Caret(), std::make_pair(200 + 29 * kAdvance, 480));
  Type("b");
  EXPECT_EQ(Caret(), std::make_pair(200 + kAdvance, 503));
  // Without the command the same text fits on one line again.
  doc.pages[0].sceneCommands.Free();
  // The count goes with the freed array, so that no command is looked up in it. The next frame
  // lays the text out again, with no key pressed.
  doc.pages[0].sceneCommandCount = 0;
  Frame();
  EXPECT_EQ(Caret(), std::make_pair(6 + 30 * kAdvance, 480));
}

TEST_F(DocumentEditorTest, UpAndDownMoveToTheNearestRightEdge) {
  // Line 1: 10 a's; line 2: 3 b's; line 3: 20 c's.
  TypeRun('a', 10);
  Press({kEnter});
  TypeRun('b', 3);
  Press({kEnter});
  TypeRun('c', 20);
  struct Step {
    int16_t key;
    int32_t x, y;
  };
  // The caret goes to the cell edge nearest its present x, and no earlier column is remembered:
  // leaving the long third line at 406, it stops at 66 on the short one, and stays at 66 on the
  // way back down.
  const Step steps[] = {
      {kUp, 6 + 3 * kAdvance, 503},     // the end of the short line
      {kUp, 6 + 3 * kAdvance, 480},     // three a's in
      {kUp, 6 + 3 * kAdvance, 480},     // nothing above page 0's first line
      {kDown, 6 + 3 * kAdvance, 503},   //
      {kDown, 6 + 3 * kAdvance, 526},   //
      {kDown, 6 + 20 * kAdvance, 526},  // no fourth line: the last cell
      {kHome, 6, 480},                  // the leading line break
      {kDown, 6, 503},                  // the line break that starts line 2
  };
  for (const Step& s : steps) {
    Press({s.key});
    EXPECT_EQ(Caret(), std::make_pair(s.x, s.y)) << "key " << s.key;
  }
}

TEST_F(DocumentEditorTest, PagesAreWalkedWithHomeEndPageUpPageDownAndUpDown) {
  TypeRun('a', kPerPage);
  TypeRun('b', kPerPage);
  TypeRun('c', 5);
  ASSERT_EQ(doc.PageCount(), 3);
  // Page 0 holds cells 0 to 195, page 1 starts at 196 and page 2 at 391. The cursor begins on the
  // last cell, 395.
  const int32_t first1 = doc.pages[1].firstCell, first2 = doc.pages[2].firstCell;
  struct Step {
    int16_t key;
    int32_t page, cursor;
  };
  // End and the page keys go to the first cell of a page, so End lands on 391 and not on 395. Up
  // from cell 196, whose right edge is 26, crosses to the last line of page 0 and picks its first
  // cell, 5 * 39 - 38 = 157, with the same edge. Down then returns to 196.
  const Step steps[] = {
      {kHome, 0, 0},          {kPageUp, 0, 0},   {kPageDown, 1, first1}, {kPageDown, 2, first2},
      {kPageDown, 2, first2}, {kEnd, 2, first2}, {kPageUp, 1, first1},   {kUp, 0, 5 * kPerLine - 38},
      {kDown, 1, first1},
  };
  for (const Step& s : steps) {
    Press({s.key});
    EXPECT_EQ(d2d::documentPage, s.page) << "key " << s.key;
    EXPECT_EQ(d2d::documentCursor, s.cursor) << "key " << s.key;
  }
}

TEST_F(DocumentEditorTest, DeletePageOnTheMiddleOfThreePages) {
  TypeRun('a', kPerPage);
  TypeRun('b', kPerPage);
  TypeRun('c', 5);
  ASSERT_EQ(doc.PageCount(), 3);
  // Different kinds on pages 1 and 2 show whose commands remain: after the deletion page 1 must
  // carry the Sd command that was on page 2.
  AddCommand(1, SceneKind::Evt);
  AddCommand(2, SceneKind::Sd);
  const int32_t begin1 = doc.pages[1].firstCell;
  // The arguments are the page to delete and, in the calls in these tests, the index of the last
  // page.
  d2d::DeletePage(doc, 1, 2);
  EXPECT_EQ(Chars(doc), "|" + std::string(kPerPage, 'a') + "ccccc");
  EXPECT_EQ(d2d::documentCursor, begin1);
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_EQ(doc.pages[1].sceneCommands[1].kind, SceneKind::Sd);
  // Paginating again must keep the page start and leave the moved 'c' cells there.
  Frame();
  EXPECT_EQ(doc.pages[1].firstCell, begin1);
  EXPECT_EQ(doc.cells[begin1].glyph, 'c' - 32);
}

TEST_F(DocumentEditorTest, DeletePageOnTheLastAndOnTheOnlyPage) {
  TypeRun('a', kPerPage);
  TypeRun('b', 3);
  ASSERT_EQ(doc.PageCount(), 2);
  // Deleting the last page puts the cursor at 0, unlike the middle page, where it stays at the
  // start of the text that moved up.
  d2d::DeletePage(doc, 1, 1);
  EXPECT_EQ(Chars(doc), "|" + std::string(kPerPage, 'a'));
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(d2d::documentCursor, 0);

  AddCommand(0, SceneKind::Mc);
  // The only page cannot disappear: its text and its Mc command go, and what is left encodes as a
  // new document.
  d2d::DeletePage(doc, 0, 0);
  EXPECT_EQ(codec::Encode(doc), codec::Encode(Document::Fresh()));
  EXPECT_EQ(d2d::documentCursor, 0);
}

TEST_F(DocumentEditorTest, DeletePageWorksOnlyWhileUnlockedAndClicksNeedPressAndReleaseOnOneControl) {
  Type("abc");
  const int32_t lockX = 455, lockY = 430, deleteX = 460, deleteY = 462;
  // The deletion is still locked, so a full click on the button changes nothing.
  Click(deleteX, deleteY);
  EXPECT_EQ(Chars(doc), "|abc");
  Click(lockX, lockY, 300, 300);  // released elsewhere: nothing
  EXPECT_EQ(d2d::pageDeleteUnlocked, 0);
  Click(300, 300);  // press and release over no control clear the latch
  Click(lockX, lockY);
  EXPECT_EQ(d2d::pageDeleteUnlocked, -1);
  Click(deleteX, deleteY);
  EXPECT_EQ(Chars(doc), "|");
  // Deleting does not lock the button again; the lock has to be clicked once more to go from -1
  // back to 0.
  Click(lockX, lockY);
  EXPECT_EQ(d2d::pageDeleteUnlocked, 0);
  // The mode button switches to the page commands ("b") and back ("a").
  Click(56, 444);
  // Only the low byte of widget 11 is compared, as the mode.
  EXPECT_EQ(d2d::widgetState[11].whole & 0xFF, 1);
  Click(56, 444);
  EXPECT_EQ(d2d::widgetState[11].whole & 0xFF, 0);
}

TEST_F(DocumentEditorTest, ThePaletteTakesTheStyleUnderAHeldButton) {
  struct Case {
    int32_t x, y;
    bool held;
    int32_t style;
  };
  // The hits fit columns 25 wide from x 650, six to a row: 674 is still column 0, 676 is column 1,
  // and 795 in the second row is 6 + 5 = 11. x 649 lies left of the palette and y 449 between the
  // rows.
  const Case cases[] = {
      {662, 430, true, 0}, {674, 430, true, 0}, {676, 430, true, 1},  {790, 430, true, 5},
      {652, 460, true, 6}, {700, 460, true, 8}, {795, 470, true, 11}, {700, 430, false, 4},
      {649, 430, true, 4}, {700, 449, true, 4},
  };
  for (const Case& c : cases) {
    // Starting from 4 makes a miss visible. The unheld case at 700 would otherwise take style 2.
    Style(4);
    core::mouseX = c.x, core::mouseY = c.y, core::mouseHeld = c.held;
    Frame();
    core::mouseHeld = false;
    // The style is read after a frame with the button up, so it must also outlast the release.
    Frame();
    EXPECT_EQ(d2d::widgetState[8].whole, c.style) << c.x << "," << c.y;
  }
}

TEST_F(DocumentEditorTest, TypingPastTheLastPageDoesNothing) {
  // A document on its last page with the fifth line full.
  doc.cells.Allocate(0, d2d::kMaxDocumentPages * kPerPage);
  // Filling the cells directly avoids drawing a frame for each one. There is cell 0 plus 195 cells
  // for each page, which leaves no free place on the last page.
  for (Cell& c : doc.cells) c = Cell{'a' - 32, 0};
  doc.cells[0] = Cell{0, CellAttr::LineBreak};
  // The cursor goes on the last cell, and the frame then builds the pages from the cells.
  d2d::documentCursor = doc.cells.upper();
  Frame();
  ASSERT_EQ(doc.PageCount(), d2d::kMaxDocumentPages);
  const int32_t cells = doc.cells.count();
  Type("b");
  Press({kEnter});
  EXPECT_EQ(doc.cells.count(), cells);
  EXPECT_EQ(doc.PageCount(), d2d::kMaxDocumentPages);
}

}  // namespace
