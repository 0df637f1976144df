// The derived statistics: one recomputation for a character with full
// equipment, 20 learned skills and 10 timed effects, against the same sums
// over one flat array of numbers, measured in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "bench/grown_character.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/skills.h"

namespace {

void PrepareCharacter() {
  bench::GrowCharacter(12);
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
