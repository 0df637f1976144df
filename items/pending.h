// Routines of the item modules that the engine calls and later code fills in.
#pragma once

#include <cstdint>

namespace inventory {
// Marks a monster card as collected (the collection rules fill this in).
void RecordCollectionCard(int16_t mobId);
// Whether the card of this mob may still drop: not yet collected in the first
// set that holds it (the collection rules fill this in).
bool IsCardUncollected(int16_t mobId);
// Filled in by the character window.
void DrawCharacterWindow();
void CharacterWindowMouseDown(int32_t code);
void CharacterWindowMouseUp(int32_t code);
void UseHeldBookOrArtifact();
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
