// The expectations of the quests (a quest's progress and tracker, a switch,
// the job) and
// the command that counts kills for them.
#include <string>

#include "story/npc.h"
#include "tools/playtest/expectations.h"
#include "world/login.h"
#include "world/map.h"

namespace playtest {

bool CheckQuestExpectation(const Command& c, std::string& failure) {
  const Character& ch = login::Current();
  switch (c.verb) {
    case Verb::ExpectQuest: {
      // A quest missing from the table is reported as such, not treated as progress 0.
      const QuestState* q = ch.questStates.Get(c.a);
      if (!q) {
        failure = "no quest " + std::to_string(c.a) + " in the quest-state table";
      } else if (q->progress != c.b) {
        failure = "expected quest " + std::to_string(c.a) + " at progress " + std::to_string(c.b) +
                  ", found " + std::to_string(q->progress);
      }
      return true;
    }
    case Verb::ExpectSwitch: {
      int value = ch.switches[static_cast<size_t>(c.a)];
      if (value != c.b) {
        failure = "expected switch " + std::to_string(c.a) + " = " + std::to_string(c.b) + ", found " +
                  std::to_string(value);
      }
      return true;
    }
    case Verb::ExpectTracker: {
      const QuestState* q = ch.questStates.Get(c.a);
      // The tracker is reduced to its sign, and sign + 1 indexes the names: a tracker of -4 gives
      // -1, so names[0], "met". The value 2 marks a missing quest and does not reach the names,
      // because the null test below comes first. The expected value c.b must lie in -1 to 1 for
      // the same indexing.
      int sign = !q ? 2 : q->tracker < 0 ? -1 : q->tracker > 0 ? 1 : 0;
      const char* names[] = {"met", "none", "unmet"};
      if (!q) {
        failure = "no quest " + std::to_string(c.a) + " in the quest-state table";
      } else if (sign != c.b) {
        failure = std::string("expected the tracker of quest ") + std::to_string(c.a) + " " + names[c.b + 1] +
                  ", found " + names[sign + 1] + " (" + std::to_string(q->tracker) + ")";
      }
      return true;
    }
    case Verb::ExpectJob:
      if (ch.job != c.a)
        failure = "expected job " + std::to_string(c.a) + ", found " + std::to_string(ch.job);
      return true;
    default:
      return false;
  }
}

// Kills go in one by one, so the map's kill target is checked after each while its event is
// active. The flag is read again on each pass; a count of zero or less does nothing.
void CountKills(int mobId, int count) {
  for (int i = 0; i < count; ++i) {
    npc::RecordKill(static_cast<int16_t>(mobId));
    if (map::MapEvent.killEventActive) npc::CheckKillTarget();
  }
}

}  // namespace playtest
