// The once-a-second effect tick allocates nothing: a character with full
// equipment, 20 learned skills (buffs toggled on that expire and are cast
// again) and ten timed effects, poisoned, over ticks that expire effects,
// regenerate and recompute the derived statistics.
#include <gtest/gtest.h>

#include "bench/allocation_count.h"
#include "bench/grown_character.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/skills.h"

namespace {

TEST(EffectTick, AllocatesNothing) {
  Character& c = bench::GrowCharacter(1);
  for (size_t n = 0; n < 20; ++n) {
    const uint8_t id = c.skills[n].skillId;
    if (id == 4 || id == 7 || id == 15 || id == 16 || id == 48)
      c.skills[n].buttonMode = 3;  // buffs toggled on
  }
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
