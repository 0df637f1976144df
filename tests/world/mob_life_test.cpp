// Live mobs through their lifecycle: first appearance, the BOSS roll,
// death, drops and respawn, with scripted random numbers at k = 1.
#include "tests/items/item_fixtures.h"
#include "tests/world/mob_fixture.h"

namespace {

using namespace mob::NodeType;

class MobLife : public mob_fixture::MobTest {
 protected:
  void Place(std::initializer_list<mob::MobTemplate> ts) {
    InstallTemplates(ts);
    InstallRecord({{Start, 1, 0, 100, 0, 2, 0}, {End, 0, 200, 100, 1, 0, 0}});
    item_Install();
  }
  // One ordered-drop item, so drops have something to create.
  static void item_Install() {
    ItemTemplate t;
    t.id = 4501;
    t.icon = 4501;
    t.type = 24;
    t.tab = 2;
    t.count = 1;
    item_fixtures::Install({t});
  }
  mob::Mob& First() { return mob::liveMobs[0]; }
  // Runs the lifecycle state until it changes; the number of calls.
  int32_t RunUntilStateChanges() {
    const int32_t from = First().action;
    int32_t calls = 0;
    while (First().action == from && calls < 100000) {
      mob::RunMobState(1);
      ++calls;
    }
    return calls;
  }
};

TEST_F(MobLife, AFirstAppearanceWaitsLevelTimesFivePlus1000PlusKind) {
  Place({Walker("LATE", 5)});
  mob::SpawnMapMobs(1);
  ASSERT_EQ(mob::liveCount, 1);
  EXPECT_EQ(First().action, mob::State::Waiting);
  EXPECT_FLOAT_EQ(First().timer, 10 * 5 + 1005);
  // One step unit a call while the timer is at least 1, then the spawn.
  EXPECT_EQ(RunUntilStateChanges(), 1055 + 1);
  EXPECT_EQ(First().action, mob::State::Spawn);
}

TEST_F(MobLife, RespawnDelaysShrinkBy100ALifeDownTo400) {
  mob::MobTemplate t = Walker("SLIME");
  t.moneyMin = 5;
  Place({t});
  mob::SpawnMapMobs(1);
  EXPECT_EQ(First().action, mob::State::Spawn);
  // 1: never a BOSS (R(50)), never the last of a range.
  mob_fixture::RandomByN r(1);
  core::SetRandomSource(&r);
  std::vector<float> delays;
  for (int life = 0; life < 12; ++life) {
    mob::RunMobState(1);  // spawn
    ASSERT_EQ(First().action, mob::State::Choose);
    First().action = mob::State::Died;
    mob::RunMobState(1);
    ASSERT_EQ(First().action, mob::State::Waiting);
    delays.push_back(First().timer);
    RunUntilStateChanges();
    ASSERT_EQ(First().action, mob::State::Spawn);
  }
  // 400 + respawn base + R(5 x level + 1) = 1.
  const std::vector<float> expected = {1301, 1201, 1101, 1001, 901, 801, 701, 601, 501, 401, 401, 401};
  EXPECT_EQ(delays, expected);
  EXPECT_EQ(login::Current().exp.ToInt64(), 12 * 7);
}

TEST_F(MobLife, ABossRollMakesABossWithItsStatistics) {
  mob::MobTemplate t = Walker("SLIME");
  t.defence = 3;
  t.grade = 1;
  t.hp = 50;
  t.exp = 7;
  t.dropChance = 20;
  t.maxDrops = 2;
  t.moneyMin = 4;
  t.moneyRange = 6;
  t.anchorLeft = 20;
  t.anchorRight = 21;
  t.footOffset = 2;
  t.stunAttack = 1;
  Place({t});
  mob::SpawnMapMobs(1);
  core::ScriptedRandom r{{2, 1}, {50, 0}};  // faces left, the BOSS roll
  core::SetRandomSource(&r);
  mob::RunMobState(1);
  EXPECT_TRUE(r.Done());
  EXPECT_EQ(r.failures, "");
  const mob::Mob& m = First();
  EXPECT_EQ(m.scale, 2);
  EXPECT_EQ(m.shownName, "SLIME BOSS");
  EXPECT_EQ(m.nameColour, 210);
  EXPECT_EQ(m.maxHp, 500);
  EXPECT_EQ(m.hp, 500);
  EXPECT_EQ(m.exp, 70);
  EXPECT_EQ(m.defence, (3 + 1) * (0 + 2));  // the grade held before this spawn: none yet
  EXPECT_EQ(m.grade, 4);
  EXPECT_EQ(m.dropChance, 70);
  EXPECT_EQ(m.maxDrops, 3);
  EXPECT_EQ(m.moneyMin, 16);
  EXPECT_EQ(m.moneyRange, 24);
  EXPECT_EQ(m.anchorLeft, 40);
  EXPECT_EQ(m.anchorRight, 42);
  EXPECT_EQ(m.drawRise, (2 + 36) * 2);
  EXPECT_EQ(m.hoverHeight, 72);
  EXPECT_EQ(m.stunAttack, 11);
  EXPECT_EQ(m.avoid, 2);
  // A kind other than 0 is never a BOSS.
  mob::Reset();
  t.kind = -1;
  Place({t});
  mob::SpawnMapMobs(1);
  core::ScriptedRandom again{{2, 1}, {50, 0}};
  core::SetRandomSource(&again);
  mob::RunMobState(1);
  EXPECT_EQ(First().scale, 1);
}

TEST_F(MobLife, TavosDropsFollowTheAmountBands) {
  Place({Walker("SLIME")});
  mob::SpawnMapMobs(1);
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  int64_t total = 0;
  for (auto [amount, icon] : std::vector<std::pair<int, int>>{{0, 8811},
                                                              {49, 8811},
                                                              {50, 8812},
                                                              {99, 8812},
                                                              {100, 8813},
                                                              {499, 8813},
                                                              {500, 8814},
                                                              {999, 8814},
                                                              {1000, 8815}}) {
    SCOPED_TRACE(amount);
    First().moneyMin = amount;
    First().moneyRange = 0;
    EXPECT_EQ(mob::TavosDrop(First()), icon);
    total += amount;
    EXPECT_EQ(login::Current().money.Whole().ToInt64(), total);
  }
}

TEST_F(MobLife, DeathsDropByKind) {
  mob::MobTemplate t = Walker("SLIME");
  t.orderedDrops.Allocate(1, 1);
  t.orderedDrops[1] = 4501;
  t.orderedDropCount = 1;
  t.moneyMin = 10;
  struct Case {
    int16_t kind;
    int32_t dropChance, maxDrops;
    int32_t dropCount;  // highest drop index
    int32_t state;
    int32_t items;  // units of item 4501 given
  };
  // Rolls answer 1: every further-drop roll succeeds (below the chance), and
  // the drop-kind roll of 1 is above grade 0, so kinds 0 and -9 give tavos.
  const Case cases[] = {
      {-1, 0, 0, 0, mob::State::Waiting, 1},    // one ordered drop, respawns
      {-2, 0, 0, 0, mob::State::DeadFinal, 1},  // one ordered drop, gone for good
      {-3, 0, 0, 4, mob::State::DeadFinal, 1},  // five drops, the first ordered
      {0, 100, 3, 3, mob::State::Waiting, 0},   // tavos drops while the rolls last
      {0, 100, 40, 9, mob::State::Waiting, 0},  // never more than the ten icons
      {0, 0, 0, 0, mob::State::Waiting, 0},     // the first roll fails: one drop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.maxDrops));
    mob::Reset();
    login::characters[1] = Character{};
    login::Current().level = 1;
    t.kind = c.kind;
    t.dropChance = static_cast<uint8_t>(c.dropChance);
    t.maxDrops = static_cast<uint8_t>(c.maxDrops);
    Place({t});
    mob::SpawnMapMobs(1);
    mob_fixture::RandomByN r(1);
    core::SetRandomSource(&r);
    mob::RunMobState(1);
    First().action = mob::State::Died;
    mob::RunMobState(1);
    EXPECT_EQ(First().dropCount, c.dropCount);
    EXPECT_EQ(First().action, c.state);
    for (int32_t i = 0; i <= First().dropCount; ++i)
      EXPECT_GE(First().drops[static_cast<size_t>(i)].timer, 340);
    int32_t held = 0;
    for (const Item& it : login::Current().inventory[2]) held += it.id == 4501 ? it.count : 0;
    EXPECT_EQ(held, c.items);
    core::SetRandomSource(nullptr);
  }
}

TEST_F(MobLife, ABurstGivesTavosInsteadOfTheSameItemTwice) {
  mob::MobTemplate t = Walker("BEETLE", -9);
  t.orderedDrops.Allocate(1, 1);
  t.orderedDrops[1] = 4501;
  t.orderedDropCount = 1;
  t.dropChance = 100;
  t.maxDrops = 2;
  Place({t});
  mob::SpawnMapMobs(1);
  mob_fixture::RandomByN r(1);
  r.answers[100] = 60;  // further drops while below 100; drop kind 60: ordered
  core::SetRandomSource(&r);
  mob::RunMobState(1);
  First().action = mob::State::Died;
  mob::RunMobState(1);
  ASSERT_EQ(First().dropCount, 2);
  EXPECT_EQ(First().drops[0].icon, 4501);
  EXPECT_EQ(First().drops[1].icon, 8811);
  EXPECT_EQ(First().drops[2].icon, 8811);
  int32_t held = 0;
  for (const Item& it : login::Current().inventory[2]) held += it.id == 4501 ? it.count : 0;
  EXPECT_EQ(held, 1);
}

TEST_F(MobLife, ChallengeKillsCountTowardsTheTargetAndGiveNoExperience) {
  Place({Walker("WISP", -8)});
  mob::templates[1].displayName = "Wisp";
  mob::SpawnMapMobs(1);
  mob_fixture::RandomByN r(1);
  core::SetRandomSource(&r);
  map::MapEvent.challengeKillsNeeded = 3;
  map::MapEvent.timer.id = 2;
  std::vector<std::string> notes;
  for (int kill = 0; kill < 3; ++kill) {
    mob::RunMobState(1);
    First().action = mob::State::Died;
    mob::RunMobState(1);
    EXPECT_EQ(First().action, mob::State::Dormant);
    for (const map::Notice& n : map::MapEvent.notices) {
      if (n.key == 32767 && n.timer > 0) notes.push_back(n.text);
    }
    First().action = mob::State::Spawn;
  }
  EXPECT_EQ(notes, (std::vector<std::string>{"Wisp 1/3", "Wisp 2/3", "Wisp 3/3"}));
  EXPECT_EQ(map::MapEvent.challengeKills, 3);
  EXPECT_EQ(map::MapEvent.timer.id, 0);  // the challenge is over
  EXPECT_TRUE(login::Current().exp.IsZero() || login::Current().exp.IsEmpty());

  // A map without a kill target counts nothing.
  map::MapEvent = {};
  First().action = mob::State::Died;
  mob::RunMobState(1);
  EXPECT_EQ(map::MapEvent.challengeKills, 0);
  EXPECT_EQ(map::MapEvent.notices[0].timer, 0);
}

TEST_F(MobLife, SummonersBringDormantMinionsThatWakeOnTheirSummon) {
  mob::MobTemplate boss = Walker("MOTHER");
  boss.actions[18] = {18, 0, 0, 2, 1, 0.5f, 0, 0, 0, {}};
  mob::SummonList& summons = boss.summonLists.Put(18);
  summons.Allocate(0, 1);
  summons[0] = 2;
  summons[1] = 2;
  Place({boss, Walker("PUP")});
  mob::SpawnMapMobs(1);
  ASSERT_EQ(mob::liveCount, 3);
  EXPECT_EQ(mob::liveMobs[1].parent, 1);
  EXPECT_EQ(mob::liveMobs[1].action, mob::State::Dormant);
  mob::WakeSummons(1);
  EXPECT_EQ(mob::liveMobs[1].action, mob::State::Spawn);
  EXPECT_EQ(mob::liveMobs[2].action, mob::State::Spawn);
}

}  // namespace
