// The wear rules, the swap-back check and the empty-slot hints.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using inventory::heldItem;

namespace {

// Two upgrade slots by default let a scroll case fail for its own reason and not for want of
// slots. `family` serves two checks: a weapon's is matched against the scroll's, while on a top 1
// means men and 2 means women. The garments left at 0 are expected to fit a man.
Item Make(int16_t id, uint8_t type, uint8_t kind = 0, uint8_t tier = 0, uint8_t family = 0) {
  Item it = Instance(Template(id, type, 0));
  it.kind = kind;
  it.tier = tier;
  it.family = family;
  it.upgradeSlots = 2;
  return it;
}

// `target` holds the type number of the equipment the scroll is for: 1 for weapons, 2 for shields,
// 5 for tops, 7 for overalls.
Item Scroll(uint8_t target, uint8_t family = 0) {
  Item it = Instance(Template(900, 23, 1));
  it.target = target;
  it.family = family;
  it.upgradeSlots = 60;
  return it;
}

const Item kSword = Make(1, 1, 5, 3, 1);
const Item kTwoHander = Make(2, 1, 6, 6, 1);
const Item kDagger = Make(3, 1, 10, 2, 1);
// Differs from kSword only in id and kind. Both have type 1, so the type alone cannot keep a
// katara out of slot 13 or admit it to slot 14.
const Item kKatara = Make(4, 1, 17, 3, 1);
const Item kShield = Make(5, 2);
const Item kTop = Make(6, 5);
// Type 7 is expected in slot 11, which also takes the type 5 tops.
const Item kOverall = Make(7, 7);
const Item kBottom = Make(8, 6);
const Item kHat = Make(9, 3);

// Takes the item by value, so the shared constants stay unchanged. The plain function pointer
// accepts only lambdas that capture nothing.
Item With(Item it, void (*change)(Item&)) {
  change(it);
  return it;
}

using Worn = std::vector<std::pair<int, Item>>;

// Replaces the whole character before equipping, so nothing worn in one case reaches the next. It
// fills slots directly and updates none of the globals derived from them.
void Wear(const Worn& worn) {
  Character& c = Player();
  c = Character{};
  for (const auto& [slot, it] : worn) c.Equip(slot) = it;
}

}  // namespace

// Each row asks whether the held item may go into `slot` given what is already worn. The rows come
// in accepted and refused pairs where possible, so that a rule that is too strict shows up as well
// as one that is too loose.
TEST(WearRules, EachRule) {
  InstallSlotLayout();
  struct Case {
    const char* what;
    Worn worn;
    Item held;
    int slot;
    bool expected;
    // The defaults describe a man of job 0 under upgrade rule 0, so a row spells out only what
    // departs from that.
    int16_t gender = 1;
    uint8_t job = 0;
    uint8_t rule = 0;
    int16_t twoHanded = 0;
  };
  // The family 1 scroll is accepted on kSword with its 2 slots, refused on this copy with 0, and
  // accepted on the same copy under rule 2.
  const Item noSlots = With(kSword, [](Item& i) { i.upgradeSlots = 0; });
  // Limits are inclusive: a required level of 50 passes and 51 fails. Clearing jobFlags[0] shuts
  // out job 0, while job 6 passes with every flag cleared.
  const std::vector<Case> cases = {
      {"sword in the weapon slot", {}, kSword, 13, true},
      {"katara never in the weapon slot", {}, kKatara, 13, false},
      {"two-hander beside a shield", {{14, kShield}}, kTwoHander, 13, false},
      {"two-hander alone", {}, kTwoHander, 13, true},
      {"sword beside a katara", {{14, kKatara}}, kSword, 13, false},
      {"dagger beside a katara", {{14, kKatara}}, kDagger, 13, true},
      {"shield while a two-hander is worn", {{13, kTwoHander}}, kShield, 14, false, 1, 0, 0, 1},
      {"shield beside a sword", {{13, kSword}}, kShield, 14, true},
      {"katara with no weapon", {}, kKatara, 14, true},
      {"katara beside a dagger", {{13, kDagger}}, kKatara, 14, true},
      {"katara beside a sword", {{13, kSword}}, kKatara, 14, false},
      {"overall over a bottom", {{16, kBottom}}, kOverall, 11, false},
      {"overall in the top slot", {}, kOverall, 11, true},
      {"bottom under an overall", {{11, kOverall}}, kBottom, 16, false},
      {"bottom under a top", {{11, kTop}}, kBottom, 16, true},
      {"slot that takes anything", {}, kHat, 60, true},
      {"wrong type", {}, kTop, 13, false},
      {"weapon scroll of the weapon's family", {{13, kSword}}, Scroll(1, 1), 13, true},
      {"weapon scroll of another family", {{13, kSword}}, Scroll(1, 2), 13, false},
      {"scroll on an empty slot", {}, Scroll(1, 1), 13, false},
      {"scroll on an item without slots", {{13, noSlots}}, Scroll(1, 1), 13, false},
      {"scroll without slots under rule 2", {{13, noSlots}}, Scroll(1, 1), 13, true, 1, 0, 2},
      {"overall scroll on an overall", {{11, kOverall}}, Scroll(7), 11, true},
      {"top scroll on an overall", {{11, kOverall}}, Scroll(5), 11, false},
      {"top scroll on a top", {{11, kTop}}, Scroll(5), 11, true},
      {"shield scroll on a weapon", {{13, kSword}}, Scroll(2), 13, false},
      {"top for men on a man", {}, With(kTop, [](Item& i) { i.family = 1; }), 11, true},
      {"top for women on a man", {}, With(kTop, [](Item& i) { i.family = 2; }), 11, false},
      {"top for women on a woman", {}, With(kTop, [](Item& i) { i.family = 2; }), 11, true, 2},
      {"top for men on a woman", {}, With(kTop, [](Item& i) { i.family = 1; }), 11, false, 2},
      {"level too low", {}, With(kHat, [](Item& i) { i.reqLevel = 51; }), 6, false},
      {"level met", {}, With(kHat, [](Item& i) { i.reqLevel = 50; }), 6, true},
      {"STR too low", {}, With(kHat, [](Item& i) { i.reqStr = 101; }), 6, false},
      {"LUK too low", {}, With(kHat, [](Item& i) { i.reqLuk = 101; }), 6, false},
      {"job not allowed", {}, With(kHat, [](Item& i) { i.jobFlags[0] = 0; }), 6, false},
      {"jobs above 5 pass", {}, With(kHat, [](Item& i) { i.jobFlags = {}; }), 6, true, 1, 6},
  };
  for (const Case& c : cases) {
    Wear(c.worn);
    // These globals outlive a case, so all of them are assigned on every pass, even when the row
    // uses the defaults.
    inventory::gender = c.gender;
    inventory::job = c.job;
    // Set by hand because Wear does not derive it. The row with a worn two-hander therefore gives
    // both the item in slot 13 and a flag of 1.
    inventory::twoHandedWorn = c.twoHanded;
    login::sharedSave.upgradeSlotRule = c.rule;
    heldItem = c.held;
    EXPECT_EQ(inventory::CanWear(inventory::AcceptedType(c.slot), c.slot), c.expected) << c.what;
  }
}

// The held item has left equipment slot `origin`, and dropping it on an inventory slot sends that
// slot's item the other way. The swap is allowed only if the candidate could be worn at `origin`,
// so `worn` lists just the other equipment.
TEST(WearRules, SwapBackFromAnEquipmentSlot) {
  InstallSlotLayout();
  struct Case {
    const char* what;
    Worn worn;
    int origin;
    Item held;
    Item candidate;  // in inventory slot 60 of tab 0; id 0 for an empty slot
    bool expected;
    int tab = 0;
  };
  // Some candidates get a new id so that they are a different item from the held one. An empty
  // slot has nothing to send back, yet the tab must still match: the same sword passes on tab 0
  // and fails on tab 1.
  const std::vector<Case> cases = {
      {"a shield cannot go to the weapon slot", {}, 13, kSword, kShield, false},
      {"two swords swap", {}, 13, kSword, With(kSword, [](Item& i) { i.id = 11; }), true},
      {"an empty slot takes the sword", {}, 13, kSword, Item{}, true},
      {"another tab's grid", {}, 13, kSword, Item{}, false, 1},
      {"a candidate of another tab", {}, 13, kSword, With(kSword, [](Item& i) { i.tab = 2; }), false},
      {"an overall for a top, no bottom", {}, 11, kTop, kOverall, true},
      {"an overall for a top over a bottom", {{16, kBottom}}, 11, kTop, kOverall, false},
      {"a katara for a shield, no weapon", {}, 14, kShield, kKatara, true},
      {"a katara for a shield beside a dagger", {{13, kDagger}}, 14, kShield, kKatara, true},
      {"a katara for a shield beside a sword", {{13, kSword}}, 14, kShield, kKatara, false},
      {"a katara for a weapon", {}, 13, kSword, kKatara, false},
      {"a sword beside a katara", {{14, kKatara}}, 13, kDagger, kSword, false},
      {"a dagger beside a katara",
       {{14, kKatara}},
       13,
       kDagger,
       With(kDagger, [](Item& i) { i.id = 12; }),
       true},
      {"a two-hander beside a shield", {{14, kShield}}, 13, kSword, kTwoHander, false},
      {"a two-hander alone", {}, 13, kSword, kTwoHander, true},
      {"a candidate the character cannot wear",
       {},
       13,
       kSword,
       With(kSword, [](Item& i) { i.reqLevel = 99; }),
       false},
  };
  for (const Case& c : cases) {
    Wear(c.worn);
    // Index 11 here is the cell CanSwapBack knows as slot 60, an offset of 49. This must follow
    // Wear, which replaces the character.
    Player().Inv(0, 11) = c.candidate;
    heldItem = c.held;
    inventory::heldOrigin = c.origin;
    EXPECT_EQ(inventory::CanSwapBack(60, c.tab), c.expected) << c.what;
  }
}

// The hints name what each slot would still take beside the current equipment: a katara in slot 14
// narrows the weapon hint to daggers, and a bottom in slot 16 removes the overall from slot 11's.
TEST(WearRules, EmptySlotHints) {
  InstallSlotLayout();
  struct Case {
    Worn worn;
    const char* weapon;
    const char* shield;
    const char* top;
  };
  // A \x escape swallows every hex digit after it. These strings work because K, O and W are not
  // hex digits; a word starting with A to F would need the literal split.
  const Case cases[] = {
      {{}, "WEAPON", "SHIELD/\x0cKATARA", "TOP/\x0cOVERALL"},
      {{{14, kKatara}, {13, kDagger}}, "DAGGER", "SHIELD/\x0cKATARA", "TOP/\x0cOVERALL"},
      {{{14, kShield}, {13, kSword}, {16, kBottom}}, "1-HAND\x0cWEAPON", "SHIELD", "TOP"},
  };
  for (const Case& c : cases) {
    Wear(c.worn);
    // Wear leaves the hints untouched, so they must be recomputed before the three slots are read.
    inventory::RecalcEquipSlotHints();
    EXPECT_EQ(itemManager::uiTables.slotLayout[13].hint, c.weapon);
    EXPECT_EQ(itemManager::uiTables.slotLayout[14].hint, c.shield);
    EXPECT_EQ(itemManager::uiTables.slotLayout[11].hint, c.top);
  }
}
