// The largest demo map (the gallery, "map\Greenvale\Curio Hall"): loading it
// (the file read and parsed, its pictures made textures, its layer lists
// and gates built), and one frame of it on the software renderer (layers,
// gates, overlays), against the same draws issued straight to SDL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
#include "platform/test_window.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace {

constexpr const char* kGallery = "map\\Greenvale\\Curio Hall";

// The SDL device with every picture draw of a frame noted, so the baseline
// can issue the same draws.
class NotingGraphics : public platform::Graphics {
 public:
  explicit NotingGraphics(platform::Graphics* inner) : inner_(inner) {}
  bool noting = false;
  std::vector<platform::StraightDraw> draws;

  bool CreateDevice(platform::Window& w, bool software) override { return inner_->CreateDevice(w, software); }
  void DestroyDevice() override { inner_->DestroyDevice(); }
  bool IsSoftware() override { return inner_->IsSoftware(); }
  int32_t MaxTextureSize() override { return inner_->MaxTextureSize(); }
  platform::TextureId CreateTarget(int32_t w, int32_t h) override { return inner_->CreateTarget(w, h); }
  platform::TextureId CreateTextureFromImage(const std::vector<uint8_t>& bytes, bool flip, int32_t& w,
                                             int32_t& h) override {
    return inner_->CreateTextureFromImage(bytes, flip, w, h);
  }
  void DestroyTexture(platform::TextureId t) override { inner_->DestroyTexture(t); }
  void TextureSize(platform::TextureId t, int32_t& w, int32_t& h) override { inner_->TextureSize(t, w, h); }
  void SetTarget(platform::TextureId t) override { inner_->SetTarget(t); }
  void Clear(const platform::Color& c) override { inner_->Clear(c); }
  void DrawTexture(platform::TextureId t, const platform::FRect& src, const platform::FRect& dst,
                   float opacity, platform::ScaleMode mode) override {
    if (noting) draws.push_back({t, src, dst});
    inner_->DrawTexture(t, src, dst, opacity, mode);
  }
  void FillRect(const platform::FRect& r, const platform::Color& c) override { inner_->FillRect(r, c); }
  void FillRoundedRect(const platform::FRect& r, float radius, const platform::Color& c) override {
    inner_->FillRoundedRect(r, radius, c);
  }
  void StrokeRect(const platform::FRect& r, float width, const platform::Color& c) override {
    inner_->StrokeRect(r, width, c);
  }
  void DrawLine(float x1, float y1, float x2, float y2, float width, const platform::Color& c) override {
    inner_->DrawLine(x1, y1, x2, y2, width, c);
  }
  bool Present(platform::TextureId back, const platform::FRect& src, const platform::Rect& dst,
               platform::ScaleMode mode) override {
    return inner_->Present(back, src, dst, mode);
  }
  bool ReadPixels(platform::TextureId t, std::vector<uint32_t>& px, int32_t& w, int32_t& h) override {
    return inner_->ReadPixels(t, px, w, h);
  }
  bool ReadWindowPixels(std::vector<uint32_t>& px, int32_t& w, int32_t& h) override {
    return inner_->ReadWindowPixels(px, w, h);
  }

 private:
  platform::Graphics* inner_;
};

struct Scene {
  std::unique_ptr<EngineD2D> engine;
  std::unique_ptr<NotingGraphics> gfx;
  std::vector<uint8_t> galleryFile;
  platform::TextureId straightTarget = 0;
  bool ready = false;
};

Scene& TheScene() {
  static Scene* scene = [] {
    auto* s = new Scene;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::Services services = platform::SdlServices();
    // The demo data beside the program, as the game finds it.
    core::dataFolder = services.system->ExecutableFolder() + "data/";
    core::devFolder = services.system->ExecutableFolder() + "dev/";
    services.window = platform::OpenTestWindow(804, 615);
    s->gfx = std::make_unique<NotingGraphics>(services.graphics);
    services.graphics = s->gfx.get();
    platform::Install(services);
    itemManager::LoadTables();
    world::LoadWorlds();
    s->engine = std::make_unique<EngineD2D>();
    core::engine = s->engine.get();
    uint8_t type = 1;  // the software renderer
    s->engine->Init(type);
    s->engine->Resize();
    s->engine->LoadAssets();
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
  using Clock = std::chrono::steady_clock;
  Clock::duration game{}, straight{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    StraightFrame(s);
    auto t1 = Clock::now();
    GalleryFrame(s);
    auto t2 = Clock::now();
    straight += t1 - t0;
    game += t2 - t1;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  state.counters["ratio"] =
      std::chrono::duration<double>(game).count() / std::chrono::duration<double>(straight).count();
}

}  // namespace

BENCHMARK(LoadTheLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(GalleryFrameStraightToSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(GalleryFrameThroughTheGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(GalleryFrameOverStraight)->UseManualTime()->Unit(benchmark::kMicrosecond);
