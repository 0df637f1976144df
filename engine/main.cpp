// The game's entry point: start up, run the main loop until quit, wind down.
#include "engine/core.h"

int main() {
#ifdef VORLA_DEVELOPER_BUILD
  core::startOptions.developerMode = true;
#endif
  core::StartUp();
  core::MainLoop();
  return 0;
}
