// The check every picture file passes before it is decoded: only PNG is
// decoded, and its header may not ask for more pixels or the file hold more
// bytes than a picture of the game can need.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/engine_loader.h"

namespace EngineLoader {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

}  // namespace

bool CheckPicture(const std::vector<uint8_t>& bytes, std::string& why) {
  if (bytes.size() > kMaxPictureBytes) {
    why = "the file is larger than " + std::to_string(kMaxPictureBytes >> 20) + " MB";
    return false;
  }
  // The signature, then the IHDR chunk: its length 13, its name, width, height.
  if (bytes.size() < 24 || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()) ||
      BigEndian32(&bytes[8]) != 13 || std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
    why = "not a PNG picture";
    return false;
  }
  const uint32_t width = BigEndian32(&bytes[16]);
  const uint32_t height = BigEndian32(&bytes[20]);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    why = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
          std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
    return false;
  }
  return true;
}

}  // namespace EngineLoader
