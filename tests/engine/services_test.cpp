// The renderer and the audio player every layer calls: with none installed
// their null forms stand in, drawing, loading and playing nothing, and never
// opening a device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

TEST(Services, NullFormsStandInUntilOneIsInstalledAndAfterItIsReleased) {
  testing_support::FakePlatform fake;
  testing_support::TempDir dir;
  dir.Write("data/sfx/s3.mp3", "sound");
  core::dataFolder = dir.path() + "data/";
  itemManager::uiTables.soundNames.Allocate(0, 16);
  itemManager::uiTables.soundNames[3] = "s3";

  ASSERT_EQ(core::engine.get(), nullptr);
  ASSERT_EQ(core::audio.get(), nullptr);
  // The null renderer has no device: a picture loads as nothing and draws nothing.
  int32_t w = -1, h = -1;
  core::engine->LoadImage("map\\none", 0, 0, w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  core::engine->Render(1, 0, 0, 0, 0, 10, 10, 1);
  core::engine->Rendering();
  // The null player never opens the audio device, even with sounds to play.
  core::audio->initVolume(10, 10);
  core::audio->PlaySound(3);
  core::audio->music("calm");
  EXPECT_FALSE(fake.audio.open);
  EXPECT_TRUE(fake.audio.players.empty());

  // An installed player is the one called, until it is released.
  core::audio.Own(std::make_unique<directshow>());
  ASSERT_NE(core::audio.get(), nullptr);
  EXPECT_TRUE(fake.audio.open);
  core::audio->initVolume(10, 10);
  core::audio->PlaySound(3);
  EXPECT_EQ(fake.audio.runs.size(), 1u);
  core::audio.Release();
  EXPECT_EQ(core::audio.get(), nullptr);
  EXPECT_FALSE(fake.audio.open);
  core::audio->PlaySound(3);
  EXPECT_EQ(fake.audio.runs.size(), 1u);
}

TEST(Services, WarningsAndRandomNumbersGoThroughTheSystemService) {
  testing_support::FakePlatform fake;
  testing::internal::CaptureStderr();
  core::Warn("ui\\ui_hair.dat: cannot be read");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vorla.x: ui\\ui_hair.dat: cannot be read\n");
  EXPECT_EQ(fake.system.warnings, std::vector<std::string>{"ui\\ui_hair.dat: cannot be read"});
  EXPECT_TRUE(fake.system.messages.empty());

  // The fake system's bytes are 97 k for k = 1, 2, ...: the first number is
  // made of 97, 194, 35, 132 (-2078031263), the second of 229, 70, 167, 8.
  core::SetRandomSource(nullptr);
  EXPECT_EQ(core::RandomInt(1000), 263);
  EXPECT_EQ(core::RandomInt(1000), 389);
}
