// Temporary body for item creation, which is being built elsewhere; removed
// when the real code lands. It puts a bare item of the id into an
// equipment slot of the current character.
#include "engine/stubs_title.h"

namespace itemManager {
int16_t CreateItem(int16_t id, int32_t destination, int32_t, int32_t, int32_t) {
  if (id == 0) return 0;
  if (destination >= 1 && destination <= 26 && login::currentCharacter >= 0 && login::currentCharacter <= 7) {
    Item& slot = login::characters[static_cast<size_t>(login::currentCharacter)].Equip(destination);
    slot = Item{};
    slot.id = id;
    slot.count = 1;
  }
  return 1;
}
}  // namespace itemManager
