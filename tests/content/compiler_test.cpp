// The content compiler: its text format, and the errors it reports with the
// file and line of the fault instead of writing a wrong table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/content/built_content.h"
#include "tools/contentc/item_file.h"
#include "tools/contentc/source_text.h"
#include "tools/contentc/table_file.h"

namespace fs = std::filesystem;
using content::Section;
using content_test::SourceDir;

namespace {

// The real table sources with `extra` appended as one more file.
std::vector<Section> TableSources(const std::string& extra) {
  std::vector<Section> all;
  for (const auto& e : fs::directory_iterator(SourceDir() + "/content/tables")) {
    auto s = content::ParseSourceFile(e.path().string());
    all.insert(all.end(), s.begin(), s.end());
  }
  // Directory order is unspecified, but the extra text always comes last, so a list it repeats is
  // reported against extra.txt and not against the real source.
  auto more = content::ParseSource(extra, "extra.txt");
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Every character gets the same advance, so the table build can run without any built font file.
std::vector<BitmapFont> Fonts(int n) {
  std::vector<BitmapFont> fonts(static_cast<size_t>(n));
  for (auto& f : fonts) f.advances.fill(7);
  return fonts;
}

// Runs `f` and returns the message of the SourceError it throws ("" if none).
std::string ErrorOf(const std::function<void()>& f) {
  // Only SourceError is caught; any other exception leaves the helper and fails the test. A run
  // without a fault gives "", which contains none of the expected texts.
  try {
    f();
  } catch (const content::SourceError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(SourceFormat, ValuesFieldsAndQuotes) {
  auto s = content::ParseSource(
      "# comment\n"
      "[ui miscLabels]\n"
      "  0 =   plain text  \n"
      "1 = \"  kept  \"\n"
      "2 = a | \"b | c\" |  d \n"
      "3 = \"\"\n",
      "t.txt");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].kind, "ui");
  EXPECT_EQ(s[0].name, "miscLabels");
  ASSERT_EQ(s[0].entries.size(), 4u);
  EXPECT_EQ(s[0].entries[0].value, "plain text");
  // Quotes protect outer blanks, and in the record below they also keep a '|' from splitting its
  // field.
  EXPECT_EQ(s[0].entries[1].value, "  kept  ");
  EXPECT_EQ(s[0].entries[2].Fields(), (std::vector<std::string>{"a", "b | c", "d"}));
  EXPECT_EQ(s[0].entries[3].value, "");
  // Lines count from 1 and include comments and headers: the comment is 1, the header 2, and entry
  // "2" therefore 5.
  EXPECT_EQ(s[0].entries[2].line, 5);
}

TEST(SourceFormat, FaultsNameTheFileAndLine) {
  struct Case {
    const char* what;
    std::function<void()> run;
    const char* expected;  // part of the message
  };
  // The returned closure runs later, inside ErrorOf, so it holds its own copy of the text. Parsing
  // happens in there too, which lets faults of the parser and of the table build be caught alike.
  auto table = [](const std::string& extra) {
    return [extra] { content::BuildTableFile(TableSources(extra), Fonts(27), {}); };
  };
  auto items = [](const std::string& text) {
    return [text] { content::BuildItemTemplates(content::ParseSource(text, "items.txt")); };
  };
  // A fault in a header names the header's line, a fault in a value the line of its entry. The
  // limits are tried just outside or well beyond the range: 256 characters against a maximum of
  // 255, and 300 against 0..255. The byte \xe9 must be reported as 233, that is, read as unsigned.
  const Case cases[] = {
      {"value before any section", [] { content::ParseSource("0 = x\n", "a.txt"); }, "a.txt:1:"},
      {"line without =", [] { content::ParseSource("[ui x]\nnothing here\n", "a.txt"); },
       "a.txt:2: expected"},
      {"open header", [] { content::ParseSource("[ui x\n", "a.txt"); }, "a.txt:1: a section header"},
      {"unknown list", table("[ui noSuchList]\n0 = x\n"), "extra.txt:1: [ui noSuchList] is not a list"},
      {"list given twice", table("[ui jobNames]\n0 = x\n"), "extra.txt:1: [ui jobNames] is given twice"},
      {"unknown editor list", table("[editor nothing]\n"),
       "extra.txt:1: [editor nothing] is not an editor list"},
      {"item field unknown", items("[item 5]\ncolour = 3\n"), "items.txt:2: unknown item field \"colour\""},
      {"item stat unknown", items("[item 5]\nstat.power = 3\n"), "items.txt:2: unknown statistic \"power\""},
      {"item id twice", items("[item 5]\n[item 5]\n"), "items.txt:2: item 5 is given twice"},
      {"item number out of range", items("[item 5]\ntype = 300\n"), "items.txt:2: 300 is outside 0..255"},
      {"item text not printable", items("[item 5]\nname = caf\xe9\n"), "items.txt:2: character code 233"},
      {"item text too long", items("[item 5]\nname = " + std::string(256, 'a') + "\n"),
       "items.txt:2: a text of more than 255 characters"},
      {"item range not a number", items("[item 5]\nstat.attack = 4 ~ x\n"),
       "items.txt:2: \"x\" is not a whole number"},
  };
  for (const Case& c : cases) {
    // Looks for a part of the message only, so the wording after it may change. The message text
    // is built, and the case run a second time, only when the check fails.
    EXPECT_NE(ErrorOf(c.run).find(c.expected), std::string::npos)
        << c.what << ": got \"" << ErrorOf(c.run) << "\"";
  }
}

TEST(SourceFormat, ListFaultsInsideARealTableSet) {
  // One list of the real sources made faulty at a time; the rest stays whole.
  auto withLine = [](const std::string& file, const std::string& section, const std::string& line) {
    std::vector<Section> all;
    for (const auto& e : fs::directory_iterator(SourceDir() + "/content/tables")) {
      auto s = content::ParseSourceFile(e.path().string());
      all.insert(all.end(), s.begin(), s.end());
    }
    for (Section& s : all) {
      if (s.name != section) continue;
      auto extra = content::ParseSource("[x]\n" + line + "\n", file);
      s.entries.push_back(extra[0].entries[0]);
    }
    return all;
  };
  struct Case {
    std::string section, line, expected;
  };
  // Each line has one fault for its list: the slotLayout record has its six fields, so only the
  // 400 is rejected, while the keyCaps record stops at three. The tab in the last case stands
  // inside the value, where trimming the ends does not remove it.
  const Case cases[] = {
      {"miscLabels", "0 = again", "index 0 is given twice"},
      {"keyCaps", "200 = 1 | 2 | 3", "expected 6 fields"},
      {"slotLayout", "300 = 1 | 2 | 3 | x | 400 | 0", "400 is outside 0..255"},
      {"expTable", "201 = -5", "-5 is outside"},
      {"moneyButtons", "17 = +1 | lots | 1 | 2 | 3", "\"lots\" is not a number"},
      {"jobNames", "-1 = nobody", "below the list's lower bound"},
      {"deathMessages", "13 = tab\there", "character code 9"},
  };
  for (const Case& c : cases) {
    std::string error =
        ErrorOf([&] { content::BuildTableFile(withLine("bad.txt", c.section, c.line), Fonts(27), {}); });
    // Place and cause are checked apart, since other words may stand between them in the message.
    EXPECT_NE(error.find("bad.txt:2: "), std::string::npos) << c.section << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.section << ": " << error;
  }
}

TEST(SourceFormat, HelpHeightsFollowTheTooltipsLineBreaks) {
  BitmapFont font;
  // 21 * 10 = 210 stays within 218, while 22 * 10 = 220 does not.
  font.advances.fill(10);  // 21 characters fit in 218 pixels, the 22nd breaks
  struct Case {
    std::string body;
    int16_t height;
  };
  // An empty body takes no height, one line takes 34, and each further line adds 10, so three
  // lines give 54. '@' forces a break; after an exactly full line it adds one line and not two,
  // hence 44 in the last case.
  const Case cases[] = {
      {"", 0},
      {"short", 34},
      {std::string(21, 'a'), 34},
      {std::string(22, 'a'), 44},
      {"one@two@three", 54},
      {std::string(21, 'a') + "@b", 44},
  };
  for (const Case& c : cases) EXPECT_EQ(content::HelpBodyHeight(c.body, font), c.height) << c.body;
}
