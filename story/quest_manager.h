// Module questManager: the quest list window and the bestiary window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace questManager {

// Filled in by the quest list window.
void DrawQuestList();
void QuestWindowMouseDown();
void QuestWindowMouseUp();
// Filled in by the bestiary window.
void DrawBestiary();
// The mob ids the bestiary lists, in the order they were added (the
// bestiary window lays them out and draws them).
extern std::vector<int16_t> bestiaryMobs;
// Empties the list unless keep is set.
void ClearBestiary(bool keep);
// Adds a mob id once.
void AddBestiaryEntry(int16_t mobId);
void LayoutBestiary();
// The quest list's cards (the quest list window fills these in): clears
// them (keeping the pictures when the region did not change), adds an NPC's
// counts to its card, and lays the cards out once the list is complete.
void ResetQuestCards(bool keepPictures);
void AddQuestCard(const std::string& name, const std::string& sprite, int32_t marked, int32_t total,
                  int32_t frameWidth, int32_t frameHeight, bool ready, int32_t fee, int32_t npc,
                  bool available);
void LayoutQuestCards();

}  // namespace questManager
