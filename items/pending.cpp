// Empty bodies of the item routines that later code fills in.
#include "items/pending.h"

#include "world/mob.h"

namespace inventory {
void RecordCollectionCard(int16_t) {}
// Until the collection is kept, every card of a set member may drop.
bool IsCardUncollected(int16_t mobId) {
  for (const mob::CollectionSet& s : mob::collectionSets) {
    for (const mob::CollectionMember& m : s.members) {
      if (m.mobId == mobId) return true;
    }
  }
  return false;
}
// Filled in by the character window.
void DrawCharacterWindow() {}
void CharacterWindowMouseDown(int32_t) {}
void CharacterWindowMouseUp(int32_t) {}
void UseHeldBookOrArtifact() {}
// Filled in by the shop and trade window.
void DrawShopWindow() {}
void ShopWindowMouseDown() {}
void ShopWindowMouseUp() {}
void CancelTrade() {}
// Filled in by the stash window.
void DrawStashWindow() {}
void StashWindowMouseDown() {}
void StashWindowMouseUp() {}
}  // namespace inventory

namespace itemManager {
// Filled in by the item browser.
void BuildItemBrowserList() {}
void DrawItemBrowser() {}
void ItemBrowserMouseDown() {}
void ItemBrowserMouseUp(int32_t) {}
}  // namespace itemManager

namespace npc {
// Filled in by the gachapon window.
void DrawGachaponWindow() {}
void GachaponWindowMouseDown() {}
void GachaponWindowMouseUp() {}
}  // namespace npc
