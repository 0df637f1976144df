// The keyword-line reader of the text assets.
#include "base/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each line as keyword "|" value0 "|" value1 ...
std::vector<std::string> Split(const std::string& text, const textlines::Rules& rules) {
  std::vector<std::string> out;
  std::vector<uint8_t> bytes(text.begin(), text.end());
  textlines::ForEachLine(std::span<const uint8_t>(bytes), rules, [&](const textlines::Line& l) {
    std::string s = l.keyword;
    for (int32_t i = 0; i < l.valueCount; ++i) s += "|" + l.Text(i);
    out.push_back(s);
  });
  return out;
}

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> map;    // lines under the map rules
  std::vector<std::string> world;  // lines under the world rules
};

TEST(TextLines, SplitsLinesAndFields) {
  const std::vector<SplitCase> cases = {
      {"plain line", "Start=400,300\n", {"Start|400|300"}, {"Start|400|300"}},
      {"last line without an ending is dropped", "Music=a\nMap=b", {"Music|a"}, {"Music|a"}},
      {"CR LF gives an extra empty line", "A=1\r\nB=2\r\n", {"A|1", "", "B|2", ""}, {"A|1", "", "B|2", ""}},
      {"CR alone ends a line", "A=1\rB=2\r", {"A|1", "B|2"}, {"A|1", "B|2"}},
      {"nothing is trimmed", " Area = x ,y\n", {" Area | x |y"}, {" Area | x |y"}},
      {"empty fields are kept", "Sub=,,3,\n", {"Sub|||3|"}, {"Sub|||3|"}},
      {"keyword alone", "Option\n", {"Option"}, {"Option"}},
      {"keyword and one empty value", "Option=\n", {"Option|"}, {"Option|"}},
      // A further "=": in a map file an ordinary character; in a world file
      // it sends what follows back into the keyword.
      {"further equals", "Area=a=b,c\n", {"Area|a=b|c"}, {"Areabc|a"}},
      {"equals toggles twice", "K=a=b=c\n", {"K|a=b=c"}, {"Kb|ac"}},
      {"comma in the keyword", "Back,x\n", {"Back|x"}, {"Backx"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(Split(c.text, textlines::kMapRules), c.map) << c.name;
    EXPECT_EQ(Split(c.text, textlines::kWorldRules), c.world) << c.name;
  }
}

TEST(TextLines, FieldLimits) {
  // The map rules hold the keyword and 12 values; the world rules 13 at
  // start-up and 12 on the world map. Later values are dropped.
  std::string line = "K=0,1,2,3,4,5,6,7,8,9,10,11,12,13\n";
  EXPECT_EQ(Split(line, textlines::kMapRules), std::vector<std::string>{"K|0|1|2|3|4|5|6|7|8|9|10|11"});
  EXPECT_EQ(Split(line, textlines::kWorldRules), std::vector<std::string>{"K|0|1|2|3|4|5|6|7|8|9|10|11|12"});
  EXPECT_EQ(Split(line, textlines::kWorldMapRules), std::vector<std::string>{"K|0|1|2|3|4|5|6|7|8|9|10|11"});
}

TEST(TextLines, LeadingNumbers) {
  struct Case {
    const char* text;
    double number;
  };
  const Case cases[] = {
      {"12", 12},      {"-12.5x", -12.5}, {"+7", 7},     {"3.", 3},       {".5", 0.5},
      {"-", 0},        {"", 0},           {"x12", 0},    {" 12", 0},      {"1e3", 1},
      {"0.25,", 0.25}, {"007", 7},        {"12 34", 12}, {"-.75", -0.75}, {"1.2.3", 1.2},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(textlines::LeadingNumber(c.text), c.number) << c.text;
}

TEST(TextLines, NumbersTakeTheirFieldWidth) {
  std::string text = "K=2.5,3.5,-12.5x,300,-4,70000,0.7,abc\n";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  int lines = 0;
  textlines::ForEachLine(std::span<const uint8_t>(bytes), textlines::kMapRules,
                         [&](const textlines::Line& l) {
                           ++lines;
                           EXPECT_EQ(l.Long(0), 2);  // halves go to the even neighbour
                           EXPECT_EQ(l.Long(1), 4);
                           EXPECT_EQ(l.Long(2), -12);
                           EXPECT_EQ(l.Byte(3), 255);  // out of range saturates
                           EXPECT_EQ(l.Byte(4), 0);
                           EXPECT_EQ(l.Integer(5), 32767);
                           EXPECT_FLOAT_EQ(l.Single(6), 0.7f);
                           EXPECT_EQ(l.Long(7), 0);
                           EXPECT_EQ(l.Long(11), 0);  // a value the line does not have
                           EXPECT_EQ(l.JoinFrom(5), "70000,0.7,abc");
                         });
  EXPECT_EQ(lines, 1);
}

}  // namespace
