// The entry point of every test program: headless SDL drivers unless the
// caller chose others, the shell connected, then every test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/shell.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("VORLA_BUILD_DIR", VORLA_BUILD_DIR, 0);
  setenv("VORLA_SOURCE_DIR", VORLA_SOURCE_DIR, 0);
  // Screen changes of the game modules reach the shell, as in the game.
  core::ConnectShell();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
