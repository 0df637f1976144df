// Temporary bodies for world routines that are being built elsewhere (the
// map change, the fades, locations); removed as the real code lands.
#include "engine/stubs_title.h"

namespace stubs_title {
std::vector<std::string> mapRequests;
}  // namespace stubs_title

namespace map {
int16_t fadeState = 0;
float fadeLevel = 0;
void SetMenuBarMode(int32_t) {}
void RequestMapChange(const std::string& path, int32_t, int32_t, bool, float) {
  stubs_title::mapRequests.push_back(path);
  fadeState = 4;
}
}  // namespace map

namespace world {
std::string SetLocation(const Location& l) {
  return "map\\" + std::to_string(l.world) + "\\" + std::to_string(l.area) + "\\" + std::to_string(l.sub);
}
void SizeVisitedFlags() {}
}  // namespace world
