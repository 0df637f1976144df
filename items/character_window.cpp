// The character window (screen 1): the statistics, the equipment slots
// around the figure, the three inventory tabs, the skills page and the
// monster-card page, the use prompts of dragged books and scrolls, and the
// per-frame drag protocol that moves items between slots.
#include <cstdio>
#include <string>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/book_manager.h"
#include "world/login.h"

namespace inventory {

// Draws the window and does its hit tests in the same pass. Each frame DrawCharacterWindow clears
// hoveredSlot and hoveredButton, the drawing helpers set them again from the mouse position, and
// RunDragProtocol then picks up, drops or describes an item accordingly. The mouse handlers act on
// the hoveredButton that the last drawn frame left behind. A dragged item lives in heldItem, and a
// nonzero id there at the start of a frame means that a drag is under way.
uint8_t page = 0;
// -1 for none, 0 to 4 for the tabs, 5 to 8 for the ability buttons, 11 to 30 for the skill point
// buttons and 31 to 50 for the skill icons. Skill slot 7, for example, has point button 17 and
// icon 37.
int16_t hoveredButton = -1;
// 0 means none. It cannot be confused with tab 0, because tabs act on the press and are not stored
// here.
int16_t pressedButton = 0;
// Carried from one frame to the next, so that the frame of the release still knows which prompt
// was open.
int32_t usePrompt = UsePrompt::None;
// Shared by the use prompts, which wrap it at 12, and the skills page, which wraps it at 4.
float promptAnimation = 0;
int16_t selectedCollectionSet = 0;
// 0 means that no slot is under the mouse.
int32_t hoveredSlot = 0;

namespace {

namespace Atlas {
enum : int32_t { Animation = 1, Interface = 2, Fonts = 5, Window = 7 };
}
namespace Font {
enum : int32_t { Value = 1, AbilityPoints = 8, Hint = 9, TierName = 12, Title = 17, Skill = 21 };
}
// Page tabs and buttons of hoveredButton.
namespace Button {
enum : int16_t {
  None = -1,
  LastTab = 4,
  FirstAbility = 5,
  LastAbility = 8,
  FirstSkillPoint = 11,
  FirstSkillIcon = 31
};
}
// Pages 0 to 2 are the inventory tabs.
constexpr int32_t kSkillsPage = 3;
constexpr int32_t kCollectionPage = 4;
constexpr int32_t kCellSize = 40;
// Six pixels more than a cell: icons are drawn 3 pixels up and left of the cell, so they overhang
// it by 3 on each side.
constexpr int32_t kHeldIconSize = 46;

// Glyph rows of the two-colour labels.
constexpr int32_t kRowDim = 931, kRowBright = 155, kRowShade = 144;

// Scratch text reused every frame, so a steady frame allocates nothing.
std::string text;

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}
void Icon(int32_t icon, int32_t x, int32_t y, int32_t size) {
  core::engine->RenderItem(icon, x, y, 1, size);
}

// text := the printf result.
template <class... A>
const std::string& Format(const char* format, A... args) {
  // snprintf returns the length the full text would have had, so the copy is capped at the 95
  // characters that fit, and an error gives an empty text. The result refers to the shared scratch
  // text and lasts only until the next Format or Thousands.
  char buf[96];
  int n = std::snprintf(buf, sizeof buf, format, args...);
  text.assign(buf, static_cast<size_t>(n < 0 ? 0 : n < 96 ? n : 95));
  return text;
}
// text := a value with "," between groups of three.
const std::string& Thousands(int64_t v) {
  char buf[40];
  int32_t n = 0;
  // The sign is written first and the digits after it: -1234567 takes 1 + 9 characters and becomes
  // "-1,234,567".
  if (v < 0) {
    buf[n++] = '-';
    v = -v;
  }
  n += itemManager::FormatDigits(v, true, buf + n);
  text.assign(buf, static_cast<size_t>(n));
  return text;
}

const ByteText& CharacterLabel(int32_t i) {
  // An index without an entry gives an empty label. The fallback is static so that the returned
  // reference stays valid.
  static const ByteText none;
  const ByteText* t = itemManager::uiTables.characterLabels.Get(i);
  return t ? *t : none;
}
const std::string& MiscLabel(int32_t i) {
  static const std::string none;
  const std::string* t = itemManager::uiTables.miscLabels.Get(i);
  return t ? *t : none;
}
void HelpLabel(int32_t label, int32_t x, int32_t y, int32_t help) {
  d2d::DrawHelpLabel(CharacterLabel(label), x, y, help);
}

bool Inside(int32_t x, int32_t y, int32_t w, int32_t h) {
  // Both edges are excluded: with x 100 and w 40, the columns 101 to 139 count as inside.
  // Neighbouring cells that share an edge are therefore never hit together.
  return x < core::mouseX && core::mouseX < x + w && y < core::mouseY && core::mouseY < y + h;
}

// ---- the statistics half

void DrawFrameAndRates() {
  static const std::string title = "CHARACTER INVENTORY";
  Sprite(Atlas::Window, 70, 47, 0, 0, 660, 505);
  d2d::DrawText(Font::Title, title, 347, 55);
  Sprite(Atlas::Window, 80, 69, 10, 505, 640, 272);
  Sprite(Atlas::Window, 617, 551, 251, 2536, 107, 32);
  for (int32_t i = 0; i < 3; ++i)
    d2d::DrawTwoLineLabel(MiscLabel(4 + i), 623, 551 + 9 * i, kRowDim, kRowShade, -1);
  const std::string& times = MiscLabel(10);
  // %g drops trailing zeros, so a factor of 2 shows as "2" and one of 1.5 as "1.5".
  d2d::DrawTwoLineLabel(Format("%s%g", times.c_str(), double(expFactor)), 680, 551, kRowBright, kRowShade,
                        -1);
  d2d::DrawTwoLineLabel(Format("%s%d", times.c_str(), dropBonus), 680, 560, kRowBright, kRowShade, -1);
  d2d::DrawTwoLineLabel(Format("%s%g", times.c_str(), double(moneyFactor)), 680, 569, kRowBright, kRowShade,
                        -1);
}

struct Caption {
  int16_t label, x, y, help;
};
// The label numbers do not follow the rows: 13 stands at y 256, below 14 and 15. DrawValues writes
// the matching values two pixels lower than these captions, so moving a row means changing both
// places.
constexpr Caption kCaptions[] = {
    {0, 88, 75, 1},     {1, 88, 96, 2},     {2, 88, 116, 10},   {3, 88, 134, 3},    {4, 88, 152, 4},
    {5, 88, 170, 5},    {6, 88, 228, 6},    {7, 88, 246, 7},    {8, 88, 264, 8},    {9, 88, 282, 9},
    {10, 518, 166, 20}, {11, 518, 184, 21}, {12, 518, 202, 22}, {14, 518, 220, 23}, {15, 518, 238, 24},
    {13, 518, 256, 25}, {22, 219, 116, 19},
};

void DrawAttackRows() {
  // A profile stores its minimum and the width above it: minimum 10 with range 5 is shown as
  // "10~15".
  auto range = [](const AttackProfile& a, int32_t y) {
    d2d::DrawText(Font::Value, Format("%d~%d", a.minimum, a.minimum + a.range), 618, y);
  };
  // The weapon class decides what the two rows at y 74 and 92 hold. Class 0 shows two captions
  // without figures, class 4 a second attack range, class 12 a percentage, and the others an item
  // bonus when there is one.
  switch (weaponClass) {
    case 0:
      HelpLabel(17, 518, 74, 0);
      HelpLabel(17, 518, 92, 0);
      break;
    case 4:
      HelpLabel(16, 518, 74, 26);
      d2d::DrawLevelRange(basicAttack.minimum, basicAttack.minimum + basicAttack.range, 618, 76);
      HelpLabel(20, 518, 92, 28);
      range(secondAttack, 94);
      break;
    case 12:
      HelpLabel(16, 518, 74, 26);
      range(basicAttack, 76);
      HelpLabel(19, 518, 92, 29);
      d2d::DrawText(Font::Value, Format("%d%%", itemStat9Total), 618, 94);
      break;
    default:
      HelpLabel(16, 518, 74, 26);
      d2d::DrawLevelRange(basicAttack.minimum, basicAttack.minimum + basicAttack.range, 618, 76);
      if (itemStat1Total != 0) {
        HelpLabel(21, 518, 92, 30);
        d2d::DrawText(Font::Value, Format("%d", itemStat1Total), 618, 94);
      } else {
        HelpLabel(17, 518, 92, 0);
      }
      break;
  }
}

// The skill attack of a mouse button: the bound skill's name and damage,
// or "no skill".
void DrawSkillAttackRow(const AttackProfile& a, int32_t y, int32_t help, int32_t helpNone) {
  Character& c = login::Current();
  // Attack slots count from 1 and the array from 0. A number outside 1 to 20 means that no skill
  // is bound.
  if (a.slot >= 1 && a.slot <= 20) {
    const SkillSlot& s = c.skills[static_cast<size_t>(a.slot - 1)];
    d2d::DrawHelpLabel(s.name, 518, y, help);
    // Without a spread the damage is a single number instead of a range.
    if (a.range != 0) {
      d2d::DrawText(Font::Value, Format("%d~%d", a.minimum, a.minimum + a.range), 618, y + 2);
    } else {
      d2d::DrawText(Font::Value, Format("%d", a.minimum), 618, y + 2);
    }
  } else {
    HelpLabel(18, 518, y, helpNone);
  }
}

void DrawStatValue(int32_t total, int32_t base, int32_t y) {
  // The base value is added in brackets only when the total exceeds it: total 25 over base 20
  // shows both, while total 18 under base 20 shows just 18.
  if (base < total) {
    d2d::DrawText(Font::Value, Format("%d\x1e(%d)", total, base), 135, y);
  } else {
    d2d::DrawText(Font::Value, Format("%d", total), 135, y);
  }
}

void DrawValues() {
  Character& c = login::Current();
  d2d::DrawText(Font::Value, c.name, 135, 77);
  if (const ByteText* job = itemManager::uiTables.jobNames.Get(c.job))
    d2d::DrawByteText(Font::Value, *job, 135, 98);
  d2d::DrawText(Font::Value, Format("%d", c.level), 135, 118);
  // Entry 0 of the kill counts supplies the figure beside caption 22; a character without that
  // entry shows 0.
  const KillCount* deaths = c.killCounts.Get(0);
  d2d::DrawText(Font::Value, Format("%d", deaths ? deaths->kills : 0), 256, 118);
  d2d::DrawText(Font::Value, Format("%d\x1e/\x1e%d", hp, maxHp), 135, 136);
  d2d::DrawText(Font::Value, Format("%d\x1e/\x1e%d", mp, maxMp), 135, 154);

  int64_t exp = c.exp.Whole().ToInt64();
  // The percentage is rounded to two decimals before it is printed: 1 of 3 EXP gives 3333.33,
  // rounded to 3333 and shown as 33.33. A zero entry is treated like a missing one, which avoids
  // the division by zero.
  const int32_t* need = itemManager::uiTables.expTable.Get(c.level);
  // A level without an EXP-table entry shows 0 %.
  double percent = need && *need != 0 ? RoundHalfEven(double(exp) * 100.0 / *need * 100.0) / 100.0 : 0.0;
  char digits[40];
  itemManager::FormatDigits(exp, true, digits);
  d2d::DrawText(Font::Value, Format("%s\x1e(%.2f%%)", digits, percent), 135, 172);
  DrawMoney(c.money, 278, 315);

  DrawStatValue(totalStr, c.strength, 230);
  DrawStatValue(totalDex, c.dexterity, 248);
  DrawStatValue(totalInt, c.intelligence, 266);
  DrawStatValue(totalLuk, c.luck, 284);
  d2d::DrawText(Font::Value, Format("%d", accuracy[0]), 602, 168);
  d2d::DrawText(Font::Value, Format("%d", avoid), 602, 186);
  d2d::DrawText(Font::Value, Format("%d", weaponDefence), 602, 204);
  d2d::DrawText(Font::Value, Format("%d%%", magicDefence), 602, 222);
  d2d::DrawText(Font::Value, Format("%d%%", statusResistance), 602, 240);
  d2d::DrawText(Font::Value, Format("%d%%", speed), 602, 258);
}

// ---- slots

const SlotLayout* Layout(int32_t s) {
  // Null when the table has no such slot, as after a failed load, so callers must test the result.
  return itemManager::uiTables.slotLayout.Get(s);
}
void Cell(const SlotLayout& l) {
  Sprite(Atlas::Interface, l.x, l.y, l.frameX, 0, kCellSize, kCellSize);
}
bool Dragging() {
  // True only for an item kept from an earlier frame if it is asked before the slots are drawn,
  // because HoverSlot puts merely hovered items into heldItem too.
  return heldItem.id != 0;
}

// The slot is hovered when the mouse is strictly inside its cell; with
// nothing held, the hovered item is copied into the held buffer for the
// tooltip and the pick-up.
bool HoverSlot(int32_t s, const SlotLayout& l, const Item* item, bool dragging) {
  if (!Inside(l.x, l.y, kCellSize, kCellSize)) return false;
  // Set for empty slots as well, since a dragged item may be dropped there.
  hoveredSlot = s;
  if (!dragging && item && item->id != 0 && heldItem.id == 0) heldItem = *item;
  return true;
}

// The skill-book frame behind the learn prompt and the learn effect.
void DrawSkillBookFrame() {
  Sprite(Atlas::Animation, 317, 152, 338, 1060, 166, 88);
  promptAnimation += core::step0_05;
  // The wrap comes before the drawing, so the truncated frame number stays within 0 to 11. At 3.7,
  // for example, frame 3 is taken from sheet row 261.
  if (promptAnimation >= 12) promptAnimation = 0;
  Sprite(Atlas::Animation, 318, 153, 340, 87 * Truncate(promptAnimation), 164, 87);
  Sprite(Atlas::Interface, 376, 184, 408, 103, 48, 48);
}

// The success or failure animation of a scroll or a learned skill; the rest
// of the window waits until it has played.
void DrawEffect() {
  const SlotLayout* l = Layout(effectSlot);
  // A learned skill plays over the book frame, while a scroll plays over the worn item it was used
  // on.
  if (effectSlot == Slot::SkillBook) {
    DrawSkillBookFrame();
  } else if (l && effectSlot >= Slot::FirstEquipment && effectSlot <= Slot::LastEquipment) {
    Cell(*l);
    Icon(login::Current().Equip(effectSlot).icon, l->x - 3, l->y - 3, kHeldIconSize);
  }
  if (l) {
    Sprite(Atlas::Animation, l->x - effectOffsetX, l->y - 34, effectSheetX, 106 * Truncate(effectCounter),
           102, 106);
  }
  // The counter advances even when the slot has no layout, so the effect ends and the window comes
  // back in that case too.
  effectCounter += core::step0_2;
  if (effectCounter > float(effectFrames)) effectRunning = 0;
}

// One row of the use prompts: the held item it is for, the drop cell (the
// mouse strictly inside), the use slot and how the prompt is drawn.
struct PromptRow {
  int32_t state;
  int32_t cellTop;
  int32_t slot;
  int32_t sheetX;  // the animated frame's sheet, 0 for the book and skill-book frames
  int32_t captionX;
  const char* caption;
  bool persists;  // the state outlives a frame without the left button
};
constexpr PromptRow kPrompts[] = {
    {UsePrompt::LearnSkill, 187, Slot::SkillBook, 0, 365, "LEARN A SKILL?", true},
    {UsePrompt::ReadBook, 187, Slot::Book, 0, 376, "READ A BOOK?", true},
    {UsePrompt::TeleportScroll, 177, Slot::TeleportScroll, 908, 383, "USE SCROLL?", false},
    {UsePrompt::TeleportArtifact, 177, Slot::Artifact, 1212, 370, "USE ARTIFACT?", false},
};

const PromptRow* PromptFor(const Item& held) {
  int32_t state = UsePrompt::None;
  if (held.type == ItemType::BookOrArtifact && held.kind == 1) state = UsePrompt::ReadBook;
  if (held.type == ItemType::BookOrArtifact && held.kind == 2) state = UsePrompt::TeleportArtifact;
  // A skill book that cannot be used opens no prompt, so the slots stay visible while it is
  // dragged.
  if (held.type == ItemType::SkillBook && CheckSkillBookUsable()) state = UsePrompt::LearnSkill;
  if (held.type == ItemType::TeleportScroll) state = UsePrompt::TeleportScroll;
  // An item without a use keeps the state None, which matches no row.
  for (const PromptRow& r : kPrompts) {
    if (r.state == state) return &r;
  }
  return nullptr;
}

void DrawPrompt(const PromptRow& r) {
  // The caption is found by the row's position in kPrompts. A new row there needs an entry here,
  // and the row passed in must be an element of that array, not a copy.
  static const std::string captions[] = {kPrompts[0].caption, kPrompts[1].caption, kPrompts[2].caption,
                                         kPrompts[3].caption};
  if (r.state == UsePrompt::ReadBook) {
    Sprite(Atlas::Interface, 324, 152, 702, 452, 180, 185);
    Sprite(Atlas::Interface, 376, 184, 408, 103, 48, 48);
  } else if (r.state == UsePrompt::LearnSkill) {
    DrawSkillBookFrame();
  } else {
    promptAnimation += core::step0_05;
    if (promptAnimation >= 12) promptAnimation = 0;
    Sprite(Atlas::Animation, 318, 153, r.sheetX, 86 * Truncate(promptAnimation), 164, 86);
  }
  Sprite(Atlas::Window, 317, 90, 494, 1840, 166, 40);
  if (r.sheetX != 0) Sprite(Atlas::Interface, 376, 174, 408, 103, 48, 48);
  d2d::DrawOutlinedText(captions[&r - kPrompts], r.captionX, 103, 275, 476);
}

// Hit test and drawing of the use prompt of the held item.
void RunUsePrompt() {
  const PromptRow* r = Dragging() ? PromptFor(heldItem) : nullptr;
  if (!r) {
    usePrompt = UsePrompt::None;
    return;
  }
  // On release the prompt still stands from the previous frame, so this test must come before the
  // state is changed below. The cell covers x 380 to 419 and, for a cellTop of 187, y 188 to 228.
  // The slot set here is where RunDragProtocol drops the item later in the same frame.
  if (core::lastPressedCode == 0 && usePrompt == r->state && 379 < core::mouseX && core::mouseX < 420 &&
      r->cellTop < core::mouseY && core::mouseY < r->cellTop + 42) {
    hoveredSlot = r->slot;
  }
  if (core::lastPressedCode == 1) {
    usePrompt = r->state;
    DrawPrompt(*r);
  } else if (!r->persists) {
    usePrompt = UsePrompt::None;
  }
}

// Whether an empty equipment slot shows a blocked marker instead of its hint.
bool Blocked(int32_t s) {
  // The two worn flags are refreshed by DrawCharacterWindow before the equipment is drawn.
  return (s == Slot::Shield && twoHandedWorn) || (s == Slot::Bottom && overallWorn) ||
         (s == Slot::Ammunition && !usesAmmo);
}

void DrawEquipment(bool dragging) {
  auto& layout = itemManager::uiTables.slotLayout;
  Character& c = login::Current();
  for (int32_t s = Slot::FirstEquipment; s <= Slot::LastEquipment; ++s) {
    // While an item is dragged, only the slots that may take it stay visible.
    if (SlotLayout* l = layout.Get(s)) l->highlight = dragging ? (CanWear(l->acceptedType, s) ? 1 : 0) : -1;
  }
  // Cells are drawn before the figure and icons after it, so the figure covers the empty cells but
  // not the items. That is why the slots are walked again below.
  for (int32_t s = Slot::FirstEquipment; s <= Slot::LastEquipment; ++s) {
    const SlotLayout* l = Layout(s);
    if (l && l->highlight != 0) Cell(*l);
  }
  if (c.look.gender == 1) {
    Sprite(Atlas::Interface, 330, 90, 0, 236, 160, 209);
  } else {
    Sprite(Atlas::Interface, 333, 86, 160, 236, 160, 209);
  }
  bool scrollHeld = dragging && heldItem.type == ItemType::UpgradeScroll;
  for (int32_t s = Slot::FirstEquipment; s <= Slot::LastEquipment; ++s) {
    const SlotLayout* l = Layout(s);
    // A hidden slot is not hit-tested either, so it cannot become the drop target.
    if (!l || l->highlight == 0) continue;
    Item& item = c.Equip(s);
    HoverSlot(s, *l, &item, dragging);
    // While something other than an upgrade scroll is dragged, worn items give way to the marker
    // or the hint. A scroll is used on a worn item, so the icons stay.
    if (item.id != 0 && (!dragging || scrollHeld)) {
      Icon(item.icon, l->x - 3, l->y - 3, kHeldIconSize);
    } else if (Blocked(s)) {
      Sprite(Atlas::Interface, l->x + 14, l->y + 13, 400, 19, 12, 16);
    } else {
      d2d::DrawText(Font::Hint, l->hint, l->x + 4, l->y + 4);
    }
  }
}

void DrawGrid(bool dragging) {
  bool fromEquipment = dragging && heldOrigin >= Slot::FirstEquipment && heldOrigin <= Slot::LastEquipment;
  for (int32_t s = Slot::FirstInventory; s <= Slot::LastInventory; ++s) {
    SlotLayout* l = itemManager::uiTables.slotLayout.Get(s);
    if (!l) continue;
    // An item taken off the body may go only where CanSwapBack allows it, while one from elsewhere
    // may go to any cell of the grid.
    l->highlight = !dragging ? -1 : !fromEquipment || CanSwapBack(s, page) ? 1 : 0;
    if (l->highlight == 0) continue;
    DrawSlotCell(s, SlotItem(s, page), dragging);
  }
}

void DrawSkillsPage() {
  static const std::string tiers[4] = {"BASIC", "ADVANCED", "EXPERT", "MASTER"};
  Character& c = login::Current();
  Sprite(Atlas::Window, 80, 340, 10, 777, 640, 202);
  for (int32_t t = 1; t <= 4; ++t) {
    d2d::DrawText(Font::TierName, tiers[t - 1], 102 + 160 * (t - 1), 341);
    int32_t points = c.skillPoints[static_cast<size_t>(t - 1)];
    if (points > 0) {
      Sprite(Atlas::Interface, 47 + 160 * t, 344, 428, 75, 28, 14);
      d2d::DrawTextRightAligned(Font::Value, Format("%d", points), 74 + 160 * t, 345);
    }
  }
  promptAnimation += core::step0_05;
  // A higher value left over from a use prompt also restarts at 0 here, so the frame stays within
  // 0 to 3.
  if (promptAnimation >= 4) promptAnimation = 0;
  for (int32_t slot = 1; slot <= 20; ++slot) {
    const SkillSlot& s = c.skills[static_cast<size_t>(slot - 1)];
    // A learned skill starts at level 0, so every named slot is shown.
    if (s.name.length == 0) continue;
    // The slots fill four columns of five, one column for each tier. Slot 8 lies in column 1, row
    // 2, at x 245 and y 434.
    int32_t column = (slot - 1) / 5;
    int32_t x = 85 + 160 * column, y = 362 + 36 * ((slot - 1) % 5);
    bool hovered = core::engine->RenderSkill(s.skillId, x, y, 32);
    if (hovered) hoveredButton = static_cast<int16_t>(Button::FirstSkillIcon - 1 + slot);
    d2d::DrawWrappedByteText(Font::Skill, s.name, x + 37, y + 4, 0, 118);
    d2d::DrawText(Font::Skill, Format("Level: %d / %d", s.level, s.maxLevel), x + 37, y + 21);
    // The button call stands last in the condition because it also draws: without points, or at
    // the highest level, the button is neither shown nor hit.
    if (c.skillPoints[static_cast<size_t>(column)] > 0 && s.level < s.maxLevel &&
        d2d::DrawSmallButton(x + 137, y + 18)) {
      hoveredButton = static_cast<int16_t>(Button::FirstSkillPoint - 1 + slot);
    }
    // Modes 1 to 3 pick a column of the animated frame sheet; mode 2 starts at x 356.
    if (s.buttonMode >= 1 && s.buttonMode <= 3) {
      Sprite(Atlas::Interface, x - 2, y - 2, 284 + 36 * s.buttonMode, 236 + 36 * Truncate(promptAnimation),
             36, 36);
    }
  }
}

void DrawButtonsAndTabs() {
  Character& c = login::Current();
  if (c.abilityPoints > 0) {
    DrawAbilityPointButtons();
    d2d::DrawTextRightAligned(Font::AbilityPoints, Format("%d", c.abilityPoints), 276, 211);
  }
  DrawTabRow(304, Button::LastTab + 1, page);
}

}  // namespace

void DrawAbilityPointButtons() {
  Sprite(Atlas::Interface, 255, 209, 400, 41, 23, 13);
  for (int32_t i = 0; i < 4; ++i) {
    // The buttons stand on the rows of the four statistics, y 230 to 284, and report numbers 5 to
    // 8.
    if (d2d::DrawSmallButton(266, 230 + 18 * i))
      hoveredButton = static_cast<int16_t>(Button::FirstAbility + i);
  }
}

void DrawSlotCell(int32_t s, const Item* item, bool dragging) {
  const SlotLayout* l = Layout(s);
  if (!l) return;
  Cell(*l);
  HoverSlot(s, *l, item, dragging);
  if (item && item->id != 0) Icon(item->icon, l->x - 3, l->y - 3, kHeldIconSize);
}

void DrawTabRow(int32_t left, int32_t count, int32_t shown) {
  for (int32_t i = 0; i < count; ++i) {
    int32_t x = left + 39 * i;
    bool hovered = x < core::mouseX && core::mouseX < x + 39 && 320 < core::mouseY && core::mouseY < 337;
    if (hovered) hoveredButton = static_cast<int16_t>(i);
    // The shown tab keeps its look even under the mouse, though it still counts as hovered.
    int32_t look = i == shown ? 311 : hovered ? 349 : 330;
    d2d::DrawCaptionLabel(i, look, x, 319, kRowBright, kRowShade);
  }
}

void DrawMoney(const codec::Decimal& money, int32_t right, int32_t y) {
  d2d::DrawTextRightAligned(Font::Value, Thousands(money.Whole().ToInt64()), right, y);
}

void RunDragProtocol(int32_t tab, bool dragging, bool shop) {
  int32_t s = hoveredSlot;
  // While a button is down nothing is dropped. The early return keeps heldItem, so an item picked
  // up in this frame is seen as dragged in the next.
  if (core::mouseHeld) {
    if (dragging) {
      Icon(heldItem.icon, core::mouseX - kHeldIconSize / 2, core::mouseY - kHeldIconSize / 2, kHeldIconSize);
    } else if (heldItem.id != 0 && s != 0) {
      PickUpItem(s, tab, core::lastPressedCode == 2);
    }
    return;
  }
  if (dragging) {
    // Only a slot that the wear and swap-back rules offer takes the item;
    // anywhere else it goes back to where it came from.
    const SlotLayout* l = Layout(s);
    bool equipment = s >= Slot::FirstEquipment && s <= Slot::LastEquipment;
    bool fromEquipment = heldOrigin >= Slot::FirstEquipment && heldOrigin <= Slot::LastEquipment;
    // Slot 0 stands for no valid target.
    if (equipment && (!l || !CanWear(l->acceptedType, s))) s = 0;
    if (fromEquipment && s >= Slot::FirstInventory && s <= Slot::LastStash && !CanSwapBack(s, tab)) s = 0;
    DropHeldItem(s, tab, 0);
    // UseHeldBookOrArtifact tests for this state to learn that an item has just been dropped.
    core::cursorState = 4;
  } else if (s != 0 && heldItem.id != 0) {
    itemManager::DrawItemTooltip(heldItem, shop);
    if (shop && core::shopAction) {
      // Cleared before the move, so one shop action moves one item only.
      core::shopAction = false;
      MoveByShopAction(s, tab);
    }
  }
  // Forgets the hover copy; otherwise the next frame would take it for a drag. Only the id is
  // cleared, because UseHeldBookOrArtifact still reads the other fields.
  heldItem.id = 0;
}

void DrawCharacterWindow() {
  // These must be cleared before the drawing, which only sets them when something is hit.
  hoveredButton = Button::None;
  hoveredSlot = 0;
  d2d::helpIndex = 0;
  DrawFrameAndRates();
  for (const Caption& c : kCaptions) HelpLabel(c.label, c.x, c.y, c.help);
  DrawAttackRows();
  DrawSkillAttackRow(leftAttack, 112, 27, 40);
  DrawSkillAttackRow(rightAttack, 130, 31, 41);
  DrawValues();
  if (effectRunning) {
    DrawEffect();
    // While an effect plays, no slot, tab or button is tested, so hoveredButton stays at none and
    // clicks do nothing.
    return;
  }
  Character& c = login::Current();
  twoHandedWorn = IsTwoHanded(c.Equip(Slot::Weapon));
  overallWorn = c.Equip(Slot::Top).type == ItemType::Overall;

  // Taken once, before HoverSlot can fill heldItem, and passed on so that the whole frame agrees
  // on it.
  bool dragging = Dragging();
  if (dragging) core::cursorState = 3;
  // Must run before the slots, because an open prompt takes the place of the equipment and the
  // grid on the inventory pages. The skills page keeps its equipment either way.
  RunUsePrompt();
  if ((page <= 2 && usePrompt == UsePrompt::None) || page == kSkillsPage) DrawEquipment(dragging);
  if (page <= 2 && usePrompt == UsePrompt::None) DrawGrid(dragging);
  if (page == kSkillsPage) DrawSkillsPage();
  if (page == kCollectionPage) DrawCollectionPage();
  // Without tabs on screen, the page cannot be changed in the middle of a drag.
  if (!dragging) DrawButtonsAndTabs();
  RunDragProtocol(page, dragging, false);
  if (hoveredButton >= Button::FirstSkillIcon)
    DrawSkillTooltip(hoveredButton - (Button::FirstSkillIcon - 1), false);
  // Drawn last, so that the tooltip lies over everything else.
  if (d2d::helpIndex > 0) d2d::DrawHelpTooltip();
}

void CharacterWindowMouseDown(int32_t) {
  pressedButton = 0;
  // Tabs switch at once, while the point buttons and skill icons wait for the release.
  if (hoveredButton >= 0 && hoveredButton <= Button::LastTab) {
    page = static_cast<uint8_t>(hoveredButton);
    promptAnimation = 0;
  } else if ((hoveredButton >= Button::FirstAbility && hoveredButton <= Button::LastAbility) ||
             (hoveredButton >= Button::FirstSkillPoint && hoveredButton <= 50)) {
    pressedButton = hoveredButton;
  }
}

void CharacterWindowMouseUp(int32_t code) {
  // Releasing the mouse away from the pressed button cancels the click.
  if (pressedButton == 0 || pressedButton != hoveredButton) return;
  // The button code decides the amount: 2 gives 10, 4 gives 100, and another code is used as it
  // is, so 1 gives 1.
  int32_t n = code == 2 ? 10 : code == 4 ? 100 : code;
  int32_t b = pressedButton;
  if (b >= Button::FirstAbility && b <= Button::LastAbility) {
    SpendAbilityPoints(b - Button::FirstAbility, n);
  } else if (b >= Button::FirstSkillPoint && b < Button::FirstSkillIcon) {
    // Converts the button number back to a slot counted from 1: button 17 minus 10 is slot 7.
    SpendSkillPoints(b - (Button::FirstSkillPoint - 1), n);
  } else if (b >= Button::FirstSkillIcon && b <= 50) {
    ToggleSkillButton(b - (Button::FirstSkillIcon - 1), n);
  }
}

void UseHeldBookOrArtifact() {
  // The last held record keeps its fields after the drop cleared its id.
  const Item& last = heldItem;
  if (core::cursorState != 4 || last.type != ItemType::BookOrArtifact) return;
  if (last.kind == 1) {
    // A book that does not open leaves the current screen in place.
    if (!bookManager::OpenBook(last.family)) return;
    core::SetScreen(Screen::Book);
    core::skipNextRelease = true;
  } else if (last.kind == 2) {
    TravelWithItem(last, true);
  }
}

void ResetCharacterWindow() {
  // Only the window's own state is reset; heldItem and a running effect are left alone.
  page = 0;
  hoveredButton = Button::None;
  pressedButton = 0;
  usePrompt = UsePrompt::None;
  promptAnimation = 0;
  selectedCollectionSet = 0;
  hoveredSlot = 0;
}

}  // namespace inventory
