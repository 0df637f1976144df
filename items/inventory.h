// Module inventory: the slot address space, the held item, the drop, wear
// and swap rules, upgrade scrolls, removal of items by id, the derived
// statistics the item rules read, and the item windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The current character's derived statistics, recomputed from scratch by
// RecalcCharacterStats and read by combat, the windows and the conditions.

// One attack of the character: the basic attack or a skill bound to a button.
struct AttackProfile {
  int16_t slot = 0;     // skill slot 1..20; 0 = no skill bound
  int16_t skillId = 0;  // selects the hit effect and the follow-ups
  int32_t minimum = 0;
  int32_t range = 0;    // damage = minimum + random 0..range
  int16_t stagger = 0;  // > 0 allows criticals and delays the first counter-attack
  int16_t ammoCost = 0;
  int16_t hpCost = 0;
  int16_t mpCost = 0;
  int16_t element = 0;  // 1 FIRE, 2 COLD, 3 LIGHTNING, 4 HOLY, 5 pure; else physical
};

// Elements of an attack.
namespace Element {
enum : int16_t { Physical = 0, Fire = 1, Cold = 2, Lightning = 3, Holy = 4, Pure = 5 };
}

extern int16_t level;
extern uint8_t job;
extern int16_t gender;  // 1 male, 2 female
extern int16_t totalStr, totalDex, totalInt, totalLuk;

extern int32_t hp, mp, maxHp, maxMp;
extern std::array<int16_t, 2> accuracy;  // [0] weapon accuracy, [1] magic accuracy
extern int16_t avoid;
extern int16_t magicDefence;  // percent
extern int16_t weaponDefence;
extern int16_t statusResistance;  // percent
extern int16_t weaponClass;
extern AttackProfile secondAttack;  // off-hand attack: only minimum and range
extern AttackProfile basicAttack, leftAttack, rightAttack;
extern float attackInterval;  // the mobs' attack cooldown scale
extern int32_t dropBonus;     // added to the mobs' grade in drop rolls
extern float moneyFactor;     // tavos drop multiplier
extern float expFactor;       // EXP multiplier
extern int32_t speed;         // percent, 100 normal
extern int16_t usesAmmo;      // the job shoots ammunition from slot 25
extern int16_t itemStat9Total;
extern int16_t itemStat1Total;

// The rest of the block.
extern int16_t baseStr, baseDex, baseInt, baseLuk;
extern int16_t stagger;           // skills 137 + 149; the profiles use stagger + 15
extern int32_t hpRegen, mpRegen;  // regained every tenth second
extern float scrollSpeed;         // camera scroll step per frame
// Per skill slot 1..20 at 0..19: the effect text of the current level and of
// the next level, for the skill tooltip.
extern std::array<std::string, 20> skillLevelTexts, skillNextTexts;
// What each slot's two texts were built for (skill, level, maximum and the
// character's level; 0 none), so that they are rebuilt only when it changes.
extern std::array<uint32_t, 20> skillTextKeys;

// Recomputes the whole block from the current character, its equipment,
// skills, timed effects and collection sets; with `refill` HP and MP become
// their maxima, otherwise they are only capped.
void RecalcCharacterStats(bool refill);
// The basic damage of weapon kind `kind` with attack total `total`.
void DamageRange(int32_t kind, int32_t& minimum, int32_t& range, int32_t total);
// Fills a skill attack profile from its skill slot.
void BuildSkillAttack(AttackProfile& profile);
// Back to the state of a fresh start.
void ResetDerivedStats();
// value += base + a random 0..spread.
void GrowValue(int32_t& value, int32_t base, int32_t spread);

// ------------------------------------------------------------ skills

// Moves up to `amount` ability points into base stat 0 STR, 1 DEX, 2 INT, 3 LUK.
void SpendAbilityPoints(int32_t stat, int32_t amount);
// Moves up to `amount` of the tier's skill points into skill slot 1..20.
void SpendSkillPoints(int32_t slot, int32_t amount);
// A click on a skill icon with button 1 (left), 10 (right) or 100 (middle).
void ToggleSkillButton(int32_t slot, int32_t button);
// Whether the held skill book can be learnt now; `number` receives the tier
// (level or job not met), the slot that already holds the skill, or 5 x tier
// + 1 when it can be learnt.
bool CheckSkillBookUsable(int32_t* number = nullptr);
// The tooltip of skill slot 1..20.
void DrawSkillTooltip(int32_t slot, bool fixedPlacement);
// The tooltip of a skill book by its item id.
void DrawSkillBookTooltip(int16_t itemId);
// Learns the skill a book teaches into the first free slot of its tier.
void LearnSkillFromBook(const Item& book);
// Learns the skill of book `itemId` (dialogue rewards).
void LearnSkillById(int16_t itemId);
// Whether virtual-key `code` is bound to any of the key-map actions 0..34.
bool IsKeyBound(int32_t code);
// Binds `code` as the hotkey of skill slot n unless it is bound already.
bool TryBindHotkey(int32_t code, int32_t n);
// Gives skill slot n the first free hotkey of the hotkey codes, if any.
void BindFreeHotkey(int32_t n);
// Binds skill slot n to the left (1) or right (2) mouse button.
void SetSkillButton(int32_t n, int32_t mode);
// The developer panel's reset: points back to their tiers, slots cleared.
void ResetSkills();

// ------------------------------------------------------------ the shop and trade window

// The inventory tab 0..2 shown beside the trade list.
extern uint8_t shopTab;
// What the trade list is worth: + the sales, - the purchases, each price a
// 64-bit product of count and price.
int64_t TradeBalance();
// Whether any entry is offered (state 1) or bought (state 2).
bool TradeListTradeable();
// Whether TRADE may settle the list now: something to trade, the money
// covers the balance and every bought item finds room in its tab.
bool CanCommitTrade();
// Settles the whole list (sales first, then purchases) and empties it;
// false, and nothing changes hands, when CanCommitTrade is false.
bool CommitTrade();
// Returns every offered item to its tab and discards the bought entries.
void CancelTrade();
// The hover copy of a catalogue cell in heldItem (state 3): `quantity`
// units of a use or etc item (0 gives 1), one of anything else.
void CreateCatalogueCopy(int16_t id, int32_t quantity);
// The drop checks while an item is dragged in the shop window.
bool CanDropOnTrade(int32_t entrySlot, int32_t tab);
bool CanDropOnInventory(int32_t slot, int32_t tab);
// The double-click move of the item at slot s (hover copy in heldItem):
// an own item into the first empty trade entry, an offered entry back into
// its tab, a bought entry out of the list, a catalogue item into the list.
void MoveByShopAction(int32_t s, int32_t tab);
// The first slot 1..75 of the item's own tab that takes it back: tab 0 the
// first empty slot; tabs 1 and 2 a stack of the same id (in tab 1 only one
// whose target is 0), else the first empty slot; nullptr when full.
Item* RoomInOwnTab(const Item& item);
// What the room rule reads of a tab's slots 1..75 (at 0..74).
struct TabCell {
  int16_t id = 0;
  uint8_t target = 0;
};
using TabCells = std::array<TabCell, 75>;
void SnapshotTab(int32_t tab, TabCells& cells);
// The slot 1..75 that RoomInOwnTab would choose among `cells`; 0 none.
int32_t RoomIndex(const TabCells& cells, const Item& item);
void DrawShopWindow();
void ShopWindowMouseDown();
void ShopWindowMouseUp();

// ------------------------------------------------------------ the stash window

// The tab 0..2 shown for both grids.
extern uint8_t stashTab;
// Moves money between the character and the stash; false (nothing moves)
// when the paying side holds less than the amount or it is not above 0.
bool DepositStashMoney(const codec::Decimal& amount);
bool WithdrawStashMoney(const codec::Decimal& amount);
void DrawStashWindow();
void StashWindowMouseDown();
void StashWindowMouseUp();

// ------------------------------------------------------------ the character window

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
// In the shop window the tooltip shows the price tag and a double click
// moves the hovered item.
void RunDragProtocol(int32_t tab, bool dragging, bool shop);
// The cell of slot s with its item's icon; the hit test sets hoveredSlot
// and, with nothing held, makes the item the hover copy.
void DrawSlotCell(int32_t s, const Item* item, bool dragging);
// Tab captions 0..count-1 from x `left` at y 319, tab `shown` selected;
// the hovered one becomes hoveredButton.
void DrawTabRow(int32_t left, int32_t count, int32_t shown);
// A money value with thousands separators, right-aligned ending at x `right`.
void DrawMoney(const codec::Decimal& money, int32_t right, int32_t y);
// The window's state back to its value at start.
void ResetCharacterWindow();

// ------------------------------------------------------------ the monster-card collection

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

// Every variable of the module back to its value at start.
void Reset();

}  // namespace inventory
