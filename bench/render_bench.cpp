// One frame of the title screen's worth of pictures and a screen of
// bitmap-font text on the software renderer, drawn through the renderer and
// the text primitives, against the same draws issued straight to SDL.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/bench_support.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "platform/test_window.h"

namespace {

constexpr int32_t kSprites = 80;               // layer objects, figures, buttons and frames of the title map
constexpr int32_t kLines = 50, kColumns = 90;  // a screen of text in an 8 x 10 font

struct Sprite {
  int32_t x, y, sx, sy, sw, sh;
};

struct Scene {
  std::string folder;
  std::unique_ptr<EngineD2D> engine;
  platform::Graphics* gfx = nullptr;
  std::vector<Sprite> sprites;
  std::vector<std::string> lines;
  // The same draws for the baseline, on its own textures and target.
  std::vector<platform::StraightDraw> straight;
  platform::TextureId straightTarget = 0;
};

std::vector<uint32_t> Pattern(int32_t w, int32_t h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      bool hole = (x / 7 + y / 5) % 5 == 0;  // some transparent pixels, as in real sprites
      px[static_cast<size_t>(y * w + x)] =
          hole ? 0u : 0xFF000000u | (uint32_t(x * 40503u + y * 9973u) & 0xFFFFFFu);
    }
  }
  return px;
}

Scene& TheScene() {
  static Scene* scene = [] {
    auto* s = new Scene;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    char templ[] = "/tmp/vorla-bench-XXXXXX";
    s->folder = std::string(mkdtemp(templ)) + "/";
    core::dataFolder = s->folder;
    core::devFolder = s->folder;
    platform::Services services = platform::SdlServices();
    services.window = platform::OpenTestWindow(804, 615);
    platform::Install(services);
    s->gfx = services.graphics;
    s->engine = std::make_unique<EngineD2D>();
    core::engine = s->engine.get();
    uint8_t type = 1;
    s->engine->Init(type);
    s->engine->Resize();
    struct Pic {
      const char* name;
      int32_t slot, w, h;
    };
    const Pic pics[] = {{"backdrop", 9, 800, 2325}, {"sprites", 10, 512, 512}, {"font", 5, 760, 120}};
    std::vector<platform::TextureId> baseline;
    for (const Pic& p : pics) {
      std::vector<uint8_t> png = platform::EncodePng(p.w, p.h, Pattern(p.w, p.h));
      codec::WriteFileAtomic(EngineLoader::PathForWriting(s->folder + p.name + ".png"), png);
      int32_t w = 0, h = 0;
      s->engine->LoadImage(p.name, 0, p.slot, w, h);
      baseline.push_back(s->gfx->CreateTextureFromImage(png, false, w, h));
    }
    s->straightTarget = s->gfx->CreateTarget(800, 600);
    // Font 1: 8 x 10 cells in row 0, advances 6..9.
    itemManager::fonts.Allocate(1, 1);
    itemManager::fonts[1].cellWidth = 8;
    itemManager::fonts[1].cellHeight = 10;
    for (int g = 0; g < 95; ++g) itemManager::fonts[1].advances[static_cast<size_t>(g)] = uint8_t(6 + g % 4);
    for (int32_t i = 0; i < kSprites; ++i) {
      s->sprites.push_back(
          {(i * 97) % 760, (i * 53) % 560, (i % 8) * 64, (i / 8 % 8) * 64, 48 + i % 17, 40 + i % 23});
    }
    for (int32_t l = 0; l < kLines; ++l) {
      std::string line;
      for (int32_t c = 0; c < kColumns; ++c) line += static_cast<char>(33 + (l * 7 + c * 3) % 90);
      s->lines.push_back(line);
    }
    // The baseline's list: the same rectangles, computed once.
    s->straight.push_back({baseline[0], {0, 1725, 800, 600}, {0, 0, 800, 600}});
    for (const Sprite& p : s->sprites) {
      s->straight.push_back({baseline[1],
                             {float(p.sx), float(p.sy), float(p.sw), float(p.sh)},
                             {float(p.x), float(p.y), float(p.sw), float(p.sh)}});
    }
    for (int32_t l = 0; l < kLines; ++l) {
      float pen = 4;
      for (char c : s->lines[static_cast<size_t>(l)]) {
        int32_t g = c - 32;
        s->straight.push_back({baseline[2], {float(g * 8), 0, 8, 10}, {pen, float(4 + 11 * l), 8, 10}});
        pen += float(6 + g % 4);
      }
    }
    return s;
  }();
  return *scene;
}

void EngineFrame(Scene& s) {
  s.engine->Cls();
  s.engine->Render(9, 0, 0, 0, 1725, 800, 600, 1);
  for (const Sprite& p : s.sprites) s.engine->Render(10, p.x, p.y, p.sx, p.sy, p.sw, p.sh, 1);
  for (int32_t l = 0; l < kLines; ++l) d2d::DrawText(1, s.lines[static_cast<size_t>(l)], 4, 4 + 11 * l);
  platform::FlushGraphics();
}

void StraightFrame(Scene& s) {
  s.gfx->SetTarget(s.straightTarget);
  s.gfx->Clear({0, 0, 0, 1});
  platform::DrawStraight(s.straightTarget, s.straight);
  platform::FlushGraphics();
}

void ThroughTheRenderer(benchmark::State& state) {
  Scene& s = TheScene();
  int64_t allocated = 0;
  for (auto _ : state) {
    int64_t before = bench::Allocations();
    EngineFrame(s);
    allocated += bench::Allocations() - before;
  }
  state.counters["draws"] = double(s.straight.size());
  state.counters["allocations/frame"] = double(allocated) / double(state.iterations());
}

void StraightToSdl(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) StraightFrame(s);
  state.counters["draws"] = double(s.straight.size());
}

// Both frames in turn in each iteration; the counter is the renderer's time
// over the baseline's (kept under 1.3).
void RendererOverStraight(benchmark::State& state) {
  Scene& s = TheScene();
  bench::RatioInTurn(
      state, [&] { StraightFrame(s); }, [&] { EngineFrame(s); });
}

}  // namespace

BENCHMARK(StraightToSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughTheRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(RendererOverStraight)->UseManualTime()->Unit(benchmark::kMicrosecond);
