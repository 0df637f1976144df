// The entry point of every test program: headless SDL drivers unless the
// caller chose others, then every test.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("VORLA_BUILD_DIR", VORLA_BUILD_DIR, 0);
  setenv("VORLA_SOURCE_DIR", VORLA_SOURCE_DIR, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
