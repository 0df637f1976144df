// Combat: the damage pipeline, the character's attack with its costs and
// follow-ups (splash, second hits, chains), and the mobs' cooldown,
// aggression and attacks.
#include "tests/world/mob_fixture.h"

namespace {

using namespace mob::NodeType;

class MobCombat : public mob_fixture::MobTest {
 protected:
  void SetUp() override {
    MobTest::SetUp();
    InstallTemplates({Walker("SLIME")});
    InstallRecord({{Start, 0, 0, 100, 0, 2, 0}, {End, 0, 800, 100, 1, 0, 0}});
  }
};

TEST_F(MobCombat, TheDamagePipeline) {
  struct Case {
    const char* name;
    int32_t h, minimum, range, element, stagger;
    int32_t critChance;
    float critFactor;
    std::vector<core::ScriptedRandom::Step> rolls;
    const char* text;
    int32_t damage;
  };
  // The mob: defence 5, fire 1.5, cold 0, lightning 0.5.
  const std::vector<Case> cases = {
      {"a hit base above 0 always hits", 5, 10, 0, 0, 0, 0, 1, {{1, 0}}, "5", 5},
      {"a hit base of 0 or less hits when the roll lifts it",
       -10,
       10,
       0,
       0,
       0,
       0,
       1,
       {{100, 11}, {1, 0}},
       "5",
       5},
      {"and misses when it does not", -10, 10, 0, 0, 0, 0, 1, {{100, 10}}, "-./", 0},
      {"the range adds R(range + 1)", 5, 10, 10, 0, 0, 0, 1, {{11, 7}}, "12", 12},
      {"defence above the damage is a miss", 5, 5, 0, 0, 0, 0, 1, {{1, 0}}, "-./", 0},
      {"fire: 7 x 1.5 = 10.5 rounds to 10", 5, 7, 0, 1, 0, 0, 1, {{1, 0}}, "10", 10},
      {"fire: 5 x 1.5 = 7.5 rounds to 8", 5, 5, 0, 1, 0, 0, 1, {{1, 0}}, "8", 8},
      {"cold: immune", 5, 50, 0, 2, 0, 0, 1, {{1, 0}}, "-./", 0},
      {"lightning: 9 x 0.5 = 4.5 rounds to 4", 5, 9, 0, 3, 0, 0, 1, {{1, 0}}, "4", 4},
      {"pure damage ignores defence", 5, 3, 0, 5, 0, 0, 1, {{1, 0}}, "3", 3},
      {"a critical: 15 x 1.5 = 22.5 rounds to 22", 5, 15, 0, 5, 1, 30, 1.5f, {{1, 0}, {100, 29}}, "22", 22},
      {"no critical above the chance", 5, 15, 0, 5, 1, 30, 1.5f, {{1, 0}, {100, 30}}, "15", 15},
      {"no critical roll without stagger", 5, 15, 0, 5, 0, 30, 1.5f, {{1, 0}}, "15", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mob::liveMobs.clear();
    const int32_t i = AddLiveMob(100);
    mob::Mob& m = mob::liveMobs[0];
    m.defence = 5;
    m.fireFactor = 1.5f;
    m.coldFactor = 0;
    m.lightningFactor = 0.5f;
    skills::effectValues[146] = c.critChance;
    skills::skillFactors[146] = c.critFactor;
    core::ScriptedRandom r;
    for (auto s : c.rolls) r.Push(s.n, s.value);
    core::SetRandomSource(&r);
    const int32_t result = mob::DamageMob(i, c.h, c.minimum, c.range, c.element, 0, mob::AttackKind::Basic,
                                          m.damageText1, 0, false, c.stagger);
    EXPECT_EQ(m.damageText1.text, c.text);
    EXPECT_EQ(m.damageText1.timer, 20);
    EXPECT_EQ(m.hp, 1000 - c.damage);
    EXPECT_EQ(result, c.damage > 0 ? mob::Kind::Hurt : 0);
    EXPECT_EQ(m.aggressive, c.damage > 0);
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(r.failures, "");
    core::SetRandomSource(nullptr);
  }
}

TEST_F(MobCombat, AFirstHitMakesTheMobAggressiveAndAKillStartsTheDyingAnimation) {
  const int32_t i = AddLiveMob(100);
  mob::Mob& m = mob::liveMobs[0];
  m.hp = 30;
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  inventory::attackInterval = 0.4f;
  EXPECT_EQ(mob::DamageMob(i, 5, 10, 0, 5, 0, 0, m.damageText1, 0, false, 7), mob::Kind::Hurt);
  EXPECT_FLOAT_EQ(m.attackCooldown, (150 - 10 / 5.0f) * 0.4f + 7);
  EXPECT_EQ(m.timer, 60);
  EXPECT_EQ(m.rowY, 40);  // the hurt strip of slot 19
  m.attackCooldown = 3;
  EXPECT_EQ(mob::DamageMob(i, 5, 25, 0, 5, 0, 0, m.damageText1, 0, false, 7), mob::Kind::Dying);
  EXPECT_FLOAT_EQ(m.attackCooldown, 3);  // already aggressive
  EXPECT_EQ(m.timer, 999);
  EXPECT_EQ(m.rowY, 80);
}

TEST_F(MobCombat, ALeftClickWithTooLittleMpIsABasicAttackAndPaysNothing) {
  const int32_t i = AddLiveMob(100);
  inventory::leftAttack = {1, 0, 40, 0, 0, 0, 0, 30, 0};  // costs 30 MP
  inventory::basicAttack = {0, 0, 9, 0, 0, 0, 0, 0, 0};
  inventory::accuracy = {50, 50};
  inventory::mp = 20;
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  mob::AttackMob(i, 1);
  EXPECT_EQ(inventory::mp, 20);
  EXPECT_EQ(mob::liveMobs[0].hp, 1000 - 9);
  inventory::mp = 30;
  mob::AttackMob(i, 1);
  EXPECT_EQ(inventory::mp, 0);
  EXPECT_EQ(mob::liveMobs[0].hp, 1000 - 9 - 40);
  // A cost may not take the last HP.
  inventory::rightAttack = {2, 0, 40, 0, 0, 0, 10, 0, 0};
  inventory::hp = 10;
  mob::AttackMob(i, 2);
  EXPECT_EQ(inventory::hp, 10);
  EXPECT_EQ(mob::liveMobs[0].hp, 1000 - 9 - 40 - 9);
}

TEST_F(MobCombat, OutOfAmmunitionAndChallengeTargets) {
  const int32_t i = AddLiveMob(100);
  inventory::basicAttack = {0, 0, 9, 0, 0, 1, 0, 0, 0};  // needs one arrow
  inventory::accuracy = {50, 50};
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  mob::AttackMob(i, 0);
  EXPECT_EQ(mob::liveMobs[0].damageText1.text, "JKL");
  EXPECT_EQ(mob::liveMobs[0].hp, 1000);
  // Using up the stack recomputes the statistics, which read the character.
  login::Current().dexterity = 50;
  login::Current().Equip(inventory::Slot::Ammunition).id = 2301;
  login::Current().Equip(inventory::Slot::Ammunition).count = 1;
  mob::AttackMob(i, 0);
  EXPECT_EQ(mob::liveMobs[0].hp, 1000 - 9);
  EXPECT_EQ(login::Current().Equip(inventory::Slot::Ammunition).id, 0);  // the stack is used up

  // A challenge target always takes a plain hit of 1: defence 1 makes it a miss.
  mob::templates[1].kind = -8;
  mob::liveMobs[0].defence = 1;
  inventory::basicAttack = {0, 0, 90, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    mob::AttackMob(i, 0);
    EXPECT_EQ(mob::liveMobs[0].damageText1.text, "-./");
  }
}

TEST_F(MobCombat, ASplashHitsTheMobsInRadiusOneAfterAnother) {
  const int32_t target = AddLiveMob(100);
  for (float x : {110.0f, 120.0f, 130.0f, 140.0f}) AddLiveMob(x);
  mob::liveMobs[3].y = 120;  // 30 + 20 away: outside the radius of 30
  inventory::leftAttack = {1, 35, 20, 4, 0, 0, 0, 0, 0};
  inventory::accuracy = {50, 50};
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  mob::AttackMob(target, 1);
  EXPECT_EQ(mob::liveMobs[0].hp, 1000 - 20);
  const float delays[] = {25, 50, 0, 0};
  for (int j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    const mob::Mob& m = mob::liveMobs[static_cast<size_t>(j)];
    EXPECT_FLOAT_EQ(m.damageText2.delay, delays[j - 1]);
    EXPECT_EQ(m.hp, delays[j - 1] > 0 ? 1000 - 10 : 1000);  // half the minimum
  }
  // The third mob in radius (x 140 at the same height) waits longest; mobs
  // still reeling from a hit (action 19) are passed over.
  mob::liveMobs[3].y = 100;
  mob::liveMobs[4].x = 200;
  for (auto& m : mob::liveMobs) {
    m.damageText2 = {};
    m.action = mob::Kind::Walk;
  }
  mob::AttackMob(target, 1);
  EXPECT_FLOAT_EQ(mob::liveMobs[1].damageText2.delay, 25);
  EXPECT_FLOAT_EQ(mob::liveMobs[2].damageText2.delay, 50);
  EXPECT_FLOAT_EQ(mob::liveMobs[3].damageText2.delay, 75);
  EXPECT_FLOAT_EQ(mob::liveMobs[4].damageText2.timer, 0);
}

TEST_F(MobCombat, AChainHitsAtMostSixMoreMobsNeverOneTwiceEachWithinRange) {
  // A row of mobs 50 px apart, and one more 70 px beyond the last.
  for (int k = 0; k < 10; ++k) AddLiveMob(static_cast<float>(k * 50));
  AddLiveMob(9 * 50 + 70);
  inventory::leftAttack = {1, 5, 10, 0, 0, 0, 0, 0, 0};
  inventory::accuracy = {50, 50};
  mob_fixture::RandomByN r(0);
  core::SetRandomSource(&r);
  mob::AttackMob(1, 1);
  ASSERT_TRUE(mob::liveMobs[0].hitEffect.active);
  // Each effect that ends with hops left carries the chain on.
  for (int guard = 0; guard < 50; ++guard) {
    int32_t next = 0;
    for (int32_t i = 1; i <= mob::liveCount && next == 0; ++i) {
      const mob::HitEffect& e = mob::liveMobs[static_cast<size_t>(i - 1)].hitEffect;
      if (e.active && e.hopsLeft > 0) next = i;
    }
    if (next == 0) break;
    mob::liveMobs[static_cast<size_t>(next - 1)].hitEffect.active = false;
    mob::ChainHit(next);
  }
  int hit = 0;
  for (const mob::Mob& m : mob::liveMobs) {
    EXPECT_TRUE(m.hp == 1000 || m.hp == 990) << m.hp;  // once at most
    hit += m.hp == 990;
  }
  EXPECT_EQ(hit, 1 + 6);
  EXPECT_EQ(mob::liveMobs[10].hp, 1000);
  EXPECT_EQ(mob::liveMobs[1].hitEffect.width, 122);
}

TEST_F(MobCombat, CooldownAggressionAndTheMobsAttacks) {
  const int32_t i = AddLiveMob(400);
  mob::Mob& m = mob::liveMobs[0];
  m.accuracy = 50;
  m.weaponAttack = 20;
  m.attackStyle = 0;
  inventory::attackInterval = 0.4f;
  inventory::weaponDefence = 2;
  mob_fixture::RandomByN r(3);
  core::SetRandomSource(&r);
  // Above 0 the cooldown only runs down.
  m.attackCooldown = 1;
  mob::RunAttackCooldown(i);
  EXPECT_FLOAT_EQ(m.attackCooldown, 0.8f);
  EXPECT_FALSE(m.aggressive);
  // At expiry: reset, and on screen the aggression roll: 0 + 10 - 1 >= R(20) = 3.
  m.attackCooldown = 0.1f;
  mob::RunAttackCooldown(i);
  EXPECT_FLOAT_EQ(m.attackCooldown, (3 + 150 - 2) * 0.4f);
  EXPECT_TRUE(m.aggressive);
  EXPECT_EQ(m.damageToCharacter.timer, 0);
  // The next expiry attacks: a stomp of (fraction x 0.8 + 0.2) x 20 - 2.
  const int32_t before = inventory::hp;
  m.attackCooldown = 0.1f;
  mob::RunAttackCooldown(i);
  EXPECT_EQ(m.damageToCharacter.timer, 20);
  EXPECT_LT(inventory::hp, before);
  EXPECT_EQ(std::to_string(before - inventory::hp), m.damageToCharacter.text);
  // Two screens away it never attacks and calms down.
  m.x = 1600;
  m.attackCooldown = 0.1f;
  const int32_t hp = inventory::hp;
  mob::RunAttackCooldown(i);
  EXPECT_FALSE(m.aggressive);
  EXPECT_EQ(inventory::hp, hp);
  // A mob that never attacks.
  m.x = 400;
  m.aggressive = true;
  m.attackStyle = 99;
  m.damageToCharacter = {};
  m.attackCooldown = 0.1f;
  mob::RunAttackCooldown(i);
  EXPECT_EQ(m.damageToCharacter.timer, 0);
}

}  // namespace
