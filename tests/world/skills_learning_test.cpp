// Skills: learning from books with the tier gates, points, hotkeys and the
// mouse-button state machine of the skill icons.
#include "tests/world/growth_fixture.h"

namespace {

using testing_support::GrowthTest;

Item Book(uint8_t tier, uint8_t skillId, uint8_t usageKind = 2) {
  Item b;
  b.id = static_cast<int16_t>(2500 + skillId);
  b.type = 22;
  b.tier = tier;
  b.target = skillId;
  b.param = 10;
  b.kind = usageKind;
  b.jobFlags = {1, 1, 1, 1, 1, 1};
  b.stats[10] = 0x120C;  // the low byte is the description's line height
  b.name = ByteText::FromString("Book of " + std::to_string(skillId));
  b.description = ByteText::FromString("A skill.");
  return b;
}

TEST_F(GrowthTest, TierGatesAndTheDuplicateBook) {
  struct Case {
    uint8_t tier, level, job;
    bool usable;
    int32_t number;
  };
  const Case cases[] = {
      {1, 1, 0, true, 6},    {2, 50, 0, false, 2},  {2, 51, 0, true, 11},
      {3, 100, 0, false, 3}, {3, 101, 0, true, 16}, {4, 150, 0, false, 4},
      {4, 151, 0, true, 21}, {1, 10, 2, false, 1},  // job flag unset
      {5, 200, 0, false, 5},                        // a tier outside 1..4 names no slots
      {0, 200, 0, false, 0},
  };
  for (const Case& c : cases) {
    ch().level = c.level;
    ch().job = c.job;
    inventory::heldItem = Book(c.tier, 7);
    inventory::heldItem.jobFlags[2] = 0;
    int32_t number = -1;
    EXPECT_EQ(inventory::CheckSkillBookUsable(&number), c.usable) << int(c.tier) << " at " << int(c.level);
    EXPECT_EQ(number, c.number) << int(c.tier) << " at " << int(c.level);
  }
  // Learning fills the first free slot of the tier from the book.
  ch().level = 60;
  ch().job = 0;
  inventory::LearnSkillFromBook(Book(2, 38));
  const SkillSlot& s = ch().skills[5];
  EXPECT_EQ(s.skillId, 38);
  EXPECT_EQ(s.tier, 2);
  EXPECT_EQ(s.maxLevel, 10);
  EXPECT_EQ(s.usageKind, 2);
  EXPECT_EQ(s.lineHeight, 12);
  EXPECT_EQ(s.level, 0);
  EXPECT_EQ(s.name.ToString(), "Book of 38");
  // A second copy is refused, even with free slots left in the tier.
  inventory::heldItem = Book(2, 38);
  int32_t number = 0;
  EXPECT_FALSE(inventory::CheckSkillBookUsable(&number));
  EXPECT_EQ(number, 6);
  inventory::LearnSkillFromBook(Book(2, 38));
  EXPECT_EQ(ch().skills[6].name.length, 0);
  // A full tier takes no more.
  for (uint8_t id = 40; id < 44; ++id) inventory::LearnSkillFromBook(Book(2, id));
  inventory::heldItem = Book(2, 50);
  EXPECT_FALSE(inventory::CheckSkillBookUsable(&number));
  inventory::LearnSkillFromBook(Book(2, 50));
  for (const SkillSlot& t : ch().skills) EXPECT_NE(t.skillId, 50);
}

TEST_F(GrowthTest, PointsMoveOnlyAsFarAsTheyGo) {
  SkillSlot& s = ch().skills[6];  // tier 2
  s.skillId = 38;
  s.level = 28;
  s.maxLevel = 30;
  s.name = ByteText::FromString("Twin Cut");
  ch().skillPoints = {50, 10, 0, 0};
  inventory::SpendSkillPoints(7, 10);
  EXPECT_EQ(s.level, 30);
  EXPECT_EQ(ch().skillPoints[1], 8);
  EXPECT_EQ(ch().skillPoints[0], 50);
  s.level = 1;
  ch().skillPoints[1] = 3;
  inventory::SpendSkillPoints(7, 100);
  EXPECT_EQ(s.level, 4);
  EXPECT_EQ(ch().skillPoints[1], 0);

  ch().abilityPoints = 12;
  ch().strength = 4;
  inventory::SpendAbilityPoints(0, 10);
  EXPECT_EQ(ch().strength, 14);
  EXPECT_EQ(inventory::totalStr, 14);  // recomputed
  inventory::SpendAbilityPoints(3, 100);
  EXPECT_EQ(ch().luck, 2);
  EXPECT_EQ(ch().abilityPoints, 0);
  inventory::SpendAbilityPoints(1, -5);
  EXPECT_EQ(ch().dexterity, 0);
}

TEST_F(GrowthTest, HotkeysAreTakenInOrder) {
  auto& keys = ch().keyMap.keys;
  keys[6] = 112;  // F1 is a quick slot
  ch().level = 5;
  inventory::LearnSkillFromBook(Book(1, 4, 1));  // a buff gets a hotkey at once
  EXPECT_EQ(keys[11], 113);
  inventory::LearnSkillFromBook(Book(1, 7, 2));  // an attack skill gets none
  EXPECT_EQ(keys[12], 0);
  // With F1..F12 all bound, a new buff takes code 136.
  for (int32_t code = 112; code <= 123; ++code)
    keys[static_cast<size_t>(code - 112 + 14)] = static_cast<uint8_t>(code);
  inventory::BindFreeHotkey(3);
  EXPECT_EQ(keys[13], 136);
  EXPECT_FALSE(inventory::TryBindHotkey(136, 20));
  EXPECT_TRUE(inventory::IsKeyBound(136));
  EXPECT_FALSE(inventory::IsKeyBound(200));
  // An action past the bindings (49 actions, only 0..34 count) does not block a code.
  keys[40] = 200;
  EXPECT_TRUE(inventory::TryBindHotkey(200, 20));
  EXPECT_EQ(keys[30], 200);
}

TEST_F(GrowthTest, SkillIconClicksBindAndUnbind) {
  struct Case {
    uint8_t mode, usageKind;
    int32_t button;  // 1 left, 10 right, 100 middle
    uint8_t modeAfter;
    uint8_t otherAfter;  // slot 2 starts on the right button
  };
  const Case cases[] = {
      {1, 2, 1, 0, 2},   // left click on the left button's skill unbinds it
      {1, 2, 10, 2, 0},  // right click moves it and unbinds the other
      {2, 2, 10, 0, 2},  {2, 2, 1, 1, 2}, {0, 2, 1, 1, 2},
      {0, 2, 10, 2, 0},  {0, 1, 1, 3, 2},  // a buff is switched on...
      {3, 1, 10, 0, 2},                    // ...and off by any click
      {1, 2, 100, 1, 2},                   // the middle button does nothing
      {0, 0, 1, 0, 2},                     // nor a slot without usage kind
  };
  for (const Case& c : cases) {
    SkillSlot& s = ch().skills[0];
    s = SkillSlot{};
    s.skillId = 2;
    s.level = 1;
    s.maxLevel = 10;
    s.usageKind = c.usageKind;
    s.buttonMode = c.mode;
    s.name = ByteText::FromString("Strike");
    SkillSlot& other = ch().skills[1];
    other = s;
    other.skillId = 5;
    other.usageKind = 2;
    other.buttonMode = 2;
    inventory::ToggleSkillButton(1, c.button);
    EXPECT_EQ(s.buttonMode, c.modeAfter) << int(c.mode) << " " << c.button;
    EXPECT_EQ(other.buttonMode, c.otherAfter) << int(c.mode) << " " << c.button;
  }
  // A level-0 skill does nothing.
  ch().skills[0].level = 0;
  ch().skills[0].buttonMode = 0;
  inventory::ToggleSkillButton(1, 1);
  EXPECT_EQ(ch().skills[0].buttonMode, 0);
}

TEST_F(GrowthTest, ResetSkillsGivesThePointsBack) {
  ch().skills[0].level = 4;
  ch().skills[0].name = ByteText::FromString("A");
  ch().skills[7].level = 6;
  ch().skills[7].name = ByteText::FromString("B");
  ch().skillPoints = {1, 1, 0, 0};
  ch().keyMap.keys[11] = 113;
  inventory::ResetSkills();
  EXPECT_EQ(ch().skillPoints[0], 5);
  EXPECT_EQ(ch().skillPoints[1], 7);
  EXPECT_EQ(ch().skills[0].name.length, 0);
  EXPECT_EQ(ch().skills[7].level, 0);
  EXPECT_EQ(ch().keyMap.keys[11], 113);  // bindings stay
}

}  // namespace
