// Empty bodies of the item routines that later code fills in.
#include "items/pending.h"

namespace inventory {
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
