// The demo's worlds and maps: every map of every world loads, its pictures
// exist, and its gates lead to maps that exist.
#include <cstdlib>
#include <filesystem>

#include "base/codec.h"
#include "tests/support/temp_dir.h"
#include "tests/world/world_fixture.h"

namespace {

class DemoMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests run in the build folder.
    const char* env = std::getenv("VORLA_BUILD_DIR");
    const std::string build = env ? env : std::filesystem::current_path().string();
    ASSERT_TRUE(std::filesystem::exists(build + "/data/map/Login/Login.txt"))
        << "the content is built into " << build << "/data";
    // A map change writes the save file, so the maps are loaded from a copy
    // and the built data stays as the content build made it.
    std::filesystem::copy(build + "/data", copy.path() + "data", std::filesystem::copy_options::recursive);
    data = copy.path() + "data/";
    core::SetStepConstants(140);  // k = 1
    core::dataFolder = data;
    core::devFolder = build + "/dev/";
    // The world names come from the built table file.
    std::vector<uint8_t> table;
    ASSERT_TRUE(codec::ReadFile(data + "ui/ui_editor.dat", table));
    codec::Reader reader(table);
    reader(itemManager::uiTables);
    ASSERT_TRUE(reader.ok()) << reader.error();
    login::currentCharacter = 1;
    world::LoadWorlds();
    world::SizeVisitedFlags();
    platform::Services services;
    services.window = platform::NullWindow();
    services.graphics = &gfx;
    platform::Install(services);
    engine = std::make_unique<EngineD2D>();
    core::engine = engine.get();
    uint8_t type = 1;
    engine->Init(type);
  }
  void TearDown() override { core::engine = nullptr; }

  // Loads a map; every picture it names must have been found.
  void LoadAndCheck(const std::string& path) {
    SCOPED_TRACE(path);
    core::screen = Screen::Play;
    map::RequestMapChange(path, 0, 0, true, 0.03f);
    map::LoadPendingMap();
    EXPECT_EQ(core::mapPath, path);
    EXPECT_EQ(map::middleFirst, 0) << "no main picture";
    EXPECT_GE(core::cameraMaxX, 0);
    EXPECT_GE(core::cameraMaxY, 0);
    for (auto* list : {&map::backLayer, &map::middleLayer, &map::frontLayer}) {
      for (int32_t i = list == &map::middleLayer ? 0 : 1; i <= list->upper(); ++i) {
        EXPECT_GT((*list)[i].width, 0) << "a picture is missing (list element " << i << ")";
      }
    }
    for (int32_t g = 1; g <= map::gateCount; ++g) {
      std::string caption = "?";
      EXPECT_TRUE(world::ValidateLocation(map::gates[g].target, caption)) << "gate " << g;
    }
  }

  testing_support::TempDir copy;
  std::string data;
  platform::RecordingGraphics gfx;
  std::unique_ptr<EngineD2D> engine;
};

TEST_F(DemoMapsTest, EveryMapOfEveryWorldLoads) {
  int maps = 0;
  for (int32_t w = 1; w <= world::worlds.upper(); ++w) {
    ASSERT_GT(world::worlds[w].areaCount, 0) << "world " << w;
    for (int32_t a = 1; a <= world::worlds[w].areaCount; ++a) {
      for (int32_t s = 0; s <= world::worlds[w].areas[a].subCount; ++s) {
        login::Current().location = {uint8_t(w), uint8_t(a), uint8_t(s)};
        LoadAndCheck(world::SetLocation({uint8_t(w), uint8_t(a), uint8_t(s)}));
        ++maps;
      }
    }
  }
  EXPECT_GE(maps, 12);
}

TEST_F(DemoMapsTest, TheTitleMapLoads) {
  LoadAndCheck("map\\Login\\Login");
  EXPECT_EQ(core::screen, Screen::Title);
  EXPECT_GE(map::middleLayer[0].height, 2325);
  EXPECT_EQ(map::middleLayer[0].width, 800);
}

}  // namespace
