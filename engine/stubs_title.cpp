// Temporary bodies for the asset access that file writing needs, which is
// being built elsewhere; removed as the real code lands.
#include "engine/stubs_title.h"

#include "engine/codec.h"

namespace EngineLoader {

std::string PathForWriting(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return p;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::string p = ResolvePath(path);
  return !p.empty() && codec::ReadFile(p, bytes);
}

}  // namespace EngineLoader
