// The hair tables "ui\ui_hair.dat": a decoded file writes back to the very
// bytes it was read from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/chibi_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  HairTables t;
  if (!codec::Decode(bytes, t)) return 0;
  std::vector<uint8_t> out;
  if (!codec::Encode(t, out) || out.size() > bytes.size() ||
      !std::equal(out.begin(), out.end(), bytes.begin())) {
    __builtin_trap();
  }
  return 0;
}
