// The revive points of the classes, the map's death return, and where a
// revival leads.
#include "world/login.h"
#include "world/world.h"

namespace world {

codec::GrowArray<RevivePoint> revivePoints;
int16_t revivePointCount = 0;
int16_t deathReturnSet = 0;
Location deathReturn;

void AddRevivePoint(uint8_t classIndex, uint8_t worldIndex, uint8_t area, uint8_t sub) {
  for (int32_t i = 1; i <= revivePointCount; ++i) {
    if (revivePoints[i].classIndex == classIndex) return;
  }
  ++revivePointCount;
  revivePoints.EnsureIndex(revivePointCount, 1);
  revivePoints[revivePointCount] = {classIndex, {worldIndex, area, sub}};
}

void SetMapDeathReturn(bool set, uint8_t worldIndex, uint8_t area, uint8_t sub) {
  deathReturnSet = set ? -1 : 0;
  deathReturn = {worldIndex, area, sub};
}

Location GetReviveTarget() {
  if (deathReturnSet) return deathReturn;
  const Character& c = CurrentCharacter();
  for (int32_t i = 1; i <= revivePointCount; ++i) {
    if (revivePoints[i].classIndex == c.classIndex) return revivePoints[i].location;
  }
  // A character that never entered a mob-free map holds (0, 0, 0) here,
  // which names no map: it goes back to where its class starts.
  std::string caption;
  if (ValidateLocation(c.reviveLocation, caption)) return c.reviveLocation;
  if (const TitleClass* tc = login::classes.Get(c.classIndex)) return tc->start;
  return c.reviveLocation;
}

}  // namespace world
