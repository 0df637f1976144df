// The chibi manager's playtest expectation: one offset of a hair style in
// the hair tables held now (loaded on the title screen).
#include <string>

#include "tools/playtest/expectations.h"
#include "world/chibi_manager.h"

namespace playtest {

bool CheckChibiExpectation(const Command& c, std::string& failure) {
  if (c.verb != Verb::ExpectHair) return false;
  const HairTables& t = chibiManager::hairTables;
  const HairPart* h = (c.a != 0 ? t.femaleHair : t.maleHair).Get(c.b);
  if (h == nullptr) {
    failure = "no hair " + std::to_string(c.b) + " in the hair tables";
    return true;
  }
  const int value = c.text == "back-x"    ? h->backX
                    : c.text == "back-y"  ? h->backY
                    : c.text == "front-x" ? h->frontX
                                          : h->frontY;
  if (value != c.n)
    failure = "expected hair " + c.text + " " + std::to_string(c.n) + ", found " + std::to_string(value);
  return true;
}

}  // namespace playtest
