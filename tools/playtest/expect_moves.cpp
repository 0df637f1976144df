// The expectations of the jump-quest and figure-puzzle maps: where the
// climber stands (its foot point, whether it hangs on a rope) and a quest's
// progress in the character in play.
#include <string>

#include "base/round.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"
#include "world/login.h"

namespace playtest {

bool CheckMovesExpectation(const Command& c, std::string& failure) {
  switch (c.verb) {
    case Verb::ExpectAvatar: {
      const npc::JumpAvatar& a = npc::avatar;
      const long long value = c.text == "x"   ? RoundHalfEven(a.x)
                              : c.text == "y" ? RoundHalfEven(a.y)
                                              : (a.onRope ? 1 : 0);
      if (!Compares(value, static_cast<Compare>(c.b), c.a)) {
        failure = "expected the avatar's " + c.text + " to compare with " + std::to_string(c.a) + ", found " +
                  std::to_string(value);
      }
      return true;
    }
    case Verb::ExpectProgress: {
      const QuestState* q = login::Current().questStates.Get(c.a);
      if (!q) {
        failure = "no quest " + std::to_string(c.a);
      } else if (q->progress != c.b) {
        failure = "expected quest " + std::to_string(c.a) + " at progress " + std::to_string(c.b) +
                  ", found " + std::to_string(q->progress);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
