// The once-a-second effect tick allocates nothing: a character with full
// equipment, 20 learned skills (buffs toggled on that expire and are cast
// again) and ten timed effects, poisoned, over ticks that expire effects,
// regenerate and recompute the derived statistics.
#include <gtest/gtest.h>

#include "bench/allocation_count.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/skills.h"

namespace {

TEST(EffectTick, AllocatesNothing) {
  login::currentCharacter = 1;
  Character& c = login::characters[1];
  c = Character{};
  c.level = 60;
  c.job = 1;
  c.baseMaxHp = 5000;
  c.baseMaxMp = 100000;
  c.strength = c.dexterity = c.luck = c.intelligence = 50;
  for (int32_t s = 6; s <= 25; ++s) {
    Item& it = c.Equip(s);
    it.id = static_cast<int16_t>(1000 + s);
    it.stats.fill(2);
  }
  c.Equip(13).kind = 1;
  c.Equip(13).tier = 1;
  c.Equip(13).param = 5;
  // Twenty skills: passives, attack skills on both buttons and buffs toggled
  // on (the buff ids 104, 107, 108, 115, 116, 141, 148).
  const uint8_t ids[20] = {1, 2, 3, 4, 5, 7, 9, 14, 15, 16, 34, 36, 37, 41, 45, 46, 47, 48, 53, 54};
  for (size_t n = 0; n < 20; ++n) {
    SkillSlot& s = c.skills[n];
    s.skillId = ids[n];
    s.level = 1;
    s.maxLevel = 20;
    s.name = ByteText::FromString("A skill with a name");
    s.buttonMode = (ids[n] == 4 || ids[n] == 7 || ids[n] == 15 || ids[n] == 16 || ids[n] == 48) ? 3 : 0;
  }
  c.skills[1].buttonMode = 1;
  c.skills[4].buttonMode = 2;
  skills::Reset();
  inventory::RecalcCharacterStats(true);
  inventory::hp = 4900;  // below the maximum, so the heal buff can start
  for (int32_t id : {15, 16, 17, 19, 20, 21, 11, 12, 13, 1}) {
    // The poison (50 a second) runs out before it can kill.
    ASSERT_TRUE(skills::ApplyEffect(id, id == 1 ? 90 : 600, 3, 0)) << id;
  }
  // Warm-up: every buffer reaches its size (texts, the effect list).
  for (int i = 0; i < 60; ++i) skills::TickEffects();
  const int64_t before = bench::Allocations();
  for (int i = 0; i < 120; ++i) skills::TickEffects();
  EXPECT_EQ(bench::Allocations() - before, 0);
  EXPECT_GE(skills::activeEffectCount, 9);
  EXPECT_GT(inventory::hp, 0);
}

}  // namespace
