// The derived statistics: one recomputation for a character with full
// equipment, 20 learned skills and 10 timed effects, against the same sums
// over one flat array of numbers, measured in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "items/inventory.h"
#include "world/login.h"
#include "world/skills.h"

namespace {

void PrepareCharacter() {
  login::currentCharacter = 1;
  Character& c = login::characters[1];
  c = Character{};
  c.level = 80;
  c.job = 1;
  c.baseMaxHp = 3000;
  c.baseMaxMp = 900;
  c.strength = c.dexterity = c.luck = c.intelligence = 60;
  for (int32_t s = 6; s <= 25; ++s) {
    Item& it = c.Equip(s);
    it.id = static_cast<int16_t>(1000 + s);
    for (size_t k = 0; k < it.stats.size(); ++k) it.stats[k] = static_cast<int16_t>(k + 1);
  }
  c.Equip(13).kind = 1;
  c.Equip(13).tier = 1;
  c.Equip(13).param = 5;
  const uint8_t ids[20] = {1, 2, 3, 4, 5, 7, 9, 14, 15, 16, 34, 36, 37, 41, 45, 46, 47, 48, 53, 54};
  for (size_t n = 0; n < 20; ++n) {
    SkillSlot& s = c.skills[n];
    s.skillId = ids[n];
    s.level = 12;
    s.maxLevel = 20;
    s.name = ByteText::FromString("Skill");
  }
  c.skills[1].buttonMode = 1;
  c.skills[4].buttonMode = 2;
  skills::Reset();
  for (int32_t id : {15, 16, 17, 19, 20, 21, 26, 28, 11, 12}) skills::ApplyEffect(id, 600, 5, 0);
  inventory::RecalcCharacterStats(true);
}

// The baseline: the numbers the recomputation adds, laid out flat (20 items
// of 16 statistics, 20 skill values, 156 effect values), summed the same way.
struct Flat {
  std::array<int32_t, 20 * 16> items{};
  std::array<int32_t, 20> skillValues{};
  std::array<int32_t, 156> effects{};
  std::array<int32_t, 16> totals{};
};

Flat& TheFlat() {
  static Flat f = [] {
    Flat f;
    for (size_t i = 0; i < f.items.size(); ++i) f.items[i] = static_cast<int32_t>(i % 16 + 1);
    for (size_t i = 0; i < f.skillValues.size(); ++i) f.skillValues[i] = static_cast<int32_t>(i);
    for (size_t i = 0; i < f.effects.size(); ++i) f.effects[i] = static_cast<int32_t>(i % 7);
    return f;
  }();
  return f;
}

void FlatSums(Flat& f) {
  f.totals.fill(0);
  for (size_t i = 0; i < 20; ++i) {
    for (size_t k = 0; k < 16; ++k) f.totals[k] += f.items[i * 16 + k];
  }
  for (int32_t v : f.skillValues) f.totals[0] += v;
  for (size_t e = 0; e < f.effects.size(); ++e) f.totals[e % 16] += f.effects[e];
  benchmark::DoNotOptimize(f.totals);
}

void RecalcStraightOverAFlatArray(benchmark::State& state) {
  Flat& f = TheFlat();
  for (auto _ : state) FlatSums(f);
}

void RecalcCharacterStats(benchmark::State& state) {
  PrepareCharacter();
  for (auto _ : state) {
    inventory::RecalcCharacterStats(false);
    benchmark::DoNotOptimize(inventory::basicAttack);
  }
}

// Both in turn in each iteration; the counter is the recomputation's time over
// the flat sums'.
void RecalcOverFlat(benchmark::State& state) {
  PrepareCharacter();
  Flat& f = TheFlat();
  using Clock = std::chrono::steady_clock;
  Clock::duration game{}, straight{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    FlatSums(f);
    auto t1 = Clock::now();
    inventory::RecalcCharacterStats(false);
    benchmark::DoNotOptimize(inventory::basicAttack);
    auto t2 = Clock::now();
    straight += t1 - t0;
    game += t2 - t1;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  state.counters["ratio"] =
      std::chrono::duration<double>(game).count() / std::chrono::duration<double>(straight).count();
}

}  // namespace

BENCHMARK(RecalcStraightOverAFlatArray)->Unit(benchmark::kNanosecond);
BENCHMARK(RecalcCharacterStats)->Unit(benchmark::kNanosecond);
BENCHMARK(RecalcOverFlat)->UseManualTime()->Unit(benchmark::kNanosecond);
