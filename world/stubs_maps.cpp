// Temporary bodies of the title screen routines the maps branch calls
// before they land on main.
#include "world/stubs_maps.h"

namespace login {
codec::GrowArray<TitleClass> classes;
void EnterTitleScreen() {}
void LeaveTitleScreen() {}
void SetDefaultClass() {}
void PrepareCharacter() {}
void AddClass(int32_t index, const std::string& name, uint8_t fixedLook, uint8_t world, uint8_t area,
              uint8_t sub, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {
  if (index < 0) return;
  classes.EnsureIndex(index, index);
  TitleClass& c = classes[index];
  c.name = name;
  c.fixedLook = fixedLook;
  c.start = {world, area, sub};
}
}  // namespace login
