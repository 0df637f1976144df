// The gachapon: the prize list and its layout, the price and whether it
// can be paid, and spins with a scripted random source.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core.h"
#include "story/npc.h"
#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using codec::Decimal;

namespace {

// Sets up one machine as entry 1 of npc 1 and plays it through OpenGachapon and SpinGachapon. The
// machine's item pages hold both its settings, in slot 0, and its prizes, in the slots after it.
// Opening turns the pages into the prize list, its layout and the price status, so a test fills
// the pages first and opens again after changing them. A spin then draws from the scripted
// numbers, takes the price, stores the prize and records it in the history.
constexpr int16_t kPotion = 4001, kArrows = 2301, kScroll = 5201, kRing = 1901, kPebble = 4509, kToken = 4531;

class GachaponTest : public ::testing::Test {
 protected:
  // Also called by hand inside the case loops, so it has to rebuild everything a spin changes:
  // bags, money, npc data and the history.
  void SetUp() override {
    InstallSlotLayout();
    Install({Template(kPotion, 20, 1, 20), Template(kArrows, 19, 1, 1), Template(kScroll, 24, 1, 400),
             Template(kRing, 13, 0, 200), Template(kPebble, 25, 2, 6), Template(kToken, 25, 2, 50)});
    Player();
    for (auto& tab : login::characters[1].inventory) tab = {};
    npc::Reset();
    npc::npcs.Allocate(0, 1);
    npc::npcCount = 1;
    Npc& n = npc::npcs[1];
    n.key = "MACHINE";
    n.entryCount = 1;
    n.entries.Allocate(1, 1);
    Entry& e = entry();
    e.kind = EntryKind::Gachapon;
    e.itemPages.Allocate(0, 8);
    // Use items 10 + 0..4 x 10, ammunition 100 + 0..3 x 20, teleport
    // scrolls 1 + 0..2.
    Setting(0, 10), Setting(1, 4), Setting(2, 2);
    Setting(3, 100), Setting(4, 3), Setting(5, 3);
    e.outcome.itemIds = {1, 2, 0};
    e.outcome.tavosTaken = 100;
    // OpenGachapon and SpinGachapon take no arguments; these two globals tell them which npc and
    // entry is the machine.
    npc::talkNpc = 1;
    npc::talkEntry = 1;
    ch().money = Decimal::FromInt(1000);
  }
  Character& ch() { return login::characters[1]; }
  Entry& entry() { return npc::npcs[1].entries[1]; }
  void Setting(int32_t page, int16_t v) { entry().itemPages[page].slots[0] = v; }
  // Slot 0 of a page belongs to Setting, so prizes use slots 1..30. Prize index 29 lands in page 0
  // slot 30, and index 30 in page 1 slot 1.
  void Prizes(const std::vector<int16_t>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
      entry().itemPages[static_cast<int32_t>(i / 30)].slots[i % 30 + 1] = ids[i];
    }
  }
  int64_t Money() { return ch().money.ToInt64(); }
};

TEST_F(GachaponTest, EveryPrizeKindWithItsQuantityRule) {
  struct Case {
    const char* name;
    std::vector<core::ScriptedRandom::Step> rolls;
    int16_t id;
    int32_t won;
  };
  // The first number picks one of the five prizes, the second its quantity. The potion with {5, 4}
  // gives 10 + 4 x 10 = 50, and the arrows with {4, 2} give 100 + 2 x 20 = 140. The ring and the
  // pebble draw no second number.
  const Case cases[] = {
      {"use item, least", {{5, 0}, {5, 0}}, kPotion, 10},
      {"use item, most", {{5, 0}, {5, 4}}, kPotion, 50},
      {"ammunition", {{5, 1}, {4, 2}}, kArrows, 140},
      {"teleport scrolls", {{5, 2}, {3, 2}}, kScroll, 3},
      {"equipment, one piece", {{5, 3}}, kRing, 1},
      {"an etc item without a rule: creation gives one", {{5, 4}}, kPebble, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Prizes({kPotion, kArrows, kScroll, kRing, kPebble});
    npc::OpenGachapon();
    ASSERT_EQ(npc::gachaponPrizes.size(), 5u);
    ScriptedRolls rolls{};
    for (const auto& r : c.rolls) rolls.random().Push(r.n, r.value);
    ASSERT_TRUE(npc::SpinGachapon());
    EXPECT_TRUE(rolls.Replayed());
    EXPECT_EQ(Money(), 900);
    EXPECT_EQ(npc::gachaponHistory[0].itemId, c.id);
    // The history keeps the quantity won in the minimum field.
    EXPECT_EQ(npc::gachaponHistory[0].minimum, c.won);
    EXPECT_EQ(npc::gachaponHistory[1].itemId, 0);
    EXPECT_EQ(itemManager::CountItemInOwnTab(c.id), c.won);
  }
}

TEST_F(GachaponTest, NoRoomOrNoPrizesRefusesTheSpinAndKeepsThePrice) {
  Prizes({kPebble});
  // Fills all 75 slots of the etc tab with ids 4601 to 4675, so there is neither a free slot nor a
  // pebble stack to join.
  for (int s = 1; s <= 75; ++s) ch().Inv(2, s) = Instance(Template(static_cast<int16_t>(4600 + s), 25, 2), 1);
  npc::OpenGachapon();
  {
    ScriptedRolls rolls{{1, 0}};
    EXPECT_FALSE(npc::SpinGachapon());
  }
  EXPECT_EQ(Money(), 1000);
  EXPECT_EQ(npc::gachaponHistory[0].itemId, 0);
  // A pebble stack in the full tab takes it.
  ch().Inv(2, 75) = Instance(Template(kPebble, 25, 2), 3);
  {
    ScriptedRolls rolls{{1, 0}};
    EXPECT_TRUE(npc::SpinGachapon());
  }
  EXPECT_EQ(ch().Inv(2, 75).count, 4);

  // A machine without prizes draws no number and takes nothing.
  entry().itemPages[0].slots[1] = 0;
  // The prize list is built on opening, so the emptied slot counts only after this call.
  npc::OpenGachapon();
  ScriptedRolls none{};
  EXPECT_FALSE(npc::SpinGachapon());
  EXPECT_TRUE(none.Replayed());
  // Of the three spins just the second was paid: 1000 - 100.
  EXPECT_EQ(Money(), 900);
}

TEST_F(GachaponTest, PriceAndStatus) {
  Prizes({kRing});
  ch().money = Decimal::FromInt(99);
  npc::OpenGachapon();
  EXPECT_EQ(npc::gachaponStatus, "not enough");
  EXPECT_FALSE(npc::SpinGachapon());
  ch().money = Decimal::FromInt(100);
  // Changing the money does not touch the status text; it has to be worked out again, here without
  // reopening the machine.
  npc::UpdateGachaponStatus();
  EXPECT_EQ(npc::gachaponStatus, "enough");

  // Paid in items: two tokens a spin, and exactly two held.
  entry().outcome.tavosTaken = 0;
  // Pages 6 and 7 carry the price in items: the id, then how many a spin takes.
  Setting(6, kToken), Setting(7, 2);
  ch().Inv(2, 1) = Instance(Template(kToken, 25, 2), 2);
  npc::OpenGachapon();
  EXPECT_EQ(npc::gachaponStatus, "(2)");
  EXPECT_TRUE(npc::gachaponAffordable);
  {
    ScriptedRolls rolls{{1, 0}};
    EXPECT_TRUE(npc::SpinGachapon());
  }
  // The spin refreshes the status itself once both tokens are gone, and the money stays at 100.
  EXPECT_EQ(npc::gachaponStatus, "none");
  EXPECT_FALSE(npc::SpinGachapon());
  EXPECT_EQ(Money(), 100);
}

TEST_F(GachaponTest, HistoryKeepsTheLastSixteen) {
  Prizes({kRing, kPebble});
  ch().money = Decimal::FromInt(1700);
  npc::OpenGachapon();
  // The first roll wins the ring and the other sixteen the pebble, so the ring must have dropped
  // out of the history after spin 17. The money covers exactly 17 x 100.
  ScriptedRolls rolls{{2, 0}};
  for (int i = 0; i < 16; ++i) rolls.random().Push(2, 1);
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(npc::SpinGachapon());
  EXPECT_TRUE(rolls.Replayed());
  for (const npc::GachaponPrize& h : npc::gachaponHistory) EXPECT_EQ(h.itemId, kPebble);
  EXPECT_EQ(Money(), 0);
}

TEST_F(GachaponTest, PrizeColumns) {
  struct Case {
    int32_t prizes, columns, lastHeight, left;
  };
  // A column holds 13 prizes and gachaponColumns is the index of the last one, counted from 0: 13
  // prizes give 0, 14 give 1, 26 still 1 and 27 give 2. A full last column is 504 high, one with a
  // single prize 39, and the left edge moves out with each column.
  const Case cases[] = {{13, 0, 504, 297}, {14, 1, 39, 278}, {27, 2, 39, 258}, {26, 1, 504, 278}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prizes);
    SetUp();
    // The same id repeated still counts as separate prizes.
    Prizes(std::vector<int16_t>(static_cast<size_t>(c.prizes), kRing));
    npc::OpenGachapon();
    EXPECT_EQ(npc::gachaponPrizes.size(), static_cast<size_t>(c.prizes));
    EXPECT_EQ(npc::gachaponColumns, c.columns);
    EXPECT_EQ(npc::gachaponLastHeight, c.lastHeight);
    EXPECT_EQ(npc::gachaponLeft, c.left);
  }
}

}  // namespace
