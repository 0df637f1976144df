// The monster-card page of the character window: the 120 set cells, and
// for the set last hovered its picture, its bonus and its member cards.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/tables.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"
#include "world/mob.h"

namespace inventory {

namespace {

namespace Atlas {
enum : int32_t { Interface = 2, Window = 7 };
}
// The page lays these out as 6 rows of 20, and the count also caps how many sets are shown.
constexpr int32_t kCells = 120;
// Glyph rows of the two-colour labels: collected or earned, not yet, shade.
constexpr int32_t kRowEarned = 155, kRowNotYet = 931, kRowShade = 144;
// Bonus kinds above 99 are percentages named by entry kind - 100.
constexpr int32_t kPercentKinds = 100;

// Buffer behind the reference BonusLine returns; the next call overwrites it, so the result has to
// be used before then.
std::string text;

void Sprite(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

// Falls back to a static empty string when the table has no entry, so the returned reference stays
// valid.
const std::string& MiscLabel(int32_t i) {
  static const std::string none;
  const std::string* t = itemManager::uiTables.miscLabels.Get(i);
  return t ? *t : none;
}

// A mob's shown name in capitals: the labels' button font has capitals only.
const std::string& MobName(int16_t id) {
  // One buffer serves every call, so a returned name lasts only until the next MobName; an unknown
  // mob id gives an empty string.
  static std::string upper;
  upper.clear();
  const mob::MobTemplate* t = mob::Template(id);
  if (!t) return upper;
  for (char c : t->displayName.empty() ? t->name : t->displayName) {
    upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return upper;
}

// The bonus line: the value earned (after the colour code 3) against the full value.
const std::string& BonusLine(int32_t earned, int32_t full, bool percent) {
  char buf[16];
  text.clear();
  // With 5 of 20 earned the line is the colour code, 5, label 0 or 7, then 20; with 20 of 20 it
  // ends after the first number, plus label 9 for a percentage.
  if (earned > 0) {
    text.push_back('\x03');
    std::snprintf(buf, sizeof buf, "%d", earned);
    text += buf;
    if (earned == full) {
      if (percent) text += MiscLabel(9);
      return text;
    }
    text += MiscLabel(percent ? 0 : 7);
  } else {
    text += MiscLabel(percent ? 8 : 1);
  }
  std::snprintf(buf, sizeof buf, "%d", full);
  text += buf;
  if (percent) text += MiscLabel(9);
  return text;
}

void DrawSelectedSet(int32_t s, const mob::CollectionSet& set) {
  const CollectionProgress& p = login::Current().collection[static_cast<size_t>(s)];
  // Capped at 10 because member numbers run 0..10; the loops below include last itself.
  int32_t last = std::min<int32_t>(set.lastMember, 10);
  bool complete = true;
  for (int32_t j = 0; j <= last; ++j) complete = complete && IsCardCollected(s, j);

  Sprite(Atlas::Interface, 306, 75, 584, 231, 80, 80);
  // The set pictures are stacked 80 pixels apart with set 1 at 0, so set 3 is read from 160.
  Sprite(Atlas::Window, 306, 75, 709, 80 * (s - 1), 80, 80);
  const mob::CollectionMember* first = set.members.Get(0);
  d2d::DrawTwoLineLabel(first ? MobName(first->mobId) : MiscLabel(-1), 389, 77,
                        complete ? kRowEarned : kRowNotYet, kRowShade, -1);
  if (!complete) Sprite(Atlas::Interface, 306, 75, 800, 867, 80, 80);
  d2d::DrawTwoLineLabel(MiscLabel(complete ? 2 : 3), 389, 88, kRowEarned, kRowShade, -1);

  int32_t kind = set.bonusCaption;
  // A kind of 103 is a percentage named by entry 3, while 5 is a plain value named by entry 5.
  bool percent = kind >= kPercentKinds;
  const std::string* name =
      itemManager::uiTables.collectionStatNames.Get(percent ? kind - kPercentKinds : kind);
  if (name) d2d::DrawTwoLineLabel(*name, 389, 103, kRowEarned, kRowShade, -1);
  d2d::DrawTwoLineLabel(BonusLine(p.values[0], set.fullBonus, percent), 389, 114, kRowNotYet, kRowShade, -1);

  for (int32_t j = 1; j <= last; ++j) {
    const mob::CollectionMember* m = set.members.Get(j);
    if (!m) break;
    // Member 0 supplies the heading above, so the two-column grid starts at member 1; member 4
    // lands at x 402, y 190.
    int32_t x = (j - 1) % 2 == 0 ? 306 : 402, y = 159 + 31 * ((j - 1) / 2);
    bool collected = IsCardCollected(s, j);
    Sprite(Atlas::Interface, x, y, 800, 737, 26, 26);
    Sprite(Atlas::Window, x + 1, y + 1, 685, 24 * m->iconColumn, 24, 24);
    d2d::DrawTwoLineLabel(MobName(m->mobId), x + 29, y + 2, collected ? kRowEarned : kRowNotYet, kRowShade,
                          -1);
    if (!collected) Sprite(Atlas::Interface, x, y, 800, 867, 26, 26);
  }
}

}  // namespace

// Hovering a cell stores its set in selectedCollectionSet, which keeps its value when the mouse
// leaves. The detail panel is drawn after the loop, so a newly hovered set shows in the same
// frame.
void DrawCollectionPage() {
  Sprite(Atlas::Window, 299, 68, 0, 2653, 202, 245);
  int32_t sets = std::min(mob::collectionSetCount, kCells);
  for (int32_t i = 1; i <= kCells; ++i) {
    int32_t x = 82 + 32 * ((i - 1) % 20), y = 344 + 33 * ((i - 1) / 20);
    Sprite(Atlas::Interface, x, y, 800, 683, 27, 27);
    // A cell without a set keeps its empty frame but gets no icon and cannot be selected.
    if (i > sets || !mob::collectionSets.Get(i)) continue;
    Sprite(Atlas::Window, x + 1, y + 1, 789, 25 * i, 25, 25);
    // Both edges count, giving 28 pixels; cells are 32 and 33 apart, so at most one matches.
    if (x <= core::mouseX && core::mouseX <= x + 27 && y <= core::mouseY && core::mouseY <= y + 27) {
      selectedCollectionSet = static_cast<int16_t>(i);
    }
    if (selectedCollectionSet == i) Sprite(Atlas::Interface, x, y, 800, 710, 27, 27);
  }
  int32_t s = selectedCollectionSet;
  // The range test comes first because the selection may be 0 or lie beyond the loaded sets.
  const mob::CollectionSet* set = s >= 1 && s <= sets ? mob::collectionSets.Get(s) : nullptr;
  if (set) DrawSelectedSet(s, *set);
}

}  // namespace inventory
