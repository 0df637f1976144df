// The item browser: every item of the database that passes the category and
// filter buttons, sorted by a key that groups items by kind, level and name,
// 100 icons to a page, with the template tooltip of the hovered icon and a
// large detail view that ends with where the item can be obtained.
#include <algorithm>
#include <cstdio>

#include "base/middle_quicksort.h"
#include "base/random.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"

namespace itemManager {

// Indexed from 1 to browserCount, in sort order once BuildItemBrowserList has run.
codec::GrowArray<BrowserEntry> browserEntries;
int32_t browserCount = 0;
int32_t browserPages = 0;
int32_t browserPage = 0;
// Inclusive, 1-based bounds of the current page; both are 0 while the list is empty.
int32_t browserFirst = 0, browserLast = 0;
int32_t browserCategory = 0;
int32_t browserSubCategory = 0;
// Indexed directly by button id. A non-zero element means the button is set, and a set button
// hides its items.
std::array<int16_t, BrowserId::LastFilter + 1> browserFilters{};
bool browserDetail = false;
int16_t browserDetailId = 0;
std::string browserCountText;
// Hovered is worked out anew by each DrawItemBrowser; pressed keeps what was hovered at mouse
// down, for ItemBrowserMouseUp to compare.
int32_t browserHovered = BrowserId::None, browserPressed = BrowserId::None;

namespace {

namespace Atlas {
enum : int32_t { Interface = 2, Window = 7 };
}
// Button looks: an ordinary button (also a set filter) and the current tab.
namespace Look {
constexpr int32_t Normal = 4, Current = 7;
}
constexpr int32_t kCountFont = 5;
constexpr int32_t kGridX = 250, kGridY = 49, kCellPitch = 48, kCellSize = 46, kPerRow = 10;
constexpr int32_t kAllJobsButton = 31;
// Buttons 25 to 30 stand for jobs 0 to 5, in the order of jobFlags.
constexpr int32_t kFirstJobButton = 25;
constexpr int32_t kMaleButton = 52, kFemaleButton = 53;
constexpr int16_t kHiddenFirst = 9801, kHiddenLast = 9900;

namespace Category {
enum : int32_t { Equipment = 0, Use = 1, Etc = 2 };
}
namespace Sub {
enum : int32_t { Weapons = 0, Armour = 1, Other = 2 };
}

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

void Line(int32_t x, int32_t y) {
  Sprite(Atlas::Window, x, y, 0, 1909, 167, 1);
}

// The filter button of a weapon kind (0: the kind has none).
int32_t WeaponKindButton(int32_t kind) {
  if (kind >= 1 && kind <= 16) return 31 + kind;
  switch (kind) {
    case 18:
      return 48;
    case 19:
      return 49;
    case 17:
      return 50;
    case 21:
      return 51;
    default:
      return 0;
  }
}

// The filter button of an armour type 2..9: shields last, types 3..9 from 54.
int32_t ArmourTypeButton(int32_t type) {
  // Shields need their own case: 51 + 2 would give 53, the female button.
  return type == ItemType::Shield ? 61 : 51 + type;
}

// The filter button of a consumable kind (0: none).
int32_t ConsumableKindButton(int32_t kind) {
  switch (kind) {
    case 0:
    case 1:
    case 3:
      return 8;
    case 2:
      return 9;
    case ItemKind::MonsterCard:
      return 10;
    default:
      return 0;
  }
}

int32_t BookKindButton(int32_t kind) {
  switch (kind) {
    case 0:
      return 6;
    case 1:
      return 7;
    case 2:
      return 24;
    default:
      return 0;
  }
}

// Is button b (0: no button) set?
bool Set(int32_t b) {
  // A kind without a button can never be filtered out, so its items stay listed.
  return b != 0 && BrowserFlag(b);
}

// An item open to all six jobs answers to button 31 alone. Any other item stays while at least one
// of its jobs is not hidden: with jobs 1 and 3 it disappears only when buttons 26 and 28 are both
// set. An item with no job flag is never listed.
bool JobRulePasses(const ItemTemplate& t) {
  bool all = std::all_of(t.jobFlags.begin(), t.jobFlags.end(), [](int16_t f) { return f != 0; });
  if (all) return !BrowserFlag(kAllJobsButton);
  for (size_t j = 0; j < t.jobFlags.size(); ++j) {
    if (t.jobFlags[j] != 0 && !BrowserFlag(kFirstJobButton + static_cast<int32_t>(j))) return true;
  }
  return false;
}

// Leading zeros make text order agree with number order: "020" sorts before "100", while "20"
// would sort after it. Numbers wider than the field are not cut.
std::string Pad(int32_t n, size_t width) {
  std::string digits = std::to_string(n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// The buttons a right click narrows to: every flag of the group is set but
// the clicked one's.
struct FilterGroup {
  int32_t first, last;
};
constexpr FilterGroup kGroups[] = {{8, 14}, {15, 23}, {25, 31}, {32, 51}, {54, 61}};
constexpr int32_t kBookGroup[] = {6, 7, 24};

// Right-clicking 33 sets 32 to 51 and then clears 33, so only that weapon kind remains. The clear
// has to come last because the loop also sets the clicked button. The gender buttons 52 and 53
// belong to no group, so for them only the clear takes effect.
void NarrowTo(int32_t b) {
  bool inBooks = std::find(std::begin(kBookGroup), std::end(kBookGroup), b) != std::end(kBookGroup);
  if (inBooks) {
    for (int32_t g : kBookGroup) SetBrowserFlag(g, true);
  }
  for (const FilterGroup& g : kGroups) {
    if (b < g.first || b > g.last) continue;
    for (int32_t k = g.first; k <= g.last; ++k) SetBrowserFlag(k, true);
  }
  SetBrowserFlag(b, false);
}

// A category or sub-category caption button: the current one in its own look
// and not hit-tested.
void DrawTab(int32_t caption, int32_t x, int32_t y, bool current, int32_t id) {
  static const std::string none;
  const std::string* text = uiTables.browserTabLabels.Get(caption);
  bool over = d2d::DrawButton(text ? *text : none, x, y, 0, current ? Look::Current : Look::Normal, 0, false);
  // Leaving the current tab out of the hover means that clicking it does not rebuild the list and
  // lose the page.
  if (over && !current) browserHovered = id;
}

void DrawFilterRange(int32_t first, int32_t last) {
  for (int32_t b = first; b <= last; ++b) DrawFilterButton(b);
}

}  // namespace

bool BrowserFlag(int32_t b) {
  // The cards filter is read from browserFilter and not from the array, so a change made to that
  // variable elsewhere shows here at once.
  if (b == BrowserId::CardsFilter) return browserFilter;
  if (b < BrowserId::FirstFilter || b > BrowserId::LastFilter) return false;
  return browserFilters[static_cast<size_t>(b)] != 0;
}

void SetBrowserFlag(int32_t b, bool set) {
  if (b < BrowserId::FirstFilter || b > BrowserId::LastFilter) return;
  if (b == BrowserId::CardsFilter) browserFilter = set;
  browserFilters[static_cast<size_t>(b)] = set ? -1 : 0;
}

// An item passes when its type belongs to the chosen category and sub-category and its button is
// not set. BuildItemBrowserList calls this twice per template, so the answer must depend only on
// state that stays the same during the build.
bool PassesBrowserFilter(int32_t index) {
  const ItemTemplate* tp = itemTemplates.Get(index);
  if (!tp || tp->name.length == 0) return false;
  const ItemTemplate& t = *tp;
  bool equipment = browserCategory == Category::Equipment;
  bool pass = true;
  switch (t.type) {
    case ItemType::Weapon:
      pass = equipment && browserSubCategory == Sub::Weapons && !Set(WeaponKindButton(t.kind));
      break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
      bool gendered = t.type >= ItemType::Top && t.type <= ItemType::Overall;
      // Each button hides one family; wearables of any other family stay whichever gender button
      // is set.
      bool genderOut =
          gendered && ((Set(kMaleButton) && t.family == 1) || (Set(kFemaleButton) && t.family == 2));
      pass = equipment && browserSubCategory == Sub::Armour && !Set(ArmourTypeButton(t.type)) && !genderOut;
      break;
    }
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case ItemType::Rest:
      // Types 10 to 18 map to buttons 15 to 23 in order.
      pass = equipment && browserSubCategory == Sub::Other && !Set(t.type + 5);
      break;
    case ItemType::Ammunition:
      pass = browserCategory == Category::Use && !Set(14);
      break;
    case ItemType::Consumable:
      pass = browserCategory == Category::Use && !Set(ConsumableKindButton(t.kind));
      break;
    case ItemType::UpgradeScroll:
      pass = browserCategory == Category::Use && !Set(11);
      break;
    case ItemType::TeleportScroll:
      pass = browserCategory == Category::Use && !Set(12);
      break;
    case ItemType::SkillBook:
      pass = browserCategory == Category::Use && !Set(13);
      break;
    case ItemType::BookOrArtifact:
      pass = browserCategory == Category::Etc && !(t.id >= kHiddenFirst && t.id <= kHiddenLast) &&
             !Set(BookKindButton(t.kind));
      break;
    default:
      break;
  }
  if (!pass) return false;
  // The job buttons are shown only in the equipment category, so ammunition and skill books skip
  // this rule although their job flags shape the sort key. Rest items skip it too.
  if (t.type >= ItemType::Weapon && t.type <= ItemType::LastSlotted) return JobRulePasses(t);
  return true;
}

std::string PadTo2(int32_t n) {
  return Pad(n, 2);
}
std::string PadTo3(int32_t n) {
  return Pad(n, 3);
}
std::string PadTo7(int32_t n) {
  return Pad(n, 7);
}

// The key is a group prefix, mostly followed by a level or price, and then the name to order
// equals. Prefix letters may repeat between types that are never listed together: types 3 and 11
// both use "A", but one is under armour and the other under the third sub-category.
std::string BuildSortKey(int32_t index) {
  const ItemTemplate* tp = itemTemplates.Get(index);
  if (!tp) return std::string();
  const ItemTemplate& t = *tp;
  std::string name = t.name.ToString();
  std::string level = PadTo3(t.reqLevel);
  auto allows = [&](int32_t job) { return t.jobFlags[static_cast<size_t>(job)] != 0; };
  std::string key;
  switch (t.type) {
    case ItemType::Weapon:
      // Kind 1 at level 35 gives "0000001035", so weapons sort by kind first and by level within
      // it.
      key = PadTo7(t.kind) + level;
      break;
    case ItemType::Shield:
      key = "H" + level;
      break;
    case 3:
    case 11:
      key = "A" + level;
      break;
    case 4:
    case 13:
      key = "B" + level;
      break;
    case 5:
    case 12:
      key = "C" + level;
      break;
    case 6:
    case 14:
      key = "D" + level;
      break;
    case 7:
    case 15:
      key = "E" + level;
      break;
    case 8:
    case 16:
      key = "F" + level;
      break;
    case 9:
      key = "G" + level;
      break;
    case 10:
      key = "S" + level;
      break;
    case 17:
      key = "M" + level;
      break;
    case ItemType::Rest:
      key = "Z";
      break;
    case ItemType::Ammunition: {
      // The third character from the end tells two kinds of job-3 ammunition
      // apart; a name too short to have one counts as the second kind.
      bool b = name.size() >= 3 && name[name.size() - 3] == 'B';
      // The later tests overwrite the earlier ones, so ammunition open to jobs 3 and 5 ends as
      // "M3". With none of the three jobs the key is the bare name.
      if (allows(3)) key = b ? "M0" : "M1";
      if (allows(4)) key = "M2";
      if (allows(5)) key = "M3";
      if (!key.empty()) key += PadTo2(t.buyPrice);
      break;
    }
    case ItemType::Consumable:
      // Kind 2 at price 500 gives "A20000500".
      key = "A" + std::to_string(t.kind) + PadTo7(t.buyPrice);
      break;
    case ItemType::SkillBook:
      // Counting down makes the highest permitted job decide the group.
      for (int32_t j = 5; j >= 0; --j) {
        if (allows(j)) {
          key = "Z" + std::to_string(j) + std::to_string(t.tier);
          break;
        }
      }
      break;
    case ItemType::UpgradeScroll: {
      // The digit ranks the success rates in the order 10, 60, 100, 30, 70. A scroll with target
      // 5, family 1 and rate 60 gets "T05011"; one with another rate has no prefix and sorts by
      // name alone.
      const char* rate = nullptr;
      switch (t.upgradeSlots) {
        case 10:
          rate = "0";
          break;
        case 60:
          rate = "1";
          break;
        case 100:
          rate = "2";
          break;
        case 30:
          rate = "3";
          break;
        case 70:
          rate = "4";
          break;
        default:
          break;
      }
      if (rate) key = "T" + PadTo2(t.target) + PadTo2(t.family) + rate;
      break;
    }
    case ItemType::TeleportScroll:
      key = "U";
      break;
    default:
      break;
  }
  return key + name;
}

void SortBrowserEntries(codec::GrowArray<BrowserEntry>& list, int32_t low, int32_t high) {
  auto at = [&](int32_t k) -> BrowserEntry& { return list[k]; };
  auto key = [](const BrowserEntry& e) -> const std::string& { return e.key; };
  sorting::MiddleQuicksort(at, key, low, high);
}

// Needs browserCount to be current and does not check page itself. With 230 entries at 100 to a
// page, page 3 covers 201 to 230, the minimum cutting off the unfilled rest.
void SetBrowserPage(int32_t page) {
  browserPage = page;
  browserFirst = kBrowserPageSize * (page - 1) + 1;
  browserLast = std::min(kBrowserPageSize * page, browserCount);
}

// Counts the matches first so that the array can be allocated at its exact size, then fills and
// sorts it. Each rebuild closes the detail view and returns to page 1.
void BuildItemBrowserList() {
  browserDetail = false;
  int32_t count = 0;
  for (int32_t t = 1; t <= itemTemplateCount; ++t) count += PassesBrowserFilter(t) ? 1 : 0;
  std::string total = core::FormatThousands(std::to_string(itemTemplateCount));
  browserCount = count;
  if (count == 0) {
    browserEntries = {};
    browserPages = 0;
    browserPage = browserFirst = browserLast = 0;
    browserCountText = "0/" + total;
    return;
  }
  browserEntries.Allocate(1, count);
  int32_t k = 0;
  for (int32_t t = 1; t <= itemTemplateCount && k < count; ++t) {
    if (!PassesBrowserFilter(t)) continue;
    BrowserEntry& e = browserEntries[++k];
    e.icon = itemTemplates[t].icon;
    e.id = itemTemplates[t].id;
    e.key = BuildSortKey(t);
    // Keys are brought to one length, so a long name is cut and names that differ only beyond the
    // cut compare as equal.
    e.key.resize(kBrowserKeyLength, ' ');
  }
  SortBrowserEntries(browserEntries, 1, count);
  // Rounds up: 230 entries give (230 + 99) / 100 = 3 pages.
  browserPages = (count + kBrowserPageSize - 1) / kBrowserPageSize;
  SetBrowserPage(1);
  browserCountText = core::FormatThousands(std::to_string(count)) + "/" + total;
}

void DrawFilterButton(int32_t b) {
  const FilterButton* f = uiTables.filterButtons.Get(b);
  if (!f) return;
  int32_t look = BrowserFlag(b) ? Look::Normal : f->style;
  if (d2d::DrawButton(f->label, f->x, f->y, f->width, look, 0, false)) browserHovered = b;
}

// Drawing and hit-testing happen in the same pass, so the hover is cleared first and set again by
// whatever lies under the mouse. The mouse handlers rely on the result of the latest draw.
void DrawItemBrowser() {
  browserHovered = BrowserId::None;
  Sprite(Atlas::Window, 57, 33, 0, 3434, 685, 533);
  Sprite(Atlas::Window, 72, 49, 284, 2932, 175, 502);
  Line(76, 73);

  static constexpr int32_t kCategoryX[] = {84, 149, 204};
  for (int32_t c = 0; c < 3; ++c) {
    DrawTab(c, kCategoryX[c], 53, browserCategory == c, BrowserId::FirstCategory + c);
  }
  switch (browserCategory) {
    case Category::Equipment: {
      DrawFilterRange(25, 31);
      Line(76, 243);
      static constexpr int32_t kSubX[] = {78, 131, 176};
      for (int32_t s = 0; s < 3; ++s) {
        DrawTab(3 + s, kSubX[s], 78, browserSubCategory == s, BrowserId::FirstSubCategory + s);
      }
      if (browserSubCategory == Sub::Weapons) {
        DrawFilterRange(32, 51);
      } else if (browserSubCategory == Sub::Armour) {
        Line(76, 288);
        DrawFilterRange(52, 61);
      } else if (browserSubCategory == Sub::Other) {
        DrawFilterRange(15, 23);
      }
      Line(76, 98);
      break;
    }
    case Category::Use:
      DrawFilterRange(8, 14);
      break;
    case Category::Etc:
      for (int32_t b : kBookGroup) DrawFilterButton(b);
      break;
    default:
      break;
  }
  d2d::DrawTextRightAligned(kCountFont, browserCountText, 730, 555);
  if (browserCount == 0) return;

  if (browserDetail) {
    Sprite(Atlas::Window, 250, 49, 284, 2932, 171, 502);
    Sprite(Atlas::Window, 421, 49, 290, 2932, 81, 502);
    Sprite(Atlas::Window, 502, 49, 459, 2932, 459, 502);
    DrawItemTemplateTooltip(browserDetailId, 5, 0, 0);
    // The whole detail panel counts as the item, so a click anywhere on it toggles the view
    // closed.
    if (250 < core::mouseX && core::mouseX < 728 && 50 <= core::mouseY && core::mouseY <= 550) {
      browserHovered = BrowserId::Item;
    }
    // Skipping the grid also keeps browserDetailId fixed, since only the icon loop changes it
    // while drawing.
    return;
  }

  bool iconHovered = false;
  for (int32_t k = browserFirst; k <= browserLast; ++k) {
    const BrowserEntry* e = browserEntries.Get(k);
    if (!e) break;
    int32_t cell = k - browserFirst;
    // The 13th entry of a page is cell 12: column 2, row 1, drawn at x 346, y 97.
    int32_t x = kGridX + kCellPitch * (cell % kPerRow), y = kGridY + kCellPitch * (cell / kPerRow);
    Sprite(Atlas::Interface, x, y, 800, 637, kCellSize, kCellSize);
    core::engine->RenderItem(e->icon, x, y, 1, kCellSize);
    // Cells are 46 wide at a pitch of 48, so the gaps between icons hit nothing.
    if (x < core::mouseX && core::mouseX < x + kCellSize && y < core::mouseY &&
        core::mouseY < y + kCellSize) {
      browserHovered = BrowserId::Item;
      browserDetailId = e->id;
      iconHovered = true;
    }
  }
  if (browserPages > 1) {
    for (int32_t j = 1; j <= browserPages; ++j) {
      int32_t look = j == browserPage ? Look::Current : Look::Normal;
      if (d2d::DrawButton(std::to_string(j), 250 + 20 * (j - 1), 533, 10, look, 0, false)) {
        browserHovered = BrowserId::FirstPage + j;
      }
    }
  }
  // Drawn after the icons and page buttons so that they do not cover the tooltip.
  if (iconHovered) DrawItemTemplateTooltip(browserDetailId, 4, 0, 0);
}

void ItemBrowserMouseDown() {
  browserPressed = browserHovered;
}

// A click counts only when the button is released over the element it was pressed on. The branches
// depend on the order of the id ranges. Item and page clicks return early, because a rebuild would
// close the detail view and jump back to page 1.
void ItemBrowserMouseUp(int32_t code) {
  int32_t id = browserHovered;
  if (id == BrowserId::None || id != browserPressed) return;
  if (id < BrowserId::FirstSubCategory) {
    // The id is stored without subtracting FirstCategory, unlike the sub-category below, so the
    // category ids themselves must be 0, 1 and 2.
    browserCategory = id;
  } else if (id < BrowserId::FirstFilter) {
    browserSubCategory = id - BrowserId::FirstSubCategory;
  } else if (id == BrowserId::Item) {
    browserDetail = !browserDetail;
    return;
  } else if (id > BrowserId::FirstPage) {
    SetBrowserPage(id - BrowserId::FirstPage);
    return;
  } else if (id <= BrowserId::LastFilter) {
    if (code == 1) {
      SetBrowserFlag(id, !BrowserFlag(id));
    } else if (code == 2) {
      NarrowTo(id);
    }
  }
  BuildItemBrowserList();
}

// Leaves the list empty until BuildItemBrowserList runs again. browserFilter is not touched, so
// the cards filter keeps its setting.
void ResetBrowser() {
  browserEntries = {};
  browserCount = browserPages = browserPage = browserFirst = browserLast = 0;
  browserCategory = browserSubCategory = 0;
  browserFilters = {};
  browserDetail = false;
  browserDetailId = 0;
  browserCountText.clear();
  browserHovered = browserPressed = BrowserId::None;
}

}  // namespace itemManager
