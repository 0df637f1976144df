// Module itemManager: the item database read at start-up, the table file's
// records, and the routines that look up templates and create items.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/byte_text.h"
#include "base/codec.h"
#include "engine/table_files.h"
#include "engine/tables.h"
#include "items/item.h"

namespace itemManager {

// The item templates 1..itemTemplateCount in file order; found by their id.
extern codec::GrowArray<ItemTemplate> itemTemplates;
extern int32_t itemTemplateCount;
// The table file's records (uiTables, fonts, editorTables) are the engine's:
// engine/table_files.h.
// Powers of ten for number drawing: divisors 1, 10 .. 10^9; thresholds 0, 10 .. 10^9.
extern std::array<int32_t, 10> digitDivisors;
extern std::array<int32_t, 10> digitThresholds;
extern bool browserFilter;

// Template index of an item id (0 when no template has it).
int16_t FindTemplate(int16_t id);
// The template with that id, or nullptr.
const ItemTemplate* TemplateOf(int16_t id);
int16_t GetItemIcon(int16_t id);
std::string GetItemName(int16_t id);
void CopyItemName(int16_t id, ByteText& destination);
// The template's type when it stacks in quick slots or slot 25 (19, 20, 24), else 0.
uint8_t GetStackableType(int16_t id);
int32_t GetItemSortValue(int16_t id);
int32_t CountItemInOwnTab(int16_t id);

void SetSellPrice(Item& item);
// One statistic roll: mode 0 rolls at random, any other mode takes the middle value.
void RollStat(int16_t& stat, uint8_t range, float& qualitySum, int32_t& rolledCount, int32_t mode);
// The middle value of a statistic range (what every destination but the inventory gets).
int32_t MiddleRoll(int32_t range);
void AssignSerial();
// Builds item `id` in inventory::heldItem and stores it at `destination`:
// 0 the inventory, 1..26 an equipment slot, -1 a shop-catalogue entry, -2 and
// below kept in the buffer. Returns the item's icon, 0 for an unknown id.
int16_t CreateItem(int16_t id, int32_t destination, int32_t base, int32_t quantity, int32_t bonus);
// Whether CreateItem(id, 0, ...) would store the item: its template exists
// and its tab has a stack to join or an empty slot (a monster card always
// goes to the collection).
bool HasRoomFor(int16_t id);

// ---- item tooltips

// The tooltip cache: the frame's top and bottom heights, the frame's source
// x in atlas 2, the row offset of the bullet before the name, the price tag
// (instance) or id label (template) text, and what the layout was made for.
extern int32_t tooltipHeader;
extern int32_t tooltipHeight;
extern int32_t tooltipFrameX;
extern int32_t tooltipRarity;
extern ByteText tooltipPriceText;
extern int16_t tooltipCachedId;
extern int32_t tooltipCachedCount;
extern uint8_t tooltipCachedState;
// The template index the template layout was made for; 0 none.
extern int16_t templateTooltipIndex;

// The instance tooltip near the mouse; with the price flag the price tag is
// drawn too (the shop window sets it).
void DrawItemTooltip(const Item& item, bool priceFlag);
// The template tooltip of an item id at placement 0..5 with a quantity
// range; id 0 clears the template cache and draws nothing.
void DrawItemTemplateTooltip(int16_t id, int32_t placement, int32_t quantityMin, int32_t quantityRange);
// Fills the cache for an instance (and writes its sell price).
void LayoutItemTooltip(Item& item);
// Fills the cache for template `index` with `extra` quantity lines.
void LayoutTemplateTooltip(int16_t index, int32_t extra);
// The decimal digits of a value of 0 or more (a negative one gives "0"),
// with a "," between groups of three when asked, into `out` (at least 32
// characters), ended by a 0; returns the length.
int32_t FormatDigits(int64_t value, bool separators, char* out);
// destination := label, "-" for a negative value, its digits; with the
// separator flag a "," after the thousands, millions and billions digits.
void BuildNumberText(ByteText& destination, const ByteText& label, int64_t value, bool separators);
// A price tag ending at x `right`.
void DrawPriceTag(const ByteText& text, int32_t right, int32_t y);
// The gender requirement line of gender label 1 or 2: its caption (the
// first ten characters) in font 10, the rest in `font`.
void DrawGenderRequirement(int32_t gender, int32_t x, int32_t y, int32_t font);
// One line: caption, gap, an optional "+", the value's digits (nothing for a
// negative value), an optional "%"; with label font 7 y advances by 12.
void DrawStatLine(int32_t labelFont, const ByteText& label, int32_t numberFont, int32_t value, int32_t x,
                  int32_t& y, int32_t gap, bool percent, bool separators, bool plus);
// One line: caption, then minimum or minimum-maximum; nothing when base and
// range are both 0; y advances by 12 when drawn.
void DrawStatRangeLine(int32_t base, int32_t range, const ByteText& label, int32_t x, int32_t& y,
                       bool percent, bool separators, bool plus);
// Forgets both cached layouts (tests and a reload of the item database).
void ResetTooltipCache();
// Reads the item file "ui\ui_items.dat" (a missing one leaves the templates
// empty; a damaged one is treated as missing and reported on standard
// error), then the table file, then fills the digit tables and switches the
// browser filter on.
void LoadTables();
// The critical message that stops start-up when LoadTables found either file
// missing or damaged (naming the file and how the data is built); "" when
// both were read whole.
std::string TableFilesProblem();
// Decodes the item file's bytes; false with the reason (and its byte offset)
// in `error` when the bytes are short or damaged.
bool DecodeItemFile(const std::vector<uint8_t>& bytes, codec::GrowArray<ItemTemplate>& templates,
                    std::string& error);

// ------------------------------------------------------------ saturating sums

// A stack or a statistic stops at the limit of its field instead of wrapping.
inline int32_t AddCount(int32_t a, int32_t b) {
  int64_t s = int64_t(a) + b;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}

inline int16_t AddStat(int16_t a, int32_t b) {
  int32_t s = int32_t(a) + b;
  if (s > 32767) return 32767;
  if (s < -32768) return -32768;
  return static_cast<int16_t>(s);
}

// ------------------------------------------------------------ item browser

// One listed item: its icon, its id and its sort key of exactly 50 characters.
struct BrowserEntry {
  int16_t icon = 0;
  int16_t id = 0;
  std::string key;
};
constexpr int32_t kBrowserPageSize = 100;
constexpr int32_t kBrowserKeyLength = 50;
// The control ids of the browser: categories, sub-categories, filter
// buttons, an icon or the detail view, and 100 + page for a page button.
namespace BrowserId {
enum : int32_t {
  None = -1,
  FirstCategory = 0,
  FirstSubCategory = 3,
  FirstFilter = 6,
  CardsFilter = 10,  // the filter kept in browserFilter
  LastFilter = 61,
  Item = 62,
  FirstPage = 100,
};
}

extern codec::GrowArray<BrowserEntry> browserEntries;  // 1..browserCount, sorted
extern int32_t browserCount;
extern int32_t browserPages;
extern int32_t browserPage;
extern int32_t browserFirst, browserLast;
extern int32_t browserCategory;     // 0 equipment, 1 use, 2 etc
extern int32_t browserSubCategory;  // equipment: 0 weapons, 1 armour, 2 other wearables
// Element b (6..61) set keeps the items of filter button b out of the list;
// element 10 is browserFilter (set at start-up, so monster cards start out
// unlisted).
extern std::array<int16_t, BrowserId::LastFilter + 1> browserFilters;
extern bool browserDetail;
extern int16_t browserDetailId;
extern std::string browserCountText;
extern int32_t browserHovered, browserPressed;

// Filter flag b (6..61), and setting it.
bool BrowserFlag(int32_t b);
void SetBrowserFlag(int32_t b, bool set);
// Does template t pass the current category and filter buttons?
bool PassesBrowserFilter(int32_t t);
// The sort key of template t, before it is cut or padded to 50 characters.
std::string BuildSortKey(int32_t t);
void SortBrowserEntries(codec::GrowArray<BrowserEntry>& list, int32_t low, int32_t high);
void SetBrowserPage(int32_t page);
// Decimal digits with leading zeros up to 2, 3 or 7 characters.
std::string PadTo2(int32_t n);
std::string PadTo3(int32_t n);
std::string PadTo7(int32_t n);
void BuildItemBrowserList();
void DrawFilterButton(int32_t b);
void DrawItemBrowser();
void ItemBrowserMouseDown();
void ItemBrowserMouseUp(int32_t code);
// The browser's state back to its value at start.
void ResetBrowser();

// Every variable of the module back to its value at start (the item
// templates and the engine's table-file records).
void Reset();

}  // namespace itemManager
