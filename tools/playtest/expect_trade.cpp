// The expectations of the stash: an item in a slot of the shared stash and
// the tavos kept there.
#include <string>

#include "tools/playtest/expectations.h"
#include "world/login.h"

namespace playtest {

bool CheckTradeExpectation(const Command& c, std::string& failure) {
  switch (c.verb) {
    case Verb::ExpectStash: {
      const Item& it = login::sharedSave.Stash(c.a, c.b);
      if (it.id != c.c || (c.d >= 0 && it.count != c.d)) {
        failure = "expected item " + std::to_string(c.c) + (c.d >= 0 ? " x " + std::to_string(c.d) : "") +
                  " in stash tab " + std::to_string(c.a) + " slot " + std::to_string(c.b) + ", found " +
                  std::to_string(it.id) + " x " + std::to_string(it.count);
      }
      return true;
    }
    case Verb::ExpectStashMoney: {
      long long value = login::sharedSave.stashMoney.Whole().ToInt64();
      if (!Compares(value, static_cast<Compare>(c.b), c.a)) {
        failure = "expected the stash money to compare with " + std::to_string(c.a) + ", found " +
                  std::to_string(value);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
