// Module inventory, item slots: the slot address space, the held item, the
// drop, wear and swap rules, upgrade scrolls and removal of items by id.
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

// ---- the character window

// Page 0..2 the inventory tabs, 3 the skills, 4 the monster-card collection.
extern uint8_t page;
// The control under the mouse this frame (-1 none): 0..4 page tabs, 5..8
// the STR, DEX, INT and LUK buttons, 11..30 the skill-point buttons and
// 31..50 the skill icons of skill slots 1..20.
extern int16_t hoveredButton;
// The control latched by the press; 0 none.
extern int16_t pressedButton;
// The use prompt shown while an item is dragged.
namespace UsePrompt {
enum : int32_t { None = 0, LearnSkill = 1, ReadBook = 2, TeleportScroll = 3, TeleportArtifact = 4 };
}
extern int32_t usePrompt;
// Frame counter of the prompt and skill-ring animations.
extern float promptAnimation;
// The collection set shown in the detail panel; 0 none.
extern int16_t selectedCollectionSet;
// The slot under the mouse found while drawing this frame (0 none).
extern int32_t hoveredSlot;

// Draws screen 1 and runs the drag protocol (every frame in screen 1).
void DrawCharacterWindow();
void CharacterWindowMouseDown(int32_t code);
void CharacterWindowMouseUp(int32_t code);
// A double click: reads or uses the book or artifact just dropped.
void UseHeldBookOrArtifact();
void DrawAbilityPointButtons();
// The monster-card page (page 4).
void DrawCollectionPage();
// The per-frame end of the drag protocol for a window showing tab `tab`,
// `dragging` being whether an item was held when the frame began: pick up,
// split, drop on hoveredSlot, and the tooltip of the hovered item.
void RunDragProtocol(int32_t tab, bool dragging);
// Resets the window's state (tests).
void ResetCharacterWindow();

// ---- the monster-card collection

// Recalculates the bonus earned in collection set s (1..120) from its cards
// and returns it: a quarter of the full value for member 0, a twentieth for
// each other member, the full value for the whole set.
int32_t RecalcCollectionSet(int32_t s);
// Records the card of a mob in the first set that lists it.
void RecordCollectionCard(int16_t mobId);
// Whether the card of the mob may still drop: the first set member of that
// mob is not yet collected (false when no set lists the mob).
bool IsCardUncollected(int16_t mobId);
// Recalculates every set (before a character enters the game).
void RecalcAllCollectionSets();
// Whether the card of member 0..10 of set s is collected.
bool IsCardCollected(int32_t s, int32_t member);

// ---- points and skills

// Moves up to `amount` ability points into base stat 0 STR, 1 DEX, 2 INT, 3 LUK.
void SpendAbilityPoints(int32_t stat, int32_t amount);
// Moves up to `amount` of the tier's skill points into skill slot 1..20.
void SpendSkillPoints(int32_t slot, int32_t amount);
// A click on a skill icon with button 1 (left), 10 (right) or 100 (middle)
// (the skill rules fill this in).
void ToggleSkillButton(int32_t slot, int32_t button);
// Whether the held skill book can be learnt now (the skill rules fill this in).
bool CheckSkillBookUsable();
// The tooltip of skill slot 1..20 (the skill rules fill this in).
void DrawSkillTooltip(int32_t slot, bool fixedPlacement);

}  // namespace inventory
