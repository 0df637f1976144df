// Skills of the character: learning them from books, raising them with the
// skill points of their tier, ability points for the base stats, hotkeys and
// the mouse-button bindings of the skill icons.
#include <algorithm>
#include <array>

#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"

namespace inventory {
namespace {

constexpr int32_t kSlotsPerTier = 5;
// The last key-map action a hotkey may not share: mouse buttons, windows,
// quick slots, skill hotkeys and scroll keys.
constexpr int32_t kLastBindingAction = 34;
constexpr int32_t kFirstHotkeyAction = 10;  // action 10 + n is the hotkey of slot n

// The character level a tier's books ask for: above 0, 50, 100 or 150.
constexpr std::array<int32_t, 4> kTierLevel{0, 50, 100, 150};

bool ValidTier(int32_t tier) {
  return tier >= 1 && tier <= 4;
}

SkillSlot& SlotAt(Character& c, int32_t n) {
  return c.skills[static_cast<size_t>(n - 1)];
}

// The slot of tier `tier` that holds skill `skillId`, 0 when none does.
int32_t SlotWithSkill(Character& c, int32_t tier, int32_t skillId) {
  for (int32_t n = tier * kSlotsPerTier - 4; n <= tier * kSlotsPerTier; ++n) {
    const SkillSlot& s = SlotAt(c, n);
    if (s.name.length != 0 && s.skillId == skillId) return n;
  }
  return 0;
}

// The first free slot of the tier, 0 when all five are used.
int32_t FreeSlot(Character& c, int32_t tier) {
  for (int32_t n = tier * kSlotsPerTier - 4; n <= tier * kSlotsPerTier; ++n) {
    if (SlotAt(c, n).name.length == 0) return n;
  }
  return 0;
}

}  // namespace

bool CheckSkillBookUsable(int32_t* number) {
  Character& c = login::Current();
  const Item& book = heldItem;
  const int32_t tier = book.tier;
  int32_t found = tier;
  bool usable = false;
  // A book of a tier outside 1..4 would name slots outside 1..20.
  if (ValidTier(tier) && c.level > kTierLevel[static_cast<size_t>(tier - 1)] &&
      c.job < book.jobFlags.size() && book.jobFlags[c.job] != 0) {
    if (int32_t held = SlotWithSkill(c, tier, book.target)) {
      found = held;
    } else if (FreeSlot(c, tier) != 0) {
      usable = true;
      found = kSlotsPerTier * tier + 1;
    } else {
      found = 0;
    }
  }
  if (number) *number = found;
  return usable;
}

void LearnSkillFromBook(const Item& book) {
  Character& c = login::Current();
  const int32_t tier = book.tier;
  if (!ValidTier(tier) || SlotWithSkill(c, tier, book.target) != 0) return;
  const int32_t n = FreeSlot(c, tier);
  if (n == 0) return;
  SkillSlot& s = SlotAt(c, n);
  s = SkillSlot{};
  s.name = book.name;
  s.description = book.description;
  s.skillId = book.target;
  s.tier = book.tier;
  s.maxLevel = book.param;
  s.usageKind = book.kind;
  s.lineHeight = static_cast<uint8_t>(book.stats[10] & 0xFF);
  if (s.usageKind == 1) BindFreeHotkey(n);
  RecalcCharacterStats(false);
}

void LearnSkillById(int16_t itemId) {
  itemManager::CreateItem(itemId, -2, 0, 1, 0);
  if (heldItem.id == itemId && itemId != 0) LearnSkillFromBook(heldItem);
}

void SpendSkillPoints(int32_t slot, int32_t amount) {
  if (slot < 1 || slot > 20 || amount <= 0) return;
  Character& c = login::Current();
  SkillSlot& s = SlotAt(c, slot);
  int16_t& points = c.skillPoints[static_cast<size_t>((slot - 1) / kSlotsPerTier)];
  const int32_t moved =
      std::min({amount, static_cast<int32_t>(s.maxLevel) - s.level, static_cast<int32_t>(points)});
  if (moved <= 0) return;
  points = static_cast<int16_t>(points - moved);
  s.level = static_cast<uint8_t>(s.level + moved);
  RecalcCharacterStats(false);
}

void SpendAbilityPoints(int32_t stat, int32_t amount) {
  if (stat < 0 || stat > 3 || amount <= 0) return;
  Character& c = login::Current();
  std::array<int16_t*, 4> base{&c.strength, &c.dexterity, &c.intelligence, &c.luck};
  int16_t& value = *base[static_cast<size_t>(stat)];
  // A base stat saturates at the largest 16-bit value; points beyond stay.
  const int32_t moved = std::min({amount, static_cast<int32_t>(c.abilityPoints), 32767 - value});
  if (moved <= 0) return;
  c.abilityPoints = static_cast<int16_t>(c.abilityPoints - moved);
  value = static_cast<int16_t>(value + moved);
  RecalcCharacterStats(false);
}

bool IsKeyBound(int32_t code) {
  const KeyMap& map = login::Current().keyMap;
  for (int32_t a = 0; a <= kLastBindingAction; ++a) {
    if (map.keys[static_cast<size_t>(a)] == code) return true;
  }
  return false;
}

bool TryBindHotkey(int32_t code, int32_t n) {
  if (n < 1 || n > 20 || IsKeyBound(code)) return false;
  login::Current().keyMap.keys[static_cast<size_t>(kFirstHotkeyAction + n)] = static_cast<uint8_t>(code);
  return true;
}

void BindFreeHotkey(int32_t n) {
  // F1..F12 first, then the further codes in this order.
  struct Run {
    int32_t first, last;
  };
  static constexpr Run kRuns[] = {{112, 123}, {136, 143}, {151, 159}, {216, 216}, {193, 210}};
  for (const Run& r : kRuns) {
    for (int32_t code = r.first; code <= r.last; ++code) {
      if (TryBindHotkey(code, n)) return;
    }
  }
}

void SetSkillButton(int32_t n, int32_t mode) {
  if (n < 1 || n > 20 || (mode != 1 && mode != 2)) return;
  Character& c = login::Current();
  for (int32_t i = 1; i <= 20; ++i) {
    SkillSlot& s = SlotAt(c, i);
    if (i != n && s.buttonMode == mode) s.buttonMode = 0;
  }
  SlotAt(c, n).buttonMode = static_cast<uint8_t>(mode);
  (mode == 1 ? leftAttack : rightAttack).slot = static_cast<int16_t>(n);
  RecalcCharacterStats(false);
}

void ToggleSkillButton(int32_t slot, int32_t button) {
  if (slot < 1 || slot > 20 || (button != 1 && button != 10)) return;
  SkillSlot& s = SlotAt(login::Current(), slot);
  if (s.level == 0 || s.usageKind == 0) return;
  const bool left = button == 1;
  switch (s.buttonMode) {
    case 1:
      if (left) {
        s.buttonMode = 0;
        leftAttack.slot = 0;
      } else {
        SetSkillButton(slot, 2);
      }
      break;
    case 2:
      if (!left) {
        s.buttonMode = 0;
        rightAttack.slot = 0;
      } else {
        SetSkillButton(slot, 1);
      }
      break;
    case 3:
      s.buttonMode = 0;
      break;
    default:
      if (s.usageKind == 1) {
        s.buttonMode = 3;
      } else {
        SetSkillButton(slot, left ? 1 : 2);
      }
      break;
  }
}

void ResetSkills() {
  Character& c = login::Current();
  for (int32_t n = 1; n <= 20; ++n) {
    int16_t& points = c.skillPoints[static_cast<size_t>((n - 1) / kSlotsPerTier)];
    points = static_cast<int16_t>(std::min(32767, points + SlotAt(c, n).level));
    SlotAt(c, n) = SkillSlot{};
  }
  RecalcCharacterStats(false);
}

}  // namespace inventory
