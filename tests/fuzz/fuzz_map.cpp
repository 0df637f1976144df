// A map file, read into the map state and unloaded again, with no renderer
// and no audio.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core.h"
#include "world/map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::dataFolder = "/nonexistent/";
  core::devFolder = "/nonexistent/";
  core::screen = 0;
  core::mapPath = "map\\Fuzz\\Map";
  const std::vector<uint8_t> bytes(data, data + size);
  map::ProcessMapFile(bytes);
  map::RefreshGateVisibility();
  map::UnloadMap();
  return 0;
}
