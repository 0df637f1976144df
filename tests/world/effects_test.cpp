// Timed effects and their countdowns: exclusions and remedies, the buff
// skills' MP gate, the tick with poison, regeneration, expiry and re-cast.
#include "tests/world/growth_fixture.h"

namespace {

using testing_support::GrowthTest;

std::string Shown(const Countdown& c) {
  return std::to_string(c.minuteTens) + std::to_string(c.minuteUnits) + ":" + std::to_string(c.secondTens) +
         std::to_string(c.secondUnits);
}

TEST(Countdown, TicksAndAdditions) {
  struct Case {
    int32_t start, add;  // seconds given to a fresh countdown, then more
    int32_t ticks;
    const char* shown;
    bool done;
  };
  const Case cases[] = {
      {1, 0, 1, "00:00", true},   {60, 0, 1, "00:59", false}, {0, 600, 0, "10:00", false},
      {75, 0, 0, "01:15", false}, {59, 1, 1, "00:59", false}, {0, 0, 1, "00:00", true},  // done, no wrap
  };
  for (const Case& c : cases) {
    Countdown t;
    skills::InitCountdown(t, 3);
    skills::AddCountdownSeconds(t, c.start);
    skills::AddCountdownSeconds(t, c.add);
    bool done = false;
    for (int i = 0; i < c.ticks; ++i) done = skills::TickCountdown(t);
    EXPECT_EQ(Shown(t), c.shown) << c.start << "+" << c.add;
    EXPECT_EQ(done, c.done) << c.start << "+" << c.add;
  }
}

TEST_F(GrowthTest, ExclusionsRemediesAndImmunities) {
  struct Case {
    std::vector<int32_t> running;
    int32_t apply;
    bool applied;
    std::vector<int32_t> after;  // the active ids afterwards, in list order
  };
  const Case cases[] = {
      {{17}, 31, false, {17}},
      {{31}, 18, false, {31}},
      {{19}, 34, false, {19}},
      {{17}, 19, true, {17, 19}},
      {{15}, 27, false, {15}},
      {{29}, 20, false, {29}},
      {{20}, 26, false, {20}},
      {{26}, 15, true, {26, 15}},
      {{16}, 28, false, {16}},
      {{28}, 16, false, {28}},
      {{17}, 17, false, {17}},  // an effect already running
      {{10}, 1, false, {10}},   // a remedy keeps its ailment away
      {{14}, 6, false, {14}},
      {{13}, 3, true, {13, 3}},
      {{1, 2, 3, 5, 6}, 14, true, {14}},  // the universal remedy cures all five
      {{1, 2}, 10, true, {2, 10}},
      {{5, 6, 1}, 13, true, {1, 13}},
      {{}, 156, false, {}},  // ids past the arrays are refused
      {{}, 0, false, {}},
  };
  Vitals(200, 0);  // poison is worth 2
  for (const Case& c : cases) {
    skills::ClearEffects();
    for (int32_t id : c.running) ASSERT_TRUE(skills::ApplyEffect(id, 30, 1, 0)) << id;
    EXPECT_EQ(skills::ApplyEffect(c.apply, 30, 4, 0), c.applied) << c.apply;
    std::vector<int32_t> after;
    for (int32_t i = 1; i <= skills::activeEffectCount; ++i) after.push_back(skills::activeEffects[i].id);
    EXPECT_EQ(after, c.after) << c.apply;
    for (int32_t id = 1; id <= 34; ++id) {
      EXPECT_EQ(skills::effectValues[id] != 0, skills::FindActiveEffect(id) != 0)
          << id << " after " << c.apply;
    }
  }
}

TEST_F(GrowthTest, BuffSkillsPayTheirMpOrDoNotStart) {
  Vitals(100, 200);
  struct Case {
    int32_t effect, level, mp;
    bool applied;
    int32_t mpAfter, value, value2;
    const char* shown;
  };
  const Case cases[] = {
      {104, 15, 13, false, 13, 0, 0, ""},       {104, 15, 14, true, 0, 200, 0, "03:45"},
      {108, 21, 30, true, 0, 360, 16, "05:15"},  // second value round(8.4) + 8
      {107, 21, 25, true, 0, 30, 0, "02:48"},    // round(30.5) = 30
      {141, 5, 10, true, 0, 55, 0, "00:50"},    {116, 3, 15, true, 0, 3, 0, "00:12"},
      {148, 6, 10, true, 0, 6, 0, "01:30"},
  };
  for (const Case& c : cases) {
    skills::ClearEffects();
    inventory::mp = c.mp;
    EXPECT_EQ(skills::ApplyEffect(c.effect, 0, c.level, 1), c.applied) << c.effect;
    EXPECT_EQ(inventory::mp, c.mpAfter) << c.effect;
    EXPECT_EQ(skills::effectValues[c.effect], c.value) << c.effect;
    EXPECT_EQ(skills::effectValues2[c.effect], c.value2) << c.effect;
    if (c.applied) {
      EXPECT_EQ(Shown(skills::activeEffects[1]), c.shown) << c.effect;
    }
  }
  // Partners refuse each other; the heal refuses at full HP and heals 4 L at once.
  skills::ClearEffects();
  inventory::mp = 200;
  ASSERT_TRUE(skills::ApplyEffect(104, 0, 1, 1));
  EXPECT_FALSE(skills::ApplyEffect(108, 0, 1, 1));
  ASSERT_TRUE(skills::ApplyEffect(141, 0, 1, 1));
  EXPECT_FALSE(skills::ApplyEffect(116, 0, 1, 1));
  inventory::hp = 100;
  EXPECT_FALSE(skills::ApplyEffect(115, 0, 4, 1));
  inventory::hp = 50;
  EXPECT_TRUE(skills::ApplyEffect(115, 0, 4, 1));
  EXPECT_EQ(inventory::hp, 66);
  // A skill the hotkey passes with no duration of its own never starts.
  EXPECT_FALSE(skills::ApplyEffect(109, 0, 5, 1));
}

TEST_F(GrowthTest, PoisonBlocksRegenerationAndDamagesEachSecond) {
  Vitals(200, 40);
  inventory::hp = 150;
  inventory::mp = 10;
  ASSERT_TRUE(skills::ApplyEffect(skills::Effect::Poison, 12, 0, 0));
  EXPECT_EQ(skills::effectValues[1], 2);  // 1 % of the maximum HP
  EXPECT_EQ(skills::activeEffects[1].source, skills::kPoisonSourceItem);
  for (int i = 0; i < 10; ++i) skills::TickEffects();
  EXPECT_EQ(inventory::hp, 130);  // no regeneration on the tenth tick
  EXPECT_EQ(inventory::mp, 10);
  EXPECT_EQ(skills::tickCount, 0);
  // Two seconds later the poison ends (its last second still hurts nothing:
  // it is removed before the damage), and the next tenth tick regenerates.
  for (int i = 0; i < 10; ++i) skills::TickEffects();
  EXPECT_EQ(skills::FindActiveEffect(1), 0);
  EXPECT_EQ(inventory::hp, 130 - 2 + 10);
  EXPECT_EQ(inventory::mp, 13);

  // A poison of value 0 (maximum HP of 50 or less) still counts as active.
  Vitals(40, 0);
  inventory::hp = 20;
  skills::tickCount = 0;
  ASSERT_TRUE(skills::ApplyEffect(skills::Effect::Poison, 30, 0, 0));
  EXPECT_EQ(skills::effectValues[1], 0);
  for (int i = 0; i < 10; ++i) skills::TickEffects();
  EXPECT_EQ(inventory::hp, 20);
}

TEST_F(GrowthTest, TwoEffectsEndInOneTickAndToggledSkillsAreRecast) {
  Vitals(100, 100);
  ASSERT_TRUE(skills::ApplyEffect(20, 2, 5, 0));
  ASSERT_TRUE(skills::ApplyEffect(17, 3, 5, 0));
  ASSERT_TRUE(skills::ApplyEffect(22, 2, 5, 0));
  skills::TickEffects();
  skills::TickEffects();
  ASSERT_EQ(skills::activeEffectCount, 1);
  EXPECT_EQ(skills::activeEffects[1].id, 17);
  EXPECT_EQ(skills::effectValues[20], 0);
  EXPECT_EQ(skills::effectValues[22], 0);

  // A toggled buff whose effect runs out is cast again while MP allows, but
  // not while stunned.
  skills::ClearEffects();
  skills::tickCount = 0;  // no regeneration in the nine ticks that follow
  SkillSlot& s = ch().skills[2];
  s.skillId = 16;  // the speed buff, effect 116: 5 L MP for 4 L seconds
  s.level = 1;
  s.maxLevel = 10;
  s.buttonMode = 3;
  s.name = ByteText::FromString("Dash");
  inventory::mp = 12;
  skills::TickEffects();
  EXPECT_EQ(skills::FindActiveEffect(116), 1);
  EXPECT_EQ(skills::activeEffects[1].source, 3);
  EXPECT_EQ(inventory::mp, 7);
  EXPECT_EQ(inventory::speed, 108);  // recomputed at the end of the tick
  for (int i = 0; i < 4; ++i) skills::TickEffects();
  EXPECT_EQ(inventory::mp, 2);  // expired and cast again at once
  for (int i = 0; i < 4; ++i) skills::TickEffects();
  EXPECT_EQ(skills::FindActiveEffect(116), 0);  // 2 MP is not enough
  inventory::mp = 50;
  ASSERT_TRUE(skills::ApplyEffect(skills::Effect::Stun, 5, 0, 0));
  skills::TickEffects();
  EXPECT_EQ(skills::FindActiveEffect(116), 0);
  skills::UseSkillSlot(3);
  EXPECT_EQ(skills::FindActiveEffect(116), 0);  // no skills while stunned
  skills::RemoveEffect(skills::Effect::Stun);
  skills::UseSkillSlot(3);
  EXPECT_NE(skills::FindActiveEffect(116), 0);
}

}  // namespace
