// The scrambled forms: a ".inf" text unscrambles to lines, an ".epg" picture
// unscrambles, gets its header back and meets the picture check; scrambling
// twice gives the bytes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "engine/engine_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> original(data, data + size);
  std::vector<uint8_t> bytes = original;
  EngineLoader::Unscramble(bytes);
  size_t lines = 0;
  textlines::ForEachLine(std::span<const uint8_t>(bytes), textlines::kMapRules,
                         [&](const textlines::Line&) { ++lines; });
  std::vector<uint8_t> picture = bytes;
  static const uint8_t kHeader[9] = {0x89, 'P', 'N', 'G', 0x0D, 'I', 'H', 'D', 'R'};
  if (picture.size() >= 16) {
    std::copy(kHeader, kHeader + 5, picture.begin());
    std::copy(kHeader + 5, kHeader + 9, picture.begin() + 12);
  }
  std::string why;
  if (EngineLoader::CheckPicture(picture, why) != why.empty()) __builtin_trap();
  EngineLoader::Unscramble(bytes);
  if (bytes != original) __builtin_trap();
  return 0;
}
