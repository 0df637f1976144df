// What several benchmarks share: the count of allocations, the SDL graphics
// device with the picture draws of a frame noted (so a baseline can issue the
// same draws straight to SDL), and a copy of the demo data for runs of the
// whole game.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/engine_d2d.h"
#include "platform/platform.h"
#include "platform/test_window.h"

namespace bench {

// Passes every call to the device it wraps; while `noting`, keeps each
// picture draw and the last present.
class NotingGraphics : public platform::Graphics {
 public:
  explicit NotingGraphics(platform::Graphics* inner) : inner_(inner) {}
  bool noting = false;
  std::vector<platform::StraightDraw> draws;
  bool presented = false;
  platform::FRect presentSrc{};
  platform::Rect presentDst{};
  platform::ScaleMode presentMode = platform::ScaleMode::Nearest;

  // When set, every picture handed to the device is kept here.
  std::vector<std::vector<uint8_t>>* pictures = nullptr;

  bool CreateDevice(platform::Window& w, bool software) override { return inner_->CreateDevice(w, software); }
  void DestroyDevice() override { inner_->DestroyDevice(); }
  bool IsSoftware() override { return inner_->IsSoftware(); }
  int32_t MaxTextureSize() override { return inner_->MaxTextureSize(); }
  platform::TextureId CreateTarget(int32_t w, int32_t h) override { return inner_->CreateTarget(w, h); }
  platform::TextureId CreateTextureFromImage(const std::vector<uint8_t>& bytes, bool flip, int32_t& w,
                                             int32_t& h) override {
    if (pictures) pictures->push_back(bytes);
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
    if (noting) {
      presented = true;
      presentSrc = src;
      presentDst = dst;
      presentMode = mode;
    }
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

// Runs the baseline and the work in turn in each iteration (the manual time
// is both) and sets the counter "ratio" to the work's time over the
// baseline's: measured in the same run, the ratio holds however busy the
// machine is.
template <class Baseline, class Work>
void RatioInTurn(benchmark::State& state, Baseline baseline, Work work) {
  using Clock = std::chrono::steady_clock;
  Clock::duration worked{}, based{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    baseline();
    auto t1 = Clock::now();
    work();
    auto t2 = Clock::now();
    based += t1 - t0;
    worked += t2 - t1;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  state.counters["ratio"] =
      std::chrono::duration<double>(worked).count() / std::chrono::duration<double>(based).count();
}

// Headless SDL (dummy video and audio drivers) on the demo data beside the
// program: opens the services and an 804 x 615 test window, wraps their
// graphics in `gfx` and installs them.
void InstallHeadlessOnDemoData(std::unique_ptr<NotingGraphics>& gfx);

// A software renderer on the installed services, lent to core::engine, with
// its area set and the atlases loaded.
std::unique_ptr<EngineD2D> SoftwareRendererWithAssets();

// The files under `folders` whose bytes are each of `pictures`, in their order.
std::vector<std::string> FilesHolding(const std::vector<std::vector<uint8_t>>& pictures,
                                      const std::vector<std::string>& folders);

// What a bare SDL program does with pictures: reads each file and decodes it
// with SDL_image into a texture of `renderer` (an SDL_Renderer), then destroys
// them all. The pixels decoded.
int64_t DecodeWithSdlImage(void* renderer, const std::vector<std::string>& files);

// The process's processor time (user and system), in seconds.
double ProcessCpuSeconds();

// A temporary folder holding copies of the data and dev folders beside the
// program (the game writes its save into the data folder), removed at the end.
struct DemoDataCopy {
  explicit DemoDataCopy(const std::string& programFolder);
  ~DemoDataCopy();
  std::filesystem::path work;
  std::string dataFolder() const { return (work / "data").string() + "/"; }
  std::string devFolder() const { return (work / "dev").string() + "/"; }
};

}  // namespace bench
