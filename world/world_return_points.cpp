// The revive points of the classes, the map's death return, and where a
// revival leads.
#include "engine/core.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/map.h"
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
  const Character& c = login::Current();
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

namespace world {

void Revive() {
  inventory::hp = inventory::maxHp;
  inventory::mp = inventory::maxMp;
  core::reviveEventPending = true;
  // Straight to the frozen world: no opening sound or window logic runs.
  core::screen = Screen::Frozen;
  map::RequestMapChange(SetLocation(GetReviveTarget()), 0, 0, true, 0.03f);
}

}  // namespace world
