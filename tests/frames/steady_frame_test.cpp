// The whole game, headless on a copy of the built demo data with the refresh
// at 140: once the title screen, the town or the gallery has been shown for
// more than a second, a further second of main-loop frames allocates nothing
// (every allocation of this program is counted).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/fake_system.h"
#include "platform/platform.h"
#include "shell/main_form.h"
#include "tests/support/demo_game.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const std::string kTitle = "map\\Login\\Login";

struct Place {
  const char* name;
  const char* map;
  Location start;                // where the title screen's start sends the character; world 0 stays
  bool characterWindow = false;  // then the character window, every slot full, a tooltip shown
};

void PrintTo(const Place& p, std::ostream* os) {
  *os << p.name;
}

constexpr int kWarmUpFrames = 160;   // past the first second's tick
constexpr int kCountedFrames = 141;  // a whole second, its tick included
constexpr int kMostFramesToArrive = 2000;

struct Watch {
  const Place* place = nullptr;
  bool started = false;
  bool arrived = false;
  int frames = 0;
  int calm = 0;
  int counted = 0;
  int64_t before = 0;
  int64_t allocated = 0;
  int firstAllocatingFrame = 0;
  int windowFrames = 0;  // counted frames of the character window with the tooltip's layout cached
  static inline Watch* current = nullptr;
};

// Every equipment slot and every cell of the equipment tab holds an item;
// the mouse rests on the first cell, so its tooltip is drawn every frame.
void OpenFullCharacterWindow() {
  for (int32_t s = 1; s <= 26; ++s) itemManager::CreateItem(1, s, 1, 0, 0);
  for (int32_t s = 1; s <= 75; ++s) itemManager::CreateItem(1, 0, 1, 0, 0);
  core::SetScreen(Screen::CharacterWindow);
  inventory::page = 0;
  core::mouseX = 103;
  core::mouseY = 361;
}

void OnFrame() {
  Watch& w = *Watch::current;
  const int64_t now = bench::Allocations();
  ++w.frames;
  if (!w.arrived) {
    if (w.frames > kMostFramesToArrive) return core::SetScreen(Screen::Quit);
    if (!w.started && w.place->start.world != 0 && core::mapPath == kTitle && core::screen == Screen::Title &&
        map::fadeState == 0) {
      // What the title screen's start does once the story is loaded.
      w.started = true;
      login::currentCharacter = 1;
      login::Current().name = "Walker";
      world::SizeVisitedFlags();
      core::screen = Screen::Play;
      world::TravelToLocation(w.place->start.world, w.place->start.area, w.place->start.sub);
      return;
    }
    w.calm = core::mapPath == w.place->map && map::fadeState == 0 ? w.calm + 1 : 0;
    const bool shown = w.place->start.world == 0 ? core::screen == Screen::Title
                                                 : core::screen == Screen::Play && map::combatTimer <= 0;
    if (w.calm > 2 && shown) {
      w.arrived = true;
      w.frames = 0;
      if (w.place->characterWindow) OpenFullCharacterWindow();
    }
    return;
  }
  if (w.frames > kWarmUpFrames) {
    if (now != w.before && w.firstAllocatingFrame == 0) w.firstAllocatingFrame = w.counted + 1;
    w.allocated += now - w.before;
    if (core::screen == Screen::CharacterWindow && itemManager::tooltipCachedId == 1) ++w.windowFrames;
    if (++w.counted == kCountedFrames) return core::SetScreen(Screen::Quit);
  }
  w.before = bench::Allocations();
}

class SteadyFrame : public testing::TestWithParam<Place> {};

TEST_P(SteadyFrame, AllocatesNothing) {
  if (!testing_support::DemoGame::Built()) GTEST_SKIP() << "the demo data is not built";
  testing_support::DemoGame game(140);

  Watch watch;
  watch.place = &GetParam();
  Watch::current = &watch;
  core::frameHook = &OnFrame;
  int status = mainForm::Run();
  core::frameHook = nullptr;
  Watch::current = nullptr;

  ASSERT_EQ(status, 0);
  ASSERT_TRUE(watch.arrived) << "no steady frame of " << watch.place->map << " (map \"" << core::mapPath
                             << "\")";
  EXPECT_EQ(watch.counted, kCountedFrames);
  if (watch.place->characterWindow) {
    EXPECT_EQ(watch.windowFrames, kCountedFrames);
  }
  EXPECT_EQ(watch.allocated, 0) << "the first allocating frame is counted frame "
                                << watch.firstAllocatingFrame;
  EXPECT_EQ(game.system.messages, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Places, SteadyFrame,
    testing::Values(Place{"title", "map\\Login\\Login", {0, 0, 0}},
                    Place{"town", "map\\Greenvale\\Brookhollow", {1, 1, 0}},
                    Place{"gallery", "map\\Greenvale\\Curio Hall", {1, 4, 0}},
                    Place{"character_window", "map\\Greenvale\\Brookhollow", {1, 1, 0}, true}),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
