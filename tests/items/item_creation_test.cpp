// Item creation and the database lookups, with scripted random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "items/item_manager.h"
#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using inventory::heldItem;
using inventory::SlotItem;

// Checks how an item is made from its template and stored, and how templates are looked up.
// CreateItem takes an id, a destination, a drop grade, a quantity and a bonus, builds the item in
// the shared buffer heldItem, rolls its stats and quality, prices it and then places it as the
// destination asks. The tests script the random numbers, so both the order of the draws and their
// ranges are part of what is fixed. Since the characters, the shared stash and the buffer are
// globals, the tests set up a player and their own item table before creating anything.
TEST(ItemRolls, MiddleValueForRanges1To20) {
  // The middle value is listed out because it is not a plain half: range 3 gives 2 and range 10
  // gives 4.
  const int expected[20] = {0, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8, 9, 10};
  for (int r = 1; r <= 20; ++r) {
    EXPECT_EQ(itemManager::MiddleRoll(r), expected[r - 1]) << "range " << r;
    int16_t stat = 5;
    float sum = 0;
    int32_t count = 0;
    // Destination -2 takes the middle value, while 0 draws a random one. The sum grows by the
    // share of the range reached: range 4 gives 2 and adds 0.5.
    itemManager::RollStat(stat, uint8_t(r), sum, count, -2);
    EXPECT_EQ(stat, 5 + expected[r - 1]);
    EXPECT_FLOAT_EQ(sum, float(expected[r - 1]) / r);
    EXPECT_EQ(count, 1);
  }
  // Range 0 leaves everything alone; range 1 rolls 0..1 at random.
  int16_t stat = 5;
  float sum = 0;
  int32_t count = 0;
  itemManager::RollStat(stat, 0, sum, count, 0);
  EXPECT_EQ(count, 0);
  // A range r asks for a number below r + 1, so range 1 asks for one of two values.
  ScriptedRolls rolls({{2, 1}});
  itemManager::RollStat(stat, 1, sum, count, 0);
  EXPECT_EQ(stat, 6);
  EXPECT_FLOAT_EQ(sum, 1.0f);
  EXPECT_TRUE(rolls.Replayed());
}

TEST(ItemPrices, SellPriceBandsAndEdges) {
  // Gives the next float above q, which puts a case just past the edge of a band.
  auto up = [](float q) { return std::nextafter(q, 10.0f); };
  struct Case {
    uint8_t type;
    float quality;
    int32_t buy;
    int32_t sell;
  };
  // For types 1..17 the quality picks the factor: up to 0.35 a quarter of the buy price, up to
  // 0.76 half, up to 0.99 three quarters, up to 1.49 the full price and up to 2.0 one and a half
  // times. Type 0 and types from 18 up get half whatever the quality. Halves round to even: a
  // quarter of 10 is 2.5 and gives 2, a quarter of 14 is 3.5 and gives 4.
  const Case cases[] = {
      {1, 0.0f, 1000, 250},       {1, 0.35f, 1000, 250},      {1, up(0.35f), 1000, 500},
      {1, 0.5f, 1000, 500},       {1, 0.76f, 1000, 500},      {1, up(0.76f), 1000, 750},
      {1, 0.99f, 1000, 750},      {1, up(0.99f), 1000, 1000}, {1, 1.49f, 1000, 1000},
      {1, up(1.49f), 1000, 1500}, {17, 2.0f, 1000, 1500},     {17, up(2.0f), 1000, 2000},
      {5, 3.0f, 1000, 2000},      {5, 3.5f, 1000, 3500},      {1, 0.2f, 10, 2},  // 2.5 to even
      {1, 0.2f, 14, 4},           {1, -0.5f, 1000, 7},                           // below 0: unchanged
      {0, 3.5f, 1000, 500},       {18, 3.5f, 1000, 500},      {20, 0.1f, 5, 2},
      {22, 2.5f, 7, 4},           {24, 1.0f, 1000, 500},      {30, 1.0f, 1000, 500},
  };
  for (const Case& c : cases) {
    Item it;
    it.type = c.type;
    it.quality = c.quality;
    it.buyPrice = c.buy;
    // A marker no formula here produces, so a price left alone can be told from one worked out.
    it.sellPrice = 7;
    itemManager::SetSellPrice(it);
    EXPECT_EQ(it.sellPrice, c.sell) << "type " << int(c.type) << " quality " << c.quality;
  }
}

TEST(ItemCreation, StatsRollInTheirFixedOrder) {
  ItemTemplate t = Template(201, 1, 0, 1000);
  // Range of stat i is i + 1, so the n of each call names the stat rolled.
  for (int i = 0; i < 16; ++i) t.variance[size_t(i)] = uint8_t(i + 1);
  // A base other than 0 shows that the roll is added to the template's stat and does not replace
  // it.
  t.stats[5] = 10;
  Install({t});
  Player();
  // The order is part of the behaviour: a draw out of turn would ask for another n than the script
  // holds.
  const int order[16] = {0, 5, 6, 7, 8, 3, 4, 12, 2, 11, 13, 9, 10, 1, 14, 15};
  ScriptedRolls rolls({});
  double sum = 0;
  int rolled[16] = {};
  for (int i : order) {
    // Stat 4, for example, has range 5 and asks for n = 6; the value is 28 % 6 = 4, which adds 4 /
    // 5 to the sum.
    int v = (i * 7) % (i + 2);  // a value within 0..range
    rolled[i] = v;
    sum += double(v) / (i + 1);
    rolls.random().Push(i + 2, v);
  }
  EXPECT_EQ(itemManager::CreateItem(201, 0, 1, 0, 1), t.icon);
  EXPECT_TRUE(rolls.Replayed());
  const Item& made = login::characters[1].Inv(0, 1);
  ASSERT_EQ(made.id, 201);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(made.stats[size_t(i)], t.stats[size_t(i)] + rolled[i]) << i;
  // Quality is the mean of the shares over the sixteen rolled stats.
  EXPECT_NEAR(made.quality, sum / 16, 1e-6);
  // Prices the buffer again from its final quality; an equal price in the slot shows that creation
  // set it after the rolls.
  itemManager::SetSellPrice(heldItem);
  EXPECT_EQ(made.sellPrice, heldItem.sellPrice);
}

TEST(ItemCreation, EachDestination) {
  ItemTemplate t = Template(201, 1, 0, 1000);
  t.variance[0] = 4;  // middle value 2
  t.count = 5;
  Install({t});
  struct Case {
    int32_t destination;
    int32_t quantity;
    int16_t stat0;  // 2 middle, 4 the scripted random roll
    int32_t count;  // of the buffer
    uint8_t tradeState;
    int32_t storedAt;  // slot number holding the item afterwards, 0 none
  };
  // Only destination 0 draws, so it reaches 4 and quality 1.0, while the others take the middle 2
  // and quality 0.5. Quantity 0 means one unit, except for -3, which ignores the quantity and uses
  // the template's count.
  const Case cases[] = {
      {0, 0, 4, 1, 0, 50},   // inventory tab 0, serial 1
      {13, 0, 2, 1, 0, 13},  // equipment slot
      {13, 3, 2, 3, 0, 13},  //
      {-1, 0, 2, 1, 3, 0},   // shop catalogue entry
      {-2, 4, 2, 4, 0, 0},   // buffer only
      {-2, 0, 2, 1, 0, 0},   //
      {-3, 9, 2, 5, 0, 0},   // buffer with the template's count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    // Empties the character, or the item stored by the case before would be found again.
    login::characters[1] = Character{};
    Player();
    ScriptedRolls rolls({});
    if (c.destination == 0) rolls.random().Push(5, 4);
    itemManager::CreateItem(201, c.destination, 1, c.quantity, 1);
    EXPECT_TRUE(rolls.Replayed());
    EXPECT_EQ(heldItem.id, 201);
    EXPECT_EQ(heldItem.stats[0], c.stat0);
    EXPECT_EQ(heldItem.count, c.count);
    EXPECT_EQ(heldItem.tradeState, c.tradeState);
    EXPECT_FLOAT_EQ(heldItem.quality, c.stat0 / 4.0f);
    int stored = 0;
    // Slot numbers run over the equipment first and then the open tab, where number 50 is its
    // first slot. Numbers that name no slot give null.
    for (int s = 1; s <= 124; ++s) {
      Item* p = SlotItem(s, 0);
      if (p && p->id != 0) stored = s;
    }
    EXPECT_EQ(stored, c.storedAt);
  }
}

TEST(ItemCreation, TemplatesWithoutRangesAndOfHighTypes) {
  // Without any range there is no share to average, and the quality is 0.5, which prices the item
  // at half.
  ItemTemplate plain = Template(30, 2, 0, 1000);
  ItemTemplate seat = Template(2201, 18, 2, 1000);
  // From type 18 up the template's quality is kept, yet the price stays at half: 500, not the 1500
  // that 1.7 would bring a weapon.
  seat.quality = 1.7f;
  seat.variance[14] = 9;  // never rolled for type 18 and above
  Install({plain, seat});
  Player();
  ScriptedRolls rolls({});
  itemManager::CreateItem(30, 0, 1, 0, 1);
  EXPECT_FLOAT_EQ(heldItem.quality, 0.5f);
  EXPECT_EQ(heldItem.sellPrice, 500);
  itemManager::CreateItem(2201, 0, 1, 0, 1);
  EXPECT_FLOAT_EQ(heldItem.quality, 1.7f);
  EXPECT_EQ(heldItem.stats[14], 0);
  EXPECT_EQ(heldItem.sellPrice, 500);
  EXPECT_TRUE(rolls.Replayed());
}

TEST(ItemCreation, WhereNewUnitsAreStored) {
  struct Preset {
    int32_t slot;
    int32_t tab;
    int16_t id;
    int32_t count;
  };
  struct Case {
    const char* what;
    uint8_t type, tab;
    std::vector<Preset> presets;
    int32_t expectSlot;  // slot number that receives the units, 0 none
    int32_t expectCount;
  };
  // The new item is id 7, created with quantity 2.
  const std::vector<Case> cases = {
      {"use-tab stack after an empty slot", 20, 1, {{51, 1, 99, 1}, {89, 1, 7, 3}}, 89, 5},
      {"skill books never stack", 22, 1, {{50, 1, 99, 1}, {51, 1, 99, 1}, {89, 1, 7, 1}}, 52, 2},
      {"quick slot before the tab", 20, 1, {{2, 0, 7, 1}, {89, 1, 7, 3}}, 2, 3},
      {"first quick slot of the id", 20, 1, {{4, 0, 7, 1}, {5, 0, 7, 1}}, 4, 3},
      {"ammunition in slot 25", 19, 1, {{25, 0, 7, 10}, {50, 1, 7, 3}}, 25, 12},
      {"ammunition of another id", 19, 1, {{25, 0, 8, 10}, {60, 1, 7, 3}}, 60, 5},
      {"a quick slot takes only consumables", 19, 1, {{1, 0, 7, 1}}, 50, 2},
      {"etc tab stacks every type", 3, 2, {{70, 2, 7, 1}}, 70, 3},
      {"equipment tab never stacks", 20, 0, {{50, 0, 7, 1}}, 51, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemTemplate t = Template(7, c.type, c.tab);
    Install({t, Template(8, 19, 1), Template(99, 3, 2)});
    login::characters[1] = Character{};
    Character& ch = Player();
    for (const Preset& p : c.presets) {
      // The item is built from the new item's own template and only the id is replaced, so a
      // preset with another id differs in nothing else but its count.
      Item* slot = SlotItem(p.slot, p.tab);
      *slot = Instance(t, p.count);
      slot->id = p.id;
    }
    // A full copy, because CreateItem reports no slot: the place is found by comparing every slot
    // before and after.
    Character before = ch;
    itemManager::CreateItem(7, 0, 1, 2, 1);
    int changed = 0;
    for (int tab = 0; tab <= 2; ++tab) {
      for (int s = 1; s <= 124; ++s) {
        Item* now = SlotItem(s, tab);
        // The equipment numbers 1..26 mean the same slots for each tab, so they are compared once,
        // with tab 0.
        if (!now || (s <= 26 && tab > 0)) continue;
        // Tab slots start at number 50, so number 89 is slot 40 of its tab.
        Item* was = s <= 26 ? &before.Equip(s) : &before.Inv(tab, s - 49);
        if (now->id != was->id || now->count != was->count) {
          changed = s;
          // In the equipment tab the count is a serial number and not a quantity, so that case
          // checks the slot alone.
          if (c.expectCount) {
            EXPECT_EQ(now->count, c.expectCount);
          }
        }
      }
    }
    EXPECT_EQ(changed, c.expectSlot);
  }
}

TEST(ItemCreation, FullTabOrUnknownTabStoresNothing) {
  ItemTemplate potion = Template(7, 20, 1);
  // Tab 3 lies outside 0..2, so the item has nowhere to go.
  ItemTemplate odd = Template(9, 3, 3);
  Install({potion, odd, Template(99, 20, 1)});
  Character& ch = Player();
  // Template 3 is id 99, so the potion finds neither a free slot nor a stack of its own.
  for (int s = 1; s <= 75; ++s) ch.Inv(1, s) = Instance(itemManager::itemTemplates[3], 1);
  itemManager::CreateItem(7, 0, 1, 2, 1);
  itemManager::CreateItem(9, 0, 1, 0, 1);
  for (int tab = 0; tab <= 2; ++tab) {
    for (int s = 1; s <= 75; ++s) {
      EXPECT_NE(ch.Inv(tab, s).id, 7);
      EXPECT_NE(ch.Inv(tab, s).id, 9);
    }
  }
}

TEST(ItemCreation, DropQuantities) {
  struct Case {
    uint8_t type;
    int32_t base, bonus;
    int32_t n;  // the range asked of the random source, 0 for no call
    int32_t roll;
    int32_t count;
  };
  // Quantity 0 leaves the amount to chance. Ammunition of grade 2 with bonus 1 asks for 2 x 2 x 2
  // = 8 values, and roll 5 gives 6 units. Grade 0 would leave an empty range, so nothing is drawn.
  const Case cases[] = {
      {19, 2, 1, 8, 5, 6},  // ammunition: 1 + random(2 x base x (bonus + 1))
      {20, 3, 0, 3, 2, 3},  // consumable: 1 + random(base x (bonus + 1))
      {20, 0, 4, 0, 0, 1},  // a drop of grade 0 gives one unit
      {19, 0, 0, 0, 0, 1},  //
      {3, 5, 5, 0, 0, 1},   // every other type: one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    Install({Template(7, c.type, 2)});
    login::characters[1] = Character{};
    Character& ch = Player();
    ScriptedRolls rolls({});
    if (c.n) rolls.random().Push(c.n, c.roll);
    itemManager::CreateItem(7, 0, c.base, 0, c.bonus);
    EXPECT_TRUE(rolls.Replayed());
    EXPECT_EQ(ch.Inv(2, 1).count, c.count);
  }
}

TEST(ItemCreation, SerialNumberFollowsTheLargestKnown) {
  ItemTemplate sword = Template(201, 1, 0);
  Install({sword});
  Player();
  // Equipment keeps its serial number in count. The stash holds 3 and another character wears 7,
  // so the next one is 8.
  login::sharedSave.Stash(0, 10) = Instance(sword, 3);
  login::characters[2].Equip(13) = Instance(sword, 7);
  // Not searched: quick, ammunition and rest slots, other tabs, the buffer.
  login::characters[3].Equip(26) = Instance(sword, 50);
  // These hold larger numbers than any counted place; had one been searched, the result would be
  // far above 8.
  login::characters[3].Inv(1, 1) = Instance(sword, 60);
  login::sharedSave.Stash(1, 1) = Instance(sword, 70);
  itemManager::CreateItem(201, 0, 1, 0, 1);
  EXPECT_EQ(login::characters[1].Inv(0, 1).count, 8);
  // The scratch record 7 counts too.
  login::characters[7].Inv(0, 75) = Instance(sword, 20);
  // The largest serial is now 20, so this item gets 21 and goes into the next free slot.
  itemManager::CreateItem(201, 0, 1, 0, 1);
  EXPECT_EQ(login::characters[1].Inv(0, 2).count, 21);
}

TEST(ItemCreation, UnknownIdsAndMonsterCards) {
  ItemTemplate card = Template(3100, 20, 1);
  card.kind = 4;
  card.reqLevel = 12;  // the card's mob
  Install({card});
  Character& ch = Player();
  // A marker in the buffer: a failed creation returns 0 and must leave the buffer as it was.
  heldItem.id = 55;
  EXPECT_EQ(itemManager::CreateItem(0, 0, 1, 0, 1), 0);
  EXPECT_EQ(itemManager::CreateItem(3101, 0, 1, 0, 1), 0);
  EXPECT_EQ(heldItem.id, 55);
  // The card returns its icon as a success but takes no bag slot.
  EXPECT_EQ(itemManager::CreateItem(3100, 0, 1, 0, 1), card.icon);
  for (int s = 1; s <= 75; ++s) EXPECT_EQ(ch.Inv(1, s).id, 0);
  // Shown in a shop it is an item like any other.
  EXPECT_EQ(itemManager::CreateItem(3100, -1, 1, 0, 1), card.icon);
  EXPECT_EQ(heldItem.tradeState, 3);
}

TEST(ItemDatabase, LookupsByIdInAnyOrder) {
  ItemTemplate a = Template(4005, 21, 2, 0);
  ItemTemplate b = Template(17, 20, 1, 40);
  ItemTemplate c = Template(201, 1, 0, 1000000099);
  ItemTemplate d = Template(3300, 22, 1, 100);
  ItemTemplate e = Template(2201, 18, 2, 150000000);
  ItemTemplate f = Template(150, 19, 1, 5);
  // The ids are out of order on purpose. A lookup gives the position in this list, counted from 1,
  // and 0 for an unknown id.
  Install({a, b, c, d, e, f});
  EXPECT_EQ(itemManager::FindTemplate(4005), 1);
  EXPECT_EQ(itemManager::FindTemplate(201), 3);
  EXPECT_EQ(itemManager::FindTemplate(150), 6);
  EXPECT_EQ(itemManager::FindTemplate(18), 0);
  EXPECT_EQ(itemManager::GetItemIcon(17), b.icon);
  EXPECT_EQ(itemManager::GetItemIcon(18), 0);
  EXPECT_EQ(itemManager::GetItemName(201), "Item 201");
  EXPECT_EQ(itemManager::GetItemName(18), "");
  ByteText name = ByteText::FromString("keep");
  // An unknown id leaves the target text as it was, unlike GetItemName, which gives an empty one.
  itemManager::CopyItemName(18, name);
  EXPECT_EQ(name.ToString(), "keep");
  itemManager::CopyItemName(3300, name);
  EXPECT_EQ(name.ToString(), "Item 3300");
  // Gives the type for consumables and ammunition, and 0 for the weapon, which does not stack.
  EXPECT_EQ(itemManager::GetStackableType(17), 20);
  EXPECT_EQ(itemManager::GetStackableType(150), 19);
  EXPECT_EQ(itemManager::GetStackableType(201), 0);

  // Sort keys: a skill book after every weapon priced below 1,000,000,100;
  // a seat priced 150,000,000 after a book priced 0.
  EXPECT_GT(itemManager::GetItemSortValue(3300), itemManager::GetItemSortValue(201));
  EXPECT_GT(itemManager::GetItemSortValue(2201), itemManager::GetItemSortValue(4005));
  // The prices differ by 150,000,000 but the keys by 50,000,000, so the book's type starts
  // 100,000,000 above the seat's.
  EXPECT_EQ(itemManager::GetItemSortValue(2201) - itemManager::GetItemSortValue(4005), 50000000);
  EXPECT_EQ(itemManager::GetItemSortValue(18), 0);
  // The sum wraps in 32 bits.
  itemManager::itemTemplates[4].buyPrice = 2000000000;
  // The skill book's base of 1,000,000,000 plus the price makes 3,000,000,000, which as a signed
  // 32-bit number is -1,294,967,296.
  EXPECT_EQ(itemManager::GetItemSortValue(3300), int32_t(uint32_t(3000000000u)));

  Character& ch = Player();
  ch.Inv(0, 3) = Instance(c, 4);
  ch.Inv(0, 9) = Instance(c, 5);
  ch.Inv(1, 2) = Instance(b, 6);
  ch.Inv(1, 70) = Instance(b, 7);
  ch.Inv(2, 1) = Instance(b, 100);  // not its own tab
  // The equipment tab counts pieces, so the two weapons give 2 and not 4 + 5, their serial
  // numbers.
  EXPECT_EQ(itemManager::CountItemInOwnTab(201), 2);
  // The other tabs add up the stacks, 6 + 7; the 100 in tab 2 stay out because the template names
  // tab 1.
  EXPECT_EQ(itemManager::CountItemInOwnTab(17), 13);
  EXPECT_EQ(itemManager::CountItemInOwnTab(18), 0);
}
