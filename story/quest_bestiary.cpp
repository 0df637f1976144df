// The bestiary window (screen 4): the mobs of one region as cards sorted by
// level and name, and each mob's page with its picture, numbers, the
// character's kills and defeats, its abilities, elements and drops.
#include <algorithm>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/quest_manager.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/world.h"

namespace questManager {

using mob::MobAction;
using mob::MobTemplate;

// Positions in this list carry meaning: card ids, bestiarySelected and the layout refer to an
// entry by its place. Sorting or adding while a page is open can therefore change which mob that
// page shows. A positive imageSlot is given back in ClearBestiary, so a copied entry must not
// release it again.
std::vector<BestiaryEntry> bestiaryEntries;
int32_t bestiarySelected = 0;

namespace {

constexpr int32_t kWindowAtlas = 7;
constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kLineFont = 7;
constexpr int32_t kPictureArea = 98;
// Sort keys of the drops: the monster card first, the ordered drops next,
// the random drops (by their item's sort value) last.
constexpr int32_t kCardKeyBase = -2120000000;
// The ordered drops share this one key. It lies above the highest card key, -2120000000 + 32767 =
// -2119967233 for a 16-bit id, so the card stays ahead. Random drops follow as long as their sort
// values are greater than this.
constexpr int32_t kOrderedDropKey = -2100000000;
constexpr int32_t kDropSize = 46;
constexpr int32_t kDropStep = 48;

// For 7 cards PlaceCards makes two rows of 4 and 3, at y 169 and 309, starting at x 159 and 220.
// The full 18 cards make three rows of 6, so startX needs six entries.
constexpr CardGrid kBestiaryGrid{
    4, 8, {{{233, 0, 0}, {169, 309, 0}, {125, 257, 389}}}, {342, 281, 220, 159, 123, 69}, 109};

// The names already in the summon list being built, as "|" name "|".
std::string summonNames;

const char* const kCode2 = "\x02";

// Packs the level and the first three characters into one integer, so one comparison orders by
// both. Level 12 with "ABC" gives 1012333435: 12 million for the level, then 33, 34 and 35. Names
// alike in those three characters tie. A character has two decimal digits of room, so bytes from
// 132 up carry into the place before.
int32_t SortKey(const MobTemplate& t) {
  auto code = [&](size_t i) {
    // A name shorter than three characters counts as if padded with spaces. The cast keeps bytes
    // above 127 from turning negative.
    return i < t.displayName.size() ? static_cast<unsigned char>(t.displayName[i]) - 32 : 0;
  };
  return 1000000000 + 1000000 * t.level + 10000 * code(0) + 100 * code(1) + code(2);
}

// Fits the picture into the 98-px square of the card.
void FitPicture(BestiaryEntry& e) {
  // Held as doubles so that halves and the scale keep their fractions until the rounding.
  const double w = e.pictureWidth, h = e.pictureHeight;
  if (w <= kPictureArea && h <= kPictureArea) {
    e.scale = 1;
    e.offsetX = RoundHalfEven(58 - w / 2);
    e.offsetY = RoundHalfEven(76 - h / 2);
  } else if (w > h) {
    // A 196 x 100 picture gets scale 0.5, fills the width from x 10 and stands at y 76 - 25 = 51.
    e.scale = static_cast<float>(kPictureArea / w);
    e.offsetX = 10;
    e.offsetY = RoundHalfEven(76 - e.scale * h / 2);
  } else {
    // A square picture larger than 98 px also comes here, since neither side is the longer one.
    e.scale = static_cast<float>(kPictureArea / h);
    e.offsetX = RoundHalfEven(58 - e.scale * w / 2);
    e.offsetY = 32;
  }
}

void AddAbilityLines(const MobTemplate& t, std::vector<std::string>& lines) {
  static constexpr const char* kSkillAttacks[] = {"STOMP ATTACK", "MAGIC ATTACK", "STUN ATTACK"};
  for (int32_t slot = 0; slot < mob::kActionSlots; ++slot) {
    const MobAction& a = t.actions[static_cast<size_t>(slot)];
    if (a.kind == mob::Kind::PowerUp) {
      lines.push_back(std::string("UNIQUE:") + kCode2 + "POWER-UP");
    } else if (a.kind == mob::Kind::SkillAttack) {
      // The test keeps the index within the three labels; a style above 2 adds no line.
      if (a.attackStyle <= 2) lines.push_back(std::string("UNIQUE:") + kCode2 + kSkillAttacks[a.attackStyle]);
    } else if (a.kind == mob::Kind::Summon) {
      std::string names;
      const auto& summons = t.Summons(slot);
      // The text starts empty for each summon slot, which makes AddSummonName forget the names of
      // the slot before. A mob listed twice in one slot is named once.
      for (int32_t i = summons.lower(); i <= summons.upper(); ++i) AddSummonName(summons[i], names);
      lines.push_back(std::string("SUMMON:") + kCode2 + names);
    }
  }
}

void AddElementLines(const MobTemplate& t, std::vector<std::string>& lines) {
  using List = bool (*)(float, float, float, float, std::string&);
  static constexpr struct {
    const char* label;
    List list;
  } kLines[] = {{"IMMUNE TO:", &d2d::ListImmunities},
                {"STRONG AGAINST:", &d2d::ListResistances},
                {"WEAK AGAINST:", &d2d::ListWeaknesses}};
  std::string text;
  for (const auto& l : kLines) {
    if (l.list(t.coldFactor, t.fireFactor, t.lightningFactor, t.holyFactor, text))
      lines.push_back(l.label + std::string(kCode2) + text);
  }
}

void AddDrops(const MobTemplate& t, std::vector<BestiaryDrop>& drops) {
  auto add = [&](int16_t id, int32_t key) { drops.push_back({id, itemManager::GetItemIcon(id), key}); };
  if (t.card.itemId >= 1) add(t.card.itemId, kCardKeyBase + t.card.itemId);
  // The smaller of the template's count and the array's own count bounds the loop, and an entry
  // that Get does not find is skipped.
  const int32_t ordered = std::min<int32_t>(t.orderedDropCount, t.orderedDrops.count());
  for (int32_t i = 1; i <= ordered; ++i) {
    if (const int16_t* id = t.orderedDrops.Get(i)) add(*id, kOrderedDropKey);
  }
  const int32_t random = std::min<int32_t>(t.randomDropCount, t.randomDrops.count());
  for (int32_t i = 1; i <= random; ++i) {
    if (const int16_t* id = t.randomDrops.Get(i)) add(*id, itemManager::GetItemSortValue(*id));
  }
  if (drops.size() > 1) SortBestiaryDrops(drops, 1, static_cast<int32_t>(drops.size()));
}

void DrawPicture(const BestiaryEntry& e, int32_t x, int32_t y) {
  core::engine->RenderSize(e.imageSlot, x + e.offsetX, y + e.offsetY, e.pictureLeft, e.pictureTop,
                           e.pictureWidth, e.pictureHeight, 1.0f, e.scale, 1);
}

void DrawList() {
  d2d::DrawTextCenteredWithIcons(world::bestiaryRegion, world::bestiaryTitle, 400, 88);
  const int32_t mx = core::mouseX, my = core::mouseY;
  // PlaceCards has places for 18 cards at most, so later entries get no card here. StepMob walks
  // the whole vector, so the page arrows still reach them.
  const int32_t n = std::min(static_cast<int32_t>(bestiaryEntries.size()), kMaxCards);
  for (int32_t i = 1; i <= n; ++i) {
    BestiaryEntry& e = bestiaryEntries[static_cast<size_t>(i - 1)];
    // The hit area lies 10 px inside the 116 x 134 card on all four sides.
    const bool hovered = e.x + 10 < mx && mx < e.x + 106 && e.y + 10 < my && my < e.y + 124;
    // Negative ids keep these cards apart from quest cards 1..18 in the shared hover state;
    // QuestWindowMouseUp turns -i back into selection i.
    if (hovered) hoveredButton = -i;
    core::engine->Render(kWindowAtlas, e.x, e.y, hovered ? 248 : 364, 1755, 116, 134, 1.0f);
    d2d::DrawScrollingLabel(e.name, e.x + 58, e.y + 12, e.scrollOffset, e.scrollDirection,
                            hovered ? 493 : 476);
    DrawPicture(e, e.x, e.y);
  }
  DrawRegionArrows(world::bestiaryRegion, Button::PreviousBestiaryRegion, Button::NextBestiaryRegion);
}

// The first x of the drop rows: wider rows for more drops.
int32_t DropRowStart(size_t count) {
  // With DrawPage's right limit of 780 - start, the starts 232, 184, 136 and 88 give 7, 9, 11 and
  // 13 columns. The limits 35, 45 and 55 are thus five full rows each; change them together with
  // kDropStep.
  if (count <= 35) return 232;
  if (count <= 45) return 184;
  if (count <= 55) return 136;
  return 88;
}

void DrawPage(const BestiaryEntry& e) {
  const int32_t n = static_cast<int32_t>(e.extraLines.size());
  auto art = [](int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
    core::engine->Render(kWindowAtlas, x, y, sx, sy, w, h, 1.0f);
  };
  if (n > 0) {
    art(270, 118, 0, 2400, 260, 110);
    // The middle piece grows by 10 px per extra line. With 3 lines it covers y 228 to 264, the
    // bottom piece ends at 285 and the drops start at 288.
    art(270, 228, 260, 2400, 260, 10 * n + 6);
    art(270, 10 * n + 234, 260, 2515, 260, 21);
  } else {
    art(270, 118, 0, 2400, 260, 136);
  }
  d2d::DrawOutlinedTextFixedRows(e.name, 284, 130);
  DrawPicture(e, 270, 118);
  // The eight lines end at y 215, so the kill counts at 225 and 235 and the extra lines from 245
  // continue the same 10-px steps.
  for (size_t i = 0; i < e.statLines.size(); ++i)
    d2d::DrawText(kLineFont, e.statLines[i], 381, 145 + 10 * static_cast<int32_t>(i));
  // A mob without a record yields null and is shown with 0 kills and 0 defeats.
  const KillCount* kills = login::Current().killCounts.Get(e.mobId);
  d2d::DrawText(kLineFont, std::string("KILLED:") + kCode2 + std::to_string(kills ? kills->kills : 0), 381,
                225);
  d2d::DrawText(kLineFont, std::string("DEFEATED:") + kCode2 + std::to_string(kills ? kills->defeatedBy : 0),
                381, 235);
  for (int32_t i = 0; i < n; ++i)
    d2d::DrawText(kLineFont, e.extraLines[static_cast<size_t>(i)], 283, 245 + 10 * i);

  const int32_t mx = core::mouseX, my = core::mouseY;
  const int32_t start = DropRowStart(e.drops.size());
  int32_t x = start, y = 258 + 10 * n;
  int16_t hoveredItem = 0;
  for (const BestiaryDrop& d : e.drops) {
    core::engine->Render(kInterfaceAtlas, x, y, 800, 637, kDropSize, kDropSize, 1.0f);
    core::engine->RenderItem(d.icon, x, y, 1.0f, kDropSize);
    if (x <= mx && mx < x + kDropSize && y <= my && my < y + kDropSize) hoveredItem = d.itemId;
    if (x + kDropStep <= 780 - start) {
      x += kDropStep;
    } else {
      x = start;
      y += kDropStep;
    }
  }

  DrawArrow(true, Button::NextMob);
  DrawArrow(false, Button::PreviousMob);
  const bool back = 376 <= mx && mx <= 424 && 77 <= my && my <= 117;
  if (back) hoveredButton = Button::BestiaryBack;
  core::engine->Render(kInterfaceAtlas, 375, 77, 800, back ? 308 : 267, 51, 41, 1.0f);
  // Drawn after everything else so that no drop, arrow or button covers the tooltip.
  if (hoveredItem != 0) itemManager::DrawItemTemplateTooltip(hoveredItem, 1, 0, 0);
}

}  // namespace

void ClearBestiary(bool keep) {
  if (keep) return;
  for (const BestiaryEntry& e : bestiaryEntries) {
    if (e.imageSlot > 0) core::engine->Remove(e.imageSlot);
  }
  bestiaryEntries.clear();
  // The selection is a position in the list just emptied; 0 brings back the card view.
  bestiarySelected = 0;
}

void AddBestiaryEntry(int16_t mobId) {
  if (std::any_of(bestiaryEntries.begin(), bestiaryEntries.end(),
                  [&](const BestiaryEntry& e) { return e.mobId == mobId; }))
    return;
  const MobTemplate* t = mob::Template(mobId);
  // An id without a template adds no entry, so the list can be shorter than the number of calls.
  if (!t) return;
  BestiaryEntry e;
  e.mobId = mobId;
  e.name = t->displayName;
  e.pictureLeft = t->picture.left;
  e.pictureTop = t->picture.top;
  e.pictureWidth = t->picture.width;
  e.pictureHeight = t->picture.height;
  int32_t w = 0, h = 0;
  e.imageSlot = core::engine->LoadImage("mob\\" + mob::GetMobSpriteName(t->name), 0, 0, w, h);
  e.sortKey = SortKey(*t);
  // Needs the picture size copied above. That size is the template's picture rectangle, not the w
  // and h filled in by the load.
  FitPicture(e);
  e.statLines = mob::TemplateStatLines(*t);
  AddAbilityLines(*t, e.extraLines);
  AddElementLines(*t, e.extraLines);
  AddDrops(*t, e.drops);
  bestiaryEntries.push_back(std::move(e));
}

void SortBestiaryEntries(std::vector<BestiaryEntry>& entries, int32_t first, int32_t last) {
  SortByKey(entries, first, last, [](const BestiaryEntry& e) { return e.sortKey; });
}

void SortBestiaryDrops(std::vector<BestiaryDrop>& drops, int32_t first, int32_t last) {
  SortByKey(drops, first, last, [](const BestiaryDrop& d) { return d.sortKey; });
}

void LayoutBestiary() {
  const int32_t n = static_cast<int32_t>(bestiaryEntries.size());
  // Places are handed out by position, so the sort has to come before them.
  SortBestiaryEntries(bestiaryEntries, 1, n);
  std::vector<CardPlace> places = PlaceCards(n, kBestiaryGrid);
  // Sixteen cards stand a little closer together than the other three-row pages.
  if (n == 16) {
    for (CardPlace& p : places) p.y = p.y == 125 ? 130 : p.y == 389 ? 384 : p.y;
  }
  for (size_t i = 0; i < places.size(); ++i) {
    bestiaryEntries[i].x = places[i].x;
    bestiaryEntries[i].y = places[i].y;
  }
}

void AddSummonName(int16_t mobId, std::string& text) {
  // The set of used names is shared by all calls, so one list must be finished before another is
  // begun with an empty text.
  if (text.empty()) summonNames.clear();
  const MobTemplate* t = mob::Template(mobId);
  if (!t) return;
  // The bars make the search match whole names: "|SLIME|" is not found in "|BIG SLIME|", though
  // the bare name would be.
  const std::string key = "|" + t->name + "|";
  if (summonNames.find(key) != std::string::npos) return;
  summonNames += key;
  if (!text.empty()) text += ", ";
  text += t->name;
}

void DrawBestiary() {
  // Cleared on each draw, because the drawing below sets it again for whatever the mouse is over;
  // otherwise an old hover would stay.
  hoveredButton = 0;
  core::engine->Render(kWindowAtlas, 57, 55, 0, 1910, 685, 490, 1.0f);
  const int32_t n = static_cast<int32_t>(bestiaryEntries.size());
  if (bestiarySelected >= 1 && bestiarySelected <= n) {
    DrawPage(bestiaryEntries[static_cast<size_t>(bestiarySelected - 1)]);
  } else {
    DrawList();
  }
}

}  // namespace questManager
