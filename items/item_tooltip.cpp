// Item tooltips: the layout of an item's box (frame heights, quality look,
// price text) computed when the hovered item changes, and the per-frame
// drawing of the frame, name, icon, requirement and stat lines.
#include <string>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"

namespace itemManager {

// Draws the box that describes an item, beside the mouse or in a fixed panel. A draw call compares
// the item with the cached key and, on a difference, runs a layout that sets the heights, frame,
// bullet row and tag text; placing and drawing then read those variables, so the layout has to
// come first. Instances and templates share this one cache, and each layout clears the other's
// key. LayoutHeights counts the lines that DrawContents later draws, in separate code, so a change
// to a type's lines belongs in both.
int32_t tooltipHeader = 0;
int32_t tooltipHeight = 0;
int32_t tooltipFrameX = 0;
int32_t tooltipRarity = 0;
ByteText tooltipPriceText;
int16_t tooltipCachedId = 0;
int32_t tooltipCachedCount = 0;
uint8_t tooltipCachedState = 0;
int16_t templateTooltipIndex = 0;

namespace {

// Fonts of the tooltips.
namespace Font {
enum : int32_t { Price = 4, Number = 6, Caption = 7, Requirement = 10, Unmet = 11, LargeName = 14 };
}
// Besides glyphs, this atlas supplies the separator line, the job marks and the price tag's
// background.
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kFrameAtlas = 2;
// Width of the box and also the step between frame looks, which lie side by side in the atlas at
// source x 0, 234 and 468.
constexpr int32_t kWidth = 234;
// Frame top heights: wearables, ammunition and skill books have the tall
// requirement block; the other types the short one.
constexpr int32_t kTallHeader = 123;
constexpr int32_t kShortHeader = 107;
// Height of one text line. The layout adds it for each line counted and the drawing moves y by it,
// so the two stay in step.
constexpr int32_t kLine = 12;

// Stat indices of the item record.
namespace Stat {
// Positions in an item's stats and a template's variance. The line tables below use bare numbers
// for the positions that have no name here.
enum : int32_t {
  Attack = 0,
  Str = 5,
  Dex = 6,
  Int = 7,
  Luk = 8,
  Hp = 14,
  Mp = 15,
};
}
// The caption of each stat in the stat labels.
constexpr int32_t kStatCaption[16] = {6, 13, 14, 17, 18, 0, 1, 2, 3, 11, 12, 15, 16, 19, 4, 5};
namespace Caption {
enum : int32_t { UpgradeSlots = 20, Hp = 21, Mp = 22, Quantity = 23, Price = 25 };
}
namespace ItemLabel {
enum : int32_t { SuccessRate = 0, DestroyWarning = 1, NoSlotLimit = 2, IdLabel = 3, PriceLabel = 4 };
}

// One stat line of a list: stat index and its signs.
struct StatLine {
  // Indexes stats, variance and kStatCaption alike, so it must stay within 0..15.
  int32_t stat;
  bool plus;
  bool percent;
};
// Wearables, in drawing order.
constexpr StatLine kWearableLines[16] = {
    {Stat::Str, true, false},
    {Stat::Dex, true, false},
    {Stat::Int, true, false},
    {Stat::Luk, true, false},
    {Stat::Hp, true, false},
    {Stat::Mp, true, false},
    {Stat::Attack, false, false},
    {9, false, true},
    {10, false, false},
    {1, false, false},
    {2, false, false},
    {11, true, true},
    {12, true, true},
    {3, true, false},
    {4, true, false},
    {13, true, true},
};
// Timed-effect consumables (kind 2).
constexpr StatLine kEffectLines[6] = {{Stat::Attack, true, false},
                                      {1, true, false},
                                      {2, true, false},
                                      {3, true, false},
                                      {4, true, false},
                                      {13, true, true}};
// Upgrade scrolls: the bonuses they add.
constexpr StatLine kScrollLines[15] = {
    {Stat::Str, true, false},
    {Stat::Dex, true, false},
    {Stat::Int, true, false},
    {Stat::Luk, true, false},
    {Stat::Hp, true, false},
    {Stat::Mp, true, false},
    {Stat::Attack, true, false},
    {1, true, false},
    {2, true, false},
    {11, true, true},
    {10, true, false},
    {12, true, true},
    {3, true, false},
    {4, true, false},
    {13, true, true},
};

// Quality look: the bullet row offset and the frame's source x by quality band.
struct QualityBand {
  // Inclusive upper limit. The bands are searched from the front and the first match wins, so they
  // must stay in ascending order.
  float upTo;
  int32_t rarity;
  int32_t frameX;
};
// A quality of 0.5 passes 0.35 and stops at 0.76: bullet row 0, plain frame at x 0. A quality of
// 1.0 stops at 1.49: row 45, second frame at x 234.
constexpr QualityBand kQualityBands[] = {
    {0.35f, 15, 0}, {0.76f, 0, 0}, {0.99f, 30, 0}, {1.49f, 45, kWidth}, {3.0f, 75, kWidth},
};
// Used for a quality above 3. Its limit of 0 is never compared, because this band is the starting
// value of the search and not part of the table.
constexpr QualityBand kTopBand = {0, 60, kWidth};

// Job marks: six sprites of atlas 5, allowed (source y 77) or not (64).
struct JobMark {
  // Offset from the box's left edge, source x and width. The sprites adjoin in the atlas (670 + 40
  // = 710) and are drawn 2 pixels apart (9 + 40 + 2 = 51).
  int32_t dx, sx, w;
};
constexpr JobMark kJobMarks[6] = {{9, 670, 40},   {51, 710, 38},  {91, 748, 38},
                                  {131, 786, 37}, {170, 823, 24}, {196, 847, 29}};

// The key of the instance layout beyond id, count and trade state: two items
// of one id and count can still differ in their rolls and quality.
struct CachedRolls {
  // Compared exactly, without a tolerance: the cache holds a plain copy of the item's value, so an
  // unchanged item matches.
  float quality = 0;
  std::array<int16_t, 16> stats{};
  uint8_t tab = 0;
  bool operator==(const CachedRolls&) const = default;
};
CachedRolls cachedRolls;
// Whether the cache holds the template layout (so an instance never reuses it).
bool cacheHoldsTemplate = false;

// Scratch texts, kept so that a steady frame allocates nothing.
std::string scratch;

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}
// Takes the box's left edge, not the line's: 7 pixels in, 220 long, which leaves 7 free on the
// right of the 234.
void Separator(int32_t x, int32_t y) {
  Sprite(kFontAtlas, x + 7, y, 670, 90, 220, 1);
}

const ByteText* Label(const GrowArray<ByteText>& list, int32_t i) {
  return list.Get(i);
}
// Falls back to one shared blank text when the table has no such entry, so callers can use the
// result without a null test.
const ByteText& StatCaption(int32_t caption) {
  static const ByteText none;
  const ByteText* t = uiTables.statLabels.Get(caption);
  return t ? *t : none;
}
const ByteText& ItemText(int32_t i) {
  static const ByteText none;
  const ByteText* t = uiTables.itemLabels.Get(i);
  return t ? *t : none;
}
void DrawLabel(int32_t font, const GrowArray<ByteText>& list, int32_t i, int32_t x, int32_t y) {
  if (const ByteText* t = Label(list, i)) d2d::DrawByteText(font, *t, x, y);
}

// Width of a text's drawable characters in a font.
int32_t Width(int32_t font, const ByteText& t) {
  // Without the font the width is 0, so whatever follows the text starts right at its left edge.
  const BitmapFont* f = fonts.Get(font);
  if (!f) return 0;
  int32_t w = 0;
  for (int32_t i = 1; i <= t.length; ++i) {
    const uint8_t* c = t.codes.Get(i);
    // The advances start at the space, code 32: "A" (65) reads element 33. Codes outside 32..126
    // add no width.
    if (c && *c >= 32 && *c <= 126) w += f->advances[static_cast<size_t>(*c - 32)];
  }
  return w;
}
// Draws a short text at the pen and moves the pen past it.
void Run(int32_t font, const char* text, int32_t& penX, int32_t y) {
  scratch.assign(text);
  d2d::DrawText(font, scratch, penX, y);
  // The pen is the caller's variable, so successive calls set "+", digits and "%" next to each
  // other.
  penX += d2d::MeasureText(font, scratch);
}

// The same type range in which SetSellPrice prices by quality. Other types keep the plain frame
// and bullet row 0.
bool Graded(const Item& it) {
  return it.type >= ItemType::Weapon && it.type <= ItemType::LastSlotted;
}
void SetQualityLook(const Item& it) {
  tooltipRarity = 0;
  tooltipFrameX = 0;
  if (!Graded(it)) return;
  QualityBand band = kTopBand;
  float q = it.quality;
  // A negative quality gets the look of the lowest band. The search would give the same band; the
  // test spells the case out.
  if (q < 0) {
    band = kQualityBands[0];
  } else {
    for (const QualityBand& b : kQualityBands) {
      if (q <= b.upTo) {
        band = b;
        break;
      }
    }
  }
  tooltipRarity = band.rarity;
  tooltipFrameX = band.frameX;
}

// Frame heights by type. `shown(stat)` says whether a stat line counts;
// `quantity` whether the quantity line is shown.
template <class Shown>
void LayoutHeights(const Item& it, Shown shown, bool quantity, bool fromTemplate, int32_t extra) {
  // Height of the part below the header. Where lines are listed, the base is the gap above the
  // first line plus a border of 6 below the last.
  int32_t h = 0;
  auto add = [&](bool on) {
    if (on) h += kLine;
  };
  int32_t header = kShortHeader;
  switch (it.type) {
    case ItemType::Rest:
      h = 10;
      add(shown(Stat::Hp));
      add(shown(Stat::Mp));
      // With no line to show, just the bottom border of 6 remains. DrawContents reads a height
      // below 7 as the sign to leave out the separator.
      if (h == 10) h = 6;
      break;
    case ItemType::Ammunition:
      header = kTallHeader;
      // The base 22 covers the kind name, 34 the attack line as well. Arrows with attack and a
      // quantity give 34 + 12 = 46, so the box is 123 + 46 = 169 high; the last line ends at 163,
      // 6 above the edge.
      h = shown(Stat::Attack) ? 34 : 22;
      add(shown(Stat::Str));
      add(quantity);
      break;
    case ItemType::Consumable:
      h = fromTemplate && it.kind == ItemKind::MonsterCard ? 6 : 10;
      add(shown(Stat::Hp));
      for (int32_t s : {int32_t(Stat::Mp), int32_t(Stat::Attack), 1, 2, 3, 4, 13}) add(shown(s));
      add(it.param != 0);
      add(quantity);
      break;
    case ItemType::BookOrArtifact:
    case ItemType::TeleportScroll:
      // 22 is the usual 10 plus one quantity line; a template without a quantity range keeps only
      // the border.
      h = fromTemplate && extra <= 0 ? 6 : 22;
      break;
    case ItemType::SkillBook:
      header = kTallHeader;
      // Two fixed label lines, drawn at 127 and 139, end at 151; with the border of 6 that makes
      // 157 = 123 + 34.
      h = 34;
      break;
    case ItemType::UpgradeScroll:
      h = 10;
      add(shown(Stat::Str));
      for (int32_t s : {int32_t(Stat::Dex), int32_t(Stat::Int), int32_t(Stat::Luk), int32_t(Stat::Hp),
                        int32_t(Stat::Mp), int32_t(Stat::Attack), 1, 2, 3, 4, 13, 12, 11, 10})
        add(shown(s));
      add(quantity);
      break;
    default:
      // A type that has no case and is not graded keeps the short header and a height of 0.
      if (Graded(it)) {
        header = kTallHeader;
        // The weapon's extra 12 is its speed line.
        h = it.type == ItemType::Weapon ? 34 : 22;
        // Room for the upgrade slot line: 4 for the separator and 12 for the text. A weapon with
        // two stat lines comes to 34 + 16 + 24 = 74, so its box is 197 high.
        if (it.type < ItemType::LastSlotted) h += 16;
        for (int32_t s = 0; s < 16; ++s) add(shown(s));
      }
      break;
  }
  tooltipHeader = header;
  tooltipHeight = h;
}

// ---- drawing the parts shared by both tooltips

struct Origin {
  int32_t x, y;
};

void DrawFrameNameIcon(const Item& it, Origin o) {
  Sprite(kFrameAtlas, o.x, o.y, tooltipFrameX, 445, kWidth, tooltipHeader);
  // The source rectangle ends at y 637 whatever the height, so the bottom border stays in the
  // picture: a height of 74 is cut from y 563. A taller part reaches further up in the atlas.
  Sprite(kFrameAtlas, o.x, o.y + tooltipHeader, tooltipFrameX, 637 - tooltipHeight, kWidth, tooltipHeight);
  d2d::DrawBulletWrappedByteText(it.nameColour, it.name, o.x + 9, o.y + 9, tooltipRarity);
  // The icon's backing goes first, so that the icon drawn next lies on top of it.
  Sprite(kFrameAtlas, o.x + 9, o.y + 24, 584, 231, 80, 80);
  core::engine->RenderItem(it.icon, o.x + 3, o.y + 18, 1, 92);
}

void DrawJobMarks(const Item& it, Origin o, int32_t y) {
  for (size_t j = 0; j < 6; ++j) {
    const JobMark& m = kJobMarks[j];
    // Both versions of a mark share x and width and differ in the source row alone, so the row of
    // marks keeps its place for every item.
    Sprite(kFontAtlas, o.x + m.dx, y, m.sx, it.jobFlags[j] ? 77 : 64, m.w, 13);
  }
}

void DrawDescription(const Item& it, Origin o, int32_t dy) {
  d2d::DrawWrappedByteText(Font::Number, it.description, o.x + 100, o.y + dy, 0, 125);
}

// The requirement block of wearables: level, STR, DEX, INT, LUK, the gender
// line; the unmet ones in the red font unless this is a template.
void DrawRequirements(const Item& it, Origin o, bool fromTemplate) {
  // Same order as `have` and as the requirement labels 0..4: level, STR, DEX, INT, LUK.
  int32_t values[5] = {it.reqLevel, it.reqStr, it.reqDex, it.reqInt, it.reqLuk};
  int32_t have[5] = {inventory::level, inventory::totalStr, inventory::totalDex, inventory::totalInt,
                     inventory::totalLuk};
  static const ByteText none;
  for (int32_t i = 0; i < 5; ++i) {
    const ByteText* label = Label(uiTables.requirementLabels, i);
    // A template describes an item nobody holds yet, so it is not measured against the character
    // and no line turns red.
    int32_t font = !fromTemplate && have[i] < values[i] ? Font::Unmet : Font::Requirement;
    int32_t y = o.y + 31 + 12 * i;
    // The label font is not the caption font, so DrawStatLine leaves y alone; each row works out
    // its own y from i.
    DrawStatLine(Font::Requirement, label ? *label : none, font, values[i], o.x + 106, y, 4, false, false,
                 false);
  }
  // Only the types from Top to Overall can carry a gender, and family 0 means none. The others
  // show category name 0.
  bool gendered = it.type >= ItemType::Top && it.type <= ItemType::Overall && it.family != 0;
  if (gendered && !fromTemplate) {
    DrawGenderRequirement(it.family, o.x + 106, o.y + 91,
                          inventory::gender != it.family ? Font::Unmet : Font::Requirement);
  } else {
    DrawLabel(Font::Requirement, uiTables.categoryNames, gendered ? it.family : 0, o.x + 106, o.y + 91);
  }
}

void Quantity(int64_t count, int32_t x, int32_t& y) {
  DrawStatLine(Font::Caption, StatCaption(Caption::Quantity), Font::Number,
               count > 2147483647 ? 2147483647 : static_cast<int32_t>(count), x, y, 4, false, true, false);
}

// The stat lines of an instance: each only when above 0.
void InstanceStats(const Item& it, const StatLine* lines, size_t n, int32_t x, int32_t& y) {
  for (size_t i = 0; i < n; ++i) {
    const StatLine& l = lines[i];
    int32_t v = it.stats[static_cast<size_t>(l.stat)];
    // The same test the layout used to count an instance's lines. Changing one alone would leave a
    // gap at the bottom or let text run over the border.
    if (v > 0) {
      DrawStatLine(Font::Caption, StatCaption(kStatCaption[l.stat]), Font::Number, v, x, y, 4, l.percent,
                   false, l.plus);
    }
  }
}

// The contents below the frame's name and icon, for an instance (template
// null) or a template (its ranges and the quantity range given).
// The fixed panel (template placement 5) puts the separator of cards, books,
// artifacts and scrolls at a fixed place and ends with the buy price.
void DrawContents(const Item& it, const ItemTemplate* tpl, Origin o, int32_t qmin, int32_t qrange,
                  bool sepAtFixed) {
  bool fromTemplate = tpl != nullptr;
  int32_t x = o.x + 6;
  // Stays 0 until a case sets it. The fixed panel uses that at the end to detect a type that laid
  // out nothing.
  int32_t y = 0;
  auto quantityLine = [&](int32_t& yy) {
    if (!fromTemplate) {
      Quantity(it.count, x, yy);
    } else if (qmin > 0 || qrange > 0) {
      DrawStatRangeLine(qmin, qrange, StatCaption(Caption::Quantity), x, yy, false, true, false);
    }
  };
  // Sets y to the first line below the kind name, so it has to run before any stat line is drawn.
  auto lowerBlock = [&]() {
    DrawJobMarks(it, o, o.y + 107);
    Separator(o.x, o.y + 123);
    DrawLabel(Font::Caption, uiTables.kindNames, it.kind, o.x + 6, o.y + 127);
    y = o.y + 139;
  };
  switch (it.type) {
    case ItemType::Rest:
      DrawDescription(it, o, 31);
      // Relies on the layout having run for this item: the height is 6 without HP and MP, and 22
      // or 34 with them.
      if (tooltipHeight >= 7) {
        Separator(o.x, o.y + 107);
        y = o.y + 111;
        int32_t hp = it.stats[Stat::Hp], mp = it.stats[Stat::Mp];
        if (hp > 0) DrawStatLine(Font::Caption, StatCaption(Caption::Hp), Font::Number, hp, x, y, 4, 0, 1, 0);
        if (mp > 0) DrawStatLine(Font::Caption, StatCaption(Caption::Mp), Font::Number, mp, x, y, 4, 0, 1, 0);
      }
      break;
    case ItemType::Ammunition: {
      static const ByteText none;
      const ByteText* level = Label(uiTables.requirementLabels, 0);
      int32_t ly = o.y + 31;
      int32_t font = !fromTemplate && inventory::level < it.reqLevel ? Font::Unmet : Font::Requirement;
      DrawStatLine(Font::Requirement, level ? *level : none, font, it.reqLevel, o.x + 106, ly, 4, 0, 0, 0);
      DrawDescription(it, o, 51);
      lowerBlock();
      int32_t str = it.stats[Stat::Str], atk = it.stats[Stat::Attack];
      if (fromTemplate) {
        DrawStatRangeLine(str, tpl->variance[Stat::Str], StatCaption(kStatCaption[Stat::Str]), x, y, 0, 0, 0);
        DrawStatRangeLine(atk, tpl->variance[Stat::Attack], StatCaption(kStatCaption[Stat::Attack]), x, y, 0,
                          0, 0);
      } else {
        if (str > 0)
          DrawStatLine(Font::Caption, StatCaption(kStatCaption[Stat::Str]), 6, str, x, y, 4, 0, 0, 1);
        if (atk > 0) {
          DrawStatLine(Font::Caption, StatCaption(kStatCaption[Stat::Attack]), 6, atk, x, y, 4, 0, 0, 0);
        }
      }
      quantityLine(y);
      break;
    }
    case ItemType::Consumable: {
      DrawDescription(it, o, 31);
      if (sepAtFixed && it.kind == ItemKind::MonsterCard) {
        // Separator adds 7 to its x, so the line starts at 257. With the panel's origin of 250, 43
        // this is the same spot as o.x, o.y + 107.
        Separator(257 - 7, 150);
        y = 154;
      } else {
        Separator(o.x, o.y + 107);
        y = o.y + 111;
      }
      int32_t hp = it.stats[Stat::Hp], mp = it.stats[Stat::Mp];
      // Kind 1 shows HP and MP as percentages, kind 2 shows timed effects with their duration, and
      // the remaining kinds except monster cards show plain amounts with thousands separators.
      if (it.kind == 1) {
        if (hp > 0) DrawStatLine(Font::Caption, StatCaption(Caption::Hp), 6, hp, x, y, 4, true, false, false);
        if (mp > 0) DrawStatLine(Font::Caption, StatCaption(Caption::Mp), 6, mp, x, y, 4, true, false, false);
      } else if (it.kind == 2) {
        InstanceStats(it, kEffectLines, 6, x, y);
        if (it.param != 0) {
          scratch.assign("@DURATION:");
          scratch.push_back('\x02');
          char digits[32];
          FormatDigits(it.param, false, digits);
          scratch.append(digits);
          scratch.append(" min.");
          d2d::DrawText(Font::Caption, scratch, x, y);
          // Drawing plain text does not move y, so the step to the next line is made by hand.
          y += kLine;
        }
      } else if (it.kind != ItemKind::MonsterCard) {
        if (hp > 0) DrawStatLine(Font::Caption, StatCaption(Caption::Hp), 6, hp, x, y, 4, false, true, false);
        if (mp > 0) DrawStatLine(Font::Caption, StatCaption(Caption::Mp), 6, mp, x, y, 4, false, true, false);
      }
      quantityLine(y);
      break;
    }
    case ItemType::BookOrArtifact:
    case ItemType::TeleportScroll:
      DrawDescription(it, o, 31);
      if (sepAtFixed) {
        Separator(257 - 7, 150);
        y = 154;
        quantityLine(y);
      } else if (fromTemplate ? (qmin > 0 || qrange > 0) : it.count >= 1) {
        // Drawn together with the quantity line, so that no separator stands above an empty area.
        Separator(o.x, o.y + 107);
        y = o.y + 111;
        quantityLine(y);
      }
      break;
    case ItemType::SkillBook:
      DrawDescription(it, o, 31);
      DrawJobMarks(it, o, o.y + 107);
      Separator(o.x, o.y + 123);
      DrawLabel(Font::Caption, uiTables.skillBookLabels, it.kind, o.x + 6, o.y + 127);
      DrawLabel(Font::Caption, uiTables.skillBookLabels2, it.tier, o.x + 6, o.y + 139);
      y = o.y + 151;
      break;
    case ItemType::UpgradeScroll: {
      Separator(o.x, o.y + 107);
      int32_t ry = o.y + 31;
      // For this type the upgradeSlots field holds the success rate in percent. A nonzero param
      // adds the destroy warning below it.
      DrawStatLine(Font::Number, ItemText(ItemLabel::SuccessRate), Font::Number, it.upgradeSlots, o.x + 100,
                   ry, 0, true, false, false);
      if (it.param != 0) {
        d2d::DrawWrappedByteText(Font::Number, ItemText(ItemLabel::DestroyWarning), o.x + 100, o.y + 51, 0,
                                 125);
      }
      y = o.y + 111;
      // A scroll's bonuses are fixed: the template shows them as an item does.
      InstanceStats(it, kScrollLines, 15, x, y);
      quantityLine(y);
      break;
    }
    default: {
      if (!Graded(it)) break;
      DrawRequirements(it, o, fromTemplate);
      lowerBlock();
      if (it.type == ItemType::Weapon) {
        // For a weapon, param picks the speed name. The y step that follows is made even if the
        // table lacks that name, which matches the 12 reserved by the layout.
        DrawLabel(Font::Caption, uiTables.speedNames, it.param, x, y);
        y += kLine;
      }
      if (fromTemplate) {
        for (const StatLine& l : kWearableLines) {
          size_t s = static_cast<size_t>(l.stat);
          // The range form shows "+" only on the captions that carry it and
          // never on accuracy and avoidability.
          bool plus = l.plus && l.stat != 3 && l.stat != 4;
          bool percent = l.percent || l.stat == 11 || l.stat == 12 || l.stat == 13;
          // Passes base and variance separately: base 10 with variance 5 prints "10-15". Entries
          // where both are 0 draw nothing and take no height.
          DrawStatRangeLine(it.stats[s], tpl->variance[s], StatCaption(kStatCaption[l.stat]), x, y, percent,
                            false, plus);
        }
      } else {
        InstanceStats(it, kWearableLines, 16, x, y);
      }
      if (it.type < ItemType::LastSlotted) {
        Separator(o.x, y + 1);
        // These 4 pixels and the 12 of the line below are the 16 the layout added for slotted
        // types.
        y += 4;
        // Under slot rule 2 an instance shows the "no limit" label in place of its remaining
        // slots. A template still shows its number, and both branches move y by one line.
        if (!fromTemplate && login::sharedSave.upgradeSlotRule == 2) {
          d2d::DrawByteText(Font::Caption, ItemText(ItemLabel::NoSlotLimit), x, y);
          y += kLine;
        } else {
          DrawStatLine(Font::Caption, StatCaption(Caption::UpgradeSlots), Font::Number, it.upgradeSlots, x, y,
                       4, false, false, false);
        }
      }
      break;
    }
  }
  if (sepAtFixed) {
    // Types that lay out no lines of their own (materials, a seat with a
    // short description) continue below the icon box, as cards and books
    // do, instead of drawing the price and sources at the top of the screen.
    if (y == 0) {
      Separator(257 - 7, 150);
      y = 154;
    }
    // The caption font makes this call move y on, so the item sources start one line below the
    // price.
    DrawStatLine(Font::Caption, StatCaption(Caption::Price), Font::Number, it.buyPrice, x, y, 4, false, true,
                 false);
    npc::DrawItemSources(it.id, y);
  }
}

// The tooltip's x beside the mouse: right of it when it fits, else left.
int32_t BesideMouse(int32_t limit) {
  // On the right the box starts 10 pixels from the mouse. On the left, 237 is the width of 234
  // plus a gap of 3.
  return core::mouseX <= limit ? core::mouseX + 10 : core::mouseX - 237;
}
// Below the mouse when the box fits above `bottom`, else ending `bottom + 17`.
int32_t BelowMouse(int32_t bottom) {
  // With a box 197 high and a bottom of 534, a mouse at y 300 gives 497, which fits, so the top is
  // 318. At y 400 it does not fit, and the top becomes 534 + 17 - 197 = 354. Either way the box
  // ends at 551 or above.
  int32_t h = tooltipHeight + tooltipHeader;
  return h + core::mouseY < bottom ? core::mouseY + 18 : bottom + 17 - h;
}

}  // namespace

int32_t FormatDigits(int64_t value, bool separators, char* out) {
  // Digits come out lowest first and are turned round at the end. The largest int64_t needs 19
  // digits and 6 commas, which fits.
  char rev[32];
  int32_t n = 0, group = 0;
  uint64_t v = value < 0 ? 0 : static_cast<uint64_t>(value);
  // Runs at least once, so 0 gives "0" and not an empty text.
  do {
    // The comma is written when a fourth digit follows, not after the third, so 123 gets no
    // leading comma while 1234567 becomes "1,234,567".
    if (separators && group == 3) {
      rev[n++] = ',';
      group = 0;
    }
    rev[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
    ++group;
  } while (v > 0);
  for (int32_t i = 0; i < n; ++i) out[i] = rev[n - 1 - i];
  out[n] = 0;
  return n;
}

void BuildNumberText(ByteText& destination, const ByteText& label, int64_t value, bool separators) {
  char digits[40];
  int32_t n = 0;
  if (value < 0) {
    digits[n++] = '-';
    // The smallest int64_t has no positive counterpart and negating it would overflow, so the
    // largest value stands in for it.
    value = value == INT64_MIN ? INT64_MAX : -value;
  }
  n += FormatDigits(value, separators, digits + n);
  int32_t length = label.length + n;
  // The length field is one byte. The label is copied first, so a text that is too long loses
  // characters from the end of the number.
  if (length > 255) length = 255;
  // Text positions count from 1, here and in every loop over codes. There is at least one digit,
  // so the length is never 0.
  destination.codes.Allocate(1, length);
  int32_t at = 1;
  for (int32_t i = 1; i <= label.length && at <= length; ++i) {
    const uint8_t* c = label.codes.Get(i);
    // A position without a stored code becomes a space, which keeps the digits at their place.
    destination.codes[at++] = c ? *c : ' ';
  }
  for (int32_t i = 0; i < n && at <= length; ++i) destination.codes[at++] = static_cast<uint8_t>(digits[i]);
  destination.length = static_cast<uint8_t>(length);
}

void DrawPriceTag(const ByteText& text, int32_t right, int32_t y) {
  // The 5 is 3 pixels before the text and 2 after. A text 40 wide gives a tag of 45: its left edge
  // is at right - 45 and the text starts at right - 42.
  int32_t w = 5 + Width(Font::Price, text);
  Sprite(kFontAtlas, right - w, y - 2, 876, 64, w, 13);
  // A column one pixel wide and 2 pixels shorter than the tag closes its right side.
  Sprite(kFontAtlas, right, y - 1, 876, 65, 1, 11);
  d2d::DrawByteText(Font::Price, text, right - w + 3, y);
}

void DrawGenderRequirement(int32_t gender, int32_t x, int32_t y, int32_t font) {
  const ByteText* label = uiTables.categoryNames.Get(gender);
  if (!label) return;
  const BitmapFont* caption = fonts.Get(Font::Requirement);
  const BitmapFont* rest = fonts.Get(font);
  int32_t pen = x;
  for (int32_t i = 1; i <= label->length; ++i) {
    const uint8_t* c = label->codes.Get(i);
    if (!c) continue;
    // Counts positions in the text, not glyphs drawn, so a skipped character still uses up one of
    // the ten.
    const BitmapFont* f = i <= 10 ? caption : rest;
    int32_t g = *c >= 32 && *c <= 126 ? *c - 32 : -1;
    if (!f || g < 0) continue;
    // Glyphs sit in one row per font, in code order from the space, so the code minus 32 times the
    // cell width is the source x.
    Sprite(kFontAtlas, pen, y, g * f->cellWidth, f->row, f->cellWidth, f->cellHeight);
    pen += f->advances[static_cast<size_t>(g)];
  }
}

void DrawStatLine(int32_t labelFont, const ByteText& label, int32_t numberFont, int32_t value, int32_t x,
                  int32_t& y, int32_t gap, bool percent, bool separators, bool plus) {
  d2d::DrawByteText(labelFont, label, x, y);
  int32_t pen = x + Width(labelFont, label) + gap;
  if (plus) Run(Font::Number, "+", pen, y);
  // A negative value leaves the digits out, but the sign and the percent mark are still drawn when
  // asked for.
  if (value >= 0) {
    char digits[32];
    FormatDigits(value, separators, digits);
    Run(numberFont, digits, pen, y);
  }
  if (percent) Run(numberFont, "%", pen, y);
  // Caption lines belong to a running list and move y on. Callers with another label font place
  // their rows themselves.
  if (labelFont == Font::Caption) y += kLine;
}

void DrawStatRangeLine(int32_t base, int32_t range, const ByteText& label, int32_t x, int32_t& y,
                       bool percent, bool separators, bool plus) {
  if (base == 0 && range == 0) return;
  d2d::DrawByteText(Font::Caption, label, x, y);
  int32_t pen = x + Width(Font::Caption, label) + 4;
  // The "+" goes with a single value only: base 5 without a range prints "+5", base 5 with range 3
  // prints "5-8".
  if (plus && range == 0) Run(Font::Number, "+", pen, y);
  char digits[32];
  FormatDigits(base < 0 ? 0 : base, separators, digits);
  Run(Font::Number, digits, pen, y);
  if (range > 0) {
    Run(Font::Number, "-", pen, y);
    // Added in 64 bits, so a large base and range cannot overflow. The maximum uses the true base
    // even where a negative one was shown as 0.
    FormatDigits(int64_t(base) + range, separators, digits);
    Run(Font::Number, digits, pen, y);
  }
  if (percent) Run(Font::Number, "%", pen, y);
  y += kLine;
}

void LayoutItemTooltip(Item& item) {
  // The key is taken from the item before anything is worked out. DrawItemTooltip compares these
  // same fields, so a new input to the layout also has to join the key.
  tooltipCachedId = item.id;
  tooltipCachedCount = item.count;
  tooltipCachedState = item.tradeState;
  cachedRolls = {item.quality, item.stats, item.tab};
  cacheHoldsTemplate = false;
  // The template layout shares these variables: it is laid out again next time.
  templateTooltipIndex = 0;

  SetQualityLook(item);
  // Must come before the price below, which reads sellPrice.
  SetSellPrice(item);
  LayoutHeights(
      item, [&](int32_t s) { return item.stats[static_cast<size_t>(s)] > 0; }, item.count > 0, false, 0);

  int64_t price = item.sellPrice;
  if (item.tradeState >= 2) {
    // From trade state 2 up the tag shows what the whole stack costs to buy: 20 units at 50 give
    // 1,000. The product is taken in 64 bits.
    price = int64_t(item.count) * item.buyPrice;
  } else if (item.tab == 1 || item.tab == 2) {
    price = int64_t(item.count) * item.sellPrice;
  }
  BuildNumberText(tooltipPriceText, ItemText(ItemLabel::PriceLabel), price, true);
}

void LayoutTemplateTooltip(int16_t index, int32_t extra) {
  const ItemTemplate* t = itemTemplates.Get(index);
  // An index without a template changes nothing, so the earlier layout and its key remain valid.
  if (!t) return;
  templateTooltipIndex = index;
  cacheHoldsTemplate = true;
  // The instance layout shares these variables: it is laid out again next time.
  tooltipCachedId = 0;

  tooltipRarity = 0;
  tooltipFrameX = 0;
  // Books, artifacts and teleport scrolls with ids 9801..9900 get the third frame look, at source
  // x 468.
  if ((t->type == ItemType::BookOrArtifact || t->type == ItemType::TeleportScroll) && t->id >= 9801 &&
      t->id <= 9900)
    tooltipFrameX = 2 * kWidth;
  bool wearable = Graded(*t);
  LayoutHeights(
      *t,
      [&](int32_t s) {
        size_t i = static_cast<size_t>(s);
        // A wearable's base of 0 with a variance of 3 is drawn as "0-3", so it needs its line here
        // although the base alone would not count.
        return t->stats[i] > 0 || (wearable && t->variance[i] != 0);
      },
      extra > 0, true, extra);
  // The shared tag text holds the id label here, not a price.
  BuildNumberText(tooltipPriceText, ItemText(ItemLabel::IdLabel), t->id, false);
}

void ResetTooltipCache() {
  tooltipHeader = tooltipHeight = tooltipFrameX = tooltipRarity = 0;
  tooltipPriceText = ByteText{};
  tooltipCachedId = 0;
  tooltipCachedCount = 0;
  tooltipCachedState = 0;
  // The template key is an index into the item database, so after a reload it could point at a
  // different item.
  templateTooltipIndex = 0;
  cachedRolls = {};
  cacheHoldsTemplate = false;
}

void DrawItemTooltip(const Item& item, bool priceFlag) {
  if (cacheHoldsTemplate || item.id != tooltipCachedId || item.count != tooltipCachedCount ||
      item.tradeState != tooltipCachedState ||
      !(cachedRolls == CachedRolls{item.quality, item.stats, item.tab})) {
    // The layout writes the sell price into a copy: the caller's item is
    // the hover copy or a slot, whose price the item rules already keep.
    Item copy = item;
    LayoutItemTooltip(copy);
  }
  // Placed after the layout, since BelowMouse needs the new heights. The drawing below uses the
  // caller's item; the copy served only the layout.
  Origin o{core::mouseX < 486 ? core::mouseX + 10 : core::mouseX - 237, BelowMouse(534)};
  DrawFrameNameIcon(item, o);
  if (priceFlag) DrawPriceTag(tooltipPriceText, o.x + 233, o.y - 11);
  DrawContents(item, nullptr, o, 0, 0, false);
}

void DrawItemTemplateTooltip(int16_t id, int32_t placement, int32_t quantityMin, int32_t quantityRange) {
  if (id == 0) {
    // Drops the key, so the next call with a real id lays out again.
    templateTooltipIndex = 0;
    return;
  }
  const ItemTemplate* cached = itemTemplates.Get(templateTooltipIndex);
  if (!cacheHoldsTemplate || !cached || cached->id != id) {
    int16_t index = FindTemplate(id);
    if (index == 0) return;
    // A sum above 0 makes the layout reserve the quantity line. The call also sets
    // templateTooltipIndex, which the next statement depends on.
    LayoutTemplateTooltip(index, quantityMin + quantityRange);
  }
  const ItemTemplate& t = itemTemplates[templateTooltipIndex];

  Origin o{};
  switch (placement) {
    case 1:
      o = {BesideMouse(479), BelowMouse(526)};
      break;
    case 2:
      // Ends 10 pixels above the mouse; the other mouse placements try below it first.
      o = {BesideMouse(555), core::mouseY - tooltipHeight - tooltipHeader - 10};
      break;
    case 3:
      o = {BesideMouse(555), BelowMouse(551)};
      break;
    case 4:
      o = {BesideMouse(555), BelowMouse(583)};
      break;
    case 5:
      o = {250, 43};
      break;
    default:
      o = {BesideMouse(485), BelowMouse(534)};
      break;
  }
  if (placement == 5) {
    // The fixed panel has no frame, but name, backing and icon keep the framed box's offsets from
    // the origin 250, 43: 250 + 9 = 259 and 43 + 9 = 52 for the name.
    d2d::DrawWrappedByteText(Font::LargeName, t.name, 259, 52, 0, 500);
    Sprite(kFrameAtlas, 259, 67, 584, 231, 80, 80);
    core::engine->RenderItem(t.icon, 253, 61, 1, 92);
  } else {
    DrawFrameNameIcon(t, o);
    if (core::developerMode) DrawPriceTag(tooltipPriceText, o.x + 233, o.y - 11);
  }
  DrawContents(t, &t, o, quantityMin, quantityRange, placement == 5);
}

}  // namespace itemManager
