// A small world for the world and map tests: three worlds in a temporary
// data folder, the step constants at k = 1 and a current character.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "platform/recording_graphics.h"
#include "platform/test_window.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "tests/support/temp_dir.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace testing_support {

inline std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetStepConstants(140);  // k = 1
    core::dataFolder = dir.path();
    core::devFolder = dir.path() + "dev/";
    auto& names = itemManager::uiTables.worldNames;
    names.Allocate(0, 3);
    names[0] = "Realm";
    names[1] = "Alder";
    names[2] = "Brine";
    names[3] = "Cinder";
    auto& regions = itemManager::uiTables.regionNames;
    regions.Allocate(0, 3);
    regions[0] = "Nowhere";
    regions[1] = "Lowlands";
    regions[2] = "Coast";
    regions[3] = "Heights";
    // World 1: nine areas so that area 9 exists; area 2 is hostile with
    // sub-maps; area 3 safe with two sub-maps.
    dir.Write("world/Alder.txt",
              "Area=Town,10,20,0,1\n"
              "Area=Fields,30,40,4,1,J,7\n"
              "Sub=Fields Cave\nSub=Fields Den\nSub=Fields Pit\nSub=Fields Hut\n"
              "Area=Wood,0,0,2,3\nSub=Wood Hollow\nSub=Wood!b\n"
              "Area=A4,0,0,1,1\nArea=A5,0,0,1,1\nArea=A6,0,0,1,1\nArea=A7,0,0,1,1\nArea=A8,0,0,1,1\n"
              "Area=Harbour,0,0,1,3\n"
              "Trans=2,1,0,5\n");
    dir.Write("world/Brine.txt", "Sub=Orphan\nArea=Quay,0,0,0,2\nArea=Reef,5,5,5,2,C3,1,2,3,4,5,6\n");
    dir.Write("world/Cinder.txt", "Area=Ash,0,0,0,3\n");
    login::currentCharacter = 1;
    world::LoadWorlds();
    InstallRecordingRenderer();
  }
  void TearDown() override {
    core::SetRandomSource(nullptr);
    core::engine = nullptr;
  }

  Character& Current() { return login::Current(); }

  // A renderer on the recording graphics device (pictures keep the size of
  // their PNG header), as core::engine.
  void InstallRecordingRenderer() {
    platform::Services s;
    s.window = platform::NullWindow();
    s.graphics = &gfx;
    platform::Install(s);
    engine = std::make_unique<EngineD2D>();
    core::engine = engine.get();
    uint8_t type = 1;
    engine->Init(type);
  }

  TempDir dir;
  platform::RecordingGraphics gfx;
  std::unique_ptr<EngineD2D> engine;
};

}  // namespace testing_support
