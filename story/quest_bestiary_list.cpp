// The list of mobs the bestiary shows for its region.
#include <algorithm>

#include "story/quest_manager.h"

namespace questManager {

std::vector<int16_t> bestiaryMobs;

void ClearBestiary(bool keep) {
  if (!keep) bestiaryMobs.clear();
}

void AddBestiaryEntry(int16_t mobId) {
  if (std::find(bestiaryMobs.begin(), bestiaryMobs.end(), mobId) == bestiaryMobs.end())
    bestiaryMobs.push_back(mobId);
}

void LayoutBestiary() {}

}  // namespace questManager
