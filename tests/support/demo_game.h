// The real game, headless on SDL's dummy devices with the software renderer,
// on a temporary copy of the built demo data, so nothing a run writes (the
// save file above all) reaches the data the content build made.
#pragma once

#include <cstdint>
#include <string>

#include "platform/fake_system.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class DemoGame {
 public:
  // Whether the content build has made the demo data in the build folder.
  static bool Built();

  // Copies the data, installs the SDL services with the fake clock in place
  // of the system's, and sets the start options with the refresh rate
  // pinned; mainForm::Run() then starts the game.
  explicit DemoGame(int32_t refreshRate);
  ~DemoGame();
  DemoGame(const DemoGame&) = delete;
  DemoGame& operator=(const DemoGame&) = delete;

  // The copy's data folder, ending in "/".
  std::string dataFolder() const { return dir_.path() + "data/"; }

  platform::FakeSystem system;

 private:
  TempDir dir_;
};

}  // namespace testing_support
