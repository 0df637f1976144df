// A world file, read into a world of the world table.
#include <cstddef>
#include <cstdint>
#include <span>

#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  world::World w;
  w.areas.Allocate(1, 0);
  world::ParseWorldBytes(w, std::span<const uint8_t>(data, size));
  for (int32_t a = 1; a <= w.areaCount; ++a) {
    const world::Area& area = w.areas[a];
    for (int32_t s = 1; s <= area.subCount; ++s) (void)area.subNames[s];
  }
  return 0;
}
