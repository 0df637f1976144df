// The element lists of the mob panel and the bestiary page.
#include <array>

#include "engine/d2d.h"

namespace d2d {

namespace {

// Replaces what `text` held with the names whose factor passes the test, joined by commas in the
// order of kNames. Factors 0, 0.5, 1, 0 with the test f == 0 give "COLD,HOLY" and true; an empty
// list gives false.
template <class Test>
bool ListElements(float cold, float fire, float lightning, float holy, std::string& text, Test test) {
  // One index reads both arrays, so this order must match kNames.
  const std::array<float, 4> factors{cold, fire, lightning, holy};
  static constexpr std::array<const char*, 4> kNames{"COLD", "FIRE", "LIGHTNING", "HOLY"};
  text.clear();
  for (size_t i = 0; i < factors.size(); ++i) {
    if (!test(factors[i])) continue;
    if (!text.empty()) text += ',';
    text += kNames[i];
  }
  return !text.empty();
}

}  // namespace

bool ListImmunities(float cold, float fire, float lightning, float holy, std::string& text) {
  return ListElements(cold, fire, lightning, holy, text, [](float f) { return f == 0; });
}

bool ListResistances(float cold, float fire, float lightning, float holy, std::string& text) {
  // Zero is left to ListImmunities, and factors strictly between 0.5 and 1.5 land in none of the
  // three lists.
  return ListElements(cold, fire, lightning, holy, text, [](float f) { return f > 0 && f <= 0.5f; });
}

bool ListWeaknesses(float cold, float fire, float lightning, float holy, std::string& text) {
  return ListElements(cold, fire, lightning, holy, text, [](float f) { return f >= 1.5f; });
}

}  // namespace d2d
