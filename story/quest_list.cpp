// The quest list window (screen 3): a card per quest-giving NPC of one
// region with its picture, name, taken and offered quests, the mark of a
// ready offer and the price of travelling to it; a click pays and warps.
#include <algorithm>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "story/quest_manager.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace questManager {

std::vector<QuestCard> questCards;

namespace {

constexpr int32_t kWindowAtlas = 7;
constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kNameFont = d2d::FontNumber::Button;
constexpr int32_t kCountFont = d2d::FontNumber::Outlined;
// A name wider than this is cut until it fits the shorter width with "...".
constexpr int32_t kNameWidth = 86;
// The dots are added after measuring, so this limit leaves them 7 units below kNameWidth.
constexpr int32_t kShortNameWidth = 79;
constexpr int32_t kPictureWidth = 84;
constexpr int32_t kPictureHeight = 89;

// For 11 cards PlaceCards makes rows of 4, 4 and 3 at y 127, 262 and 397, starting at x 201, 201
// and 252.
constexpr CardGrid kQuestGrid{
    5, 10, {{{236, 0, 0}, {169, 304, 0}, {127, 262, 397}}}, {354, 303, 252, 201, 150, 99}, 102};

std::string ShortName(const std::string& name) {
  if (d2d::MeasureText(kNameFont, name) <= kNameWidth) return name;
  std::string s = name;
  while (!s.empty() && d2d::MeasureText(kNameFont, s) > kShortNameWidth) s.pop_back();
  return s + "...";
}

// A 100 x 120 frame is cut to 84 x 89 from source 8, 31 and stands at 3, 3 in the card. Smaller
// frames are centred on x 45 and end at y 92 as well, so the pictures share one ground line.
QuestCard NewCard(const std::string& name, const std::string& sprite, int32_t w, int32_t h, int32_t npc) {
  QuestCard c;
  c.name = name;
  c.sprite = sprite;
  int32_t fileWidth = 0, fileHeight = 0;
  c.imageSlot = core::engine->LoadImage("npc\\" + sprite, 0, 0, fileWidth, fileHeight);
  // The frame is shown in at most 84 x 89: its middle columns, its bottom rows.
  if (w > kPictureWidth) {
    c.sourceX = RoundHalfEven((w - kPictureWidth) / 2.0);
    w = kPictureWidth;
  }
  if (h > kPictureHeight) {
    c.sourceY = h - kPictureHeight;
    h = kPictureHeight;
  }
  c.pictureWidth = w;
  c.pictureHeight = h;
  c.pictureX = 45 - RoundHalfEven(w / 2.0);
  c.pictureY = 92 - h;
  // Looked up when the card is made, so it stays the row of the first NPC even if the card later
  // travels to another.
  c.keepRow = npc::GetKeepFrameRow(npc);
  return c;
}

void Render(int32_t image, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(image, x, y, sx, sy, w, h, 1.0f);
}

void DrawCard(QuestCard& c, bool hovered) {
  Render(kWindowAtlas, c.x, c.y, hovered ? 480 : 570, 1712, 90, 128);
  const int32_t px = c.x + c.pictureX, py = c.y + c.pictureY;
  if (c.keepRow >= 0)
    Render(c.imageSlot, px, py, c.sourceX, c.keepRow + c.sourceY, c.pictureWidth, c.pictureHeight);
  Render(c.imageSlot, px, py, c.sourceX, c.sourceY, c.pictureWidth, c.pictureHeight);
  d2d::DrawTextCenteredShadowed(kNameFont, c.name, c.x + 45, c.y + 100, 221, 133, 0, 0, false);
  if (hovered) {
    if (c.fee == -1) {
      d2d::DrawTextCentered(kNameFont, "z", c.x + 45, c.y + 112);
    } else {
      d2d::DrawPriceTag(c.fee, c.x + 45, c.y + 112, login::CannotPay(c.fee));
    }
    // While hovered, the price takes the place of the counts, and the mark is neither drawn nor
    // moved on.
    return;
  }
  d2d::DrawTextCenteredShadowed(kCountFont, c.countText, c.x + 45, c.y + 112, 365, 494, 1, 0, false);
  if (!c.ready) return;
  const int32_t phase = static_cast<int32_t>(c.markPhase);
  // Phases 0, 1 and 2 pick source x 381, 406 and 431; from 3 on the last picture holds until the
  // phase passes 10 and starts over.
  Render(kInterfaceAtlas, c.x + 61, c.y + 114, c.markPhase < 3 ? 381 + 25 * phase : 431, 94, 25, 8);
  c.markPhase += core::step0_05;
  if (c.markPhase > 10) c.markPhase = 0;
}

}  // namespace

void ResetQuestCards(bool keepPictures) {
  if (keepPictures) {
    for (QuestCard& c : questCards) {
      c.marked = 0;
      c.total = 0;
      c.ready = false;
      c.fee = 0;
      // With no NPC set, the next AddQuestCard for this card takes over its fee, NPC and ready
      // state. A card that gets no such call stays in the list with zero counts and cannot be
      // travelled to.
      c.npc = 0;
    }
    return;
  }
  for (const QuestCard& c : questCards) {
    if (c.imageSlot > 0) core::engine->Remove(c.imageSlot);
  }
  questCards.clear();
}

void AddQuestCard(const std::string& name, const std::string& sprite, int32_t marked, int32_t total,
                  int32_t frameWidth, int32_t frameHeight, bool ready, int32_t fee, int32_t npc,
                  bool available) {
  // Cards store the shortened name, so the search must compare that form. Long names that shorten
  // alike share a card if their sprite is the same.
  const std::string shown = ShortName(name);
  auto it = std::find_if(questCards.begin(), questCards.end(),
                         [&](const QuestCard& c) { return c.name == shown && c.sprite == sprite; });
  if (it == questCards.end()) {
    questCards.push_back(NewCard(shown, sprite, frameWidth, frameHeight, npc));
    // Fetched again because push_back can move the vector's storage and leave the old iterator
    // invalid.
    it = questCards.end() - 1;
  }
  QuestCard& c = *it;
  // The counts add up over all NPCs of the card, while fee, NPC and ready state come from a single
  // one.
  c.marked += marked;
  c.total += total;
  if (!available) fee = -1;
  // The card travels to the first of its NPCs that still has an open offer.
  if (c.npc < 1 || !npc::NpcHasOpenEntry(c.npc)) {
    // If NPC 5 has no open entry, NPC 9 replaces it; if 9 has one, a later NPC 12 changes nothing.
    // When none has one, the last added stays.
    c.fee = fee;
    c.npc = npc;
    c.ready = ready;
  }
}

void SortQuestCards(std::vector<QuestCard>& cards, int32_t first, int32_t last) {
  SortByKey(cards, first, last, [](const QuestCard& c) -> const std::string& { return c.name; });
}

void LayoutQuestCards() {
  const int32_t n = static_cast<int32_t>(questCards.size());
  if (n == 0) return;
  // Looks at the last card alone, so "MISC" has to be added after the others to be kept out of the
  // sort.
  SortQuestCards(questCards, 1, questCards.back().name == "MISC" ? n - 1 : n);
  const std::vector<CardPlace> places = PlaceCards(n, kQuestGrid);
  for (size_t i = 0; i < questCards.size(); ++i) {
    QuestCard& c = questCards[i];
    c.countText = std::to_string(c.marked) + "\\" + std::to_string(c.total);
    // PlaceCards returns at most 18 places; cards beyond them keep their old position, and
    // DrawQuestList does not draw them.
    if (i < places.size()) {
      c.x = places[i].x;
      c.y = places[i].y;
    }
  }
}

void DrawQuestList() {
  hoveredButton = 0;
  Render(kWindowAtlas, 57, 55, 0, 1910, 685, 490);
  d2d::DrawTextCenteredWithIcons(world::questListRegion, world::questListTitle, 400, 88);
  const int32_t mx = core::mouseX, my = core::mouseY;
  const int32_t n = std::min(static_cast<int32_t>(questCards.size()), kMaxCards);
  for (int32_t i = 1; i <= n; ++i) {
    QuestCard& c = questCards[static_cast<size_t>(i - 1)];
    const bool hovered = c.x < mx && mx < c.x + 90 && c.y < my && my < c.y + 128;
    // The id is the 1-based card number that TravelToQuestCard expects after the release.
    if (hovered) hoveredButton = i;
    DrawCard(c, hovered);
  }
  DrawRegionArrows(world::questListRegion, Button::PreviousQuestRegion, Button::NextQuestRegion);
}

void TravelToQuestCard(int32_t card) {
  if (card < 1 || card > static_cast<int32_t>(questCards.size())) return;
  const QuestCard& c = questCards[static_cast<size_t>(card - 1)];
  // A fee of -1 must stop here, before it could reach TakeTavos as an amount. A fee of 0 passes
  // this test.
  if (c.npc == 0 || c.fee < 0 || login::CannotPay(c.fee)) return;
  map::TakeTavos(c.fee);
  npc::WarpToNpc(c.npc);
}

}  // namespace questManager
