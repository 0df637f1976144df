// The item-source panel at the foot of the large item tooltip: the mobs,
// shops, gachapon machines and quest NPCs that give the item, built once per
// item from the mob and story tables, drawn as flowing words that hover into
// the mob and NPC information panels.
#include <algorithm>
#include <array>

#include "base/byte_text.h"
#include "base/middle_quicksort.h"
#include "base/round.h"
#include "engine/d2d.h"
#include "engine/tables.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/mob.h"
#include "world/world.h"

namespace npc {

int16_t sourcesItemId = 0;
std::vector<MobSource> sourceMobs;
std::vector<NpcInfoCard> sourceShops, sourceGachapons, sourceQuestCards;
std::vector<QuestSourceRow> sourceQuestRows;

namespace {

// Fonts of the panel and of the card titles, widest last.
constexpr int32_t kHeaderFont = 7;
constexpr int32_t kPlaceFont = 6;
constexpr std::array<int32_t, 3> kTitleFonts = {14, 15, 26};
// The section captions in the item labels: mobs, shops, gachapons, quest
// cards, quest rows.
constexpr int32_t kFirstCaption = 5;
constexpr int32_t kHeaderX = 256;
constexpr int32_t kPageSlots = 30;  // slots 1..30 of an item page hold items

// Item page p of an entry, or nullptr when the entry has no such page.
const ItemPage* PageOf(const Entry& entry, int32_t p) {
  return entry.itemPages.Get(p);
}

bool PageHolds(const Entry& entry, int32_t p, int16_t item) {
  const ItemPage* page = PageOf(entry, p);
  if (!page) return false;
  for (int32_t s = 1; s <= kPageSlots; ++s) {
    if (page->slots[static_cast<size_t>(s)] == item) return true;
  }
  return false;
}

// A shop sells from a page only while the page takes part (its slot 0 is 0):
// the shop window never shows the others.
bool ShopPageHolds(const Entry& entry, int32_t p, int16_t item) {
  const ItemPage* page = PageOf(entry, p);
  return page && page->slots[0] == 0 && PageHolds(entry, p, item);
}

// The smaller of a stored count and what the array really holds.
template <class A>
int32_t HeldCount(int32_t count, const A& a) {
  return std::min<int32_t>(count, a.count());
}

bool MobDrops(const mob::MobTemplate& t, int16_t item) {
  if (t.card.itemId == item) return true;
  for (int32_t k = 1; k <= HeldCount(t.orderedDropCount, t.orderedDrops); ++k) {
    const int16_t* d = t.orderedDrops.Get(k);
    if (d && *d == item) return true;
  }
  for (int32_t k = 1; k <= HeldCount(t.randomDropCount, t.randomDrops); ++k) {
    const int16_t* d = t.randomDrops.Get(k);
    if (d && *d == item) return true;
  }
  return false;
}

// Does a dialogue entry give the item: an outcome item, a random item
// reward, or a REWARD command of its document?
bool DialogueGives(const Entry& entry, int16_t item) {
  const EntryOutcome& o = entry.outcome;
  for (int16_t id : o.itemIds) {
    if (id == item) return true;
  }
  constexpr uint8_t kRandomItem = 0;
  for (int32_t k = 1; k <= HeldCount(o.randomRewardCount, o.randomRewards); ++k) {
    const RandomReward* r = o.randomRewards.Get(k);
    if (r && r->type == kRandomItem && r->value == item) return true;
  }
  const Document& d = entry.document;
  for (int32_t k = 1; k <= d.CommandCount(); ++k) {
    const Command* c = d.CommandAt(k);
    if (c && c->type == CommandType::Reward && c->value == item) return true;
  }
  return false;
}

// The gachapon machine's colour: slot 0 of the entry's page 8.
int32_t MachineColour(const Entry& entry) {
  const ItemPage* page = PageOf(entry, 8);
  return page ? page->slots[0] : 0;
}

// One list as flowing words after its caption; returns the index of the
// last hovered word, -1 none.
template <class List, class Word>
int32_t DrawList(const List& list, int32_t listNumber, int32_t x, int32_t& y, Word word) {
  if (list.empty()) return -1;
  if (const ByteText* caption = itemManager::uiTables.itemLabels.Get(kFirstCaption + listNumber)) {
    d2d::DrawByteText(kHeaderFont, *caption, kHeaderX, y);
  }
  bool started = false;
  int32_t hovered = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (d2d::DrawFlowTextItem(word(list[i]), x, y, started)) hovered = static_cast<int32_t>(i);
  }
  return hovered;
}

}  // namespace

void MakeSourceCard(NpcInfoCard& card, int32_t n, int32_t machine) {
  card = NpcInfoCard{};
  const Npc* rec = NpcAt(n);
  if (!rec) return;
  card.npc = static_cast<int16_t>(n);
  std::string place = world::GetLocationName(rec->location);
  if (machine == 0) {
    card.title = ProperCaseLatin1(rec->look.displayName);
    card.picture = rec->look.spriteName;
    card.pictureWidth = rec->look.frameWidth;
    card.pictureHeight = rec->look.frameHeight;
    card.keepRow = static_cast<int16_t>(GetKeepFrameRow(n));
  } else if (const MachinePicture* m = GachaponMachinePicture(machine - 1)) {
    card.title = "Gachapon";
    card.picture = ProperCaseLatin1(place);
    card.pictureWidth = static_cast<int16_t>(m->w);
    card.pictureHeight = static_cast<int16_t>(m->h);
    card.sheetX = static_cast<int16_t>(m->x);
    card.sheetY = static_cast<int16_t>(m->y);
  }
  card.place = ByteText::FromString(place);
  // The title takes the first font it fits the picture's width in; when it
  // fits none but the narrowest, the panel widens to it and the picture is
  // centred in the wider panel.
  int32_t panel = card.pictureWidth + 8;
  card.titleFont = kTitleFonts.back();
  for (size_t f = 0; f + 1 < kTitleFonts.size(); ++f) {
    if (d2d::MeasureText(kTitleFonts[f], card.title) <= panel) {
      card.titleFont = static_cast<int16_t>(kTitleFonts[f]);
      break;
    }
  }
  card.pictureX = 13;
  if (card.titleFont == kTitleFonts.back()) {
    int32_t wide = d2d::MeasureText(kTitleFonts.back(), card.title);
    if (wide > panel) {
      panel = wide;
      card.pictureX = static_cast<int16_t>(RoundHalfEven((panel - card.pictureWidth - 8) * 0.5) + 13);
    }
  }
  card.panelWidth = static_cast<int16_t>(panel);
  card.outerWidth = static_cast<int16_t>(panel + 5);
  card.textTop = static_cast<int16_t>(card.pictureHeight + 26);
  card.textHeight = d2d::MeasureWrappedByteTextHeight(kPlaceFont, card.place, panel);
}

bool ShopSellsItem(int32_t, const Entry& entry, int16_t item) {
  static constexpr int32_t kAll[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr int32_t kNoRest[] = {0, 1, 2, 3, 7, 8};
  static constexpr int32_t kTwo[] = {0, 1};
  static constexpr int32_t kFirst[] = {0};
  auto any = [&](const auto& pages) {
    return std::any_of(std::begin(pages), std::end(pages),
                       [&](int32_t p) { return ShopPageHolds(entry, p, item); });
  };
  switch (entry.subKind) {
    case 0:
      return any(kAll);
    case 1:
      return any(kNoRest);
    case 2:
    case 3:
      return any(kFirst);
    case 4:
      return any(kTwo);
    default:
      return false;
  }
}

bool GachaponHasItem(int32_t, const Entry& entry, int16_t item) {
  for (int32_t p = 0; p <= 8; ++p) {
    if (PageHolds(entry, p, item)) return true;
  }
  return false;
}

void SortSourcesByName(std::vector<MobSource>& list, int32_t first, int32_t last) {
  auto at = [&](int32_t k) -> MobSource& { return list[static_cast<size_t>(k)]; };
  auto key = [](const MobSource& m) -> const std::string& { return m.name; };
  sorting::MiddleQuicksort(at, key, first, last);
}

void BuildItemSources(int16_t item) {
  ResetItemSources();
  sourcesItemId = item;
  if (item == 0) return;  // empty slots are not an item
  for (int32_t m = 1; m <= mob::templateCount; ++m) {
    const mob::MobTemplate* t = mob::Template(m);
    if (t && MobDrops(*t, item)) sourceMobs.push_back({t->displayName, static_cast<int16_t>(m)});
  }
  SortSourcesByName(sourceMobs, 0, static_cast<int32_t>(sourceMobs.size()) - 1);

  for (int32_t n = 1; n <= npcCount; ++n) {
    const Npc* rec = NpcAt(n);
    if (!rec || rec->entryCount <= 0) continue;  // a linked copy offers its owner's entries
    bool matched = false, shop = false, gachapon = false;
    int32_t entries = HeldCount(rec->entryCount, rec->entries);
    for (int32_t e = 1; e <= entries; ++e) {
      const Entry* entry = rec->entries.Get(e);
      if (!entry) continue;
      if (entry->kind == EntryKind::Dialogue && !matched && DialogueGives(*entry, item)) {
        matched = true;
        if (rec->look.hasSprite != 0) {
          MakeSourceCard(sourceQuestCards.emplace_back(), n, 0);
        } else {
          std::string place = world::GetLocationName(rec->location);
          int32_t width = d2d::MeasureText(kPlaceFont, place) + 11;
          sourceQuestRows.push_back(
              {ProperCaseLatin1(rec->look.displayName), place, static_cast<int16_t>(width)});
        }
      } else if (entry->kind == EntryKind::Shop && !shop && ShopSellsItem(n, *entry, item)) {
        shop = true;
        MakeSourceCard(sourceShops.emplace_back(), n, 0);
      } else if (entry->kind == EntryKind::Gachapon && !gachapon && GachaponHasItem(n, *entry, item)) {
        gachapon = true;
        MakeSourceCard(sourceGachapons.emplace_back(), n, MachineColour(*entry) + 1);
      }
    }
  }
}

void DrawItemSources(int16_t item, int32_t& y) {
  if (item != sourcesItemId) BuildItemSources(item);
  auto mobWord = [](const MobSource& m) -> const std::string& { return m.name; };
  auto titleWord = [](const NpcInfoCard& c) -> const std::string& { return c.title; };
  auto placeWord = [](const NpcInfoCard& c) -> const std::string& { return c.picture; };
  auto rowWord = [](const QuestSourceRow& r) -> const std::string& { return r.name; };
  auto grow = [&](bool drawn) {
    if (drawn) y += 12;
  };
  int32_t mob = DrawList(sourceMobs, 0, 345, y, mobWord);
  grow(!sourceMobs.empty());
  int32_t shop = DrawList(sourceShops, 1, 297, y, titleWord);
  grow(!sourceShops.empty());
  int32_t gachapon = DrawList(sourceGachapons, 2, 321, y, placeWord);
  grow(!sourceGachapons.empty());
  int32_t questCard = DrawList(sourceQuestCards, 3, 303, y, titleWord);
  grow(!sourceQuestCards.empty());
  int32_t questRow = DrawList(sourceQuestRows, 4, 333, y, rowWord);

  auto at = [](const auto& list, int32_t i) -> const auto& {
    return list[static_cast<size_t>(i)];
  };
  if (shop >= 0) d2d::DrawNpcInfoPanel(at(sourceShops, shop));
  if (gachapon >= 0) d2d::DrawNpcInfoPanel(at(sourceGachapons, gachapon));
  if (questCard >= 0) d2d::DrawNpcInfoPanel(at(sourceQuestCards, questCard));
  if (mob >= 0) d2d::DrawMobInfoPanel(at(sourceMobs, mob).id);
  if (questRow >= 0) d2d::DrawNameTooltip(at(sourceQuestRows, questRow));
}

void ResetItemSources() {
  sourcesItemId = 0;
  sourceMobs.clear();
  sourceShops.clear();
  sourceGachapons.clear();
  sourceQuestCards.clear();
  sourceQuestRows.clear();
}

}  // namespace npc
