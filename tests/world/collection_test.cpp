// The monster-card collection: a card raises its set's bonus, a whole set
// gives the full value, a card counts in the first set that lists its mob,
// and the card items created into the inventory go to the collection.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "tests/items/item_fixtures.h"
#include "world/login.h"
#include "world/mob.h"

namespace {

mob::CollectionSet Set(std::initializer_list<int16_t> mobs, uint8_t full, uint8_t caption = 1) {
  mob::CollectionSet s;
  s.members.Allocate(0, static_cast<int32_t>(mobs.size()) - 1);
  int32_t j = 0;
  for (int16_t m : mobs) s.members[j++].mobId = m;
  s.lastMember = static_cast<uint8_t>(mobs.size() - 1);
  s.fullBonus = full;
  s.bonusCaption = caption;
  return s;
}

void InstallSets(std::initializer_list<mob::CollectionSet> sets) {
  mob::collectionSets.Allocate(1, static_cast<int32_t>(sets.size()));
  int32_t i = 1;
  for (const auto& s : sets) mob::collectionSets[i++] = s;
  mob::collectionSetCount = static_cast<int32_t>(sets.size());
}

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    login::currentCharacter = 1;
    login::characters[1] = Character{};
  }
  CollectionProgress& progress(int s) { return login::characters[1].collection[static_cast<size_t>(s)]; }
};

TEST_F(CollectionTest, BonusGrowsWithTheCardsAndIsFullForTheWholeSet) {
  InstallSets({Set({11, 12, 13, 14, 15}, 40)});
  struct Case {
    std::initializer_list<int16_t> cards;
    int bonus;
  };
  for (const Case& c : {Case{{}, 0}, Case{{11}, 10}, Case{{11, 12}, 12}, Case{{12, 13, 14, 15}, 8},
                        Case{{11, 12, 13, 14}, 16}, Case{{15, 14, 13, 12, 11}, 40}}) {
    login::characters[1] = Character{};
    for (int16_t m : c.cards) inventory::RecordCollectionCard(m);
    EXPECT_EQ(progress(1).values[0], c.bonus) << c.cards.size() << " cards";
    EXPECT_EQ(inventory::RecalcCollectionSet(1), c.bonus);
  }
}

TEST_F(CollectionTest, ACardCountsOnlyInTheFirstSetListingItsMob) {
  InstallSets({Set({21, 7}, 20), Set({7, 22}, 30)});
  EXPECT_TRUE(inventory::IsCardUncollected(7));
  EXPECT_FALSE(inventory::IsCardUncollected(99));  // in no set
  inventory::RecordCollectionCard(7);
  EXPECT_EQ(progress(1).values[2], 1);
  EXPECT_EQ(progress(1).values[0], 1);  // 0.05 x 20
  EXPECT_EQ(progress(2).values[1], 0);
  EXPECT_EQ(progress(2).values[0], 0);
  EXPECT_FALSE(inventory::IsCardUncollected(7));
  // Recording it again changes nothing.
  inventory::RecordCollectionCard(7);
  EXPECT_EQ(progress(1).values[0], 1);
}

TEST_F(CollectionTest, SingleCardSetAndTheLimitsOfTheProgressRecord) {
  // A set of one card is whole with it.
  mob::CollectionSet big = Set({31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, 100);
  InstallSets({Set({5}, 25), big});
  inventory::RecordCollectionCard(5);
  EXPECT_EQ(progress(1).values[0], 25);
  // Members past 10 are outside the record: their cards are never recorded
  // and the set is whole with members 0..10.
  for (int16_t m = 31; m <= 43; ++m) inventory::RecordCollectionCard(m);
  EXPECT_EQ(progress(2).values[0], 100);
  EXPECT_FALSE(inventory::IsCardUncollected(43));
  // Sets past 120 are not read.
  mob::collectionSetCount = 121;
  inventory::RecalcAllCollectionSets();
  EXPECT_EQ(progress(1).values[0], 25);
}

TEST_F(CollectionTest, ACreatedCardGoesToTheCollectionNotTheInventory) {
  InstallSets({Set({3, 4}, 10)});
  ItemTemplate card;
  card.id = 4103;
  card.type = 20;
  card.kind = 4;
  card.tab = 1;
  card.reqLevel = 3;
  item_fixtures::Install({card});
  itemManager::CreateItem(4103, 0, 1, 1, 0);
  EXPECT_EQ(progress(1).values[1], 1);
  EXPECT_EQ(progress(1).values[0], 2);  // 0.25 x 10 = 2.5, rounded to even
  for (const Item& it : login::characters[1].inventory[1]) EXPECT_EQ(it.id, 0);
}

TEST_F(CollectionTest, OnlyExistingSetsCanBeSelectedOnThePage) {
  InstallSets({Set({1}, 5), Set({2}, 5)});
  inventory::selectedCollectionSet = 0;
  // The third cell of the first row: no set there.
  core::mouseX = 82 + 64 + 5;
  core::mouseY = 344 + 5;
  inventory::DrawCollectionPage();
  EXPECT_EQ(inventory::selectedCollectionSet, 0);
  core::mouseX = 82 + 32 + 5;
  inventory::DrawCollectionPage();
  EXPECT_EQ(inventory::selectedCollectionSet, 2);
}

}  // namespace
