// The real game on a temporary copy of the built demo data.
#include "tests/support/demo_game.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {

const std::string kBuild = VORLA_BUILD_DIR;

}  // namespace

// One map file stands for the whole build, so a partly built data folder that has this file also
// passes.
bool DemoGame::Built() {
  return fs::exists(kBuild + "/data/map/Greenvale/Brookhollow.txt");
}

DemoGame::DemoGame(int32_t refreshRate) : system(platform::SdlServices().system) {
  fs::copy(kBuild + "/data", dir_.path() + "data", fs::copy_options::recursive);
  fs::create_directories(dir_.path() + "dev");
  // The final 0 keeps a driver already chosen in the environment, while the 1 below forces
  // software rendering regardless.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 1);

  platform::Services services = platform::SdlServices();
  services.system = &system;
  platform::Install(services);
  core::startOptions = {};
  core::startOptions.refreshRate = refreshRate;
  core::startOptions.dataFolder = dir_.path() + "data/";
  core::startOptions.devFolder = dir_.path() + "dev/";
}

DemoGame::~DemoGame() {
  // Runs before the members are destroyed, so the installed services stop pointing at system while
  // it still exists.
  platform::Install({});
}

}  // namespace testing_support
