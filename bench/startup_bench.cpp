// Start-up to the first presented frame, the read of the table files, the
// processor time of idling on the title screen and the memory start-up
// takes, each beside a baseline measured in the same run: an empty window's
// life, reading the same files' bytes, a bare SDL program doing the same
// work, the bytes of the pictures and frame buffers themselves.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/codec.h"
#include "bench/bench_support.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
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
  std::unique_ptr<bench::NotingGraphics> gfx;
  Headless() : sdl(Prepare()), system(sdl.system), copy(sdl.system->ExecutableFolder()) {
    gfx = std::make_unique<bench::NotingGraphics>(sdl.graphics);
    Install(false);
    core::startOptions.dataFolder = core::dataFolder = copy.dataFolder();
    core::startOptions.devFolder = core::devFolder = copy.devFolder();
  }
  // The fake clock, or the real one (whose sleeps take their time).
  void Install(bool realClock) {
    platform::Services s = sdl;
    s.graphics = gfx.get();
    if (!realClock) s.system = &system;
    platform::Install(s);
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

// A bare SDL program's window: 804 x 615 with the software renderer (the
// game's render type where there is no hardware renderer).
struct BareWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  BareWindow() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 804, 615,
                              SDL_WINDOW_BORDERLESS);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  }
  ~BareWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
};

// What start-up reads and decodes, found by one run of it.
struct StartUpWork {
  std::vector<std::vector<uint8_t>> pictures;
  std::vector<std::string> files;
  int64_t atlasPixels = 0;
};

void QuitAtOnce() {
  core::SetScreen(Screen::Quit);
}

const StartUpWork& TheStartUpWork() {
  static StartUpWork* work = [] {
    auto* w = new StartUpWork;
    Headless& env = Env();
    env.gfx->pictures = &w->pictures;
    core::frameHook = &QuitAtOnce;
    login::sharedSave = {};
    mainForm::Run();
    core::frameHook = nullptr;
    env.gfx->pictures = nullptr;
    w->files = bench::FilesHolding(w->pictures, {env.copy.dataFolder(), env.copy.devFolder()});
    // The atlases are the first pictures start-up decodes (slots 1..8).
    itemManager::LoadTables();
    for (int32_t i = 1; i <= 8; ++i) {
      const std::string* name = itemManager::uiTables.atlasNames.Get(i);
      if (!name || name->empty()) continue;
      std::vector<uint8_t> png = EngineLoader::LoadImageAsset(*name);
      if (png.size() < 24) continue;
      auto be32 = [&](size_t at) {
        return int64_t{png[at]} << 24 | int64_t{png[at + 1]} << 16 | int64_t{png[at + 2]} << 8 | png[at + 3];
      };
      w->atlasPixels += be32(16) * be32(20);
    }
    return w;
  }();
  return *work;
}

// The bare program's start-up: its window and renderer, the same table files
// read and decoded with the codec, the same pictures read and decoded with
// SDL_image, one frame presented.
void BareStartUp(const StartUpWork& work) {
  BareWindow bare;
  std::vector<uint8_t> bytes;
  std::string error;
  codec::GrowArray<ItemTemplate> items;
  if (codec::ReadFile(EngineLoader::ResolvePath(core::dataFolder + "ui\\ui_items.dat"), bytes)) {
    itemManager::DecodeItemFile(bytes, items, error);
  }
  if (codec::ReadFile(EngineLoader::ResolvePath(core::dataFolder + "ui\\ui_editor.dat"), bytes)) {
    UiTables ui;
    codec::GrowArray<BitmapFont> fonts;
    EditorUiTables editor;
    itemManager::DecodeTableFile(bytes, false, ui, fonts, editor, error);
  }
  bench::DecodeWithSdlImage(bare.renderer, work.files);
  SDL_RenderClear(bare.renderer);
  SDL_RenderPresent(bare.renderer);
}

std::chrono::steady_clock::time_point firstFrame;
void NoteFirstFrameAndQuit() {
  firstFrame = std::chrono::steady_clock::now();
  core::SetScreen(Screen::Quit);
}

// Both start-ups in turn in each iteration; the counter is the game's time
// to its first presented frame over the bare program's.
void StartUpOverBareSdl(benchmark::State& state) {
  const StartUpWork& work = TheStartUpWork();
  using Clock = std::chrono::steady_clock;
  Clock::duration game{}, bare{};
  core::frameHook = &NoteFirstFrameAndQuit;
  for (auto _ : state) {
    auto t0 = Clock::now();
    BareStartUp(work);
    auto t1 = Clock::now();
    login::sharedSave = {};
    mainForm::Run();
    bare += t1 - t0;
    game += firstFrame - t1;
    state.SetIterationTime(std::chrono::duration<double>(firstFrame - t0).count());
  }
  core::frameHook = nullptr;
  state.counters["pictures"] = double(work.files.size());
  state.counters["ratio"] =
      std::chrono::duration<double>(game).count() / std::chrono::duration<double>(bare).count();
}
BENCHMARK(StartUpOverBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kIdleFrames = 600;
int idleFrames = 0;
double idleCpuStart = 0, idleCpuEnd = 0;
void CountIdleFrames() {
  // The first frame starts the count: start-up is not idling.
  if (idleFrames == 0) idleCpuStart = bench::ProcessCpuSeconds();
  if (++idleFrames > kIdleFrames) {
    idleCpuEnd = bench::ProcessCpuSeconds();
    core::SetScreen(Screen::Quit);
  }
}

// The bare program's idle frames: an 800 x 600 frame cleared and presented
// into its window at 60 Hz, sleeping to shortly before each frame as the game
// does.
void BareIdleFrames(int frames) {
  BareWindow bare;
  SDL_Texture* frame =
      SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
  const Uint64 start = SDL_GetTicks64();
  for (int i = 1; i <= frames; ++i) {
    SDL_SetRenderTarget(bare.renderer, frame);
    SDL_RenderClear(bare.renderer);
    SDL_SetRenderTarget(bare.renderer, nullptr);
    SDL_RenderClear(bare.renderer);
    SDL_Rect area{2, 13, 800, 600};
    SDL_RenderCopy(bare.renderer, frame, nullptr, &area);
    SDL_RenderPresent(bare.renderer);
    const Uint64 due = start + static_cast<Uint64>(i) * 1000 / 60;
    const Uint64 now = SDL_GetTicks64();
    SDL_Delay(due > now + 3 ? static_cast<Uint32>(due - now - 2) : 1);
    while (SDL_GetTicks64() < due) SDL_Delay(1);
  }
  SDL_DestroyTexture(frame);
}

// Processor time over 600 idle frames of the title screen at 60 Hz on the
// real clock, against the bare program's 600 frames.
void IdleTitleCpuOverBareSdl(benchmark::State& state) {
  Headless& env = Env();
  env.Install(true);
  core::frameHook = &CountIdleFrames;
  double game = 0, bare = 0;
  for (auto _ : state) {
    double c0 = bench::ProcessCpuSeconds();
    BareIdleFrames(kIdleFrames);
    bare += bench::ProcessCpuSeconds() - c0;
    idleFrames = 0;
    login::sharedSave = {};
    mainForm::Run();
    game += idleCpuEnd - idleCpuStart;
  }
  core::frameHook = nullptr;
  env.Install(false);
  state.counters["game_cpu_s"] = game / double(state.iterations());
  state.counters["bare_cpu_s"] = bare / double(state.iterations());
  state.counters["ratio"] = game / bare;
}
BENCHMARK(IdleTitleCpuOverBareSdl)->Iterations(1)->Unit(benchmark::kSecond);

int64_t StatusKilobytes(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) == 0) return std::atoll(line.c_str() + key.size());
  }
  return 0;
}

int64_t peakAtFirstFrame = 0;
void NotePeakAndQuit() {
  peakAtFirstFrame = StatusKilobytes("VmHWM");
  core::SetScreen(Screen::Quit);
}

// The memory start-up takes (the peak resident set at the first frame over
// the resident set before it, the peak reset first) against the bytes of the
// decoded atlases and the frame buffers (the back buffer, the text layer and
// the window's own).
void StartUpMemoryOverPictureBytes(benchmark::State& state) {
  const StartUpWork& work = TheStartUpWork();
  core::frameHook = &NotePeakAndQuit;
  int64_t grown = 0;
  for (auto _ : state) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const int64_t before = StatusKilobytes("VmRSS");
    login::sharedSave = {};
    mainForm::Run();
    grown = std::max<int64_t>(grown, peakAtFirstFrame - before);
  }
  core::frameHook = nullptr;
  const double pictures = double(work.atlasPixels * 4 + 2 * 800 * 600 * 4 + 804 * 615 * 4);
  state.counters["startup_mb"] = double(grown) * 1024 / 1e6;
  state.counters["pictures_mb"] = pictures / 1e6;
  state.counters["ratio"] = double(grown) * 1024 / pictures;
}
BENCHMARK(StartUpMemoryOverPictureBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
