// Module questManager: the quest list window (a card per quest-giving NPC of
// one region, with travel to it) and the bestiary window (the region's mobs
// as cards and a page per mob). The two windows share their hover and press
// state and their press and release handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/middle_quicksort.h"

namespace questManager {

// ------------------------------------------------------------ shared

// Button ids of the two windows: quest cards 1..18, the quest list's region
// arrows 30 and 31; bestiary cards -1..-18, back 25, previous and next mob 26
// and 27, the bestiary's region arrows 28 and 29.
namespace Button {
enum : int32_t {
  BestiaryBack = 25,
  PreviousMob = 26,
  NextMob = 27,
  PreviousBestiaryRegion = 28,
  NextBestiaryRegion = 29,
  PreviousQuestRegion = 30,
  NextQuestRegion = 31,
};
}
inline constexpr int32_t kMaxCards = 18;  // cards laid out in one region

extern int32_t hoveredButton;
extern int32_t pressedButton;

void QuestWindowMouseDown();
void QuestWindowMouseUp();
// How a window places its cards: one row up to oneRow cards, two rows up to
// twoRows, else three, the first rows taking one card more where the count
// does not divide; rowY[r - 1] the rows' y for r rows, startX[k - 1] the x of
// the first card of a row of k, the cards `spacing` apart.
struct CardGrid {
  int32_t oneRow, twoRows;
  std::array<std::array<int32_t, 3>, 3> rowY;
  std::array<int32_t, 6> startX;
  int32_t spacing;
};
struct CardPlace {
  int32_t x, y;
};
// The places of cards 1..n (at most kMaxCards of them) at [0..].
std::vector<CardPlace> PlaceCards(int32_t n, const CardGrid& grid);
// Sorts entries first..last (1-based) of a list by key(entry), ascending: a
// quicksort around the middle entry's key, swapping whole entries. A range
// outside the list sorts nothing.
template <class T, class Key>
void SortByKey(std::vector<T>& list, int32_t first, int32_t last, Key key) {
  if (first < 1 || last > static_cast<int32_t>(list.size())) return;
  sorting::MiddleQuicksort([&](int32_t i) -> T& { return list[static_cast<size_t>(i - 1)]; }, key, first,
                           last);
}
// The previous (at 129, 72) or next (at 630, 72) arrow of both windows,
// hovered as button `id`.
void DrawArrow(bool next, int32_t id);
// The region arrows, each drawn only where a step leads to another region.
void DrawRegionArrows(int32_t region, int32_t previousId, int32_t nextId);
// The region `step` (-1 or +1) away from `region`, passing over regions
// without a name; the region itself when there is none within
// 1..world::regionCount that way.
int16_t StepRegion(int32_t region, int32_t step);

// ------------------------------------------------------------ quest list

struct QuestCard {
  std::string name;    // the NPC's display name, shortened to fit the card
  std::string sprite;  // the picture is "npc\" + sprite
  int32_t marked = 0;  // quests of the card's NPCs the character has taken
  int32_t total = 0;   // quests they offer
  std::string countText;
  int32_t imageSlot = 0;
  int32_t pictureWidth = 0, pictureHeight = 0;  // the shown part of a frame, at most 84 x 89
  int32_t x = 0, y = 0;
  int32_t sourceX = 0, sourceY = 0;    // where the shown part starts in the frame
  int32_t pictureX = 0, pictureY = 0;  // where the picture stands in the card
  bool ready = false;                  // an offer is ready: the sparkling mark shows
  float markPhase = 0;
  int32_t fee = 0;       // the travel price; -1 when there is no travel
  int32_t npc = 0;       // the NPC travelled to, 0 none
  int32_t keepRow = -1;  // the NPC's Keep frame row drawn under the frame, -1 none
};

// Card i (1..questCardCount) at [i - 1].
extern std::vector<QuestCard> questCards;

// With keepPictures (the region did not change) clears each card's counts,
// mark, fee and NPC and keeps the cards; otherwise releases their pictures and
// empties the list.
void ResetQuestCards(bool keepPictures);
// Adds an NPC's counts to the card of the same name and sprite, or to a new
// card; the card travels to the first of its NPCs that still has an open
// offer (a fee of -1 when travel is not available).
void AddQuestCard(const std::string& name, const std::string& sprite, int32_t marked, int32_t total,
                  int32_t frameWidth, int32_t frameHeight, bool ready, int32_t fee, int32_t npc,
                  bool available);
// Sorts the cards by name (a last "MISC" card stays last) and places them in
// rows; called once the list is complete.
void LayoutQuestCards();
void SortQuestCards(std::vector<QuestCard>& cards, int32_t first, int32_t last);
// Screen 3, each frame.
void DrawQuestList();
// Pays the fee of card i and warps to its NPC; nothing without an NPC,
// without travel or without the money.
void TravelToQuestCard(int32_t card);

// ------------------------------------------------------------ bestiary

struct BestiaryDrop {
  int16_t itemId = 0;
  int16_t icon = 0;
  int32_t sortKey = 0;
};

struct BestiaryEntry {
  std::string name;  // the mob's display name
  int32_t sortKey = 0;
  int16_t mobId = 0;
  int32_t imageSlot = 0;
  int32_t pictureLeft = 0, pictureTop = 0, pictureWidth = 0, pictureHeight = 0;
  int32_t offsetX = 0, offsetY = 0;  // the picture's place in the card
  float scale = 1;
  int32_t x = 0, y = 0;
  float scrollOffset = 0;  // the marquee of a long name on the card
  bool scrollDirection = false;
  std::array<std::string, 8> statLines;  // "LEVEL:" .. "AVOIDABILITY:"
  std::vector<std::string> extraLines;   // abilities, then element lines
  std::vector<BestiaryDrop> drops;       // the card first, ordered drops, then random drops
};

// Entry i (1..bestiaryCount) at [i - 1]; the one whose page is open, 0 for the list.
extern std::vector<BestiaryEntry> bestiaryEntries;
extern int32_t bestiarySelected;

// Without keep releases every entry's picture, empties the list and clears
// the selection; with keep nothing happens.
void ClearBestiary(bool keep);
// Adds a mob once, with its picture, sort key, numbers, abilities,
// elements and drops.
void AddBestiaryEntry(int16_t mobId);
// Sorts the entries by level and name and places their cards.
void LayoutBestiary();
void SortBestiaryEntries(std::vector<BestiaryEntry>& entries, int32_t first, int32_t last);
void SortBestiaryDrops(std::vector<BestiaryDrop>& drops, int32_t first, int32_t last);
// Appends the key name of mob `mobId` to a ", "-separated list unless the
// list already names it (an empty text starts a new list).
void AddSummonName(int16_t mobId, std::string& text);
// Screen 4, each frame.
void DrawBestiary();

// Every variable of the module back to its value at start.
void Reset();

}  // namespace questManager
