// Temporary bodies of the fades and locations the title screen calls, until
// the real ones land.
#include "world/stubs_title.h"

namespace map {
int16_t fadeState = 0;
float fadeLevel = 0;
}  // namespace map

namespace world {
std::string SetLocation(const Location& l) {
  return "map\\" + std::to_string(l.world) + "\\" + std::to_string(l.area) + "\\" + std::to_string(l.sub);
}
void SizeVisitedFlags() {}
}  // namespace world
