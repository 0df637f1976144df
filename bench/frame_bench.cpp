// One frame of the real main loop, from one turn of the loop to the next:
// the game started headless on a copy of the demo data (SDL's dummy drivers,
// the software renderer, the refresh pinned at 140, a clock that moves only
// when the game sleeps), on the title screen, in the demo town and in the
// gallery. Each frame is counted with the allocations it makes (none, once
// the screen is steady). The baseline, measured in the same run between the
// game's frames, is the same frame's picture draws issued straight to SDL
// and presented the same way.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/fake_system.h"
#include "platform/platform.h"
#include "shell/main_form.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kTitle = "map\\Login\\Login";

struct Place {
  const char* map;
  // Where the title screen's start sends the character; world 0 stays on the title.
  Location start;
  // Then the character window, with every slot full and a tooltip shown.
  bool characterWindow = false;
};

const Place kTitleScreen{"map\\Login\\Login", {0, 0, 0}};
const Place kTown{"map\\Greenvale\\Brookhollow", {1, 1, 0}};
const Place kGallery{"map\\Greenvale\\Curio Hall", {1, 4, 0}};
const Place kCharacterWindow{"map\\Greenvale\\Brookhollow", {1, 1, 0}, true};

// Frames run once the place is reached, before the measured ones: past the
// first second's tick, so every frame routine has run at least once.
constexpr int kWarmUpFrames = 160;
constexpr int kMostFramesToArrive = 2000;

struct Headless {
  platform::Services sdl;
  platform::FakeSystem system;
  bench::NotingGraphics gfx;
  bench::DemoDataCopy copy;
  Headless() : sdl(Prepare()), system(sdl.system), gfx(sdl.graphics), copy(sdl.system->ExecutableFolder()) {}
  void Install() {
    platform::Services s = sdl;
    s.system = &system;
    s.graphics = &gfx;
    platform::Install(s);
    core::startOptions = {};
    core::startOptions.refreshRate = 140;
    core::startOptions.dataFolder = copy.dataFolder();
    core::startOptions.devFolder = copy.devFolder();
  }
  static platform::Services Prepare() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    return platform::SdlServices();
  }
};

Headless& Env() {
  static Headless env;
  return env;
}

enum class Phase { Arriving, WarmingUp, Noting, Measuring, Done };

struct Run {
  benchmark::State* state = nullptr;
  const Place* place = nullptr;
  Phase phase = Phase::Arriving;
  bool started = false;  // the title screen's start has been done
  int frames = 0;
  int calm = 0;
  platform::TextureId straightTarget = 0;
  Clock::time_point frameStart;
  int64_t allocationsAtStart = 0;
  Clock::duration game{}, straight{};
  int64_t allocated = 0;
  int64_t measured = 0;
  const char* error = nullptr;
};

Run* run = nullptr;

// The same frame's picture draws straight to SDL, then presented.
void StraightFrame(Run& r) {
  bench::NotingGraphics& g = Env().gfx;
  g.SetTarget(r.straightTarget);
  g.Clear({0, 0, 0, 1});
  platform::DrawStraight(r.straightTarget, g.draws);
  g.Present(r.straightTarget, g.presentSrc, g.presentDst, g.presentMode);
}

void Stop(Run& r, const char* error) {
  r.error = error;
  r.phase = Phase::Done;
  core::SetScreen(Screen::Quit);
}

// The map is loaded and its fade-in over for a few frames.
bool Arrived(Run& r) {
  r.calm = core::mapPath == r.place->map && map::fadeState == 0 ? r.calm + 1 : 0;
  if (r.calm <= 2) return false;
  return r.place->start.world == 0 ? core::screen == Screen::Title
                                   : core::screen == Screen::Play && map::combatTimer <= 0;
}

void OnFrame() {
  Run& r = *run;
  const Clock::time_point now = Clock::now();
  const int64_t allocations = bench::Allocations();
  ++r.frames;
  switch (r.phase) {
    case Phase::Arriving:
      if (r.frames > kMostFramesToArrive) return Stop(r, "the place was not reached");
      if (!r.started && r.place->start.world != 0 && core::mapPath == kTitle &&
          core::screen == Screen::Title && map::fadeState == 0) {
        // What the title screen's start does once the story is loaded.
        r.started = true;
        login::currentCharacter = 1;
        login::Current().name = "Bench";
        world::SizeVisitedFlags();
        core::screen = Screen::Play;
        world::TravelToLocation(r.place->start.world, r.place->start.area, r.place->start.sub);
        return;
      }
      if (!Arrived(r)) return;
      if (r.place->characterWindow) {
        // Every equipment slot and cell of the equipment tab full; the mouse
        // on the first cell, so its tooltip is drawn in every frame.
        for (int32_t s = 1; s <= 26; ++s) itemManager::CreateItem(1, s, 1, 0, 0);
        for (int32_t s = 1; s <= 75; ++s) itemManager::CreateItem(1, 0, 1, 0, 0);
        core::SetScreen(Screen::CharacterWindow);
        inventory::page = 0;
        core::mouseX = 103;
        core::mouseY = 361;
      }
      if (r.place == &kGallery) {
        // The middle of the hall, where most of its pictures are in view.
        core::cameraX = core::cameraMaxX / 2;
        core::cameraY = core::cameraMaxY / 2;
      }
      r.phase = Phase::WarmingUp;
      r.frames = 0;
      return;
    case Phase::WarmingUp:
      if (r.frames < kWarmUpFrames) return;
      if (!r.straightTarget) r.straightTarget = Env().gfx.CreateTarget(800, 600);
      Env().gfx.draws.clear();
      Env().gfx.presented = false;
      Env().gfx.noting = true;
      r.phase = Phase::Noting;
      return;
    case Phase::Noting:
      Env().gfx.noting = false;
      if (!Env().gfx.presented) return Stop(r, "the frame was not presented");
      r.phase = Phase::Measuring;
      if (!r.state->KeepRunning()) return Stop(r, nullptr);
      break;
    case Phase::Measuring: {
      const Clock::duration frame = now - r.frameStart;
      r.game += frame;
      r.allocated += allocations - r.allocationsAtStart;
      ++r.measured;
      const Clock::time_point t0 = Clock::now();
      StraightFrame(r);
      r.straight += Clock::now() - t0;
      r.state->SetIterationTime(std::chrono::duration<double>(frame).count());
      if (!r.state->KeepRunning()) return Stop(r, nullptr);
      break;
    }
    case Phase::Done:
      return;
  }
  r.allocationsAtStart = bench::Allocations();
  r.frameStart = Clock::now();
}

void MainLoopFrame(benchmark::State& state, const Place* place) {
  Headless& env = Env();
  if (!std::filesystem::exists(env.copy.work / "data/map/Greenvale/Brookhollow.txt")) {
    state.SkipWithError("the demo data is not built");
    return;
  }
  env.Install();
  Run r;
  r.state = &state;
  r.place = place;
  run = &r;
  login::sharedSave = {};
  core::frameHook = &OnFrame;
  int status = mainForm::Run();
  core::frameHook = nullptr;
  run = nullptr;
  if (status != 0 && !r.error) r.error = "the game did not start";
  if (r.error) {
    state.SkipWithError(r.error);
    return;
  }
  const double measured = double(r.measured ? r.measured : 1);
  state.counters["allocations/frame"] = double(r.allocated) / measured;
  state.counters["draws"] = double(env.gfx.draws.size());
  state.counters["ratio"] =
      std::chrono::duration<double>(r.game).count() / std::chrono::duration<double>(r.straight).count();
}

}  // namespace

BENCHMARK_CAPTURE(MainLoopFrame, title, &kTitleScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MainLoopFrame, town, &kTown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MainLoopFrame, gallery, &kGallery)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MainLoopFrame, character_window, &kCharacterWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
