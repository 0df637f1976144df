// Module inventory: the slot address space, the held item, the drop, wear
// and swap rules, upgrade scrolls, removal of items by id, the derived
// statistics the item rules read, and the item windows.
#pragma once

#include <array>
#include <cstdint>

#include "items/item.h"
#include "world/character.h"

namespace inventory {

// Slot numbers: 1..26 equipment, 47 artifact, 48 teleport scroll, 49 book,
// 50..124 inventory slots 1..75 of a tab, 125..199 stash slots 1..75 of a tab,
// 200 skill book, 201..225 trade list entries 1..25, 226..255 shop catalogue.
namespace Slot {
enum : int16_t {
  FirstEquipment = 1,
  LastQuick = 5,
  Top = 11,
  Weapon = 13,
  Shield = 14,
  Bottom = 16,
  Ammunition = 25,
  LastEquipment = 26,
  Artifact = 47,
  TeleportScroll = 48,
  Book = 49,
  FirstInventory = 50,
  LastInventory = 124,
  FirstStash = 125,
  LastStash = 199,
  SkillBook = 200,
  FirstTrade = 201,
  LastTrade = 225,
  FirstCatalogue = 226,
  LastCatalogue = 255,
};
}

// The item under the cursor (id 0: nothing held); between frames the hover
// copy of the tooltips and the buffer of item creation.
extern Item heldItem;
// The all-zero record that empties a slot.
extern const Item emptyItem;
// The slot the held item was taken from; 0 none.
extern int32_t heldOrigin;
// Trade list entries 1..25 at 0..24.
extern std::array<Item, 25> tradeList;
// The success or failure animation of an upgrade scroll or a learned skill.
extern int16_t effectRunning;
extern int16_t effectSlot;
extern int32_t effectSheetX;
extern int32_t effectFrames;
extern int32_t effectOffsetX;
extern float effectCounter;
// Recomputed each frame by the character window from slots 13 and 11.
extern int16_t twoHandedWorn;
extern int16_t overallWorn;

// The storage a slot number addresses (tab 0..2 for inventory and stash
// slots), or nullptr for use targets, catalogue cells and numbers outside.
Item* SlotItem(int32_t slot, int32_t tab);
// The accepted item type of a slot from the slot layout (0 when it has none).
int32_t AcceptedType(int32_t slot);

void ClearSlot(int32_t slot, int32_t tab);
void SetSlotCount(int32_t slot, int32_t tab, int32_t count);
// Takes the hover copy in heldItem from the slot: a right-button press on a
// stack of 2 or more of tab 1 or 2 takes half (rounded to even) and leaves
// the rest; any other press takes the whole item.
void PickUpItem(int32_t slot, int32_t tab, bool rightButton);
// Places the held item at slot s (0: back at its origin); nested is 0 at the
// top level, else the slot that started a swap.
void DropHeldItem(int32_t s, int32_t tab, int32_t nested);
bool CanWear(int32_t accepted, int32_t s);
bool CanSwapBack(int32_t s, int32_t tab);
void ApplyScroll(int32_t s, int32_t tab);
void ReturnHeldItem();
void RecalcEquipSlotHints();
void TakeItemsById(int16_t id, int32_t quantity);
void TakeAllItemsById(int16_t id);
// Travel with a teleport artifact or scroll to the location it names; an
// artifact whose area is the current area of world 0 returns the character
// to its revive location instead.
void TravelWithItem(const Item& item, bool artifact);
// Takes a worn item off into the first empty slot of its own tab; false (and
// the item stays worn) when the tab has no room.
bool TakeOffItem(int32_t slot);
// Takes off every worn item of slots 6..25 whose STR, DEX, INT or LUK
// requirement exceeds the character's totals; true when any came off.
bool TakeOffUnmetItems();

// ------------------------------------------------------------ slot helpers

// Weapon kinds with rules of their own: a katara is worn in the shield slot
// and pairs only with a dagger.
inline bool IsKatara(const Item& it) {
  return it.type == ItemType::Weapon && it.kind == ItemKind::Katara;
}
inline bool IsDagger(const Item& it) {
  return it.type == ItemType::Weapon && it.kind == ItemKind::Dagger;
}
inline bool IsTwoHanded(const Item& it) {
  return it.type == ItemType::Weapon && it.tier > 4;
}

// Starts the success or failure animation over a slot.
void StartEffect(int32_t slot, int32_t sheetX, int32_t frames, int32_t offsetX);
// Plays one of the fixed sound effects.
void PlayEffectSound(int32_t id);

// ------------------------------------------------------------ derived statistics

// The part of the current character's derived statistics that the item rules
// read: level, job, gender and the STR, DEX, INT and LUK totals. The stats
// recomputation fills them.
extern int16_t level;
extern uint8_t job;
extern int16_t gender;  // 1 male, 2 female
extern int16_t totalStr, totalDex, totalInt, totalLuk;

// ------------------------------------------------------------ not built yet

// Recomputes the current character's derived statistics (the stats rules fill this in).
void RecalcCharacterStats(bool refill);
// Learns the skill a skill book teaches (the skill rules fill this in).
void LearnSkillFromBook(const Item& book);
// The camera's scroll step per frame (the derived statistics fill it in).
extern float scrollSpeed;
// Recalculates the bonus of every collection set (the card collection fills this in).
void RecalcAllCollectionSets();
// Marks a monster card as collected (the collection rules fill this in).
void RecordCollectionCard(int16_t mobId);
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

// Every variable of the module back to its value at start.
void Reset();

}  // namespace inventory
