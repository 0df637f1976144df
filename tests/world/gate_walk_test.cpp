// The whole game, headless on a copy of the built demo data: the title map
// loads at start; the character is sent to the town as the title screen's
// start does; a click on the town's gate to the inn fades out, loads the inn,
// writes the save and fades in. Pictures of the town and the gallery are left
// in shots/maps of the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/core.h"
#include "platform/fake_system.h"
#include "platform/platform.h"
#include "platform/sdl_tools.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "tests/support/demo_game.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuild = VORLA_BUILD_DIR;

// The steps of the run, each waiting for its condition before it acts.
struct Step {
  const char* what;
  std::function<bool()> ready;
  std::function<void()> act;
};

struct Walk {
  std::vector<Step> steps;
  size_t next = 0;
  int frames = 0;
  int waited = 0;
  std::vector<int16_t> fadeStates;  // each state the fade passed through, once per change
  static inline Walk* current = nullptr;
};

// The map is loaded and its fade-in over for a few frames (the frame that
// ends a fade still shows no menu bar).
bool Settled(const std::string& path) {
  static int calm = 0;
  calm = core::mapPath == path && map::fadeState == 0 ? calm + 1 : 0;
  return calm > 2;
}

void Shot(const std::string& name) {
  std::vector<uint32_t> pixels;
  int32_t w = 0, h = 0;
  ASSERT_TRUE(platform::Get().graphics->ReadWindowPixels(pixels, w, h));
  fs::create_directories(kBuild + "/shots/maps");
  EXPECT_TRUE(platform::SavePng(kBuild + "/shots/maps/" + name, pixels, w, h));
}

// Where the mouse must be for a gate to be under it: the middle of its hit box.
void PointAtGate(int32_t i) {
  const map::Gate& g = map::gates[i];
  core::mouseX = g.x - core::cameraX + (g.hitLeft + g.hitRight) / 2;
  core::mouseY = g.y - core::cameraY + (g.hitTop + g.hitBottom) / 2;
}

int32_t GateTo(const Location& l) {
  for (int32_t i = 1; i <= map::gateCount; ++i) {
    if (map::gates[i].target == l) return i;
  }
  return 0;
}

TEST(GateWalk, TheTownsGateLeadsThroughTheFadeToTheInn) {
  if (!testing_support::DemoGame::Built()) GTEST_SKIP() << "the demo data is not built";
  testing_support::DemoGame game(60);

  const std::string title = "map\\Login\\Login", town = "map\\Greenvale\\Brookhollow",
                    inn = "map\\Greenvale\\Brookhollow Inn", gallery = "map\\Greenvale\\Curio Hall";
  int32_t innGate = 0;
  Walk walk;
  walk.steps = {
      {"the title map", [&] { return Settled(title) && core::screen == Screen::Title; },
       [] {
         // What the title screen's start does once the story is loaded.
         login::currentCharacter = 1;
         login::Current().name = "Walker";
         world::SizeVisitedFlags();
         core::screen = Screen::Play;
         world::TravelToLocation(1, 1, 0);
       }},
      {"the town", [&] { return Settled(town) && map::combatTimer <= 0; },
       [&] {
         Shot("town.png");
         innGate = GateTo({1, 1, 1});
         ASSERT_NE(innGate, 0) << "the town has no gate to the inn";
         PointAtGate(innGate);
       }},
      {"the gate under the mouse", [&] { return map::hoveredGate == innGate; },
       [] {
         core::OnInputDown(1);
         core::OnInputUp(1);
       }},
      {"the inn", [&] { return Settled(inn); }, [] { world::TravelToLocation(1, 4, 0); }},
      {"the gallery", [&] { return Settled(gallery); }, [] { core::cameraX = core::cameraMaxX / 3; }},
      {"a frame of the gallery's middle", [&] { return core::cameraX > 0; },
       [] {
         Shot("gallery.png");
         core::SetScreen(Screen::Quit);
       }},
  };
  Walk::current = &walk;
  core::frameHook = [] {
    Walk& w = *Walk::current;
    ++w.frames;
    if (w.fadeStates.empty() || w.fadeStates.back() != map::fadeState) w.fadeStates.push_back(map::fadeState);
    if (w.next >= w.steps.size()) return;
    if (++w.waited > 600) {
      ADD_FAILURE() << "no " << w.steps[w.next].what << " after 600 frames (map \"" << core::mapPath << "\")";
      w.next = w.steps.size();
      core::SetScreen(Screen::Quit);
      return;
    }
    if (!w.steps[w.next].ready()) return;
    w.waited = 0;
    w.steps[w.next++].act();
  };
  int status = mainForm::Run();
  core::frameHook = nullptr;
  Walk::current = nullptr;

  EXPECT_EQ(status, 0);
  EXPECT_EQ(walk.next, walk.steps.size());
  // Every map, picture and piece of music on the way was found.
  EXPECT_EQ(game.system.messages, std::vector<std::string>{});
  // Four map changes (title, town, inn, gallery). The title screen's set-up
  // ends the fade, so the title shows at once; the other three each fade
  // out, load and fade in.
  std::vector<int16_t> fades;
  for (int16_t s : walk.fadeStates) {
    if (s != 0) fades.push_back(s);
  }
  EXPECT_EQ(fades, (std::vector<int16_t>{4, 5, 4, 5, 4, 5}));
  // The save, written at every map change, holds the gallery.
  std::array<Character, 8> slots;
  SharedSave shared;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(codec::ReadFile(game.dataFolder() + "ui/ui_char.dat", bytes));
  ASSERT_TRUE(login::DecodeSave(bytes, slots, shared, nullptr));
  EXPECT_EQ(slots[1].name, "Walker");
  EXPECT_EQ(slots[1].location, (Location{1, 4, 0}));
  // The inn was visited on the way: sub-map 1 of the town is marked.
  ASSERT_NE(slots[1].visited.Get(1), nullptr);
  EXPECT_TRUE(world::TestFlagBit(slots[1].visited[1].areas[1], 2));
}

}  // namespace
