// The chibi manager's playtest expectations: one offset of a hair style or
// of a face frame in the hair tables held now (loaded on the title screen).
#include <string>

#include "tools/playtest/expectations.h"
#include "world/chibi_manager.h"

namespace playtest {

bool CheckChibiExpectation(const Command& c, std::string& failure) {
  const HairTables& t = chibiManager::hairTables;
  if (c.verb == Verb::ExpectFace) {
    const FacePart* f = (c.a != 0 ? t.femaleFaces : t.maleFaces).Get(c.b);
    if (f == nullptr) {
      failure = "no face " + std::to_string(c.b) + " in the hair tables";
      return true;
    }
    const size_t frame = static_cast<size_t>(c.c);
    const int value = c.text == "x" ? f->x[frame] : f->y[frame];
    if (value != c.n)
      failure = "expected face frame " + std::to_string(c.c) + " " + c.text + " " + std::to_string(c.n) +
                ", found " + std::to_string(value);
    return true;
  }
  if (c.verb != Verb::ExpectHair) return false;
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
