// The expectation of the jump-quest map: where the climber stands (its foot
// point, whether it hangs on a rope).
#include <string>

#include "base/round.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"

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
    default:
      return false;
  }
}

}  // namespace playtest
