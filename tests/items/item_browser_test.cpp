// The item browser: sort keys, the filter buttons and categories, the list
// and its pages, and the clicks that change them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/render_rig.h"
#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using namespace itemManager;

namespace {

// Every test starts from the browser's state at start-up.
struct Browser : ::testing::Test {
  // The filters, category, page and list are globals of itemManager, so without the reset one
  // test's settings would carry over into the next.
  void SetUp() override { itemManager::Reset(); }
};

// The tab is 1 whatever the type, which does no harm here: the browser sorts items into its
// categories by type.
ItemTemplate Named(int16_t id, uint8_t type, const char* name) {
  ItemTemplate t = Template(id, type, 1);
  t.name = ByteText::FromString(name);
  return t;
}

// Works on a copy, so one base item can serve several cases with different jobs. Index i of the
// flags is job i, 0..5.
ItemTemplate Jobs(ItemTemplate t, std::array<int16_t, 6> jobs) {
  t.jobFlags = jobs;
  return t;
}

// BuildSortKey reads the item table, so the item has to be installed before its key can be built.
std::string KeyOf(const ItemTemplate& t) {
  Install({t});
  return BuildSortKey(1);
}

TEST_F(Browser, SortKeyPrefixByTypeThenName) {
  struct Case {
    const char* what;
    ItemTemplate t;
    std::string key;
  };
  // Changes a copy of the item, so a case can set several fields and still be written as one
  // expression.
  auto with = [](ItemTemplate t, auto change) {
    change(t);
    return t;
  };
  // Each key is a prefix chosen by type, followed by the name. The sword of kind 5 and level 42
  // gives 0000005 + 042. The elixir gives A, kind 2 and its price in seven digits. The scroll for
  // target 1 and family 12 gives T + 01 + 12 and then 2 for rate 100, while rate 70 ends in 4. The
  // tome allowed for jobs 0 and 2 gives Z, job 2 and tier 3. Where no rule applies, as for a
  // scroll of rate 50, the key is the bare name.
  std::vector<Case> cases = {
      {"weapon: kind in 7 digits, level in 3",
       with(Named(1, 1, "Sword"), [](ItemTemplate& t) { t.kind = 5, t.reqLevel = 42; }), "0000005042Sword"},
      {"shield", with(Named(1, 2, "Buckler"), [](ItemTemplate& t) { t.reqLevel = 7; }), "H007Buckler"},
      {"hat and earrings share A", with(Named(1, 11, "Hoop"), [](ItemTemplate& t) { t.reqLevel = 120; }),
       "A120Hoop"},
      {"level of four digits unchanged",
       with(Named(1, 9, "Boot"), [](ItemTemplate& t) { t.reqLevel = 1234; }), "G1234Boot"},
      {"type 10", Named(1, 10, "Stud"), "S000Stud"},
      {"type 17", Named(1, 17, "Wing"), "M000Wing"},
      {"seat", Named(1, 18, "Stool"), "ZStool"},
      {"job-3 ammunition, B third from the end",
       with(Jobs(Named(1, 19, "BOLTS"), {0, 0, 0, 1, 0, 0}), [](ItemTemplate& t) { t.buyPrice = 3; }),
       "M103BOLTS"},
      {"job-3 ammunition marked B",
       with(Jobs(Named(1, 19, "XBow"), {0, 0, 0, 1, 0, 0}), [](ItemTemplate& t) { t.buyPrice = 120; }),
       "M0120XBow"},
      {"a name of two characters counts as not B",
       with(Jobs(Named(1, 19, "Bx"), {0, 0, 0, 1, 0, 0}), [](ItemTemplate& t) { t.buyPrice = 5; }), "M105Bx"},
      {"a name of one character",
       with(Jobs(Named(1, 19, "B"), {0, 0, 0, 1, 0, 0}), [](ItemTemplate& t) { t.buyPrice = 5; }), "M105B"},
      {"the last allowed job wins",
       with(Jobs(Named(1, 19, "Stars"), {0, 0, 0, 1, 1, 1}), [](ItemTemplate& t) { t.buyPrice = 5; }),
       "M305Stars"},
      {"ammunition for no listed job", Jobs(Named(1, 19, "Pebbles"), {1, 1, 1, 0, 0, 0}), "Pebbles"},
      {"consumable: kind, then a price already of seven digits",
       with(Named(1, 20, "Elixir"), [](ItemTemplate& t) { t.kind = 2, t.buyPrice = 1500000; }),
       "A21500000Elixir"},
      {"consumable price padded",
       with(Named(1, 20, "Tea"), [](ItemTemplate& t) { t.kind = 1, t.buyPrice = 35; }), "A10000035Tea"},
      {"skill book: highest job and tier",
       with(Jobs(Named(1, 22, "Tome"), {1, 0, 1, 0, 0, 0}), [](ItemTemplate& t) { t.tier = 3; }), "Z23Tome"},
      {"skill book for no job", Jobs(Named(1, 22, "Tome"), {0, 0, 0, 0, 0, 0}), "Tome"},
      {"upgrade scroll rate 100",
       with(Named(1, 23, "Scroll"),
            [](ItemTemplate& t) { t.target = 1, t.family = 12, t.upgradeSlots = 100; }),
       "T01122Scroll"},
      {"upgrade scroll rate 70",
       with(Named(1, 23, "Scroll"), [](ItemTemplate& t) { t.target = 7, t.upgradeSlots = 70; }),
       "T07004Scroll"},
      {"upgrade scroll of another rate",
       with(Named(1, 23, "Scroll"), [](ItemTemplate& t) { t.upgradeSlots = 50; }), "Scroll"},
      {"teleport scroll", Named(1, 24, "Feather"), "UFeather"},
      {"book", Named(1, 21, "Almanac"), "Almanac"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyOf(c.t), c.key) << c.what;
}

TEST_F(Browser, PaddingKeepsLongNumbers) {
  struct Case {
    int32_t n;
    std::string two, three, seven;
  };
  // The width is a minimum: 1234 passes through PadTo2 uncut, so such a number makes the key
  // longer and shifts what follows it.
  for (const Case& c : std::vector<Case>{{0, "00", "000", "0000000"},
                                         {7, "07", "007", "0000007"},
                                         {99, "99", "099", "0000099"},
                                         {1234, "1234", "1234", "0001234"},
                                         {12345678, "12345678", "12345678", "12345678"}}) {
    EXPECT_EQ(PadTo2(c.n), c.two);
    EXPECT_EQ(PadTo3(c.n), c.three);
    EXPECT_EQ(PadTo7(c.n), c.seven);
  }
}

// The ids of the listed items, in list order.
std::vector<int16_t> Listed() {
  // Rebuilding first makes the result follow the filters and category as they stand at the call.
  // Entries count from 1.
  BuildItemBrowserList();
  std::vector<int16_t> ids;
  for (int32_t k = 1; k <= browserCount; ++k) ids.push_back(browserEntries[k].id);
  return ids;
}

TEST_F(Browser, ListSortedByKeyPaddedToFiftyWithCountText) {
  // All three potions share kind 1, so price decides first and the name only between equal prices:
  // Mint at 5 leads, then Apple before Zest.
  ItemTemplate a = Named(31, 20, "Zest"), b = Named(32, 20, "Apple"), c = Named(33, 20, "Mint");
  a.kind = b.kind = c.kind = 1;
  c.buyPrice = 5;  // a cheaper potion sorts first whatever its name
  Install({a, b, c, Named(34, 21, "Book"), Named(35, 0, "")});
  browserCategory = 1;
  EXPECT_EQ(Listed(), (std::vector<int16_t>{33, 32, 31}));
  EXPECT_EQ(browserEntries[1].key.size(), 50u);
  // The key proper has 13 characters, and 37 spaces fill it up to the fixed 50.
  EXPECT_EQ(browserEntries[1].key, "A10000005Mint" + std::string(37, ' '));
  EXPECT_EQ(browserEntries[1].icon, c.icon);
  // The second number counts the whole table, including the book of another category and the item
  // without a name.
  EXPECT_EQ(browserCountText, "3/5");
}

TEST_F(Browser, ListEqualAndLongKeysSortWholeEntries) {
  // Keys that only differ after the 50th character are equal: both stay.
  std::string long1(60, 'x'), long2(60, 'x');
  long2.back() = 'a';
  // Type 21 has no prefix, so the names alone are the keys, and the two long ones are cut to the
  // same 50 characters.
  Install({Named(1, 21, long1.c_str()), Named(2, 21, "b"), Named(3, 21, long2.c_str()), Named(4, 21, "a")});
  browserCategory = 2;
  std::vector<int16_t> ids = Listed();
  ASSERT_EQ(ids.size(), 4u);
  // Only the short names have a fixed place. The order of ids 1 and 3 is left open because their
  // keys are equal.
  EXPECT_EQ(ids[0], 4);
  EXPECT_EQ(ids[1], 2);
  for (int32_t k = 1; k < browserCount; ++k) EXPECT_LE(browserEntries[k].key, browserEntries[k + 1].key);
}

TEST_F(Browser, ListPagesOfAHundred) {
  struct Case {
    int32_t items, pages, page, first, last;
  };
  // Page p shows entries (p - 1) x 100 + 1 up to p x 100 or the end of the list. With 250 items
  // page 3 is 201..250; exactly 100 items make one page, and 101 make a second with a single
  // entry.
  for (const Case& c : std::vector<Case>{
           {250, 3, 3, 201, 250}, {250, 3, 1, 1, 100}, {100, 1, 1, 1, 100}, {101, 2, 2, 101, 101}}) {
    itemTemplates.Allocate(1, c.items);
    for (int32_t i = 1; i <= c.items; ++i) itemTemplates[i] = Named(static_cast<int16_t>(i), 24, "Feather");
    // With the table filled by hand, its count has to be set as well before the list is built.
    itemTemplateCount = c.items;
    browserCategory = 1;
    BuildItemBrowserList();
    EXPECT_EQ(browserPages, c.pages) << c.items;
    // Building the list goes back to page 1, so a page must be chosen after it.
    EXPECT_EQ(browserPage, 1);
    SetBrowserPage(c.page);
    EXPECT_EQ(browserFirst, c.first) << c.items;
    EXPECT_EQ(browserLast, c.last) << c.items;
  }
}

TEST_F(Browser, NothingListed) {
  Install({Named(1, 21, "Book")});
  browserCategory = 1;
  // The detail view starts open to show that building an empty list closes it, as there is no
  // entry left to show.
  browserDetail = true;
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(browserDetail);
  EXPECT_EQ(browserPages, 0);
  EXPECT_EQ(browserCountText, "0/1");
}

TEST_F(Browser, ListCountTextHasThousandsSeparators) {
  itemTemplates.Allocate(1, 1200);
  // The first 1001 items fall into category 1 and the other 199 into category 2. A count of 1001
  // also shows that the group after the separator keeps its zeros.
  for (int32_t i = 1; i <= 1200; ++i)
    itemTemplates[i] = Named(static_cast<int16_t>(i), i <= 1001 ? 24 : 21, "X");
  itemTemplateCount = 1200;
  browserCategory = 1;
  BuildItemBrowserList();
  EXPECT_EQ(browserCountText, "1,001/1,200");
}

// One item with the browser settings it is tested under. A button that is set hides its items, so
// an empty set leaves just the category, name and job rules.
struct FilterCase {
  const char* what;
  ItemTemplate t;
  int32_t category, sub;
  std::vector<int32_t> set;  // filter buttons set
  bool listed;
};

ItemTemplate Kind(ItemTemplate t, uint8_t kind, uint8_t family = 0) {
  t.kind = kind;
  t.family = family;
  return t;
}

TEST_F(Browser, FilterCategoriesAndButtons) {
  ItemTemplate sword = Kind(Named(1, 1, "Sword"), 5);
  ItemTemplate katara = Kind(Named(1, 1, "Katara"), 17);
  ItemTemplate top = Kind(Named(1, 5, "Tunic"), 0, 1);
  ItemTemplate dress = Kind(Named(1, 7, "Dress"), 0, 2);
  // Weapon kinds, armour types and consumable kinds each have a button: kind 5 is hidden by 36,
  // kind 17 by 50, hats by 54. For clothes the family decides, 1 by button 52 and 2 by 53. Job j
  // has button 25 + j, and an item for some jobs disappears only when the buttons of all its jobs
  // are set: jobs 1 and 2 need 26 and 27, so with 27 clear it stays. An item for all six jobs
  // answers to button 31 alone, and one for no job is hidden unless it is a seat.
  std::vector<FilterCase> cases = {
      {"weapon in weapons", sword, 0, 0, {}, true},
      {"weapon in armour", sword, 0, 1, {}, false},
      {"weapon in use", sword, 1, 0, {}, false},
      {"weapon of a set kind", sword, 0, 0, {36}, false},
      {"weapon of another kind set", sword, 0, 0, {35}, true},
      {"katara by its own button", katara, 0, 0, {50}, false},
      {"shield button", Named(1, 2, "Shield"), 0, 1, {61}, false},
      {"hat button", Named(1, 3, "Hat"), 0, 1, {54}, false},
      {"male top with male set", top, 0, 1, {52}, false},
      {"male top with female set", top, 0, 1, {53}, true},
      {"female overall with female set", dress, 0, 1, {53}, false},
      {"earrings in other wearables", Named(1, 10, "Hoop"), 0, 2, {}, true},
      {"seat button", Named(1, 18, "Stool"), 0, 2, {23}, false},
      {"ammunition", Named(1, 19, "Arrows"), 1, 0, {}, true},
      {"ammunition button", Named(1, 19, "Arrows"), 1, 0, {14}, false},
      {"potion of kind 3 under button 8", Kind(Named(1, 20, "Stew"), 3), 1, 0, {8}, false},
      {"elixir button", Kind(Named(1, 20, "Elixir"), 2), 1, 0, {9}, false},
      {"consumable of kind 5 has no button", Kind(Named(1, 20, "Odd"), 5), 1, 0, {8, 9, 10}, true},
      {"upgrade scroll", Named(1, 23, "Scroll"), 1, 0, {11}, false},
      {"teleport scroll", Named(1, 24, "Feather"), 1, 0, {12}, false},
      {"skill book", Named(1, 22, "Tome"), 1, 0, {13}, false},
      {"relic by button 24", Kind(Named(1, 21, "Relic"), 2), 2, 0, {24}, false},
      {"book in etc", Kind(Named(1, 21, "Book"), 1), 2, 0, {6}, true},
      {"unknown type anywhere", Named(1, 40, "Odd"), 2, 0, {}, true},
      {"empty name never", Named(1, 40, ""), 2, 0, {}, false},
      {"every job allowed, all-jobs set", sword, 0, 0, {31}, false},
      {"every job allowed, job buttons set", sword, 0, 0, {25, 26, 27, 28, 29, 30}, true},
      {"jobs 1 and 2, all job buttons set",
       Jobs(sword, {0, 1, 1, 0, 0, 0}),
       0,
       0,
       {25, 26, 27, 28, 29, 30},
       false},
      {"jobs 1 and 2, job 2 clear", Jobs(sword, {0, 1, 1, 0, 0, 0}), 0, 0, {25, 26, 28, 29, 30}, true},
      {"jobs 1 and 2, all-jobs set", Jobs(sword, {0, 1, 1, 0, 0, 0}), 0, 0, {31}, true},
      {"no job allowed", Jobs(sword, {0, 0, 0, 0, 0, 0}), 0, 0, {}, false},
      {"a seat has no job rule", Jobs(Named(1, 18, "Stool"), {0, 0, 0, 0, 0, 0}), 0, 2, {}, true},
  };
  for (const FilterCase& c : cases) {
    Install({c.t});
    browserFilters = {};
    // The cards button has a flag of its own outside browserFilters, so both must be cleared
    // between cases.
    browserFilter = false;
    browserCategory = c.category;
    browserSubCategory = c.sub;
    for (int32_t b : c.set) SetBrowserFlag(b, true);
    EXPECT_EQ(PassesBrowserFilter(1), c.listed) << c.what;
  }
}

TEST_F(Browser, FilterHiddenStatusItemsNeverListed) {
  // The hidden ids run from 9801 to 9900 with both ends included; 9800 and 9901 are the nearest
  // ones that stay. The expected order comes from the names, Kept before Last kept.
  Install({Named(9801, 21, "Ailing"), Named(9900, 21, "Last"), Named(9901, 21, "Kept"),
           Named(9800, 21, "Last kept")});
  browserCategory = 2;
  EXPECT_EQ(Listed(), (std::vector<int16_t>{9901, 9800}));
}

TEST_F(Browser, FilterMonsterCardsStartOutUnlisted) {
  Install({Kind(Named(1, 20, "Card"), 4), Kind(Named(2, 20, "Potion"), 1)});
  browserFilter = true;  // as the table loader leaves it
  browserCategory = 1;
  EXPECT_EQ(Listed(), (std::vector<int16_t>{2}));
  EXPECT_TRUE(BrowserFlag(BrowserId::CardsFilter));
  // Goes through the button rather than the variable, showing that both are the same flag and that
  // clearing it brings the card back.
  SetBrowserFlag(BrowserId::CardsFilter, false);
  EXPECT_FALSE(browserFilter);
  EXPECT_EQ(Listed().size(), 2u);
}

// A press and a release over control `id` with mouse button `code`.
void Click(int32_t id, int32_t code = 1) {
  // The hovered control is normally found by DrawItemBrowser; setting it by hand tests the clicks
  // without drawing. The press must come first, since the release acts only on the control that
  // was pressed. The mouse button is known at the release alone: 1 left, 2 right, 4 middle.
  browserHovered = id;
  ItemBrowserMouseDown();
  ItemBrowserMouseUp(code);
}

TEST_F(Browser, ClicksRightClickKeepsOnlyThatButtonsItems) {
  Install({Kind(Named(1, 1, "Axe"), 3), Kind(Named(2, 1, "Mace"), 5), Kind(Named(3, 1, "Rod"), 21),
           Kind(Named(4, 1, "Fists"), 0)});
  BuildItemBrowserList();
  // A right click clears its own button and sets the others of the weapon group, 32..51. Only the
  // mace of kind 5 remains, along with the fists, whose kind 0 has no button to hide it.
  Click(36, 2);  // kind 5
  EXPECT_EQ(Listed(), (std::vector<int16_t>{4, 2}));
  for (int32_t b = 32; b <= 51; ++b) EXPECT_EQ(BrowserFlag(b), b != 36) << b;
  EXPECT_FALSE(BrowserFlag(25));  // the job buttons are another group
  // A left click flips the one button: 36 was clear, is now set, and so hides the mace too.
  Click(36, 1);
  EXPECT_EQ(Listed(), (std::vector<int16_t>{4}));  // a kind without a button stays
  Click(36, 4);                                    // the middle button changes nothing
  EXPECT_TRUE(BrowserFlag(36));
}

TEST_F(Browser, ClicksGroupsOfTheRightClick) {
  struct Case {
    int32_t button;
    std::vector<int32_t> set, clear;
  };
  // The cases probe the edges of each group: 6, 7 and 24 belong together, then 8..14, 15..23,
  // 25..31 and 54..61. The clear lists name neighbours just outside, which must not change. Button
  // 52 has no group, so its right click sets nothing.
  for (const Case& c : std::vector<Case>{{7, {6, 24}, {7, 8}},
                                         {24, {6, 7}, {24}},
                                         {10, {8, 9, 11, 14}, {10, 6, 15}},
                                         {20, {15, 23}, {20, 14, 24}},
                                         {27, {25, 31}, {27, 32}},
                                         {55, {54, 61}, {55, 52, 53}},
                                         {52, {}, {52, 53, 54}}}) {
    browserFilters = {};
    browserFilter = false;
    // The button starts out set, so finding it clear afterwards proves that the right click
    // cleared it.
    SetBrowserFlag(c.button, true);
    Click(c.button, 2);
    for (int32_t b : c.set) EXPECT_TRUE(BrowserFlag(b)) << c.button << " sets " << b;
    for (int32_t b : c.clear) EXPECT_FALSE(BrowserFlag(b)) << c.button << " leaves " << b;
  }
}

TEST_F(Browser, ClicksTabsPagesAndTheDetailView) {
  itemTemplates.Allocate(1, 150);
  for (int32_t i = 1; i <= 150; ++i) itemTemplates[i] = Named(static_cast<int16_t>(i), 24, "Feather");
  itemTemplateCount = 150;
  Click(1);  // USE
  EXPECT_EQ(browserCategory, 1);
  EXPECT_EQ(browserCount, 150);
  // Control 102 is the button of page 2, which starts at entry 101.
  Click(102);
  EXPECT_EQ(browserPage, 2);
  EXPECT_EQ(browserFirst, 101);
  Click(BrowserId::Item);
  EXPECT_TRUE(browserDetail);
  Click(BrowserId::Item);
  EXPECT_FALSE(browserDetail);
  EXPECT_EQ(browserPage, 2);  // neither the view nor a page rebuilds the list

  // A release over another control than the press, or over nothing, does nothing.
  browserHovered = 0;
  // The press is on control 0 and the release on control 2; had either acted, the category would
  // no longer be 1.
  ItemBrowserMouseDown();
  browserHovered = 2;
  ItemBrowserMouseUp(1);
  EXPECT_EQ(browserCategory, 1);
  Click(BrowserId::None);
  EXPECT_EQ(browserCategory, 1);
  Click(5);  // OTHER: the sub-category counts only for equipment
  EXPECT_EQ(browserSubCategory, 2);
  EXPECT_EQ(browserCount, 150);
  // Back in category 0 the sub-category 2 chosen before takes effect, and no teleport scroll
  // belongs there.
  Click(0);
  EXPECT_EQ(browserCount, 0);
}

TEST_F(Browser, DrawPageShowsItsEntriesAndHoverPicksTheDetailItem) {
  rig::Recording r;
  r.LoadAtlases();
  rig::InstallFonts();
  itemTemplates.Allocate(1, 250);
  for (int32_t i = 1; i <= 250; ++i) itemTemplates[i] = Named(static_cast<int16_t>(i), 24, "Feather");
  itemTemplateCount = 250;
  browserCategory = 1;
  BuildItemBrowserList();
  // Page 3 of 250 entries holds 201..250, which is where the 50 cells below come from.
  SetBrowserPage(3);
  core::mouseX = 250 + 48 * 2 + 10;  // third icon of the second row
  core::mouseY = 49 + 48 + 10;
  // Drops the calls recorded so far, so the count covers this one drawing.
  r.ClearLog();
  DrawItemBrowser();
  int cells = 0;
  // Each listed entry draws one cell background, recognised by its place in atlas 2, so counting
  // these counts the entries shown.
  for (const auto& d : r.Draws(r.Atlas(2))) {
    if (d.src.x == 800 && d.src.y == 637 && d.src.w == 46) ++cells;
  }
  EXPECT_EQ(cells, 50);
  EXPECT_EQ(browserHovered, BrowserId::Item);
  // Ten icons make a row, so the third of the second row is the 13th on the page, after the 200
  // entries of pages 1 and 2. The id is read from the list because all keys are equal and their
  // order is not fixed.
  EXPECT_EQ(browserDetailId, browserEntries[200 + 13].id);

  // Over a page button: its id.
  core::mouseX = 250 + 20 + 5;
  core::mouseY = 540;
  // The hovered control is worked out while drawing, so moving the mouse has no effect until the
  // next call.
  DrawItemBrowser();
  EXPECT_EQ(browserHovered, BrowserId::FirstPage + 2);
}

}  // namespace
