// Item tooltips: the layout of every item type and quality (frame heights,
// look, price text), the lines drawn, the cache, and the number texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core.h"
#include "tests/items/item_fixtures.h"
#include "tests/items/tooltip_text.h"

using namespace item_fixtures;

namespace {

// Two passes are needed because the list must reach the highest index before a caption can be
// stored. For the stat labels that index is 25, so slots that no entry names, such as 7 to 10 and
// 24, exist but get no caption here.
void Labels(GrowArray<ByteText>& list, std::initializer_list<std::pair<int, const char*>> entries) {
  int top = 0;
  for (auto& e : entries) top = std::max(top, e.first);
  list.Allocate(0, top);
  for (auto& e : entries) list[e.first] = ByteText::FromString(e.second);
}

// The label lists of the tooltips, with short captions.
void InstallLabels() {
  // The expected lines in the tests are built from these captions: requirement label 0 with the
  // value 30 reads back as "LEV: 30". Changing a caption here means changing every expected line
  // that contains it.
  auto& t = itemManager::uiTables;
  Labels(t.requirementLabels, {{0, "LEV:"}, {1, "STR:"}, {2, "DEX:"}, {3, "INT:"}, {4, "LUK:"}});
  Labels(t.statLabels, {{0, "STR:"},  {1, "DEX:"},  {2, "INT:"},   {3, "LUK:"},  {4, "MHP:"},    {5, "MMP:"},
                        {6, "ATT:"},  {11, "CRI:"}, {12, "MAG:"},  {13, "BON:"}, {14, "DEF:"},   {15, "MDF:"},
                        {16, "RES:"}, {17, "ACC:"}, {18, "AVO:"},  {19, "SPD:"}, {20, "SLOTS:"}, {21, "HP:"},
                        {22, "MP:"},  {23, "QTY:"}, {25, "PRICE:"}});
  Labels(t.itemLabels, {{0, "RATE:"}, {1, "MAY BREAK"}, {2, "NO LIMIT"}, {3, "ID "}, {4, ""}});
  Labels(t.kindNames, {{1, "SWORD"}, {33, "HAT"}, {49, "ARROWS"}});
  Labels(t.speedNames, {{6, "BRISK"}});
  // Caption and value share one string here, yet the tooltip draws the two parts in different
  // fonts. The split therefore depends on the length of the caption part, which the gender tests
  // below check.
  Labels(t.categoryNames, {{0, "GENDER:   ANY"}, {1, "GENDER:   MALE"}, {2, "GENDER:   FEMALE"}});
  Labels(t.skillBookLabels, {{2, "ATTACK SKILL"}});
  Labels(t.skillBookLabels2, {{1, "BASIC"}});
}

// Puts the globals that the tooltip code reads into a known state and records what it draws. The
// state is global, so a test makes its own changes to it after constructing a Rig, or the
// constructor would overwrite them.
struct Rig {
  rig::Recording r;
  Rig() {
    rig::InstallFonts();
    r.LoadAtlases();
    InstallLabels();
    Player();
    // Below the level of 30 that the sword and one of the blouses ask for, so that requirement
    // counts as unmet.
    inventory::level = 25;
    login::sharedSave = SharedSave{};
    // With the mouse here and placement 0, the frame starts at x 110 and y 118, that is 10 right
    // of and 18 below the mouse.
    core::mouseX = 100;
    core::mouseY = 100;
    // Items from Make share id 7, so a layout left over from an earlier case could otherwise be
    // taken for the next one.
    itemManager::ResetTooltipCache();
    // Comes last so that the log holds only what the test itself draws.
    r.ClearLog();
  }
};

// Builds an instance of id 7 whose template costs 1000 to buy; the price test shows that it sells
// for 500. The name and its colour are set on the instance, not on the template.
Item Make(uint8_t type, uint8_t tab, const char* name) {
  Item it = Instance(Template(7, type, tab, 1000));
  it.name = ByteText::FromString(name);
  it.nameColour = 6;
  return it;
}

// One item with the layout values and texts it must give. The lines are listed from top to bottom
// and, at equal height, from left to right, because that is how the text reader sorts them.
struct TooltipCase {
  const char* what;
  Item item;
  int header, height, frameX, rarity;
  std::vector<std::string> lines;
};

std::vector<TooltipCase> Cases() {
  std::vector<TooltipCase> cases;
  {
    // The index of a stat is not the index of its label: stats[0] prints as "ATT: 17" under label
    // 6, and stats[5] as "STR: +2" under label 0. The drawn order differs too, with STR above ATT.
    // The 36 in the height is three stat rows of 12.
    Item sword = Make(1, 0, "Sword");
    sword.kind = 1;
    sword.param = 6;
    sword.quality = 1.2f;
    sword.reqLevel = 30;
    sword.stats[0] = 17;
    sword.stats[5] = 2;
    sword.stats[9] = 5;
    sword.upgradeSlots = 7;
    cases.push_back({"a fine sword",
                     sword,
                     123,
                     34 + 16 + 36,
                     234,
                     45,
                     {"@ Sword", "LEV: 30", "STR: 0", "DEX: 0", "INT: 0", "LUK: 0", "GENDER:   ANY", "SWORD",
                      "BRISK", "STR: +2", "ATT: 17", "CRI: 5%", "SLOTS: 7"}});
  }
  {
    // The base is 22 where the sword has 34, since a hat has no speed line such as "BRISK". Its
    // single stat row adds 12, which makes 50. The slot line appears even at a count of 0.
    Item hat = Make(3, 0, "Cap");
    hat.kind = 33;
    hat.quality = 0.3f;
    hat.stats[2] = 4;
    cases.push_back({"a poor hat",
                     hat,
                     123,
                     22 + 16 + 12,
                     0,
                     15,
                     {"@ Cap", "LEV: 0", "STR: 0", "DEX: 0", "INT: 0", "LUK: 0", "GENDER:   ANY", "HAT",
                      "DEF: 4", "SLOTS: 0"}});
  }
  {
    // Family 2 picks category label 2, the female one. No kind is set, so no kind name is drawn,
    // yet the base height equals that of the hat.
    Item top = Make(5, 0, "Blouse");
    top.family = 2;
    top.quality = 3.5f;
    cases.push_back(
        {"a gendered top of the highest quality",
         top,
         123,
         22 + 16,
         234,
         60,
         {"@ Blouse", "LEV: 0", "STR: 0", "DEX: 0", "INT: 0", "LUK: 0", "GENDER:   FEMALE", "SLOTS: 0"}});
  }
  {
    // A seat prints stats[14] as HP and, unlike the consumables below, has no quantity line. The
    // height is 10 plus one row of 12.
    Item seat = Make(18, 0, "Stool");
    seat.stats[14] = 20;
    cases.push_back({"a seat", seat, 107, 22, 0, 0, {"@ Stool", "HP: 20"}});
  }
  {
    // Ammunition shows only the level among the requirements. Its quantity goes through the number
    // formatter, so 1500 gets a separator.
    Item arrows = Make(19, 1, "Arrows");
    arrows.kind = 49;
    arrows.count = 1500;
    arrows.stats[0] = 2;
    cases.push_back(
        {"ammunition", arrows, 123, 34 + 12, 0, 0, {"@ Arrows", "LEV: 0", "ARROWS", "ATT: 2", "QTY: 1,500"}});
  }
  {
    // The body is 10 pixels plus a row of 12 for HP and another for the quantity, 34 in all.
    Item potion = Make(20, 1, "Tonic");
    potion.count = 3;
    potion.stats[14] = 50;
    cases.push_back({"a potion stack", potion, 107, 22 + 12, 0, 0, {"@ Tonic", "HP: 50", "QTY: 3"}});
  }
  {
    // Same type as the potion, but kind 2 turns param into a duration in minutes and shows the
    // stat as a signed bonus, "ATT: +5". The three rows give 10 + 36 = 46.
    Item tea = Make(20, 1, "Tea");
    tea.kind = 2;
    tea.param = 10;
    tea.stats[0] = 5;
    cases.push_back({"a timed effect",
                     tea,
                     107,
                     10 + 12 + 12 + 12,
                     0,
                     0,
                     {"@ Tea", "ATT: +5", "@DURATION:^10 min.", "QTY: 1"}});
  }
  {
    // The description adds nothing to the height: 22 is the same as for the teleport scroll below,
    // which has only its quantity line.
    Item book = Make(21, 2, "Almanac");
    book.kind = 1;
    book.description = ByteText::FromString("Old pages");
    cases.push_back({"a book", book, 107, 22, 0, 0, {"@ Almanac", "Old pages", "QTY: 1"}});
  }
  {
    // Kind selects from the first list of skill book labels and tier from the second, so 2 and 1
    // give "ATTACK SKILL" and "BASIC". No quantity is drawn.
    Item skillBook = Make(22, 1, "Blade Arc");
    skillBook.kind = 2;
    skillBook.tier = 1;
    cases.push_back({"a skill book", skillBook, 123, 34, 0, 0, {"@ Blade Arc", "ATTACK SKILL", "BASIC"}});
  }
  {
    // For this type upgradeSlots is printed as the success rate, 60%, and a param of 1 brings in
    // the warning line. The height of 46 covers the two stat rows and the quantity; the rate and
    // the warning do not add to it.
    Item scroll = Make(23, 1, "Scroll");
    scroll.upgradeSlots = 60;
    scroll.param = 1;
    scroll.stats[5] = 2;
    scroll.stats[0] = 1;
    cases.push_back({"a scroll that may destroy",
                     scroll,
                     107,
                     10 + 12 + 12 + 12,
                     0,
                     0,
                     {"@ Scroll", "RATE:60%", "MAY BREAK", "STR: +2", "ATT: +1", "QTY: 1"}});
  }
  {
    Item teleport = Make(24, 1, "Return");
    teleport.count = 2;
    cases.push_back({"a teleport scroll", teleport, 107, 22, 0, 0, {"@ Return", "QTY: 2"}});
  }
  return cases;
}

TEST(ItemTooltip, LayoutAndLinesOfEveryKindAndQuality) {
  for (const TooltipCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Constructed anew for each case, so that neither a cached layout nor glyphs recorded for the
    // previous item reach this one.
    Rig rig;
    itemManager::DrawItemTooltip(c.item, false);
    EXPECT_EQ(itemManager::tooltipHeader, c.header);
    EXPECT_EQ(itemManager::tooltipHeight, c.height);
    EXPECT_EQ(itemManager::tooltipFrameX, c.frameX);
    EXPECT_EQ(itemManager::tooltipRarity, c.rarity);
    EXPECT_EQ(tooltip_text::Texts(rig.r), c.lines);
    // The frame: the top part, then the bottom part cut from its foot.
    auto frame = rig.r.Draws(rig.r.Atlas(2));
    // An assertion rather than an expectation, because the checks below index both frame pieces.
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(rig::BoxOf(frame[0]),
              (rig::Box{float(c.frameX), 445, 234, float(c.header), 110, 118, 234, float(c.header)}));
    // The bottom piece is cut so that it ends at row 637 of the atlas whatever its height, which
    // keeps the lower border in view. For the seat, 22 high, it starts at 615 and is drawn at 118
    // + 107 = 225, right below the header.
    EXPECT_EQ(frame[1].src.y, 637 - c.height);
    EXPECT_EQ(frame[1].dst.y, 118 + c.header);
  }
}

TEST(ItemTooltip, QualityBandsGiveTheBulletRowAndFrame) {
  struct Band {
    float quality;
    int rarity, frameX;
  };
  // The values are neither in order nor tied one to one to the frame: above 3 the row drops from
  // 75 to 60, and the three upper bands share the frame at 234. A quality of exactly 3 still
  // belongs to the band below.
  for (Band b : {Band{0, 15, 0}, Band{0.35f, 15, 0}, Band{0.5f, 0, 0}, Band{0.76f, 0, 0}, Band{0.9f, 30, 0},
                 Band{0.99f, 30, 0}, Band{1.2f, 45, 234}, Band{1.49f, 45, 234}, Band{2, 75, 234},
                 Band{3, 75, 234}, Band{3.01f, 60, 234}}) {
    SCOPED_TRACE(b.quality);
    Item hat = Make(3, 0, "Cap");
    hat.quality = b.quality;
    itemManager::LayoutItemTooltip(hat);
    EXPECT_EQ(itemManager::tooltipRarity, b.rarity);
    EXPECT_EQ(itemManager::tooltipFrameX, b.frameX);
  }
  // Only wearables are graded.
  Item potion = Make(20, 1, "Tonic");
  potion.quality = 2;
  itemManager::LayoutItemTooltip(potion);
  EXPECT_EQ(itemManager::tooltipRarity, 0);
  EXPECT_EQ(itemManager::tooltipFrameX, 0);
}

TEST(ItemTooltip, UnmetRequirementsAndGenderShowInTheRedFont) {
  Rig rig;
  Item top = Make(5, 0, "Blouse");
  top.family = 2;  // for female characters; the player is male
  top.reqLevel = 30;
  top.reqStr = 100;  // met exactly
  itemManager::DrawItemTooltip(top, false);
  auto lines = tooltip_text::Lines(rig.r);
  // Reports a missing text by name, since the index of a line would shift whenever the layout
  // changes.
  auto find = [&](const std::string& text) {
    for (auto& l : lines) {
      if (l.text == text) return l;
    }
    ADD_FAILURE() << "no line " << text;
    return tooltip_text::Line{};
  };
  // The value is checked by its last glyph because a line mixes fonts. The font list has no entry
  // for spaces, so positions in the text do not match positions in it. Font 11 marks unmet, 10
  // met.
  EXPECT_EQ(find("LEV: 30").fonts.back(), 11);
  EXPECT_EQ(find("STR: 100").fonts.back(), 10);
  auto gender = find("GENDER:   FEMALE").fonts;
  EXPECT_EQ(gender[0], 10);  // the caption
  EXPECT_EQ(gender.back(), 11);
}

TEST(ItemTooltip, UpgradeSlotRuleTwoReplacesTheSlotCountOnInstancesOnly) {
  Rig rig;
  // Set after the Rig, whose constructor replaces the shared save.
  login::sharedSave.upgradeSlotRule = 2;
  Item hat = Make(3, 0, "Cap");
  hat.upgradeSlots = 5;
  itemManager::DrawItemTooltip(hat, false);
  EXPECT_EQ(tooltip_text::Texts(rig.r).back(), "NO LIMIT");

  ItemTemplate t = Template(1502, 3, 0);
  // The same slot count as on the instance, so only the kind of tooltip can explain the different
  // last line. A variance of 2 on a base of 3 prints as the range 3-5.
  t.upgradeSlots = 5;
  t.stats[2] = 3;
  t.variance[2] = 2;
  Install({t});
  rig.r.ClearLog();
  itemManager::DrawItemTemplateTooltip(1502, 0, 0, 0);
  auto texts = tooltip_text::Texts(rig.r);
  EXPECT_EQ(texts.back(), "SLOTS: 5");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "DEF: 3-5"), texts.end());
}

TEST(ItemTooltip, PriceTextByTabAndTradeState) {
  struct PriceCase {
    const char* what;
    uint8_t type, tab, tradeState;
    int count;
    const char* price;
  };
  // States 0 and 1 use the sell price, 2 and 3 the buy price. In tab 0 the count is a serial
  // number and must not multiply: 912 leaves the price at 500. The last row gives 2,000,000,000 x
  // 500, far beyond 32 bits.
  for (auto c : {PriceCase{"owned sword: its sell price whatever its serial", 1, 0, 0, 912, "500"},
                 PriceCase{"offered sword", 1, 0, 1, 77, "500"},
                 PriceCase{"owned stack: count x sell price", 20, 1, 0, 3, "1,500"},
                 PriceCase{"bought stack: count x buy price", 20, 1, 2, 3, "3,000"},
                 PriceCase{"catalogue stack", 25, 2, 3, 4, "4,000"},
                 PriceCase{"a huge stack does not wrap", 25, 2, 0, 2000000000, "1,000,000,000,000"}}) {
    SCOPED_TRACE(c.what);
    Item it = Make(c.type, c.tab, "X");
    it.tradeState = c.tradeState;
    it.count = c.count;
    itemManager::LayoutItemTooltip(it);
    EXPECT_EQ(itemManager::tooltipPriceText.ToString(), c.price);
  }
}

TEST(ItemTooltip, LayoutIsCachedUntilTheItemChanges) {
  Rig rig;
  Item a = Make(20, 1, "Tonic");
  a.count = 3;
  a.stats[14] = 50;
  itemManager::DrawItemTooltip(a, false);
  // A second stack of the same id and count shares the layout.
  itemManager::tooltipHeight = -1;
  Item b = a;
  itemManager::DrawItemTooltip(b, false);
  EXPECT_EQ(itemManager::tooltipHeight, -1);
  // Another count, another trade state or other rolls lay it out again.
  b.count = 4;
  itemManager::DrawItemTooltip(b, false);
  EXPECT_EQ(itemManager::tooltipHeight, 34);
  EXPECT_EQ(itemManager::tooltipCachedCount, 4);
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not form one list. The changes add up on b, so it ends with two
  // stat rows.
  for (auto change : {+[](Item& i) { i.tradeState = 2; }, +[](Item& i) { i.stats[15] = 9; },
                      +[](Item& i) { i.quality = 1.7f; }}) {
    itemManager::tooltipHeight = -1;
    change(b);
    itemManager::DrawItemTooltip(b, false);
    EXPECT_NE(itemManager::tooltipHeight, -1);
  }
  // A template tooltip in between is never mistaken for the instance layout.
  Install({Template(7, 20, 1)});
  // Both kinds of tooltip write the same layout globals. This one leaves a height of 10, so b must
  // be laid out again although it has not changed since its last draw.
  itemManager::DrawItemTemplateTooltip(7, 0, 0, 0);
  EXPECT_EQ(itemManager::tooltipHeight, 10);
  itemManager::DrawItemTooltip(b, false);
  EXPECT_EQ(itemManager::tooltipHeight, 10 + 12 + 12 + 12);
  EXPECT_EQ(itemManager::templateTooltipIndex, 0);
}

TEST(ItemTooltip, TemplateTooltipShowsRangesQuantitiesAndPlacement) {
  Rig rig;
  ItemTemplate sword = Template(12, 1, 0);
  sword.kind = 1;
  sword.param = 6;
  sword.stats[0] = 38;
  sword.variance[0] = 6;
  sword.variance[3] = 2;  // a stat of 0 with a range still counts
  sword.stats[5] = 3;     // STR without a range keeps its "+"
  ItemTemplate stone = Template(4509, 25, 2);
  Install({sword, stone});

  itemManager::DrawItemTemplateTooltip(12, 0, 0, 0);
  // Three stat rows of 12, the same height as the sword instance above: a stat with a base of 0
  // gets its row from its range alone.
  EXPECT_EQ(itemManager::tooltipHeight, 34 + 16 + 36);
  EXPECT_EQ(itemManager::tooltipPriceText.ToString(), "ID 12");
  auto texts = tooltip_text::Texts(rig.r);
  for (const char* line : {"ATT: 38-44", "ACC: 0-2", "STR: +3"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
  }

  // Placement 2 sits above the mouse.
  rig.r.ClearLog();
  // At the earlier mouse position of 100 the frame would start above the screen. From 400 it
  // starts at 400 - 86 - 123 - 10 = 181.
  core::mouseY = 400;
  itemManager::DrawItemTemplateTooltip(12, 2, 0, 0);
  auto frame = rig.r.Draws(rig.r.Atlas(2));
  EXPECT_EQ(frame[0].dst.y, 400 - (34 + 16 + 36) - 123 - 10);

  // Special scrolls of ids 9801..9900 take the third frame; the quantity
  // range is a line of its own.
  ItemTemplate status = Template(9801, 21, 2);
  ItemTemplate teleport = Template(5201, 24, 1);
  Install({sword, stone, status, teleport});
  itemManager::DrawItemTemplateTooltip(9801, 0, 0, 0);
  EXPECT_EQ(itemManager::tooltipFrameX, 468);
  EXPECT_EQ(itemManager::tooltipHeight, 6);
  rig.r.ClearLog();
  // The last two arguments are the least quantity and the spread above it, so 1 and 2 read "1-3".
  // The row they add raises the height from 10 to 22.
  itemManager::DrawItemTemplateTooltip(5201, 0, 1, 2);
  EXPECT_EQ(itemManager::tooltipFrameX, 0);
  EXPECT_EQ(itemManager::tooltipHeight, 22);
  EXPECT_EQ(tooltip_text::Texts(rig.r).back(), "QTY: 1-3");

  // Id 0 clears the template cache; an unknown id draws nothing.
  itemManager::DrawItemTemplateTooltip(0, 0, 0, 0);
  EXPECT_EQ(itemManager::templateTooltipIndex, 0);
  rig.r.ClearLog();
  itemManager::DrawItemTemplateTooltip(999, 0, 0, 0);
  EXPECT_TRUE(rig.r.Draws().empty());
}

TEST(ItemTooltip, NumberTexts) {
  ByteText label = ByteText::FromString("P ");
  struct NumberCase {
    int64_t value;
    bool separators;
    const char* text;
  };
  // The cases sit at the edges of grouping: 999 takes no separator and 1000 takes the first. The
  // minus sign is not counted as a digit, so -1234 has no comma right after it.
  for (auto c :
       {NumberCase{0, true, "P 0"}, NumberCase{999, true, "P 999"}, NumberCase{1000, true, "P 1,000"},
        NumberCase{1234567, true, "P 1,234,567"}, NumberCase{1234567, false, "P 1234567"},
        NumberCase{-1234, true, "P -1,234"}, NumberCase{2147483647, true, "P 2,147,483,647"}}) {
    ByteText out;
    itemManager::BuildNumberText(out, label, c.value, c.separators);
    EXPECT_EQ(out.ToString(), c.text);
  }
}

TEST(ItemTooltip, StatLinesDrawNothingForNegativeValuesAndEmptyRanges) {
  Rig rig;
  ByteText caption = ByteText::FromString("ATT:");
  int y = 50;
  // A negative value drops the number but not the caption, and y still moves down one row, from 50
  // to 62. The empty range that follows draws nothing and leaves y where it is.
  itemManager::DrawStatLine(7, caption, 6, -5, 10, y, 4, false, false, false);
  EXPECT_EQ(y, 62);
  itemManager::DrawStatRangeLine(0, 0, caption, 10, y, false, false, true);
  EXPECT_EQ(y, 62);
  itemManager::DrawStatRangeLine(4, 0, caption, 10, y, true, false, true);
  EXPECT_EQ(y, 74);
  EXPECT_EQ(tooltip_text::Texts(rig.r), (std::vector<std::string>{"ATT:", "ATT: +4%"}));
}

TEST(ItemTooltip, GenderLabelShorterThanItsCaption) {
  Rig rig;
  // Replaces the label after the Rig has installed its own. At 4 characters it is shorter than the
  // caption part that normally comes first, so splitting it must not read past its end.
  itemManager::uiTables.categoryNames[1] = ByteText::FromString("MALE");
  itemManager::DrawGenderRequirement(1, 10, 10, 11);
  itemManager::DrawGenderRequirement(9, 10, 30, 11);  // no such label: nothing
  EXPECT_EQ(tooltip_text::Texts(rig.r), (std::vector<std::string>{"MALE"}));
}

}  // namespace
