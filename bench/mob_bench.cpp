// The mobs' share of a play frame: 60 live mobs walking along a chain of the
// current map and being hit (hurt reactions, hit effects, damage numbers,
// the HP bar), drawn through the renderer on SDL's software renderer
// without presenting, against the same picture draws issued straight to
// SDL; and loading the mob and foothold files, against reading their bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/test_window.h"
#include "shell/shell.h"
#include "world/login.h"
#include "world/mob.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kMobs = 60;

std::vector<uint32_t> Pattern(int32_t w, int32_t h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      bool hole = (x / 5 + y / 7) % 4 == 0;
      px[static_cast<size_t>(y * w + x)] =
          hole ? 0u : 0xFF000000u | (uint32_t(x * 7919u + y * 104729u) & 0xFFFFFFu);
    }
  }
  return px;
}

// A temporary folder, removed when the program ends.
std::string TempFolder() {
  static std::vector<std::string> made;
  std::string templ = (std::filesystem::temp_directory_path() / "vorla-bench-XXXXXX").string();
  if (!mkdtemp(templ.data())) std::abort();
  if (made.empty()) {
    std::atexit([] {
      std::error_code ec;
      for (const std::string& f : made) std::filesystem::remove_all(f, ec);
    });
  }
  made.push_back(templ);
  return templ + "/";
}

mob::MobTemplate BenchTemplate() {
  mob::MobTemplate t;
  t.name = "BENCH";
  t.level = 5;
  t.hp = 1000000;
  t.fireFactor = t.coldFactor = t.lightningFactor = t.holyFactor = 1;
  t.frameWidth = 60;
  t.frameHeight = 50;
  t.height = 46;
  t.hoverHalfWidth = 24;
  t.barWidth = 60;
  t.anchorLeft = t.anchorRight = 30;
  t.walkSpeed = 0.5f;
  t.actions[0] = {6, 0, 100, 4, 0, 0.08f, 0, 0, 99, {}};
  t.actions[19] = {19, 0, 100, 1, 0, 0.05f, 50, 0, 99, {}};
  t.actions[20] = {20, 0, 0, 4, 0, 0.05f, 100, 0, 0, {}};
  return t;
}

struct Field {
  std::string folder;
  platform::Services sdl;
  std::unique_ptr<bench::NotingGraphics> gfx;
  std::unique_ptr<EngineD2D> engine;
  platform::TextureId straightTarget = 0;
  int32_t frame = 0;
};

Field& TheField() {
  static Field* field = [] {
    auto* f = new Field;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    f->folder = TempFolder();
    core::dataFolder = f->folder;
    core::devFolder = f->folder;
    std::filesystem::create_directories(f->folder + "mob");
    f->sdl = platform::SdlServices();
    f->sdl.window = platform::OpenTestWindow(804, 615);
    f->gfx = std::make_unique<bench::NotingGraphics>(f->sdl.graphics);
    platform::Services s = f->sdl;
    s.graphics = f->gfx.get();
    platform::Install(s);
    f->engine = std::make_unique<EngineD2D>();
    core::engine = f->engine.get();
    uint8_t type = 1;
    f->engine->Init(type);
    f->engine->Resize();
    // The sheet, the damage font's atlas, the hit effects and the bar frame.
    codec::WriteFileAtomic(f->folder + "mob/BENCH.png", platform::EncodePng(240, 150, Pattern(240, 150)));
    // Every file is written before the first is loaded: the game lists a
    // folder once.
    const std::pair<const char*, int32_t> atlases[] = {{"atlas2", 2}, {"atlas5", 5}, {"atlas6", 6}};
    for (auto [name, slot] : atlases) {
      codec::WriteFileAtomic(f->folder + name + ".png", platform::EncodePng(1024, 1024, Pattern(1024, 1024)));
    }
    for (auto [name, slot] : atlases) {
      int32_t w = 0, h = 0;
      f->engine->LoadImage(name, 0, slot, w, h);
    }
    itemManager::fonts.Allocate(1, 27);
    for (BitmapFont& font : itemManager::fonts) {
      font.cellWidth = 14;
      font.cellHeight = 18;
      font.row = 807;
      for (auto& a : font.advances) a = 12;
    }
    core::SetStepConstants(60);
    login::currentCharacter = 1;
    login::Current().level = 1;
    inventory::hp = inventory::maxHp = 1000000;
    inventory::attackInterval = 0.4f;
    // One long chain across the screen with a mob on every node.
    mob::templates.Allocate(1, 1);
    mob::templates[1] = BenchTemplate();
    mob::templateCount = 1;
    mob::spawnRecords.Allocate(1, 1);
    mob::spawnRecordCount = 1;
    mob::SpawnRecord& rec = mob::spawnRecords[1];
    rec.nodes.Allocate(1, kMobs + 2);
    rec.nodeCount = kMobs + 2;
    for (int16_t n = 1; n <= rec.nodeCount; ++n) {
      mob::FootholdNode& node = rec.nodes[n];
      node.type =
          n == 1 ? mob::NodeType::Start : (n == rec.nodeCount ? mob::NodeType::End : mob::NodeType::Plain);
      node.mob = n == 1 || n == rec.nodeCount ? 0 : 1;
      node.x = static_cast<int16_t>(20 + (n - 1) * 12);
      node.y = static_cast<int16_t>(200 + (n % 6) * 60);
      node.prev = static_cast<int16_t>(n - 1);
      node.next = static_cast<int16_t>(n == rec.nodeCount ? 0 : n + 1);
    }
    mob::SpawnMapMobs(1);
    f->straightTarget = f->sdl.graphics->CreateTarget(800, 600);
    return f;
  }();
  return *field;
}

// One frame of the mobs: their update and drawing, the overlays, and one hit.
void MobFrame(Field& f) {
  f.engine->Cls();
  core::mouseX = 400;
  core::mouseY = 380;
  mob::UpdateMobs();
  mob::DrawCombatOverlays();
  const int32_t target = 1 + f.frame % kMobs;
  if (mob::Mob* m = mob::LiveMob(target); m && m->action > 0) {
    mob::DamageMob(target, 100, 20, 30, 0, 2, mob::AttackKind::Basic, m->damageText1, 0, true, 0);
  }
  ++f.frame;
  platform::FlushGraphics();
}

// Runs frames until every mob has appeared and walked a while.
void Settle(Field& f) {
  while (f.frame < 600) MobFrame(f);
}

void MobFrameThroughTheGame(benchmark::State& state) {
  Field& f = TheField();
  Settle(f);
  int64_t allocated = 0;
  for (auto _ : state) {
    int64_t before = bench::Allocations();
    MobFrame(f);
    allocated += bench::Allocations() - before;
  }
  state.counters["mobs"] = kMobs;
  state.counters["allocations/frame"] = double(allocated) / double(state.iterations());
}

// The game's frame and the draws of a frame straight to SDL in turn (the
// draws are noted in an untimed frame just before); the counter is the
// game's time over the baseline's (kept at 1.10 or under).
void MobFrameOverStraight(benchmark::State& state) {
  Field& f = TheField();
  Settle(f);
  Clock::duration game{}, straight{};
  for (auto _ : state) {
    f.gfx->draws.clear();
    f.gfx->noting = true;
    MobFrame(f);
    f.gfx->noting = false;
    auto t0 = Clock::now();
    MobFrame(f);
    auto t1 = Clock::now();
    f.sdl.graphics->SetTarget(f.straightTarget);
    f.sdl.graphics->Clear({0, 0, 0, 1});
    platform::DrawStraight(f.straightTarget, f.gfx->draws);
    platform::FlushGraphics();
    auto t2 = Clock::now();
    game += t1 - t0;
    straight += t2 - t1;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  state.counters["draws"] = double(f.gfx->draws.size());
  state.counters["ratio"] =
      std::chrono::duration<double>(game).count() / std::chrono::duration<double>(straight).count();
}

// ------------------------------------------------------------ loading

struct Files {
  std::string folder;
};

const Files& TheFiles() {
  static Files* files = [] {
    auto* f = new Files;
    f->folder = TempFolder();
    std::filesystem::create_directories(f->folder + "ui");
    mob::Reset();
    mob::templates.Allocate(1, 1000);
    mob::templateCount = 1000;
    for (int32_t i = 1; i <= 1000; ++i) {
      mob::MobTemplate t = BenchTemplate();
      t.name = "BENCH" + std::to_string(i);
      t.displayName = "Bench mob " + std::to_string(i);
      t.orderedDrops.Allocate(1, 3);
      t.randomDrops.Allocate(1, 2);
      t.actions[18].kind = 18;
      t.summonLists.Put(18).Allocate(0, 1);
      mob::templates[i] = t;
    }
    mob::collectionSets.Allocate(1, 10);
    mob::collectionSetCount = 10;
    for (auto& s : mob::collectionSets) s.members.Allocate(0, 9);
    mob::spawnRecords.Allocate(1, 500);
    mob::spawnRecordCount = 500;
    for (auto& r : mob::spawnRecords) {
      r.nodes.Allocate(1, 40);
      r.nodeCount = 40;
    }
    codec::WriteFileAtomic(f->folder + "ui/ui_mob.dat", mob::EncodeMobFile());
    codec::WriteFileAtomic(f->folder + "ui/ui_fh.dat", mob::EncodeFootholdFile());
    return f;
  }();
  return *files;
}

void ReadTheBytes() {
  const Files& f = TheFiles();
  std::vector<uint8_t> a, b;
  codec::ReadFile(f.folder + "ui/ui_mob.dat", a);
  codec::ReadFile(f.folder + "ui/ui_fh.dat", b);
  benchmark::DoNotOptimize(a.data());
  benchmark::DoNotOptimize(b.data());
}

void LoadTheTables() {
  core::dataFolder = TheFiles().folder;
  EngineLoader::ForgetFolders();
  mob::LoadMobAndFootholdData();
  benchmark::DoNotOptimize(mob::templateCount);
}

// Loading against reading the same bytes, in turn; the counter is the ratio
// (kept at 3 or under).
void LoadOverRead(benchmark::State& state) {
  TheFiles();
  Clock::duration load{}, read{};
  for (auto _ : state) {
    // Start-up loads into empty tables: the last load's are freed untimed.
    mob::Reset();
    auto t0 = Clock::now();
    ReadTheBytes();
    auto t1 = Clock::now();
    LoadTheTables();
    auto t2 = Clock::now();
    read += t1 - t0;
    load += t2 - t1;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  state.counters["templates"] = mob::templateCount;
  state.counters["records"] = mob::spawnRecordCount;
  state.counters["ratio"] =
      std::chrono::duration<double>(load).count() / std::chrono::duration<double>(read).count();
  const double n = double(state.iterations());
  state.counters["load_us"] = std::chrono::duration<double, std::micro>(load).count() / n;
  state.counters["read_us"] = std::chrono::duration<double, std::micro>(read).count() / n;
}

}  // namespace

BENCHMARK(MobFrameThroughTheGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(MobFrameOverStraight)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadOverRead)->UseManualTime()->Unit(benchmark::kMicrosecond);
