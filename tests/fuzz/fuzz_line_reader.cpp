// The text-asset line reader under each of its rule sets, with every way a
// line's values are read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  for (const textlines::Rules& rules :
       {textlines::kMapRules, textlines::kWorldRules, textlines::kWorldMapRules}) {
    size_t sum = 0;
    textlines::ForEachLine(bytes, rules, [&](const textlines::Line& line) {
      for (int32_t i = -1; i <= textlines::kMaxValues; ++i) {
        sum += line.Text(i).size() + line.Byte(i) + static_cast<size_t>(line.Integer(i)) +
               static_cast<size_t>(line.Long(i)) + static_cast<size_t>(line.Single(i) != 0) +
               line.JoinFrom(i).size();
      }
    });
    (void)sum;
  }
  return 0;
}
