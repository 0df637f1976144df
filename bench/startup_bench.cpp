// Start-up to the first presented frame, and the read of the table files,
// each beside a baseline measured in the same run (an empty window's life,
// and reading the same files' bytes without decoding them).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/codec.h"
#include "bench/bench_support.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "platform/fake_system.h"
#include "platform/platform.h"
#include "shell/main_form.h"
#include "world/login.h"

namespace {

// A copy of the demo data beside the programs (the shutdown writes the save
// file), a headless window, and a clock that moves only when the game sleeps
// (so no frame waits for the display).
struct Headless {
  platform::Services sdl;
  platform::FakeSystem system;
  bench::DemoDataCopy copy;
  Headless() : sdl(Prepare()), system(sdl.system), copy(sdl.system->ExecutableFolder()) {
    platform::Services s = sdl;
    s.system = &system;
    platform::Install(s);
    core::startOptions.dataFolder = core::dataFolder = copy.dataFolder();
    core::startOptions.devFolder = core::devFolder = copy.devFolder();
  }
  static platform::Services Prepare() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return platform::SdlServices();
  }
};

Headless& Env() {
  static Headless env;
  return env;
}

benchmark::State* timing = nullptr;

void QuitAtFirstFrame() {
  // The first frame has been presented: stop the clock before the shutdown.
  if (timing) timing->PauseTiming();
  timing = nullptr;
  core::SetScreen(Screen::Quit);
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  Env();
  core::frameHook = &QuitAtFirstFrame;
  for (auto _ : state) {
    login::sharedSave = {};
    timing = &state;
    mainForm::Run();
    state.ResumeTiming();
  }
  core::frameHook = nullptr;
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_BaselineWindowOnly(benchmark::State& state) {
  platform::Window* w = Env().sdl.window;
  for (auto _ : state) {
    w->Create("vorla.x", 804, 615);
    w->Show();
    platform::Event e;
    while (w->PollEvent(e)) {
    }
    w->Destroy();
  }
}
BENCHMARK(BM_BaselineWindowOnly)->Unit(benchmark::kMillisecond);

void BM_LoadTables(benchmark::State& state) {
  Env();
  for (auto _ : state) {
    itemManager::LoadTables();
    benchmark::DoNotOptimize(itemManager::itemTemplateCount);
  }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

void BM_BaselineReadTableBytes(benchmark::State& state) {
  Env();
  std::vector<uint8_t> items, table;
  for (auto _ : state) {
    EngineLoader::ReadWholeFile(core::dataFolder + "ui\\ui_items.dat", items);
    EngineLoader::ReadWholeFile(core::dataFolder + "ui\\ui_editor.dat", table);
    benchmark::DoNotOptimize(items.data());
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK(BM_BaselineReadTableBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
