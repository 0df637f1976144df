// Routines of the item modules that the engine calls and later code fills in.
#pragma once

#include <cstdint>

#include "items/inventory.h"

namespace inventory {
// Marks a monster card as collected (the collection rules fill this in).
void RecordCollectionCard(int16_t mobId);
// Filled in by the shop and trade window.
void DrawShopWindow();
void ShopWindowMouseDown();
void ShopWindowMouseUp();
void CancelTrade();
// Filled in by the stash window.
void DrawStashWindow();
void StashWindowMouseDown();
void StashWindowMouseUp();
}  // namespace inventory

namespace itemManager {
// Filled in by the item browser.
void BuildItemBrowserList();
void DrawItemBrowser();
void ItemBrowserMouseDown();
void ItemBrowserMouseUp(int32_t code);
}  // namespace itemManager

namespace npc {
// Filled in by the gachapon window.
void DrawGachaponWindow();
void GachaponWindowMouseDown();
void GachaponWindowMouseUp();
}  // namespace npc
