// Temporary bodies for routines that other parts of the game provide;
// removed when that code lands.
#include "engine/stubs_render.h"

#include <cstdio>

#include "engine/codec.h"
#include "engine/core.h"

namespace EngineLoader {

std::string ResolvePath(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return {};
  std::fclose(f);
  return p;
}

bool FileExists(const std::string& path) {
  return !ResolvePath(path).empty();
}

std::vector<uint8_t> LoadImageAsset(const std::string& name) {
  std::vector<uint8_t> bytes;
  for (const std::string* folder : {&core::dataFolder, &core::devFolder}) {
    std::string p = ResolvePath(*folder + name + ".png");
    if (!p.empty() && codec::ReadFile(p, bytes)) return bytes;
  }
  core::CriticalMessage("epg/png file not found: " + name);
  return {};
}

}  // namespace EngineLoader

namespace core {
void WaitNextFrame() {}
void CriticalMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}
}  // namespace core
