// Experience and levels, payments, damage and death with its penalty, and
// the quick slots.
#include "tests/world/growth_fixture.h"
#include "world/mob.h"

namespace {

using testing_support::GrowthTest;

TEST_F(GrowthTest, ExperienceWithTheRateAndSeveralLevelsFromOneGain) {
  struct Case {
    float factor;
    int32_t amount;
    int64_t added;
  };
  // The rate applies before truncation: 1.5 x 3 = 4.5 gives 4, 3.2 x 10 gives 32.
  for (const Case& c : {Case{1.5f, 3, 4}, Case{3.2f, 10, 32}}) {
    ch().exp = codec::Decimal::FromInt(0);
    inventory::expFactor = c.factor;
    map::GiveExp(c.amount);
    EXPECT_EQ(Exp(), c.added) << c.factor;
  }
  // 250 EXP from level 1 at 100 a level: two levels (job 0 grows by 12 + R(5)
  // HP and 10 + R(3) MP each) and 50 left.
  ch().exp = codec::Decimal::FromInt(0);
  inventory::expFactor = 1;
  random = {{5, 4}, {3, 2}, {5, 0}, {3, 0}};
  map::GiveExp(250);
  EXPECT_EQ(ch().level, 3);
  EXPECT_EQ(Exp(), 50);
  EXPECT_EQ(ch().baseMaxHp, 16 + 12);
  EXPECT_EQ(ch().baseMaxMp, 12 + 10);
  EXPECT_EQ(ch().abilityPoints, 10);
  EXPECT_EQ(ch().skillPoints[0], 4);
  EXPECT_TRUE(random.Done()) << random.failures;
  EXPECT_EQ(inventory::hp, 28);  // refilled by the recomputation
}

TEST_F(GrowthTest, LevelUpTiersTheStopAt200AndGrowthByJob) {
  random.SetFallback(0);
  // Levels 50 and 51 put their points into tiers 1 and 2.
  ch().level = 49;
  ch().exp = codec::Decimal::FromInt(250);
  mob::LevelUp();
  EXPECT_EQ(ch().level, 51);
  EXPECT_EQ(ch().skillPoints[0], 2);
  EXPECT_EQ(ch().skillPoints[1], 2);

  // From 199 with EXP for two more levels: 200 with EXP 0, and no more gain.
  ch().level = 199;
  ch().exp = codec::Decimal::FromInt(1000);
  mob::LevelUp();
  EXPECT_EQ(ch().level, 200);
  EXPECT_EQ(Exp(), 0);
  map::GiveExp(500);
  EXPECT_EQ(Exp(), 0);

  struct Job {
    uint8_t job;
    int32_t hpSpread, mpSpread;  // the n of the two random calls (0: no call)
    int32_t hp, mp;              // growth with the highest random values
  };
  const Job jobs[] = {{0, 5, 3, 16, 12}, {1, 5, 3, 28, 6},  {2, 5, 3, 14, 24}, {3, 5, 3, 24, 16},
                      {4, 5, 3, 24, 16}, {5, 7, 6, 28, 23}, {6, 0, 0, 0, 0}};
  for (const Job& j : jobs) {
    ch() = Character{};
    ch().level = 10;
    ch().job = j.job;
    ch().exp = codec::Decimal::FromInt(100);
    random = {};
    if (j.hpSpread) random = {{j.hpSpread, j.hpSpread - 1}, {j.mpSpread, j.mpSpread - 1}};
    mob::LevelUp();
    EXPECT_EQ(ch().baseMaxHp, j.hp) << int(j.job);
    EXPECT_EQ(ch().baseMaxMp, j.mp) << int(j.job);
    EXPECT_TRUE(random.Done() && random.failures.empty()) << int(j.job) << random.failures;
  }
  // The passive skill 101 adds its value to the base maximum HP at each level.
  skills::effectValues[101] = 7;
  random = {{5, 0}, {3, 0}};
  ch().exp = codec::Decimal::FromInt(100);
  ch().job = 0;
  ch().baseMaxHp = 0;
  mob::LevelUp();
  EXPECT_EQ(ch().baseMaxHp, 12 + 7);
}

TEST_F(GrowthTest, PaymentsNeverGoNegativeNorAddMoney) {
  struct Case {
    int64_t money;
    int32_t price;
    int64_t left;
  };
  const Case cases[] = {
      {100, 30, 70},
      {100, 100, 0},
      {30, 100, 0},                              // more than the money leaves 0
      {100, -50, 100},                           // a negative charge pays nothing
      {5000000000LL, 2000000000, 3000000000LL},  // money beyond 32 bits compares as a decimal
  };
  for (const Case& c : cases) {
    ch().money = codec::Decimal::FromInt(c.money);
    map::TakeTavos(c.price);
    EXPECT_EQ(ch().money.ToInt64(), c.left) << c.money << " - " << c.price;
  }
}

TEST_F(GrowthTest, DamageTheMpGuardAndDeath) {
  struct Case {
    float factor;  // skill 154's factor (0: not learnt)
    int32_t mp, damage;
    int32_t mpAfter, hpAfter;
    bool dead;
  };
  const Case cases[] = {
      {0.25f, 5, 10, 3, 92, false},    // 2.5 absorbed rounds to 2
      {0.25f, 1, 10, 0, 91, false},    // only the MP held is absorbed
      {1.5f, 50, 10, 40, 100, false},  // never more than the damage: no healing
      {0, 5, 99, 5, 1, false},         // HP 1 survives
      {0, 5, 100, 5, 0, true},         // HP exactly 0 is a death
  };
  random.SetFallback(0);
  for (const Case& c : cases) {
    Vitals(100, 50);
    skills::effectValues[154] = c.factor > 0 ? 1 : 0;
    skills::skillFactors[154] = c.factor;
    inventory::mp = c.mp;
    core::screen = Screen::Play;
    map::DamageCharacter(c.damage, 3);
    EXPECT_EQ(inventory::mp, c.mpAfter) << c.factor << " " << c.damage;
    EXPECT_EQ(inventory::hp, c.hpAfter) << c.factor << " " << c.damage;
    EXPECT_EQ(core::screen, c.dead ? Screen::Death : Screen::Play) << c.damage;
  }
  // The death was mob 3's; a dead character takes no more hits, so it is
  // never counted twice.
  EXPECT_EQ(ch().killCounts[3].defeatedBy, 1);
  map::DamageCharacter(10, 3);
  EXPECT_EQ(ch().killCounts[3].defeatedBy, 1);
  EXPECT_EQ(inventory::hp, 0);
}

TEST_F(GrowthTest, ThePenaltyOfADeathByClassAndJob) {
  struct Case {
    uint8_t classIndex, job;
    int32_t countedBefore;  // deaths already counted in element 0
    bool expLoss;           // the map counts deaths
    int64_t expAfter;       // from 500 EXP at a level worth 1234: a tenth is 123
    int32_t counted;
  };
  const Case cases[] = {
      {1, 0, 0, true, 500, 1},   // class 1: the first counted death is free
      {1, 0, 1, true, 377, 2},   // its second costs a tenth of the level
      {2, 0, 5, true, 500, 6},   // another class with job 0 never loses EXP
      {2, 1, 0, true, 377, 1},   // with a job it does at once
      {2, 1, 0, false, 500, 0},  // a map without EXP loss neither counts nor costs
  };
  itemManager::uiTables.expTable[1] = 1234;
  for (const Case& c : cases) {
    ch().classIndex = c.classIndex;
    ch().job = c.job;
    ch().exp = codec::Decimal::FromInt(500);
    ch().killCounts[0].kills = c.countedBefore;
    map::MapEvent = map::MapEventRecord{};
    map::MapEvent.expLossOnDeath = c.expLoss;
    Vitals(10, 0);
    random = {{c.classIndex == 1 ? 13 : 11, 4}};
    map::DamageCharacter(10, 0);
    EXPECT_EQ(Exp(), c.expAfter) << int(c.classIndex) << "/" << int(c.job) << "/" << c.countedBefore;
    EXPECT_EQ(ch().killCounts[0].kills, c.counted);
    EXPECT_EQ(map::deathMessageIndex, 4);
    EXPECT_TRUE(random.failures.empty()) << random.failures;
  }
  // The penalty never leaves EXP below 0.
  ch().exp = codec::Decimal::FromInt(50);
  map::MapEvent.expLossOnDeath = true;
  Vitals(10, 0);
  random.SetFallback(0);
  map::DamageCharacter(10, 0);
  EXPECT_EQ(Exp(), 0);
  EXPECT_EQ(ch().killCounts[0].defeatedBy, 6);  // every death above was caused by no mob
}

TEST_F(GrowthTest, AKillEventDeathRefillsOnTheSpotAndClearsTheEvent) {
  random.SetFallback(0);
  Vitals(40, 20);
  skills::ApplyEffect(20, 60, 5, 0);
  map::MapEvent.killEventActive = true;
  map::MapEvent.killEventDeathQuest = 9;
  core::screen = Screen::Play;
  map::DamageCharacter(45, 0);
  EXPECT_EQ(inventory::hp, 40);
  EXPECT_EQ(inventory::mp, 20);
  EXPECT_EQ(core::screen, Screen::Play);
  EXPECT_EQ(skills::activeEffectCount, 0);  // a death ends every effect
  EXPECT_FALSE(map::MapEvent.killEventActive);
  EXPECT_FALSE(map::MapEvent.expLossOnDeath);
  // Until the next map load a further death counts nothing and shows the screen.
  map::DamageCharacter(45, 0);
  EXPECT_EQ(core::screen, Screen::Death);
  EXPECT_EQ(ch().killCounts[0].kills, 1);
}

TEST_F(GrowthTest, QuickSlotsUseTheirConsumables) {
  auto slot = [&](uint8_t kind, int32_t count) -> Item& {
    Item& it = ch().Equip(1);
    it = Item{};
    it.id = 3001;
    it.kind = kind;
    it.count = count;
    return it;
  };
  struct Heal {
    uint8_t kind;
    int16_t hpStat, mpStat;
    int32_t hpAfter, mpAfter;  // from HP 10 and MP 0 of 150 and 90
  };
  const Heal heals[] = {
      {0, 30, 500, 40, 90},  // fixed amounts, capped at the maximum
      {1, 7, 5, 20, 4},      // 7 % of 150 is 10.5 and 5 % of 90 is 4.5: both to even
      {1, 100, 100, 150, 90},
  };
  for (const Heal& h : heals) {
    Vitals(150, 90);
    inventory::hp = 10;
    inventory::mp = 0;
    Item& potion = slot(h.kind, 2);
    potion.stats[14] = h.hpStat;
    potion.stats[15] = h.mpStat;
    map::UseQuickSlotItem(1);
    EXPECT_EQ(inventory::hp, h.hpAfter) << int(h.kind) << " " << h.hpStat;
    EXPECT_EQ(inventory::mp, h.mpAfter) << int(h.kind) << " " << h.mpStat;
    EXPECT_EQ(ch().Equip(1).count, 1);
  }
  // The last one empties the slot.
  map::UseQuickSlotItem(1);
  EXPECT_EQ(ch().Equip(1).id, 0);
  // A timed effect that is refused leaves the item in the slot.
  Item& scroll = slot(2, 2);
  scroll.family = 17;
  scroll.param = 2;
  scroll.stats[10] = 6;
  map::UseQuickSlotItem(1);
  EXPECT_EQ(skills::effectValues[17], 6);
  EXPECT_EQ(skills::activeEffects[1].source, 3001);
  EXPECT_EQ(skills::activeEffects[1].minuteUnits, 2);
  scroll.family = 31;  // excluded while 17 runs
  map::UseQuickSlotItem(1);
  EXPECT_EQ(ch().Equip(1).count, 1);
  // A random-effect item is used up even when the ailment is refused.
  skills::ApplyEffect(skills::Effect::Ailment, 10, 1, 0);
  slot(3, 1);
  random = {{30, 0}};
  map::UseQuickSlotItem(1);
  EXPECT_EQ(ch().Equip(1).id, 0);
  // An empty slot does nothing.
  inventory::hp = 34;
  map::UseQuickSlotItem(2);
  EXPECT_EQ(inventory::hp, 34);
}

}  // namespace
