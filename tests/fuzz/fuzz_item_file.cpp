// The item file "ui\ui_items.dat".
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "items/item_manager.h"

// Whatever item file decodes must also encode: each template is written in turn, and one refusal
// traps. Bytes the decoder rejects simply end the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  codec::GrowArray<ItemTemplate> templates;
  std::string error;
  if (itemManager::DecodeItemFile(bytes, templates, error)) {
    std::vector<uint8_t> out;
    for (const ItemTemplate& t : templates) {
      if (!codec::Encode(t, out, &error)) __builtin_trap();
    }
  }
  return 0;
}
