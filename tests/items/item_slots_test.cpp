// Moving items between slots: picking up and splitting, swap and merge,
// returning a dragged item, the use targets and upgrade scrolls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core.h"
#include "story/book_manager.h"
#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using inventory::DropHeldItem;
using inventory::heldItem;
using inventory::PickUpItem;
using inventory::SlotItem;

namespace {

// Every unit of an id anywhere the character, the stash, the trade list or
// the hand can hold it.
int64_t Units(int16_t id) {
  Character& c = login::Current();
  int64_t n = 0;
  auto add = [&](const Item& it) {
    if (it.id == id) n += it.count;
  };
  for (const Item& it : c.equipment) add(it);
  for (auto& tab : c.inventory) {
    for (const Item& it : tab) add(it);
  }
  for (auto& tab : login::sharedSave.stash) {
    for (const Item& it : tab) add(it);
  }
  for (const Item& it : inventory::tradeList) add(it);
  add(heldItem);
  return n;
}

// The window's press on a slot: the hover copy, then the pick-up.
void Press(int slot, int tab, bool right) {
  heldItem = *SlotItem(slot, tab);
  PickUpItem(slot, tab, right);
}

// The window's release: the drop, then the hand is empty.
void Release(int slot, int tab) {
  DropHeldItem(slot, tab, 0);
  heldItem.id = 0;
}

class SlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSlotLayout();
    Install({potion, elixir, seat, sword, axe, tele, artifact, book, skillBook});
    Player();
  }
  Character& ch() { return login::characters[1]; }
  ItemTemplate potion = Template(3002, 20, 1);
  ItemTemplate elixir = Template(3003, 20, 1);
  ItemTemplate seat = Template(2201, 18, 2);
  ItemTemplate sword = Template(201, 1, 0);
  ItemTemplate axe = Template(202, 1, 0);
  ItemTemplate tele = Template(2401, 24, 1);
  ItemTemplate artifact = Template(2301, 21, 2);
  ItemTemplate book = Template(2302, 21, 2);
  ItemTemplate skillBook = Template(2501, 22, 1);
};

}  // namespace

TEST_F(SlotTest, PickUpSplitsOnlyStacksOfUseAndEtcTabs) {
  struct Case {
    const ItemTemplate* t;
    int tab, count;
    bool right;
    int held, left;
  };
  const Case cases[] = {
      {&potion, 1, 5, true, 2, 3},  // 2.5 rounds to even
      {&potion, 1, 7, true, 4, 3},  // 3.5 rounds to even
      {&potion, 1, 2, true, 1, 1},  //
      {&potion, 1, 1, true, 1, 0},  // a single unit is taken whole
      {&potion, 1, 5, false, 5, 0}, {&seat, 2, 3, true, 2, 1},
      {&sword, 0, 9, true, 9, 0},  // an equipment piece (9 is its serial)
  };
  for (const Case& c : cases) {
    ch() = Character{};
    ch().Inv(c.tab, 4) = Instance(*c.t, c.count);
    Press(53, c.tab, c.right);
    EXPECT_EQ(heldItem.count, c.held);
    EXPECT_EQ(ch().Inv(c.tab, 4).count, c.left);
    EXPECT_EQ(ch().Inv(c.tab, 4).id, c.left ? c.t->id : 0);
    EXPECT_EQ(inventory::heldOrigin, 53);
  }
}

TEST_F(SlotTest, MergeOrSwapByIdTypeAndTradeState) {
  // The held item comes from inventory slot 50 of its tab and is dropped on
  // trade entry 1, which holds `displaced`.
  struct Case {
    const ItemTemplate* held;
    uint8_t heldState;
    const ItemTemplate* displaced;
    uint8_t displacedState;
    bool merges;
  };
  const Case cases[] = {
      {&potion, 0, &potion, 0, true},  {&potion, 0, &potion, 1, true}, {&potion, 1, &potion, 0, true},
      {&potion, 0, &potion, 2, false}, {&potion, 2, &potion, 2, true}, {&potion, 2, &potion, 1, false},
      {&potion, 3, &potion, 2, true},  {&potion, 3, &potion, 3, true}, {&potion, 3, &potion, 0, false},
      {&potion, 0, &elixir, 0, false}, {&sword, 0, &sword, 0, false},  {&seat, 0, &seat, 0, false},
      {&tele, 0, &tele, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held->id) + " state " + std::to_string(c.heldState) + " onto " +
                 std::to_string(c.displaced->id) + " state " + std::to_string(c.displacedState));
    ch() = Character{};
    inventory::tradeList[0] = Instance(*c.displaced, 4);
    inventory::tradeList[0].tradeState = c.displacedState;
    heldItem = Instance(*c.held, 3);
    heldItem.tradeState = c.heldState;
    inventory::heldOrigin = 50;
    int64_t before = Units(c.held->id) + (c.held == c.displaced ? 0 : Units(c.displaced->id));
    Release(201, c.held->tab);
    if (c.merges) {
      EXPECT_EQ(inventory::tradeList[0].count, 7);
      EXPECT_EQ(ch().Inv(c.held->tab, 1).id, 0);
    } else {
      EXPECT_EQ(inventory::tradeList[0].id, c.held->id);
      EXPECT_EQ(inventory::tradeList[0].count, 3);
      EXPECT_EQ(ch().Inv(c.displaced->tab, 1).id, c.displaced->id);
      EXPECT_EQ(ch().Inv(c.displaced->tab, 1).count, 4);
    }
    EXPECT_EQ(Units(c.held->id) + (c.held == c.displaced ? 0 : Units(c.displaced->id)), before);
  }
}

TEST_F(SlotTest, SplitThenDropKeepsEveryItem) {
  struct Case {
    const char* what;
    const ItemTemplate* t;
    int target;                    // the slot released over
    const ItemTemplate* lying;     // what lies there, or nullptr
    int originCount, targetCount;  // afterwards
    bool whole = false;            // a left-button press instead of a split
  };
  const std::vector<Case> cases = {
      {"onto another stack: refused", &potion, 60, &elixir, 5, 3},
      {"onto another item in a quick slot: refused", &potion, 2, &elixir, 5, 3},
      {"back onto its own slot", &potion, 50, nullptr, 5, 5},
      {"seats back onto their own slot", &seat, 50, nullptr, 5, 5},
      {"onto an empty slot", &potion, 61, nullptr, 3, 2},
      {"onto the same stack", &potion, 60, &potion, 3, 5},
      {"outside every slot", &potion, 0, nullptr, 5, 5},
      {"whole stack onto another: swapped", &potion, 60, &elixir, 3, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ch() = Character{};
    int tab = c.t->tab;
    ch().Inv(tab, 1) = Instance(*c.t, 5);
    if (c.lying) *SlotItem(c.target, c.lying->tab) = Instance(*c.lying, 3);
    int64_t units = Units(c.t->id), others = Units(elixir.id);
    Press(50, tab, !c.whole);
    Release(c.target, tab);
    EXPECT_EQ(Units(c.t->id), units);
    EXPECT_EQ(Units(elixir.id), others);
    EXPECT_EQ(ch().Inv(tab, 1).count, c.originCount);
    if (c.target != 0) {
      EXPECT_EQ(SlotItem(c.target, tab)->count, c.targetCount);
    }
  }
}

TEST_F(SlotTest, EquipmentSwapsWithTheInventory) {
  ch().Equip(13) = Instance(sword, 1);
  ch().Inv(0, 5) = Instance(axe, 2);
  Press(13, 0, false);
  Release(54, 0);
  EXPECT_EQ(ch().Equip(13).id, axe.id);
  EXPECT_EQ(ch().Inv(0, 5).id, sword.id);
  // Dropped outside, an item goes back where it came from.
  Press(13, 0, false);
  EXPECT_EQ(ch().Equip(13).id, 0);
  Release(0, 0);
  EXPECT_EQ(ch().Equip(13).id, axe.id);
}

TEST_F(SlotTest, TradeStatesOnDrop) {
  // Into the trade list an own item is offered and a catalogue item bought;
  // back in the inventory an offered item is owned again.
  struct Case {
    uint8_t state;
    int origin, target;
    uint8_t after;
  };
  const Case cases[] = {{0, 50, 202, 1}, {3, 230, 202, 2}, {1, 202, 55, 0}};
  for (const Case& c : cases) {
    ch() = Character{};
    inventory::tradeList = {};
    heldItem = Instance(potion, 2);
    heldItem.tradeState = c.state;
    inventory::heldOrigin = c.origin;
    Release(c.target, 1);
    EXPECT_EQ(SlotItem(c.target, 1)->tradeState, c.after);
  }
  // A bought entry released outside any slot is given up.
  inventory::tradeList = {};
  heldItem = Instance(potion, 2);
  heldItem.tradeState = 2;
  inventory::heldOrigin = 203;
  Release(0, 1);
  EXPECT_EQ(inventory::tradeList[2].id, 0);
}

TEST_F(SlotTest, UseTargets) {
  // A teleport scroll is used one at a time; the rest of a split stack stays.
  ch().Inv(1, 1) = Instance(tele, 3);
  Press(50, 1, false);
  Release(48, 1);
  EXPECT_EQ(ch().Inv(1, 1).count, 2);
  ch().Inv(1, 1) = Instance(tele, 5);
  Press(50, 1, true);
  Release(48, 1);
  EXPECT_EQ(ch().Inv(1, 1).count, 4);
  // An artifact and a book stay in their place.
  ch().Inv(2, 3) = Instance(artifact, 1);
  Press(52, 2, false);
  Release(47, 2);
  EXPECT_EQ(ch().Inv(2, 3).id, artifact.id);
  // A book whose number names no book opens nothing; one that does opens
  // the reader.
  ch().Inv(2, 4) = Instance(book, 1);
  ch().Inv(2, 4).family = 1;
  Press(53, 2, false);
  Release(49, 2);
  EXPECT_EQ(ch().Inv(2, 4).id, book.id);
  EXPECT_NE(core::screen, 13);
  bookManager::bookFile.books.Allocate(1, 1);
  bookManager::bookFile.bookCount = 1;
  Press(53, 2, false);
  Release(49, 2);
  EXPECT_EQ(ch().Inv(2, 4).id, book.id);
  EXPECT_EQ(core::screen, 13);
  // A skill book is used up by learning; one of a stack at a time. The
  // second copy teaches a skill already known: it is refused and stays.
  ch().level = 1;
  ch().Inv(1, 6) = Instance(skillBook, 2);
  ch().Inv(1, 6).tier = 1;
  ch().Inv(1, 6).target = 4;
  ch().Inv(1, 6).param = 10;
  ch().Inv(1, 6).name = ByteText::FromString("Quick Step");
  Press(55, 1, false);
  Release(200, 1);
  EXPECT_EQ(ch().Inv(1, 6).count, 1);
  EXPECT_EQ(ch().skills[0].skillId, 4);
  EXPECT_EQ(inventory::effectRunning, 1);
  EXPECT_EQ(inventory::effectSlot, 200);
  EXPECT_EQ(inventory::effectSheetX, 238);
  Press(55, 1, false);
  Release(200, 1);
  EXPECT_EQ(Units(skillBook.id), 1);
  EXPECT_EQ(ch().skills[1].name.length, 0);
}

TEST_F(SlotTest, ReturnHeldItem) {
  struct Case {
    const char* what;
    Item held;
    int origin;
    bool mouse;
    int expectSlot;  // slot number holding the item afterwards (tab of the item; 70 holds 4 potions)
    int expectCount;
  };
  Item bought = Instance(potion, 2);
  bought.tradeState = 2;
  Item offered = Instance(potion, 2);
  offered.tradeState = 1;
  const std::vector<Case> cases = {
      {"worn item back to its slot", Instance(sword, 1), 13, true, 13, 1},
      {"only while a button is held", Instance(sword, 1), 13, false, 0, 0},
      {"bought entries are not returned", bought, 205, true, 70, 4},
      {"from the trade list onto a stack", offered, 205, true, 70, 6},
      {"from the trade list, equipment to an empty slot", Instance(sword, 1), 205, true, 50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ch() = Character{};
    ch().Inv(1, 21) = Instance(potion, 4);
    core::mouseHeld = c.mouse;
    heldItem = c.held;
    inventory::heldOrigin = c.origin;
    inventory::ReturnHeldItem();
    EXPECT_EQ(heldItem.id, 0);
    EXPECT_EQ(inventory::heldOrigin, 0);
    int found = 0, count = 0;
    for (int s = 1; s <= 124; ++s) {
      Item* p = SlotItem(s, c.held.tab);
      if (p && p->id == c.held.id) {
        found = s;
        count = p->count;
      }
    }
    EXPECT_EQ(found, c.expectSlot);
    if (found) {
      EXPECT_EQ(count, c.expectCount);
    }
  }

  // Nothing held: the origin keeps its item.
  ch() = Character{};
  ch().Inv(1, 1) = Instance(potion, 4);
  core::mouseHeld = true;
  heldItem = Item{};
  inventory::heldOrigin = 50;
  inventory::ReturnHeldItem();
  EXPECT_EQ(ch().Inv(1, 1).count, 4);
  // The rest of a split stack takes its units back.
  Press(50, 1, true);
  inventory::ReturnHeldItem();
  EXPECT_EQ(ch().Inv(1, 1).count, 4);
  // A full tab: an offered item stays in the trade list.
  for (int s = 1; s <= 75; ++s) ch().Inv(0, s) = Instance(axe, s);
  heldItem = Instance(sword, 1);
  heldItem.tradeState = 1;
  inventory::heldOrigin = 207;
  inventory::ReturnHeldItem();
  EXPECT_EQ(inventory::tradeList[6].id, sword.id);
  EXPECT_EQ(inventory::tradeList[6].tradeState, 1);
}

TEST(UpgradeScrolls, UnderEachSlotRule) {
  InstallSlotLayout();
  ItemTemplate sword = Template(201, 1, 0, 1000);
  ItemTemplate scrollT = Template(900, 23, 1);
  Install({sword, scrollT});
  struct Case {
    const char* what;
    uint8_t rule;
    uint8_t rate;
    int32_t roll;     // of 0..99
    uint8_t param;    // may destroy
    int32_t destroy;  // 0..1 when asked
    bool success;
    uint8_t slotsAfter;
    float quality;
    bool destroyed = false;
    uint8_t slotsBefore = 2;
  };
  const std::vector<Case> cases = {
      {"rule 0 success", 0, 60, 59, 0, -1, true, 1, 0.75f},
      {"rule 0 failure", 0, 60, 60, 0, -1, false, 1, 0.5f},
      {"rule 1 success", 1, 70, 0, 0, -1, true, 1, 0.75f},
      {"rule 1 failure", 1, 30, 30, 0, -1, false, 2, 0.5f},
      {"rule 2 success without slots", 2, 100, 99, 0, -1, true, 0, 0.6f, false, 0},
      {"rule 2 failure", 2, 10, 10, 0, -1, false, 2, 0.5f},
      {"10 % raises quality by 0.65", 0, 10, 9, 0, -1, true, 1, 1.15f},
      {"a rate without a quality gain", 0, 50, 3, 0, -1, true, 1, 0.5f},
      {"failure destroys on a 0", 0, 60, 99, 1, 0, false, 1, 0.5f, true},
      {"failure spares on a 1", 0, 60, 99, 1, 1, false, 1, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Character& ch = Player();
    ch = Character{};
    login::sharedSave.upgradeSlotRule = c.rule;
    Item& worn = ch.Equip(13);
    worn = Instance(sword, 1);
    worn.upgradeSlots = c.slotsBefore;
    worn.stats[9] = 1;
    itemManager::SetSellPrice(worn);
    ch.Inv(1, 1) = Instance(scrollT, 3);
    ch.Inv(1, 1).upgradeSlots = c.rate;
    ch.Inv(1, 1).param = c.param;
    ch.Inv(1, 1).stats = {5, 1, 2, 3, 4, 6, 7, 8, 9, 50, 10, 11, 12, 13, 14, 15};
    ScriptedRolls rolls({{100, c.roll}});
    if (c.destroy >= 0) rolls.random().Push(2, c.destroy);
    heldItem = ch.Inv(1, 1);
    PickUpItem(50, 1, false);
    Release(13, 1);
    EXPECT_TRUE(rolls.Replayed());
    // One scroll is used; the others go back to their slot.
    EXPECT_EQ(ch.Inv(1, 1).count, 2);
    EXPECT_EQ(inventory::effectSheetX, c.success ? 238 : 133);
    if (c.destroyed) {
      EXPECT_EQ(worn.id, 0);
      continue;
    }
    EXPECT_EQ(worn.id, sword.id);
    EXPECT_EQ(worn.upgradeSlots, c.slotsAfter);
    EXPECT_FLOAT_EQ(worn.quality, c.quality);
    EXPECT_EQ(worn.stats[0], c.success ? 5 : 0);
    EXPECT_EQ(worn.stats[15], c.success ? 15 : 0);
    EXPECT_EQ(worn.stats[9], 1);  // never raised by a scroll
    Item expected = worn;
    itemManager::SetSellPrice(expected);
    EXPECT_EQ(worn.sellPrice, expected.sellPrice);
  }
}

TEST(UpgradeScrolls, TenPercentMovesSellPriceToFull) {
  InstallSlotLayout();
  ItemTemplate sword = Template(201, 1, 0, 1000);
  Install({sword});
  Character& ch = Player();
  ch.Equip(13) = Instance(sword, 1);
  ch.Equip(13).upgradeSlots = 1;
  itemManager::SetSellPrice(ch.Equip(13));
  EXPECT_EQ(ch.Equip(13).sellPrice, 500);
  heldItem = Instance(Template(900, 23, 1), 1);
  heldItem.upgradeSlots = 10;
  inventory::heldOrigin = 50;
  ScriptedRolls rolls({{100, 0}});
  inventory::ApplyScroll(13, 1);
  EXPECT_EQ(ch.Equip(13).sellPrice, 1000);
}

TEST(UpgradeScrolls, StatisticsSaturate) {
  InstallSlotLayout();
  Install({Template(201, 1, 0)});
  Character& ch = Player();
  ch.Equip(13) = Instance(itemManager::itemTemplates[1], 1);
  login::sharedSave.upgradeSlotRule = 2;
  const int16_t expected0[] = {20000, 32767, 32767};
  const int16_t expected1[] = {-20000, -32768, -32768};
  for (int i = 0; i < 3; ++i) {
    heldItem = Instance(Template(900, 23, 1), 1);
    heldItem.upgradeSlots = 100;
    heldItem.stats[0] = 20000;
    heldItem.stats[1] = -20000;
    ScriptedRolls rolls({{100, 0}});
    inventory::ApplyScroll(13, 1);
    EXPECT_EQ(ch.Equip(13).stats[0], expected0[i]);
    EXPECT_EQ(ch.Equip(13).stats[1], expected1[i]);
  }
}

TEST(RemoveItems, TakeById) {
  Install({Template(7, 20, 1), Template(201, 1, 0)});
  struct Case {
    std::vector<int> tab0;        // units of id 201 (one per slot) at the front of tab 0
    std::vector<int> tab1, tab2;  // stacks of id 7
    int16_t id;
    int take;
    std::vector<int> after1, after2;
    int left0;
  };
  const std::vector<Case> cases = {
      {{}, {5, 4}, {}, 7, 7, {0, 2}, {}, 0}, {{}, {5, 4}, {3}, 7, 9, {0, 0}, {3}, 0},
      {{}, {5}, {3}, 7, 6, {0}, {2}, 0},     {{}, {5}, {}, 7, 20, {0}, {}, 0},
      {{}, {5}, {}, 7, 0, {5}, {}, 0},       {{1, 1, 1}, {}, {}, 201, 2, {}, {}, 1},
  };
  for (const Case& c : cases) {
    Character& ch = Player();
    ch = Character{};
    for (size_t i = 0; i < c.tab0.size(); ++i)
      ch.Inv(0, int(i) + 1) = Instance(itemManager::itemTemplates[2], 1);
    for (size_t i = 0; i < c.tab1.size(); ++i)
      ch.Inv(1, int(i) * 3 + 1) = Instance(itemManager::itemTemplates[1], c.tab1[i]);
    for (size_t i = 0; i < c.tab2.size(); ++i)
      ch.Inv(2, int(i) + 1) = Instance(itemManager::itemTemplates[1], c.tab2[i]);
    inventory::TakeItemsById(c.id, c.take);
    for (size_t i = 0; i < c.after1.size(); ++i) {
      EXPECT_EQ(ch.Inv(1, int(i) * 3 + 1).count, c.after1[i]);
      EXPECT_EQ(ch.Inv(1, int(i) * 3 + 1).id, c.after1[i] ? 7 : 0);
    }
    for (size_t i = 0; i < c.after2.size(); ++i) EXPECT_EQ(ch.Inv(2, int(i) + 1).count, c.after2[i]);
    int left = 0;
    for (int s = 1; s <= 75; ++s) left += ch.Inv(0, s).id == 201;
    EXPECT_EQ(left, c.left0);
  }
  Character& ch = Player();
  ch.Inv(0, 2).id = 7;
  ch.Inv(2, 9).id = 7;
  ch.Equip(1).id = 7;
  inventory::TakeAllItemsById(7);
  EXPECT_EQ(ch.Inv(0, 2).id, 0);
  EXPECT_EQ(ch.Inv(2, 9).id, 0);
  EXPECT_EQ(ch.Equip(1).id, 7);  // worn items are not taken
}

TEST(RemoveItems, TakeOffGoesToTheItemsOwnTab) {
  ItemTemplate arrows = Template(150, 19, 1);
  arrows.reqDex = 120;
  ItemTemplate helm = Template(401, 3, 0);
  helm.reqStr = 101;
  ItemTemplate ring = Template(402, 9, 0);
  ring.reqStr = 100;
  Install({arrows, helm, ring});
  Character& ch = Player();
  ch.Equip(25) = Instance(arrows, 40);
  ch.Equip(6) = Instance(helm, 1);
  ch.Equip(7) = Instance(ring, 1);
  ch.Inv(1, 1) = Instance(Template(3002, 20, 1), 1);
  EXPECT_TRUE(inventory::TakeOffUnmetItems());
  EXPECT_EQ(ch.Equip(25).id, 0);
  EXPECT_EQ(ch.Inv(1, 2).id, 150);
  EXPECT_EQ(ch.Inv(1, 2).count, 40);
  EXPECT_EQ(ch.Equip(6).id, 0);
  EXPECT_EQ(ch.Inv(0, 1).id, 401);
  EXPECT_EQ(ch.Equip(7).id, 402);  // requirements met
  // With no room in the tab the item stays worn and nothing is replaced.
  ch.Equip(6) = Instance(helm, 1);
  for (int s = 1; s <= 75; ++s) ch.Inv(0, s) = Instance(ring, s);
  EXPECT_FALSE(inventory::TakeOffUnmetItems());
  EXPECT_EQ(ch.Equip(6).id, 401);
  EXPECT_EQ(ch.Inv(0, 1).id, 402);
}
