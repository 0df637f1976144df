// The largest demo map (the gallery, "map\Greenvale\Curio Hall"): loading it
// (the file read and parsed, its pictures made textures, its layer lists
// and gates built), and one frame of it on the software renderer (layers,
// gates, overlays), against the same draws issued straight to SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "bench/bench_support.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "platform/test_window.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace {

constexpr const char* kGallery = "map\\Greenvale\\Curio Hall";

struct Scene {
  std::unique_ptr<EngineD2D> engine;
  std::unique_ptr<bench::NotingGraphics> gfx;
  std::vector<uint8_t> galleryFile;
  platform::TextureId straightTarget = 0;
  bool ready = false;
};

Scene& TheScene() {
  static Scene* scene = [] {
    auto* s = new Scene;
    bench::InstallHeadlessOnDemoData(s->gfx);
    itemManager::LoadTables();
    world::LoadWorlds();
    s->engine = bench::SoftwareRendererWithAssets();
    core::stepBase = 1;
    login::currentCharacter = 1;
    if (EngineLoader::LoadTextAsset(kGallery, s->galleryFile, false) > 0) s->ready = true;
    s->straightTarget = s->gfx->CreateTarget(800, 600);
    return s;
  }();
  return *scene;
}

void LoadGallery(Scene& s) {
  map::UnloadMap();
  core::mapPath = kGallery;
  map::ProcessMapFile(s.galleryFile);
  map::RefreshGateVisibility();
}

void GalleryFrame(Scene& s) {
  s.engine->Cls();
  map::DrawBackMiddleLayers();
  map::DrawGates();
  map::DrawFrontLayer();
  map::DrawMapOverlays();
  platform::FlushGraphics();
}

void StraightFrame(Scene& s) {
  platform::Graphics* g = platform::Get().graphics;
  g->SetTarget(s.straightTarget);
  g->Clear({0, 0, 0, 1});
  platform::DrawStraight(s.straightTarget, s.gfx->draws);
  platform::FlushGraphics();
}

void LoadTheLargestMap(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ready) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  for (auto _ : state) LoadGallery(s);
  state.counters["objects"] = double(map::backCount + map::middleCount + map::frontCount);
}

// A frame of the gallery, the camera in the middle of the hall, gates shown.
void PrepareFrame(Scene& s) {
  LoadGallery(s);
  core::cameraX = core::cameraMaxX / 2;
  core::cameraY = core::cameraMaxY / 2;
  map::combatTimer = 0;
  s.gfx->draws.clear();
  s.gfx->noting = true;
  GalleryFrame(s);
  s.gfx->noting = false;
}

void GalleryFrameThroughTheGame(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ready) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  PrepareFrame(s);
  for (auto _ : state) GalleryFrame(s);
  state.counters["draws"] = double(s.gfx->draws.size());
}

void GalleryFrameStraightToSdl(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ready) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  PrepareFrame(s);
  for (auto _ : state) StraightFrame(s);
  state.counters["draws"] = double(s.gfx->draws.size());
}

// Both frames in turn in each iteration; the counter is the game's time over
// the baseline's.
void GalleryFrameOverStraight(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ready) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  PrepareFrame(s);
  bench::RatioInTurn(
      state, [&] { StraightFrame(s); }, [&] { GalleryFrame(s); });
}

// Loading the gallery against the least its pictures cost: each distinct
// picture it shows read and decoded once with SDL_image, on a bare software
// renderer. The counter is the game's time over the baseline's.
void GalleryLoadOverDecodingItsPicturesOnce(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ready) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  std::vector<std::vector<uint8_t>> pictures;
  map::UnloadMap();
  s.gfx->pictures = &pictures;
  LoadGallery(s);
  s.gfx->pictures = nullptr;
  const std::vector<std::string> files = bench::FilesHolding(pictures, {core::dataFolder, core::devFolder});
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* bare = SDL_CreateSoftwareRenderer(canvas);
  bench::RatioInTurn(
      state, [&] { benchmark::DoNotOptimize(bench::DecodeWithSdlImage(bare, files)); },
      [&] { LoadGallery(s); });
  SDL_DestroyRenderer(bare);
  SDL_FreeSurface(canvas);
  state.counters["pictures"] = double(pictures.size());
  state.counters["files"] = double(files.size());
}

// A map of 200,000 layer-object lines (the gallery's own, over and over):
// its load against reading the same lines alone, the floor any load stands
// on. Past the layer-object cap the lines are read and left out, so the load
// stays linear in the lines; "ratio" is the load's time over the reading's.
void HugeMapOverItsLines(benchmark::State& state) {
  Scene& s = TheScene();
  if (!s.ready) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  std::vector<std::vector<uint8_t>> layerLines;
  std::vector<uint8_t> bytes;
  // The gallery's lines, split at line ends; the layer lines are repeated.
  size_t start = 0;
  for (size_t i = 0; i < s.galleryFile.size(); ++i) {
    if (s.galleryFile[i] != '\n') continue;
    std::vector<uint8_t> line(s.galleryFile.begin() + start, s.galleryFile.begin() + i + 1);
    start = i + 1;
    const std::string head(line.begin(), line.begin() + std::min<size_t>(line.size(), 6));
    if (head.rfind("Back", 0) == 0 || head.rfind("Middle", 0) == 0 || head.rfind("Front", 0) == 0) {
      layerLines.push_back(line);
    } else {
      bytes.insert(bytes.end(), line.begin(), line.end());
    }
  }
  if (layerLines.empty()) {
    state.SkipWithError("the gallery has no layer lines");
    return;
  }
  constexpr int kLines = 200000;
  for (int i = 0; i < kLines; ++i) {
    const auto& l = layerLines[static_cast<size_t>(i) % layerLines.size()];
    bytes.insert(bytes.end(), l.begin(), l.end());
  }
  bench::RatioInTurn(
      state,
      [&] {
        size_t lines = 0;
        textlines::ForEachLine(std::span<const uint8_t>(bytes), textlines::kMapRules,
                               [&](const textlines::Line&) { ++lines; });
        benchmark::DoNotOptimize(lines);
      },
      [&] {
        map::UnloadMap();
        core::mapPath = "map\\Greenvale\\Huge";
        map::ProcessMapFile(bytes);
        map::RefreshGateVisibility();
      });
  state.counters["lines"] = kLines;
  state.counters["objects"] = double(map::backCount + map::middleCount + map::frontCount);
  map::UnloadMap();
}

}  // namespace

BENCHMARK(GalleryLoadOverDecodingItsPicturesOnce)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTheLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(HugeMapOverItsLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GalleryFrameStraightToSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(GalleryFrameThroughTheGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(GalleryFrameOverStraight)->UseManualTime()->Unit(benchmark::kMicrosecond);
