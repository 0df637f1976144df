// The trade list of the shop window (settling, undoing, the drop rules and
// the double-click moves) and the stash shared by the characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core.h"
#include "story/npc.h"
#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using codec::Decimal;
using inventory::tradeList;

namespace {

// The case tables name items by these ids, and ById turns them back into the fixture's templates.
constexpr int16_t kSword = 201, kPotion = 3002, kPebble = 4509, kScroll = 2401, kOdd = 999;

// Works on character 1 and the global trade list. Tests place entries with Offer and Buy, run the
// shop code, then compare money and goods through Money, Held and Worth.
class TradeTest : public ::testing::Test {
 protected:
  // Also called by hand inside a loop over cases, so it has to clear whatever a previous case left
  // in the list and the tabs.
  void SetUp() override {
    InstallSlotLayout();
    Install({sword, potion, pebble, scroll, odd});
    Player();
    tradeList = {};
    for (auto& tab : login::characters[1].inventory) tab = {};
  }
  // Fixed to character 1, even after a test has made another character the current one.
  Character& ch() { return login::characters[1]; }
  // An own item of the template, with its listed sell price.
  Item Own(const ItemTemplate& t, int32_t count, int32_t sellPrice) {
    Item it = Instance(t, count);
    it.sellPrice = sellPrice;
    return it;
  }
  // State 1 marks an own item put up for sale. The item is taken by value, so the caller's copy
  // keeps its state.
  void Offer(size_t entry, Item it) {
    it.tradeState = 1;
    tradeList[entry] = it;
  }
  // State 2 marks a purchase that is not paid for yet. Its cost comes from the template's buy
  // price.
  void Buy(size_t entry, const ItemTemplate& t, int32_t count) {
    Item it = Instance(t, count);
    it.tradeState = 2;
    tradeList[entry] = it;
  }
  void SetMoney(int64_t v) { ch().money = Decimal::FromInt(v); }
  int64_t Money() { return ch().money.ToInt64(); }
  // Units of an id in the three tabs (one per equipment item).
  int64_t Held(int16_t id) {
    // Equipment counts as one piece per slot because its count field is a serial number, not an
    // amount.
    int64_t n = 0;
    for (int tab = 0; tab < 3; ++tab) {
      for (int s = 1; s <= 75; ++s) {
        const Item& it = ch().Inv(tab, s);
        if (it.id == id) n += tab == 0 ? 1 : it.count;
      }
    }
    return n;
  }
  // Money plus every unit the character owns (its tabs and the offered
  // entries) at the price the list trades that id at.
  int64_t Worth(const std::map<int16_t, int64_t>& price) {
    // Offered items still belong to the character and are counted, while purchases are not until
    // they are paid for. The price map must name every offered id, since at() throws on a missing
    // one.
    int64_t w = Money();
    for (const auto& [id, p] : price) w += Held(id) * p;
    for (const Item& it : tradeList) {
      if (it.tradeState == 1) w += (it.tab == 0 ? 1 : it.count) * price.at(it.id);
    }
    return w;
  }

  ItemTemplate sword = Template(kSword, 1, 0, 100);
  ItemTemplate potion = Template(kPotion, 20, 1, 20);
  ItemTemplate pebble = Template(kPebble, 25, 2, 6);
  ItemTemplate scroll = Template(kScroll, 24, 1, 400);
  ItemTemplate odd = Template(kOdd, 25, 2, -50);  // a damaged price
  // Any id other than the first four yields the odd template.
  const ItemTemplate& ById(int16_t id) {
    for (const ItemTemplate* t : {&sword, &potion, &pebble, &scroll}) {
      if (t->id == id) return *t;
    }
    return odd;
  }
};

TEST_F(TradeTest, CommitSettlesTheWholeListOrNothing) {
  // The sell price matters only for offered lines; a bought line is priced by its template.
  struct Line {
    bool offered;  // else bought
    int16_t id;
    int32_t count;
    int32_t sellPrice;
  };
  struct Case {
    const char* name;
    int64_t money;
    std::vector<Line> list;
    bool fullUseTab;  // tab 1 filled with 75 stacks of other ids
    bool committed;
    int64_t moneyAfter;
  };
  // Each result can be worked out by hand: a sword sold at 50 with 10 in hand pays for three
  // potions at 20 and leaves 0, while 5 in hand falls short and changes nothing. Ten million
  // scrolls at 400 cost 4,000,000,000, which must come out whole, both when 5,000,000,000 covers
  // it and when 3,000,000,000 does not.
  const Case cases[] = {
      {"sell a sword", 0, {{true, kSword, 1, 50}}, false, true, 50},
      {"sell a stack", 0, {{true, kPebble, 7, 3}}, false, true, 21},
      {"buy potions", 100, {{false, kPotion, 3, 0}}, false, true, 40},
      {"sword for potions, just enough", 10, {{true, kSword, 1, 50}, {false, kPotion, 3, 0}}, false, true, 0},
      {"sword for potions, short by 5", 5, {{true, kSword, 1, 50}, {false, kPotion, 3, 0}}, false, false, 5},
      // The sale pays for the purchase listed before it: money never clips
      // at 0 on the way.
      {"buy first, sell second", 30, {{false, kScroll, 1, 0}, {true, kSword, 1, 450}}, false, true, 80},
      {"not enough money", 19, {{false, kPotion, 1, 0}}, false, false, 19},
      {"no room for a new stack", 100, {{false, kPotion, 1, 0}}, true, false, 100},
      {"prices multiplied in 64 bits",
       5'000'000'000,
       {{false, kScroll, 10'000'000, 0}},
       false,
       true,
       1'000'000'000},
      {"a negative price adds no money", 10, {{false, kOdd, 3, 0}}, false, true, 10},
      {"a product above 32 bits is not affordable",
       3'000'000'000,
       {{false, kScroll, 10'000'000, 0}},
       false,
       false,
       3'000'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetMoney(c.money);
    if (c.fullUseTab) {
      // Ids 5001 to 5075 match none of the fixture's items, so a bought potion finds neither a
      // stack to join nor a free slot.
      for (int s = 1; s <= 75; ++s)
        ch().Inv(1, s) = Instance(Template(static_cast<int16_t>(5000 + s), 20, 1), 1);
    }
    std::map<int16_t, int64_t> price;
    std::map<int16_t, int64_t> bought;
    size_t entry = 0;
    for (const Line& l : c.list) {
      const ItemTemplate& t = ById(l.id);
      if (l.offered) {
        Offer(entry++, Own(t, l.count, l.sellPrice));
        price[l.id] = l.sellPrice;
      } else {
        Buy(entry++, t, l.count);
        // Follows the rule that a negative price counts as 0, or the worth would not balance for
        // the odd item.
        price[l.id] = std::max(t.buyPrice, 0);
        bought[l.id] += l.count;
      }
    }
    // Copied and measured before the commit, which empties the list when it succeeds.
    const std::array<Item, 25> before = tradeList;
    const int64_t worth = Worth(price);
    const int64_t potionsBefore = Held(kPotion);

    // The check runs first and must give the same answer as the commit without changing the
    // outcome.
    EXPECT_EQ(inventory::CanCommitTrade(), c.committed);
    EXPECT_EQ(inventory::CommitTrade(), c.committed);
    EXPECT_EQ(Money(), c.moneyAfter);
    if (c.committed) {
      for (const Item& it : tradeList) EXPECT_EQ(it.id, 0);
      // A settled trade only swaps money for goods at the listed prices, so the worth stays the
      // same. For the sword and potions it is 10 + 50 before and 3 x 20 after.
      EXPECT_EQ(Worth(price), worth);
      for (const auto& [id, n] : bought) EXPECT_EQ(Held(id), n + (id == kPotion ? potionsBefore : 0));
    } else {
      // A refused trade must leave the list as it was and hand over none of the goods, not even
      // the part that would have fitted or been affordable.
      for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(tradeList[i].id, before[i].id);
      for (const auto& [id, n] : bought) EXPECT_EQ(Held(id), id == kPotion ? potionsBefore : 0);
    }
  }
}

TEST_F(TradeTest, BoughtStacksJoinTheirStackEvenInAFullTab) {
  for (int s = 1; s <= 75; ++s) ch().Inv(1, s) = Instance(Template(static_cast<int16_t>(5000 + s), 20, 1), 1);
  // Overwrites one of the 75 fillers, so the tab stays full but has a stack to join: 4 + 5 = 9.
  // The five potions at 20 use up the 100.
  ch().Inv(1, 40) = Instance(potion, 4);
  SetMoney(100);
  Buy(0, potion, 5);
  ASSERT_TRUE(inventory::CommitTrade());
  EXPECT_EQ(ch().Inv(1, 40).count, 9);
  EXPECT_EQ(Money(), 0);
}

TEST_F(TradeTest, LeaveReturnsOfferedItemsAndDiscardsPurchasesUncharged) {
  SetMoney(500);
  ch().Inv(1, 3) = Instance(potion, 2);  // the rest of a split stack
  // The entries used are 0, 4 and 7, so leaving the shop has to go through the gaps instead of
  // stopping at the first empty entry.
  Offer(0, Own(sword, 1, 50));
  Offer(4, Own(potion, 3, 10));
  Buy(7, pebble, 20);
  inventory::CancelTrade();
  EXPECT_EQ(Money(), 500);
  EXPECT_EQ(ch().Inv(0, 1).id, kSword);
  EXPECT_EQ(ch().Inv(0, 1).tradeState, 0);
  // The 3 offered potions rejoin the 2 left in slot 3 instead of opening a new stack. The pebbles
  // would have cost 120, yet the money is untouched.
  EXPECT_EQ(ch().Inv(1, 3).count, 5);
  EXPECT_EQ(Held(kPebble), 0);
  for (const Item& it : tradeList) EXPECT_EQ(it.id, 0);
}

TEST_F(TradeTest, BalanceCountsSalesByTheStackAndEquipmentByThePiece) {
  Item tagged = Own(sword, 7, 50);  // a tab-0 count is a serial number
  Offer(0, tagged);
  Offer(1, Own(pebble, 10, 3));
  Buy(2, potion, 3);
  // The sword adds 50 once, not 7 times; the pebbles add 10 x 3 and the potions take 3 x 20, which
  // leaves 20.
  EXPECT_EQ(inventory::TradeBalance(), 50 + 30 - 60);
  EXPECT_TRUE(inventory::TradeListTradeable());
  tradeList = {};
  EXPECT_FALSE(inventory::TradeListTradeable());
}

TEST_F(TradeTest, DropRulesWhileDragging) {
  Item& held = inventory::heldItem;
  struct Case {
    const char* name;
    uint8_t heldState;
    int16_t heldId;
    uint8_t heldTab;
    int16_t entryId;  // what the trade entry holds (0 empty)
    uint8_t entryState;
    uint8_t entryTab;
    bool onTrade;
  };
  // The teleport scroll row uses the same tab as the held potion, so only the scroll's type can
  // cause the refusal. Catalogue items, state 3, may join a purchase of the same id but not one of
  // another.
  const Case cases[] = {
      {"own item on an empty entry", 0, kSword, 0, 0, 0, 0, true},
      {"own item on a bought entry", 0, kSword, 0, kPotion, 2, 1, false},
      {"own item on an offered item of the shown tab", 0, kSword, 0, kSword, 1, 0, true},
      {"own item on an offered item of another tab", 0, kSword, 0, kPebble, 1, 2, false},
      {"own item on an offered teleport scroll", 0, kPotion, 1, kScroll, 1, 1, false},
      {"own item on an offered item of its tab", 0, kPotion, 1, kPotion, 1, 1, true},
      {"catalogue item on an empty entry", 3, kPotion, 1, 0, 0, 0, true},
      {"catalogue item on a bought entry of its id", 3, kPotion, 1, kPotion, 2, 1, true},
      {"catalogue item on a bought entry of another id", 3, kPotion, 1, kPebble, 2, 2, false},
      {"bought entry anywhere", 2, kPotion, 1, kSword, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tradeList = {};
    if (c.entryId != 0) {
      tradeList[5].id = c.entryId;
      tradeList[5].tradeState = c.entryState;
      tradeList[5].tab = c.entryTab;
      // Only the fields the drop rules depend on are filled in. The type has to be right for the
      // scroll, since type 24 is what bars the exchange.
      tradeList[5].type = c.entryId == kScroll ? 24 : c.entryId == kSword ? 1 : 20;
    }
    held = {};
    held.id = c.heldId;
    held.tradeState = c.heldState;
    held.tab = c.heldTab;
    // Slot numbers of the trade list start at 201 for entry 0, so 206 is entry 5. The second
    // argument is the tab being shown, here that of the held item.
    EXPECT_EQ(inventory::CanDropOnTrade(206, c.heldTab), c.onTrade);
  }
  // The inventory takes own items anywhere, offered ones only on an empty
  // slot of their own tab, catalogue and bought items nowhere.
  ch().Inv(0, 2) = Own(sword, 1, 50);
  held = {};
  held.id = kSword;
  held.tab = 0;
  EXPECT_TRUE(inventory::CanDropOnInventory(51, 0));
  held.tradeState = 1;
  EXPECT_FALSE(inventory::CanDropOnInventory(51, 0));
  EXPECT_TRUE(inventory::CanDropOnInventory(52, 0));
  // The slot is empty in this tab too; the refusal comes from showing tab 1 while the held sword
  // belongs to tab 0.
  EXPECT_FALSE(inventory::CanDropOnInventory(52, 1));
  held.tradeState = 2;
  EXPECT_FALSE(inventory::CanDropOnInventory(52, 0));
  held.tradeState = 3;
  EXPECT_FALSE(inventory::CanDropOnInventory(52, 0));
}

TEST_F(TradeTest, DoubleClickMovesAndCatalogueQuantities) {
  // Quantity button 3 (100 units) makes a 100-unit catalogue copy of a use
  // item and a single piece of equipment.
  inventory::CreateCatalogueCopy(kPotion, 100);
  EXPECT_EQ(inventory::heldItem.count, 100);
  EXPECT_EQ(inventory::heldItem.tradeState, 3);
  // Trade entries take up 201 to 225, so 226 lies just past them and stands for the catalogue
  // side. The copy lands in the first free entry and changes from state 3 to 2.
  inventory::MoveByShopAction(226, 0);
  EXPECT_EQ(tradeList[0].id, kPotion);
  EXPECT_EQ(tradeList[0].count, 100);
  EXPECT_EQ(tradeList[0].tradeState, 2);
  inventory::CreateCatalogueCopy(kSword, 100);
  EXPECT_EQ(inventory::heldItem.count, 1);

  // Double-clicking the bought entry removes it.
  inventory::heldItem = tradeList[0];
  inventory::MoveByShopAction(201, 0);
  EXPECT_EQ(tradeList[0].id, 0);

  // An own item goes into the list and back again.
  ch().Inv(0, 4) = Own(sword, 1, 50);
  inventory::heldItem = ch().Inv(0, 4);
  inventory::MoveByShopAction(53, 0);
  EXPECT_EQ(ch().Inv(0, 4).id, 0);
  EXPECT_EQ(tradeList[0].tradeState, 1);
  inventory::heldItem = tradeList[0];
  inventory::MoveByShopAction(201, 0);
  EXPECT_EQ(tradeList[0].id, 0);
  // The sword comes back to the first free slot, 1, and not to slot 4 where it came from.
  EXPECT_EQ(ch().Inv(0, 1).id, kSword);
  EXPECT_EQ(ch().Inv(0, 1).tradeState, 0);
}

// ---------------------------------------------------------------- the stash

TEST_F(TradeTest, StashKeepsItemsAndMoneyForEveryCharacter) {
  SetMoney(1500);
  ch().Inv(1, 1) = Instance(potion, 6);
  inventory::heldItem = ch().Inv(1, 1);
  inventory::PickUpItem(50, 1, false);
  // Slot 125 is the first stash slot, the counterpart of 50 in the inventory, as the check on
  // Stash(1, 1) below confirms.
  inventory::DropHeldItem(125, 1, 0);
  ASSERT_TRUE(inventory::DepositStashMoney(Decimal::FromInt(1000)));
  EXPECT_EQ(Money(), 500);

  // From here on the inventory calls act for character 2, while ch() and Money() still refer to
  // character 1. That is why the other character is read directly.
  login::currentCharacter = 2;
  Character& other = login::characters[2];
  other.money = Decimal::FromInt(0);
  inventory::heldItem = *inventory::SlotItem(125, 1);
  inventory::PickUpItem(125, 1, false);
  inventory::DropHeldItem(50, 1, 0);
  EXPECT_EQ(other.Inv(1, 1).id, kPotion);
  EXPECT_EQ(other.Inv(1, 1).count, 6);
  EXPECT_EQ(login::sharedSave.Stash(1, 1).id, 0);
  ASSERT_TRUE(inventory::WithdrawStashMoney(Decimal::FromInt(1000)));
  EXPECT_EQ(other.money.ToInt64(), 1000);
  EXPECT_TRUE(login::sharedSave.stashMoney.IsZero());
}

TEST_F(TradeTest, StashMoneyMovesOnlyWhatThePayingSideHolds) {
  struct Case {
    bool deposit;
    int64_t money, stash, amount;
    bool moved;
  };
  // Holding exactly the amount is enough, and one less is refused. Zero and negative amounts are
  // refused as well: a withdrawal of -5 would otherwise move money the other way.
  const Case cases[] = {
      {true, 999, 0, 1000, false},  {true, 1000, 0, 1000, true}, {false, 0, 999, 1000, false},
      {false, 5, 1000, 1000, true}, {true, 10, 10, 0, false},    {false, 10, 10, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.deposit ? "deposit " : "withdraw ") << c.amount);
    SetMoney(c.money);
    login::sharedSave.stashMoney = Decimal::FromInt(c.stash);
    Decimal amount = Decimal::FromInt(c.amount);
    bool moved = c.deposit ? inventory::DepositStashMoney(amount) : inventory::WithdrawStashMoney(amount);
    EXPECT_EQ(moved, c.moved);
    // Zero when refused, so the two checks below cover both outcomes: what one side loses the
    // other gains, or neither changes.
    int64_t shift = c.moved ? c.amount : 0;
    EXPECT_EQ(Money(), c.money + (c.deposit ? -shift : shift));
    EXPECT_EQ(login::sharedSave.stashMoney.ToInt64(), c.stash + (c.deposit ? shift : -shift));
    EXPECT_GE(Money(), 0);
  }
}

// ---------------------------------------------------------------- catalogue pages

TEST(ShopPages, OpeningChoosesThePageAndTheTabsByTheLayout) {
  struct Case {
    const char* name;
    uint8_t layout;
    int16_t gender;
    std::vector<int> used;  // pages whose setting is 0
    int page;
    std::vector<int> tabs;
    int selection;
  };
  // With tabs, a man does not get page 5 and a woman gets neither 1 nor 2, while page 8 is open to
  // both. The shop opens on the first page left. The other layouts show no tabs, and there the
  // selection can differ from the page, as with page 0 and selection 1.
  const Case cases[] = {
      {"tabs for a man", 0, 1, {1, 2, 5, 8}, 1, {1, 2, 8}, 1},
      {"tabs for a woman: no men's pages", 0, 2, {1, 2, 5, 8}, 5, {5, 8}, 5},
      {"one page, the first used", 1, 1, {3, 7}, 3, {}, 3},
      {"quantity buttons", 2, 1, {0}, 0, {}, 1},
      {"by gender", 4, 2, {0, 1}, 1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    npc::Reset();
    npc::npcs.Allocate(0, 1);
    npc::npcCount = 1;
    Npc& n = npc::npcs[1];
    n.entryCount = 1;
    n.entries.Allocate(1, 1);
    Entry& e = n.entries[1];
    e.kind = EntryKind::Shop;
    e.subKind = c.layout;
    e.itemPages.Allocate(0, 8);
    // Marks all nine pages as unused first, so that only those listed in the case count as used.
    for (int p = 0; p <= 8; ++p) e.itemPages[p].slots[0] = 1;
    for (int p : c.used) e.itemPages[p].slots[0] = 0;
    // The shop is opened without arguments and finds its entry through these two indices, so they
    // must be set first.
    npc::talkNpc = 1;
    npc::talkEntry = 1;
    Player().look.gender = c.gender;
    npc::OpenShop();
    EXPECT_EQ(core::screen, Screen::Shop);
    EXPECT_EQ(npc::shopPage, c.page);
    EXPECT_EQ(npc::shopSelection, c.selection);
    // Goes through all nine pages, so a tab too many fails just as a missing one does.
    for (int p = 0; p <= 8; ++p) {
      bool tab = std::find(c.tabs.begin(), c.tabs.end(), p) != c.tabs.end();
      EXPECT_EQ(npc::shopTabFlags[static_cast<size_t>(p)] != 0, tab) << "page " << p;
    }
    if (c.layout == 0) {
      // The column of tabs grows upwards from a fixed foot at 318: three tabs start at 270 and two
      // at 286.
      EXPECT_EQ(npc::shopTabTop, 318 - 16 * static_cast<int>(c.tabs.size()));
    }
  }
}

}  // namespace
