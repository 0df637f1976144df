// The save file: writing and reading six full characters and the shared
// record, against a plain write of the same bytes measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core.h"
#include "world/login.h"

namespace {

Item Filled(int16_t id, int32_t count) {
  Item it;
  it.id = id;
  it.count = count;
  it.name = ByteText::FromString("Bench item " + std::to_string(id));
  it.description = ByteText::FromString("An item of the save benchmark, with a description.");
  it.quality = 0.8f;
  it.stats[0] = 12;
  it.type = 20;
  it.tab = 1;
  return it;
}

// Every slot of every tab, equipment and stash holds an item.
void FillSave() {
  // Characters sit at indices 1 to 6, and the index is part of each name, so the first is "Bench1"
  // with upper name "BENCH1".
  for (size_t i = 1; i <= 6; ++i) {
    Character& c = login::characters[i];
    // Starting from a default character clears whatever the fields not set below held before.
    c = Character{};
    c.name = "Bench" + std::to_string(i);
    c.upperName = "BENCH" + std::to_string(i);
    c.level = 100;
    c.exp = codec::Decimal::FromInt(123456789);
    c.money = codec::Decimal::FromInt(5000000000LL);
    for (size_t s = 0; s < 20; ++s) c.skills[s].name = ByteText::FromString("Skill");
    for (auto& e : c.equipment) e = Filled(201, 1);
    for (auto& tab : c.inventory) {
      for (auto& it : tab) it = Filled(3002, 50);
    }
    // Allocate takes the first and last index, so this gives 3 entries of 20 areas each, and the
    // kill counts below run from 0 to 100, 101 entries.
    c.visited.Allocate(1, 3);
    for (auto& v : c.visited) v.areas.Allocate(1, 20);
    c.questStates.Allocate(1, 300);
    c.trackers.Allocate(1, 20);
    c.killCounts.Allocate(0, 100);
  }
  for (auto& tab : login::sharedSave.stash) {
    for (auto& it : tab) it = Filled(4100, 9);
  }
}

struct BenchFolder {
  BenchFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "vorla-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so templ holds the real folder name only after this call.
    if (!mkdtemp(templ.data())) std::abort();
    path = templ + "/";
    std::filesystem::create_directories(path + "ui");
    core::dataFolder = path;
    FillSave();
  }
  ~BenchFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

BenchFolder& Folder() {
  // Built on the first call and removed at program exit, so whichever benchmark runs first does
  // the setup and the others share it.
  static BenchFolder folder;
  return folder;
}

void BM_SaveWrite(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    if (!login::SaveCharacters()) state.SkipWithError("save failed");
  }
  // The save is encoded once more after the timed loop, just to learn its size.
  state.SetBytesProcessed(int64_t(state.iterations()) *
                          int64_t(login::EncodeSave(login::characters, login::sharedSave).size()));
}
BENCHMARK(BM_SaveWrite);

// The baseline: the same bytes written to a file in the same folder.
void BM_PlainWrite(benchmark::State& state) {
  std::string path = Folder().path + "ui/plain.dat";
  // Encoding happens before the loop, so only opening, writing and closing the file are timed.
  std::vector<uint8_t> bytes = login::EncodeSave(login::characters, login::sharedSave);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A null file stops the test before fwrite; a short write also counts as a failure.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
      state.SkipWithError("write failed");
    if (f) std::fclose(f);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_PlainWrite);

void BM_SaveRead(benchmark::State& state) {
  Folder();
  // Saving first, untimed, means this benchmark does not depend on BM_SaveWrite having run.
  login::SaveCharacters();
  for (auto _ : state) {
    login::LoadCharacters();
    benchmark::DoNotOptimize(login::characters[6].level);
  }
  if (login::characters[6].level != 100) state.SkipWithError("load failed");
}
BENCHMARK(BM_SaveRead);

}  // namespace
