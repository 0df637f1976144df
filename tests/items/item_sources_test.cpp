// The item-source panel: which mobs, shops, gachapon machines and quest
// NPCs list an item, the cards filled for them, and the lists kept per item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/npc.h"
#include "tests/engine/render_rig.h"
#include "tests/items/item_fixtures.h"
#include "tests/items/tooltip_text.h"
#include "world/mob.h"

namespace {

// The item sought in these tests. It differs from the filler ids 1, 2, 3, 5, 7, 77 and 78, so a
// match can come from no filler entry.
constexpr int16_t kItem = 4321;

// Copies a zero-based list into a one-based array: values[0] lands in a[1]. An empty list returns
// before Allocate, so the array stays as it was and callers must set the matching count
// themselves.
template <class A>
void Fill(A& a, const std::vector<std::remove_cvref_t<decltype(a[0])>>& values) {
  if (values.empty()) return;
  a.Allocate(1, static_cast<int32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) a[static_cast<int32_t>(i + 1)] = values[i];
}

struct MobSpec {
  const char* name;
  std::vector<int16_t> ordered, random;
  // 0 stands for no card item.
  int16_t card = 0;
};

// Replaces the mob table. A spec's place in the list gives the mob its id, so the third spec
// becomes template 3. Drop counts are kept apart from the lists, which lets a test change a count
// without touching the drops.
void InstallMobs(const std::vector<MobSpec>& specs) {
  mob::templates.Allocate(1, static_cast<int32_t>(specs.size()));
  for (size_t i = 0; i < specs.size(); ++i) {
    mob::MobTemplate& t = mob::templates[static_cast<int32_t>(i + 1)];
    t.name = t.displayName = specs[i].name;
    Fill(t.orderedDrops, specs[i].ordered);
    t.orderedDropCount = static_cast<uint8_t>(specs[i].ordered.size());
    Fill(t.randomDrops, specs[i].random);
    t.randomDropCount = static_cast<uint8_t>(specs[i].random.size());
    t.card.itemId = specs[i].card;
  }
  mob::templateCount = static_cast<int32_t>(specs.size());
}

// Builds a shop with pages 0 to 8 and one item on one page. Slot 0 of that page keeps its 0 unless
// the caller names slot 0, and a page needs that 0 to take part in the shop.
Entry Shop(uint8_t subKind, int32_t page, int16_t item, int32_t slot = 1) {
  Entry e;
  e.kind = EntryKind::Shop;
  e.subKind = subKind;
  e.itemPages.Allocate(0, 8);
  e.itemPages[page].slots[static_cast<size_t>(slot)] = item;
  return e;
}

// Reuses the shop layout, then writes the colour to slot 0 of page 8. The item goes to slot 1, so
// page 8 can carry the colour and an item at once.
Entry Gachapon(int16_t colour, int32_t page, int16_t item) {
  Entry e = Shop(0, page, item);
  e.kind = EntryKind::Gachapon;
  e.itemPages[8].slots[0] = colour;
  return e;
}

Entry Dialogue() {
  Entry e;
  e.kind = EntryKind::Dialogue;
  return e;
}

// `at` counts from 0, so outcome item 1 is at 0 and outcome item 3 at 2.
Entry OutcomeItem(int16_t item, size_t at) {
  Entry e = Dialogue();
  e.outcome.itemIds[at] = item;
  return e;
}

// The value stands second, behind a filler item 7. A lookup has to go past the first reward to
// find it, and a stored count of 1 hides it.
Entry RandomRewardEntry(uint8_t type, int32_t value) {
  Entry e = Dialogue();
  Fill(e.outcome.randomRewards, {RandomReward{7, 1, 0}, RandomReward{value, 1, type}});
  e.outcome.randomRewardCount = 2;
  return e;
}

Entry RewardCommand(int32_t value, uint8_t style, int16_t value2) {
  Entry e = Dialogue();
  Command c;
  c.type = CommandType::Reward;
  c.value = value;
  c.style = style;
  c.value2 = value2;
  Fill(e.document.commands, {c});
  e.document.commandCount = 1;
  return e;
}

// Appends an NPC and returns its number, counted from 1; record 0 stays blank. The table is
// rebuilt one longer with the earlier records copied over, so several calls in one test add up.
// With `sprite` false the NPC is listed by name in the quest rows instead of getting a quest card.
int32_t AddNpc(const char* name, bool sprite, const std::vector<Entry>& entries) {
  int32_t n = npc::npcCount + 1;
  GrowArray<Npc> grown;
  grown.Allocate(0, n);
  for (int32_t k = 1; k < n; ++k) grown[k] = npc::npcs[k];
  npc::npcs = grown;
  npc::npcCount = static_cast<int16_t>(n);
  // Taken after the grown array is assigned, so the fields below are set in the installed table
  // and not in the local one.
  Npc& rec = npc::npcs[n];
  rec.key = name;
  rec.look.displayName = name;
  rec.look.spriteName = std::string(name) + "_sheet";
  rec.look.hasSprite = sprite ? -1 : 0;
  rec.look.frameWidth = 40;
  rec.look.frameHeight = 60;
  rec.entryCount = static_cast<int16_t>(entries.size());
  Fill(rec.entries, entries);
  return n;
}

// Starts each test without NPCs or mobs. For mobs just the count goes to 0; the old templates stay
// in place until InstallMobs allocates anew.
struct Sources : ::testing::Test {
  void SetUp() override {
    npc::Reset();
    mob::templateCount = 0;
  }
};

// Keeps the order of sourceMobs, so comparing with a list checks the sorting as well as the
// members.
std::vector<std::string> MobNames() {
  std::vector<std::string> names;
  for (const npc::MobSource& m : npc::sourceMobs) names.push_back(m.name);
  return names;
}

TEST_F(Sources, TwoMobsAndAShopAreAllListed) {
  // Bramble has the item among its ordered drops and Ashwing among its random ones; Gnat has other
  // items in both. The result is sorted by name, yet the ids remain the template numbers, 3 and 1.
  InstallMobs({{"Bramble", {1, kItem}, {}}, {"Gnat", {2}, {3}}, {"Ashwing", {}, {5, kItem}}});
  AddNpc("GROCER TAVI", true, {Dialogue(), Shop(0, 1, kItem)});
  npc::BuildItemSources(kItem);
  EXPECT_EQ(MobNames(), (std::vector<std::string>{"Ashwing", "Bramble"}));
  EXPECT_EQ(npc::sourceMobs[0].id, 3);
  EXPECT_EQ(npc::sourceMobs[1].id, 1);
  ASSERT_EQ(npc::sourceShops.size(), 1u);
  EXPECT_EQ(npc::sourceShops[0].title, "Grocer Tavi");
  EXPECT_EQ(npc::sourceShops[0].npc, 1);
  EXPECT_TRUE(npc::sourceGachapons.empty());
  EXPECT_TRUE(npc::sourceQuestCards.empty());
  EXPECT_TRUE(npc::sourceQuestRows.empty());
}

TEST_F(Sources, MobsByCardOrDropListSortedByCharacterCodes) {
  // The item is beetle's card, an ordered drop of the first Moth and a random drop of Ant and the
  // second Moth. Zed has it nowhere and must be missing.
  InstallMobs({{"beetle", {}, {}, kItem},
               {"Moth", {kItem}, {}},
               {"Ant", {}, {kItem}},
               {"Moth", {}, {kItem}},
               {"Zed", {}, {}}});
  npc::BuildItemSources(kItem);
  // Capitals before small letters, equal names both kept.
  EXPECT_EQ(MobNames(), (std::vector<std::string>{"Ant", "Moth", "Moth", "beetle"}));
}

TEST_F(Sources, DropCountsBeyondTheListsAreNotRead) {
  InstallMobs({{"Short", {1, kItem}, {2, kItem}}});
  // Both lists hold the item in second place. A count of 1 cuts it off the ordered drops, so the
  // mob can be found through the random ones alone.
  mob::templates[1].orderedDropCount = 1;
  mob::templates[1].randomDropCount = 9;  // more than the list holds: the list's own end
  npc::BuildItemSources(kItem);
  EXPECT_EQ(MobNames(), (std::vector<std::string>{"Short"}));
  // Now both counts stop at the first drop, so the item is still in the lists but no longer
  // counts.
  mob::templates[1].randomDropCount = 1;
  npc::BuildItemSources(kItem);
  EXPECT_TRUE(npc::sourceMobs.empty());
}

TEST_F(Sources, ShopPagesBySubKind) {
  struct Case {
    uint8_t subKind;
    int32_t page, slot;
    bool listed;
  };
  // Which pages count depends on the sub-kind: page 1 lists the item for sub-kind 4 but not for 2,
  // and page 0 does for 2 and 3 but not for 5.
  for (const Case& c : std::vector<Case>{{0, 8, 1, true},
                                         {0, 3, 30, true},
                                         {0, 3, 0, false},  // slot 0 is no item
                                         {1, 4, 1, false},
                                         {1, 6, 1, false},
                                         {1, 7, 1, true},
                                         {4, 1, 1, true},
                                         {4, 2, 1, false},
                                         {2, 0, 1, true},
                                         {2, 1, 1, false},
                                         {3, 0, 1, true},
                                         {5, 0, 1, false}}) {
    Entry e = Shop(c.subKind, c.page, kItem, c.slot);
    EXPECT_EQ(npc::ShopSellsItem(1, e, kItem), c.listed)
        << "sub-kind " << int(c.subKind) << " page " << c.page << " slot " << c.slot;
  }
  // The pages are never allocated here, so the lookup has to answer false without reading one.
  Entry noPages;
  noPages.kind = EntryKind::Shop;
  EXPECT_FALSE(npc::ShopSellsItem(1, noPages, kItem));
  // A page that does not take part in the shop (slot 0 not 0) sells nothing.
  Entry unused = Shop(0, 3, kItem);
  unused.itemPages[3].slots[0] = 1;
  EXPECT_FALSE(npc::ShopSellsItem(1, unused, kItem));
  // Page 8 holds the colour in slot 0 and the item in slot 1, and still counts as a page of items.
  EXPECT_TRUE(npc::GachaponHasItem(1, Gachapon(0, 8, kItem), kItem));
  EXPECT_FALSE(npc::GachaponHasItem(1, Gachapon(0, 8, 77), kItem));
}

TEST_F(Sources, DialogueRewardsThatList) {
  struct Case {
    const char* what;
    Entry entry;
    bool listed;
  };
  std::vector<Case> cases = {
      {"outcome item 1", OutcomeItem(kItem, 0), true},
      {"outcome item 3", OutcomeItem(kItem, 2), true},
      {"random item reward", RandomRewardEntry(0, kItem), true},
      {"random tavos of the same value", RandomRewardEntry(1, kItem), false},
      {"REWARD command", RewardCommand(kItem, 0, 0), true},
      {"REWARD command of another sub-kind", RewardCommand(kItem, 6, 3), true},
      {"REWARD of another value", RewardCommand(kItem + 1, 0, 0), false},
  };
  // Command 1 keeps the item's id as its value and changes just its type, so a matching number
  // alone must not list the NPC.
  Entry warp = RewardCommand(kItem, 0, 0);
  warp.document.commands[1].type = CommandType::Warp;
  cases.push_back({"a WARP command of that value", warp, false});
  Entry stored = RandomRewardEntry(0, kItem);
  stored.outcome.randomRewardCount = 1;  // the item stands past the stored count
  cases.push_back({"random rewards past the count", stored, false});
  for (const Case& c : cases) {
    // Without the reset the NPCs of earlier cases would stay in the table and add their own cards.
    npc::Reset();
    AddNpc("WREN", true, {c.entry});
    npc::BuildItemSources(kItem);
    EXPECT_EQ(npc::sourceQuestCards.size(), c.listed ? 1u : 0u) << c.what;
  }
}

TEST_F(Sources, EachNpcListedOncePerKind) {
  AddNpc("TAVI", true,
         {Shop(0, 0, kItem), Shop(0, 2, kItem), OutcomeItem(kItem, 0), OutcomeItem(kItem, 1),
          Gachapon(0, 0, kItem), Gachapon(2, 1, kItem)});
  // Pim has no sprite, so its two rewards make one quest row and no card. Its shop has the item on
  // page 2, which sub-kind 4 does not sell, so the shop list stays at one.
  AddNpc("PIM", false, {OutcomeItem(kItem, 0), RewardCommand(kItem, 0, 0), Shop(4, 2, kItem)});
  int32_t copy = AddNpc("TAVI AGAIN", true, {});
  npc::npcs[copy].entryCount = -1;  // a linked copy offers Tavi's entries, not its own
  npc::BuildItemSources(kItem);
  EXPECT_EQ(npc::sourceShops.size(), 1u);
  EXPECT_EQ(npc::sourceQuestCards.size(), 1u);
  ASSERT_EQ(npc::sourceGachapons.size(), 1u);
  EXPECT_EQ(npc::sourceGachapons[0].sheetX, 296);  // the first machine found, colour 0
  ASSERT_EQ(npc::sourceQuestRows.size(), 1u);
  EXPECT_EQ(npc::sourceQuestRows[0].name, "Pim");
}

TEST_F(Sources, CardLayout) {
  rig::InstallFonts();
  // Test font f advances f + (code - 32) % 4: "Ann" is 47 wide in font 14.
  int32_t shortName = AddNpc("ANN", true, {});
  // The row of a Keep animation becomes the card's keepRow. The next NPC has none and gets -1.
  npc::npcs[shortName].look.animations[3].kind = AnimKind::Keep;
  npc::npcs[shortName].look.animations[3].rowY = 120;
  NpcInfoCard c;
  npc::MakeSourceCard(c, shortName, 0);
  EXPECT_EQ(c.title, "Ann");
  EXPECT_EQ(c.picture, "ANN_sheet");
  EXPECT_EQ(c.titleFont, 14);
  // The picture needs 40 + 8 = 48, and the title's 47 fits within that. The picture then starts at
  // (48 - 40 - 8) / 2 + 13 = 13.
  EXPECT_EQ(c.panelWidth, 48);
  EXPECT_EQ(c.outerWidth, 53);
  EXPECT_EQ(c.textTop, 86);
  EXPECT_EQ(c.pictureX, 13);
  EXPECT_EQ(c.pictureWidth, 40);
  EXPECT_EQ(c.pictureHeight, 60);
  EXPECT_EQ(c.sheetX, 0);
  EXPECT_EQ(c.keepRow, 120);

  // Too wide for fonts 14 and 15: font 26, the panel as wide as the title
  // and the picture centred in it.
  npc::MakeSourceCard(c, AddNpc("ANNABEL", true, {}), 0);
  EXPECT_EQ(c.title, "Annabel");
  EXPECT_EQ(c.titleFont, 26);
  // The letters advance 27 + 28 + 28 + 27 + 28 + 27 + 26 = 191 in font 26. In fonts 14 and 15 the
  // title would take 107 and 114.
  EXPECT_EQ(c.panelWidth, 191);
  EXPECT_EQ(c.pictureX, 85);  // (191 - 40 - 8) / 2 = 71.5, to even, + 13
  EXPECT_EQ(c.keepRow, -1);

  int32_t machine = AddNpc("TAVI", true, {});
  // A third argument of 0 makes the NPC's own card; here 2 asks for a machine card, which has a
  // fixed title and picture size but keeps the NPC's number.
  npc::MakeSourceCard(c, machine, 2);
  EXPECT_EQ(c.title, "Gachapon");
  EXPECT_EQ(c.npc, machine);
  EXPECT_EQ(c.pictureWidth, 115);
  EXPECT_EQ(c.pictureHeight, 135);
  EXPECT_EQ(c.sheetX, 399);
  EXPECT_EQ(c.sheetY, 2570);
  // The text starts 26 below the picture's height: 135 + 26 here, 60 + 26 for the NPC card above.
  EXPECT_EQ(c.textTop, 161);

  // The same card object is used again, so the empty title and zero sizes show that the machine's
  // values were cleared.
  npc::MakeSourceCard(c, machine, 6);  // a colour without a machine picture
  EXPECT_EQ(c.title, "");
  EXPECT_EQ(c.pictureWidth, 0);
  EXPECT_EQ(c.sheetX, 0);
}

// Card titles and quest rows are in proper case, Latin-1 letters included.
TEST_F(Sources, ProperCaseTitles) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A space starts a new word, but a hyphen or a digit does not, and repeated spaces are kept. In
  // the last pair each hex escape ends because the next letter is no hex digit; a letter from a to
  // f there would be read into the escape.
  for (const Case& c : std::vector<Case>{{"OLD WREN", "Old Wren"},
                                         {"mAry-ann", "Mary-ann"},
                                         {"  two  spaces", "  Two  Spaces"},
                                         {"", ""},
                                         {"9LIVES", "9lives"},
                                         {"\xe9LISE \xc9T\xc9", "\xc9lise \xc9t\xe9"}}) {
    EXPECT_EQ(ProperCaseLatin1(c.in), c.out) << c.in;
  }
}

TEST_F(Sources, ListsKeptUntilAnotherItemIsShown) {
  rig::Recording r;
  r.LoadAtlases();
  rig::InstallFonts();
  InstallMobs({{"Ant", {kItem}, {}}, {"Bee", {78}, {}}});
  AddNpc("TAVI", true, {Shop(0, 0, kItem)});
  core::mouseX = core::mouseY = 0;
  int32_t y = 200;
  npc::DrawItemSources(kItem, y);
  EXPECT_EQ(y, 224);  // two lists of one line each
  EXPECT_EQ(npc::sourcesItemId, kItem);

  // Bee's single drop changes from 78 to the item, so a rebuild would list Bee. The item shown is
  // still the same, so the kept list must hold Ant alone.
  mob::templates[2].orderedDrops[1] = kItem;  // the table changes: the lists stay
  y = 200;
  npc::DrawItemSources(kItem, y);
  EXPECT_EQ(MobNames(), (std::vector<std::string>{"Ant"}));
  y = 200;
  // No mob or shop has 77. Showing it replaces the kept lists, which is what makes the next call
  // for the first item search again and find Bee.
  npc::DrawItemSources(77, y);
  EXPECT_TRUE(npc::sourceMobs.empty());
  EXPECT_EQ(y, 200);  // nothing to list, nothing drawn
  npc::DrawItemSources(kItem, y);
  EXPECT_EQ(MobNames(), (std::vector<std::string>{"Ant", "Bee"}));
}

TEST_F(Sources, TheLargeTooltipEndsWithThePriceAndTheSources) {
  rig::Recording r;
  r.LoadAtlases();
  rig::InstallFonts();
  auto& ui = itemManager::uiTables;
  // Bounds are inclusive: index 25 is the last label and the one used for the price.
  ui.statLabels.Allocate(0, 25);
  ui.statLabels[25] = ByteText::FromString("PRICE:");
  ui.itemLabels.Allocate(0, 9);
  ui.itemLabels[5] = ByteText::FromString("DROPPED BY:");
  ui.itemLabels[6] = ByteText::FromString("SOLD:");
  InstallMobs({{"Ant", {kItem}, {}}});
  AddNpc("TAVI", true, {Shop(0, 0, kItem)});
  core::mouseX = core::mouseY = 0;
  struct Case {
    const char* what;
    uint8_t type;
    int priceY;
  };
  // A material lays out no lines of its own: the price and the sources
  // follow the icon box, as a book's do.
  for (const Case& c : std::vector<Case>{{"material", 25, 154}, {"book", 21, 154}}) {
    item_fixtures::Install({item_fixtures::Template(kItem, c.type, 2, 6)});
    // Both cases use the same item id with a different type, so the tooltip kept from the first
    // case has to be dropped before the second is drawn.
    itemManager::ResetTooltipCache();
    // Lines drawn in the first case would otherwise still be found by the search below.
    r.ClearLog();
    itemManager::DrawItemTemplateTooltip(kItem, 5, 0, 0);
    std::vector<tooltip_text::Line> lines = tooltip_text::Lines(r);
    // Gives the y of the first line with exactly this text, or -1 if there is none, so a line that
    // was not drawn fails the comparison.
    auto at = [&](const std::string& text) {
      for (const auto& l : lines) {
        if (l.text == text) return l.y;
      }
      return -1;
    };
    EXPECT_EQ(at("PRICE: 6"), c.priceY) << c.what;
    // Each header with its words on one line (the test font runs them together).
    EXPECT_EQ(at("DROPPED BY: Ant"), c.priceY + 12) << c.what;
    // Lines are 12 apart: with the price at 154, the mobs stand at 166 and the shops at 178.
    EXPECT_EQ(at("SOLD:Tavi"), c.priceY + 24) << c.what;
  }
}

}  // namespace
