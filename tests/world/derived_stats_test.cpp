// The derived statistics: the weapon-kind table, accuracy by weapon class,
// the attack interval, ammunition, the skill attacks, buffs kept across a
// recomputation and the take-off cascade.
#include "tests/world/growth_fixture.h"

namespace {

using testing_support::GrowthTest;

TEST_F(GrowthTest, DamageRangeOfEveryWeaponKind) {
  inventory::totalStr = 40;
  inventory::totalDex = 25;
  inventory::totalLuk = 12;
  inventory::totalInt = 30;
  // The masteries add their factor to the minimum fraction.
  skills::skillFactors[109] = 0.1f;
  skills::skillFactors[110] = 0.05f;
  skills::skillFactors[112] = 0.2f;
  skills::skillFactors[113] = 0.15f;
  skills::skillFactors[144] = 0.01f;
  struct Case {
    int32_t kind, minimum, range;
  };
  // Attack total 50; kind 0 is 72.5 before rounding, which goes to 72.
  const Case cases[] = {
      {0, 14, 58},  {1, 28, 64},  {2, 31, 73},  {3, 24, 71},  {4, 24, 73},  {5, 19, 76},  {6, 19, 78},
      {7, 9, 53},   {8, 10, 55},  {9, 8, 46},   {10, 10, 55}, {11, 38, 58}, {12, 34, 62}, {13, 19, 76},
      {14, 19, 76}, {15, 22, 86}, {16, 10, 55}, {17, 10, 55}, {18, 16, 66}, {19, 18, 70}, {20, 10, 55},
      {21, 0, 0},   {22, 0, 0},   {23, 0, 0},   {24, 0, 0},   {25, 0, 0},   {26, 0, 0},   {27, 0, 0},
      {28, 0, 0},   {29, 0, 0},   {30, 11, 34}, {31, 11, 34}, {32, 0, 0},   {40, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t minimum = -1, range = -1;
    inventory::DamageRange(c.kind, minimum, range, 50);
    EXPECT_EQ(minimum, c.minimum) << "kind " << c.kind;
    EXPECT_EQ(range, c.range) << "kind " << c.kind;
  }
}

class StatsTest : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    ch().strength = 40;
    ch().dexterity = 25;
    ch().luck = 12;
    ch().intelligence = 30;
    ch().baseMaxHp = 100;
    ch().baseMaxMp = 50;
  }
  Item& Wear(int32_t slot, int16_t id) {
    Item& it = ch().Equip(slot);
    it = Item{};
    it.id = id;
    it.tab = 0;
    return it;
  }
};

TEST_F(StatsTest, AccuracyByClassAndTheAttackInterval) {
  struct Case {
    uint8_t weaponClass, attackClass;
    int16_t accuracy;
    float interval;
  };
  // DEX 25 and LUK 12: 6 + 20 = 26; 37 x 0.6 = 22.2; 15 + 3.6 = 18.6.
  const Case cases[] = {
      {0, 0, 26, 0.1f},
      {1, 6, 26, 0.2f},
      {3, 1, 26, 0.4f - 1 / 30.f},
      {5, 11, 26, 0.4f - 11 / 30.f},
      {2, 3, 22, 0.3f},
      {6, 3, 22, 0.3f},
      {12, 3, 22, 0.3f},
      {7, 3, 19, 0.3f},
      {11, 15, 19, 0.4f - 11 / 30.f},  // a class above 11 counts as 11
  };
  for (const Case& c : cases) {
    Item& w = Wear(13, 201);
    w.tier = c.weaponClass;
    w.param = c.attackClass;
    inventory::RecalcCharacterStats(true);
    EXPECT_EQ(inventory::weaponClass, c.weaponClass);
    EXPECT_EQ(inventory::accuracy[0], c.accuracy) << int(c.weaponClass);
    EXPECT_NEAR(inventory::attackInterval, c.interval, 1e-6) << int(c.attackClass);
  }
  EXPECT_EQ(inventory::accuracy[1], 4);  // (12 + 30) x 0.1 = 4.2
  EXPECT_EQ(inventory::avoid, 12);       // 6 + 6.25
  // A katara in the shield slot gives the class and strikes the basic attack.
  Wear(13, 201).tier = 3;
  Item& katara = Wear(14, 202);
  katara.tier = 7;
  katara.kind = 7;
  katara.param = 6;
  inventory::RecalcCharacterStats(false);
  EXPECT_EQ(inventory::weaponClass, 7);
  EXPECT_NEAR(inventory::attackInterval, 0.2f, 1e-6);
}

TEST_F(StatsTest, WornItemsAmmunitionAndTheMasteryAccuracy) {
  Item& bow = Wear(13, 301);
  bow.kind = 1;  // sword kind: its mastery's value adds to the accuracy
  bow.target = 1;
  bow.family = 4;
  bow.stats[0] = 20;
  skills::effectValues[109] = 5;
  skills::skillFactors[109] = 0.1f;
  Item& hat = Wear(6, 302);
  hat.stats[5] = 10;  // STR
  hat.stats[14] = 30;
  hat.stats[13] = 15;
  // No ammunition of the bow's family: no attack at all.
  inventory::RecalcCharacterStats(true);
  EXPECT_EQ(inventory::basicAttack.minimum, 0);
  EXPECT_EQ(inventory::basicAttack.range, 0);
  EXPECT_EQ(inventory::totalStr, 50);
  EXPECT_EQ(inventory::maxHp, 130);
  EXPECT_EQ(inventory::speed, 115);
  EXPECT_EQ(inventory::accuracy[0], 26 + 5);
  // Ammunition of its family adds its attack and STR and sets the stagger.
  Item& arrows = Wear(25, 303);
  arrows.family = 4;
  arrows.stats[0] = 10;
  arrows.stats[5] = 5;
  skills::effectValues[137] = 2;
  inventory::RecalcCharacterStats(false);
  EXPECT_EQ(inventory::totalStr, 55);
  EXPECT_EQ(inventory::basicAttack.ammoCost, 1);
  EXPECT_EQ(inventory::basicAttack.stagger, 17);
  // Attack 30: round(30 x (4 x 55 + 25) x 0.01) = round(73.5) = 74, minimum
  // round(74 x 0.3) = 22.
  EXPECT_EQ(inventory::basicAttack.minimum, 22);
  EXPECT_EQ(inventory::basicAttack.range, 52);
  EXPECT_EQ(inventory::hp, 130);  // capped, not refilled
}

TEST_F(StatsTest, SkillAttacksOnTheMouseButtons) {
  Item& sword = Wear(13, 201);
  sword.kind = 0;
  sword.stats[0] = 50;
  auto learn = [&](size_t slot, uint8_t id, uint8_t level, uint8_t mode) {
    SkillSlot& s = ch().skills[slot - 1];
    s.skillId = id;
    s.level = level;
    s.maxLevel = 30;
    s.buttonMode = mode;
    s.usageKind = 2;
    s.name = ByteText::FromString("Skill");
  };
  learn(1, 2, 11, 1);  // left: 7.5 x 11 + 125 = 207.5 %, MP 9
  learn(2, 14, 3, 2);  // right: fixed 30 damage, MP 15
  inventory::RecalcCharacterStats(true);
  // Basic: round(50 x 145 x 0.01) = 72, minimum 14, range 58.
  EXPECT_EQ(inventory::leftAttack.slot, 1);
  EXPECT_EQ(inventory::leftAttack.skillId, 2);
  EXPECT_EQ(inventory::leftAttack.mpCost, 9);
  EXPECT_EQ(inventory::leftAttack.minimum, 29);  // 14 x 2.075 = 29.05
  EXPECT_EQ(inventory::leftAttack.range, 120);   // 58 x 2.075 = 120.35
  EXPECT_EQ(inventory::rightAttack.minimum, 30);
  EXPECT_EQ(inventory::rightAttack.range, 0);
  EXPECT_EQ(inventory::rightAttack.mpCost, 15);
  EXPECT_EQ(inventory::rightAttack.element, 9);
  EXPECT_EQ(inventory::rightAttack.stagger, 15);
  // A skill whose weapon class is not met gets no damage.
  learn(1, 38, 5, 1);
  inventory::RecalcCharacterStats(false);
  EXPECT_EQ(inventory::leftAttack.skillId, 38);
  EXPECT_EQ(inventory::leftAttack.minimum, 0);
  EXPECT_EQ(inventory::leftAttack.mpCost, 0);
  // The tooltip texts of the current and the next level.
  EXPECT_EQ(inventory::skillLevelTexts[1], "MP -15, Damage: 30");
  EXPECT_EQ(inventory::skillNextTexts[1], "MP -20, Damage: 40");
}

TEST_F(StatsTest, ARecalculationKeepsRunningBuffs) {
  inventory::RecalcCharacterStats(true);
  inventory::mp = 50;
  SkillSlot& s = ch().skills[0];
  s.skillId = 4;  // the defence buff, effect 104
  s.level = 5;
  s.maxLevel = 10;
  s.name = ByteText::FromString("Guard");
  ASSERT_TRUE(skills::ApplyEffect(104, 0, 5, 1));
  inventory::RecalcCharacterStats(false);
  EXPECT_EQ(skills::effectValues[104], 75);
  EXPECT_EQ(inventory::weaponDefence, 75);
  // Skill 153's share of the base MP.
  ch().skills[1] = s;
  ch().skills[1].skillId = 53;
  inventory::RecalcCharacterStats(false);
  EXPECT_EQ(skills::effectValues[104], 75);
  EXPECT_EQ(inventory::maxMp, 50 + 75);  // 150 % of 50
}

TEST_F(StatsTest, TheTakeOffCascadeSendsItemsToTheirOwnTabs) {
  Item& ring = Wear(17, 401);
  ring.stats[5] = 10;  // +10 STR, but it needs DEX 30
  ring.reqDex = 30;
  Item& plate = Wear(11, 402);
  plate.reqStr = 45;  // met only with the ring's STR
  Item& arrows = Wear(25, 403);
  arrows.tab = 1;
  arrows.reqStr = 45;
  arrows.count = 40;
  inventory::RecalcCharacterStats(true);
  for (int32_t slot : {11, 17, 25}) EXPECT_EQ(ch().Equip(slot).id, 0) << slot;
  EXPECT_EQ(ch().Inv(0, 1).id, 401);  // the ring first; the plate in the run that follows
  EXPECT_EQ(ch().Inv(0, 2).id, 402);
  EXPECT_EQ(ch().Inv(1, 1).id, 403);  // ammunition goes back to its own tab
  EXPECT_EQ(ch().Inv(1, 1).count, 40);
  EXPECT_EQ(inventory::totalStr, 40);
}

}  // namespace
