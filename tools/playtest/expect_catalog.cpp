// The expectations of the item browser: what it lists and shows, and the
// source lists of the item-source panel.
#include <algorithm>
#include <iterator>
#include <string>

#include "items/item_manager.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"

namespace playtest {

// Returns whether the verb belongs to this checker. A failed check also returns true and is
// reported through `failure`, which stays untouched when the values match.
bool CheckCatalogExpectation(const Command& c, std::string& failure) {
  using std::to_string;
  switch (c.verb) {
    case Verb::ExpectBrowser:
      if (itemManager::browserCount != c.a || itemManager::browserPage != c.b) {
        failure = "expected " + to_string(c.a) + " items listed on page " + to_string(c.b) + ", found " +
                  to_string(itemManager::browserCount) + " on page " + to_string(itemManager::browserPage);
      }
      return true;
    case Verb::ExpectDetail: {
      // A closed detail view counts as item 0, so expecting 0 checks that none is open.
      int shown = itemManager::browserDetail ? itemManager::browserDetailId : 0;
      if (shown != c.a)
        failure = "expected the detail view of item " + to_string(c.a) + ", found " + to_string(shown);
      return true;
    }
    case Verb::ExpectSources: {
      auto size = [](const auto& list) { return static_cast<int>(list.size()); };
      // Cards and rows are added up, so 2 cards with 3 rows pass as 5 quests, and so would 1 with
      // 4.
      int quests = size(npc::sourceQuestCards) + size(npc::sourceQuestRows);
      int found[] = {npc::sourcesItemId, size(npc::sourceMobs), size(npc::sourceShops),
                     size(npc::sourceGachapons), quests};
      // Must keep the order of `found`: item, mobs, shops, gachapons, quests. The shop count sits
      // in `c.n`, between `c.b` and `c.c`.
      int wanted[] = {c.a, c.b, c.n, c.c, c.d};
      // The comparison runs over the length of `found`, so `wanted` needs at least as many
      // entries.
      if (!std::equal(std::begin(found), std::end(found), std::begin(wanted))) {
        failure = "expected sources of item " + to_string(c.a) + ": " + to_string(c.b) + " mobs, " +
                  to_string(c.n) + " shops, " + to_string(c.c) + " gachapons, " + to_string(c.d) +
                  " quests; found item " + to_string(found[0]) + ": " + to_string(found[1]) + ", " +
                  to_string(found[2]) + ", " + to_string(found[3]) + ", " + to_string(found[4]);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
