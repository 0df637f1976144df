// The skill effect table: for every skill 101..155 (100 + skill id) and a
// level, the text of its tooltip and, for the passive skills, the values it
// writes into the timed-effect arrays.
#include <charconv>
#include <string>

#include "base/round.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/skills.h"

namespace mob {
namespace {

// What a passive skill writes when it is applied.
struct Applied {
  // Stays false unless a table entry assigns the whole struct; WriteSkillEffectText reads it to
  // tell a passive skill from one that only has a text.
  bool set = false;
  int32_t value = 0;
  int32_t value2 = 0;
  float factor = 0;
};

// The three bands 1-10, 11-20, 21-30 as 1..3, and the six bands of five
// levels as 1..6; 0 outside.
int32_t Band3(int32_t L) {
  // Level 10 gives 9 / 10 + 1 = 1, level 11 gives 2 and level 30 gives 3. The range test is needed
  // for level 0 too: -1 / 10 truncates to 0, so without it level 0 would count as band 1.
  return L >= 1 && L <= 30 ? (L - 1) / 10 + 1 : 0;
}
int32_t Band6(int32_t L) {
  return L >= 1 && L <= 30 ? (L - 1) / 5 + 1 : 0;
}

// The text being built: appended to one buffer whose capacity is kept, so
// that the recomputation of the derived statistics allocates nothing once
// the buffer has grown.
struct Text {
  // The << operators test this pointer, so a table entry runs the same way with or without a text
  // and its values come out either way.
  std::string* s;  // nullptr: only the values are wanted
};
// A number as the tooltips write it: no leading spaces, a fraction with its
// decimals (207.5); `shown` false leaves the value part empty.
struct Number {
  double v;
  bool shown = true;
};
Number Num(double v) {
  return {v};
}
// The band's number, or an empty value part outside the bands.
Number BandNum(int32_t band, double v) {
  // Hiding the number rather than skipping the call keeps the fixed words around it: at level 0 a
  // mastery still reads "%, Accuracy: +" after its prefix.
  return {v, band != 0};
}
Text& operator<<(Text& t, const char* part) {
  if (t.s) t.s->append(part);
  return t;
}
Text& operator<<(Text& t, char c) {
  if (t.s) t.s->push_back(c);
  return t;
}
Text& operator<<(Text& t, Number n) {
  if (!n.shown || !t.s) return t;
  char buffer[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same double:
  // 30.0 becomes "30" and 207.5 stays "207.5". It adds no terminator, so the append must stop at
  // r.ptr. The 32 bytes hold any double in this form.
  auto r = std::to_chars(buffer, buffer + sizeof buffer, n.v);
  t.s->append(buffer, r.ptr);
  return t;
}
// Element b (1-based) of a list of band texts; empty outside the bands.
template <size_t N>
const char* Pick(const char* const (&texts)[N], int32_t band) {
  // N is deduced from the array, so a list of three and a list of six are each checked against
  // their own length. Band 0 yields "", which appends nothing.
  return band >= 1 && band <= static_cast<int32_t>(N) ? texts[band - 1] : "";
}
// v by the three bands: a L + b with the coefficients of the band.
double ByBand3(int32_t L, double a1, double b1, double a2, double b2, double a3, double b3) {
  // The coefficients let the slope change at a band edge without a jump. With 3, 0, 2, 10, 1, 30,
  // level 10 gives 30, level 11 gives 32, level 20 gives 50, level 21 gives 51 and level 30 gives
  // 60.
  switch (Band3(L)) {
    case 1:
      return a1 * L + b1;
    case 2:
      return a2 * L + b2;
    case 3:
      return a3 * L + b3;
    default:
      return 0;
  }
}

// A zero character inside the text marks the line break. It has to go through the char overload,
// since as a const char* it would be an empty string and append nothing. Whoever reads the text
// must go by its size, because a C string read would end at the break.
constexpr char kBreak = '\0';

// The weapon masteries 109..113: mastery m percent and accuracy a.
void Mastery(const char* prefix, int32_t L, Applied& out, Text& t) {
  int32_t b = Band3(L);
  // The coefficients are whole numbers here, so the cast loses nothing. Accuracy follows its own
  // curve: 15 at level 10, 25 at level 20 and 30 at level 30.
  int32_t m = static_cast<int32_t>(ByBand3(L, 3, 0, 2, 10, 1, 30));
  int32_t a = b == 1 ? RoundHalfEven(1.5 * L) : b == 2 ? L + 5 : b == 3 ? RoundHalfEven(0.5 * L + 15) : 0;
  // The accuracy goes into value and the mastery into factor as a fraction: level 30 stores 30 and
  // 0.6.
  out = {true, a, 0, static_cast<float>(m / 100.0)};
  t << prefix << BandNum(b, m) << "%, Accuracy: +" << BandNum(b, a);
}

// The attack skills whose damage changes with six bands of five levels: the
// MP prefix of each band, the percentage of the three wide bands, a suffix.
void SixBandDamage(const char* const (&prefixes)[6], int32_t L, double a1, double b1, double a2, double b2,
                   double a3, double b3, const char* suffix, Text& t) {
  // The prefix changes every five levels but the damage formula every ten, hence two band counts.
  // Skill 102 at level 15 takes the third prefix and 7.5 * 15 + 125, giving "MP -9, Damage
  // 237.5%". Outside 1..30 just the suffix remains.
  int32_t b6 = Band6(L);
  t << Pick(prefixes, b6) << BandNum(b6, ByBand3(L, a1, b1, a2, b2, a3, b3)) << suffix;
}

using TextFn = void (*)(int32_t L, Applied& out, Text& t);
// The entries are lambdas without captures, which is what lets them convert to the plain function
// pointer and the table be constexpr.
struct Row {
  int32_t id;
  TextFn text;
};

// The ids have gaps (106, 117 to 133, 140, 143), so a row's position says nothing about its id and
// rows are found by searching. An entry that assigns out is a passive skill; one that leaves its
// Applied parameter unnamed gives a text and no values.
constexpr Row kTable[] = {
    {101,
     [](int32_t L, Applied& out, Text& t) {
       int32_t v = static_cast<int32_t>(ByBand3(L, 3, 0, 2, 10, 1, 30));
       out = {true, v, 0, 0};
       t << "If Level UP, " << BandNum(Band3(L), v) << " more on top on MaxHP";
     }},
    {102,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -5, Damage ",  "MP -7, Damage ",  "MP -9, Damage ",
                                       "MP -11, Damage ", "MP -13, Damage ", "MP -14, Damage "};
       SixBandDamage(p, L, 10, 100, 7.5, 125, 5, 175, "%", t);
     }},
    {103,
     [](int32_t L, Applied& out, Text& t) {
       int32_t v = static_cast<int32_t>(ByBand3(L, 4, 0, 2, 20, 1, 40));
       out = {true, v, 0, 0};
       t << "Recover additional " << BandNum(Band3(L), v) << " HP";
     }},
    {104,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -8, Defense: +", "MP -14, Defense: +", "MP -17, Defense: +"};
       int32_t b = Band3(L);
       // The duration is not tied to the bands, so level 0 still prints " for 0 sec." after an
       // empty value. Level 20 gives 10 * 20 + 50 = 250 for 300 seconds.
       t << Pick(p, b) << BandNum(b, ByBand3(L, 15, 0, 10, 50, 5, 150)) << " for " << Num(15 * L) << " sec.";
     }},
    {105,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -6, Damage ",  "MP -9, Damage ",  "MP -12, Damage ",
                                       "MP -14, Damage ", "MP -16, Damage ", "MP -18, Damage "};
       SixBandDamage(p, L, 7.5, 100, 5, 125, 2.5, 175, "%", t);
     }},
    {107,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -12, Weapon Attack: +", "MP -20, Weapon Attack: +",
                                       "MP -25, Weapon Attack: +"};
       int32_t b = Band3(L);
       // The last branch also runs for levels outside the bands; that result never shows, because
       // BandNum hides it when b is 0.
       int32_t v = b == 1 ? 2 * L : b == 2 ? L + 10 : RoundHalfEven(0.5 * L + 20);
       t << Pick(p, b) << BandNum(b, v) << " for " << Num(8 * L) << " sec.";
     }},
    {108,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -15, Defense: +", "MP -20, Defense: +", "MP -25, Defense: +"};
       int32_t b = Band3(L);
       int32_t r = b == 1 ? L : b == 2 ? RoundHalfEven(0.6 * L + 4) : RoundHalfEven(0.4 * L + 8);
       t << Pick(p, b) << BandNum(b, ByBand3(L, 20, 0, 15, 50, 10, 150));
       // Tested apart because Num always prints: without the test, r from the last branch would
       // appear for a level outside the bands.
       if (b) t << kBreak << "Elemental Resistance: +" << Num(r);
       t << " for " << Num(15 * L) << " sec.";
     }},
    {109, [](int32_t L, Applied& out, Text& t) { Mastery("Sword Mastery +", L, out, t); }},
    {110, [](int32_t L, Applied& out, Text& t) { Mastery("Axe Mastery +", L, out, t); }},
    {111, [](int32_t L, Applied& out, Text& t) { Mastery("Blunt Weapon Mastery +", L, out, t); }},
    {112, [](int32_t L, Applied& out, Text& t) { Mastery("Spear Mastery +", L, out, t); }},
    {113, [](int32_t L, Applied& out, Text& t) { Mastery("Pole Arm Mastery +", L, out, t); }},
    {114, [](int32_t L, Applied&, Text& t) { t << "MP -" << Num(5 * L) << ", Damage: " << Num(10 * L); }},
    {115,
     [](int32_t L, Applied&, Text& t) { t << "MP -" << Num(5 * L) << ", Recover: " << Num(4 * L) << " HP"; }},
    {116,
     [](int32_t L, Applied&, Text& t) {
       t << "MP -" << Num(5 * L) << ", Speed: +" << Num(8 * L) << "% for " << Num(4 * L) << " sec.";
     }},
    {134,
     [](int32_t L, Applied& out, Text& t) {
       out = {true, L, 0, static_cast<float>(L / 100.0)};
       t << "Recover: " << Num(L) << "% HP on map change.";
     }},
    {135,
     [](int32_t L, Applied&, Text& t) {
       int32_t a = (L - 1) / 5 + 10;
       // Integer division adds one extra point at every third level: level 2 gives 6, level 3
       // gives 1 + 9 = 10 and level 30 gives 100.
       int32_t d = L / 3 + 3 * L;
       t << "HP -" << Num(a + 5) << ", MP -" << Num(a) << ", Darkness Convey: " << Num(d) << "%";
     }},
    {136,
     [](int32_t L, Applied& out, Text& t) {
       out = {true, L, 0, 0};
       t << "Accuracy: " << Num(L) << " , Avoidability: " << Num(L);
     }},
    {137,
     [](int32_t L, Applied& out, Text& t) {
       out = {true, L, 0, 0};
       t << "Range: +" << Num(L);
     }},
    {138,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -8, Damage ",  "MP -10, Damage ", "MP -12, Damage ",
                                       "MP -14, Damage ", "MP -15, Damage ", "MP -16, Damage "};
       // The suffix is chosen by the three wide bands because its spacing differs in the first.
       // Outside the bands prefix, number and suffix are all empty, so the whole text is empty,
       // unlike skill 139 with its fixed suffix.
       static const char* const s[] = {"%  x2 Hits", "% x2 Hits", "% x2 Hits"};
       SixBandDamage(p, L, 6, 30, 4, 50, 2, 90, Pick(s, Band3(L)), t);
     }},
    {139,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -8, Damage ",  "MP -11, Damage ", "MP -13, Damage ",
                                       "MP -15, Damage ", "MP -17, Damage ", "MP -18, Damage "};
       SixBandDamage(p, L, 6, 50, 4, 70, 2, 110, "% x2 Hits", t);
     }},
    {141,
     [](int32_t L, Applied&, Text& t) {
       static const char* const p[] = {"MP -10, Speed: +", "MP -20, Speed: +", "MP -30, Speed: +"};
       int32_t b = Band3(L);
       t << Pick(p, b) << BandNum(b, ByBand3(L, 11, 0, 6, 50, 3, 110)) << "% for " << Num(10 * L) << " sec.";
     }},
    {142,
     [](int32_t L, Applied& out, Text& t) {
       int32_t b = Band3(L);
       int32_t v = static_cast<int32_t>(ByBand3(L, 1, 0, 2, -10, 3, -30));
       out = {true, v, 0, 0};
       // The shown sum depends on the current character's level, so a text that is kept goes stale
       // when that level changes. The stored value is the bonus v alone: 10 at level 10, 30 at
       // level 20, 60 at level 30.
       t << "Monster Level: " << BandNum(b, login::Current().level + v);
     }},
    {144,
     [](int32_t L, Applied& out, Text& t) {
       int32_t e = static_cast<int32_t>(ByBand3(L, 5, 0, 3, 20, 2, 40));
       // Both numbers of the text are stored, the level in value and e in value2. At level 30 e is
       // 100 and the factor 0.04.
       out = {true, L, e, static_cast<float>(e * 0.0004)};
       t << "STR -" << Num(L) << ", Darkness Energy: " << BandNum(Band3(L), e);
     }},
    {145,
     [](int32_t L, Applied& out, Text& t) {
       out = {true, L, 0, 0};
       t << "Accuracy +" << Num(L);
     }},
    {146,
     [](int32_t L, Applied& out, Text& t) {
       int32_t b = Band3(L);
       int32_t c = b == 1 ? 2 * L : b == 2 ? RoundHalfEven(1.5 * L + 5) : b == 3 ? L + 15 : 0;
       int32_t d = static_cast<int32_t>(ByBand3(L, 6, 100, 4, 120, 2, 160));
       // At level 30 this stores a chance of 45, a damage of 220 and the factor 2.2. Outside the
       // bands c and d are 0, so applying the skill there clears all three.
       out = {true, c, d, static_cast<float>(d / 100.0)};
       t << BandNum(b, c) << "% success rate, critical damage " << BandNum(b, d) << "%";
     }},
    {147,
     [](int32_t L, Applied& out, Text& t) {
       static const char* const s[] = {"% per attack, MP Recovery: 1%", "% per attack, MP Recovery: 2%",
                                       "% per attack, MP Recovery: 3%"};
       int32_t b = Band3(L);
       // The factor repeats the recovery percentage written in the suffix, 0.01 to 0.03 by band;
       // the two must be changed together.
       out = {true, L, 0, static_cast<float>(b * 0.01)};
       t << "Chance: " << Num(L) << Pick(s, b);
     }},
    {148,
     [](int32_t L, Applied&, Text& t) {
       static const char* const a[] = {"8", "10", "13", "16", "18", "20"};
       t << "MP -" << Pick(a, Band6(L)) << ", Accuracy +" << Num(L) << " and" << kBreak << "Avoidability +"
         << Num(L) << " for " << Num(15 * L) << " sec.";
     }},
    {149,
     [](int32_t L, Applied& out, Text& t) {
       int32_t v = static_cast<int32_t>(ByBand3(L, 3, 0, 2, 10, 1, 30));
       out = {true, v, 0, 0};
       t << "Range: +" << BandNum(Band3(L), v);
     }},
    {150,
     [](int32_t L, Applied&, Text& t) {
       // The division comes before the multiplication, so the extra 3 arrives in steps: level 4
       // gives 0 + 132 + 20 = 152 and level 5 gives 3 + 132 + 25 = 160.
       t << "MP -" << Num(L / 2 + 5) << ", Damage: " << Num(3 * (L / 5) + 132 + 5 * L) << "%";
     }},
    {151,
     [](int32_t L, Applied&, Text& t) {
       t << "MP -" << Num(L / 2 + 7) << ", Damage: " << Num(2 * (L / 4) + 76 + 2 * L) << "% x2 Hits";
     }},
    {152,
     [](int32_t L, Applied&, Text& t) {
       int32_t b = Band6(L);
       int32_t a = (L - 1) / 5 + 5;
       // The band enters the formula itself, so damage leaps at each band edge: level 5 gives 5 *
       // (5 + 15 + 5) = 125 and level 6 gives 5 * (6 + 15 + 10) = 155.
       t << "HP -" << Num(a + 5) << ", MP -" << Num(a)
         << ", Darkness Damage: " << BandNum(b, 5 * (L + 15 + 5 * b)) << "%";
     }},
    {153,
     [](int32_t L, Applied& out, Text& t) {
       // The same bonus is stored as a percentage and as a fraction: level 10 stores 300 and 3.0.
       out = {true, 30 * L, 0, static_cast<float>(0.3 * L)};
       t << "Max MP +" << Num(30 * L) << "%";
     }},
    {154,
     [](int32_t L, Applied& out, Text& t) {
       out = {true, 5 * L, 0, static_cast<float>(0.05 * L)};
       t << "Replace " << Num(5 * L) << "% of HP damage as MP.";
     }},
    {155,
     [](int32_t L, Applied&, Text& t) {
       int32_t b = Band6(L);
       int32_t a = (L - 1) / 3 + 6;
       t << " HP -" << Num(a + 5) << ", MP -" << Num(a)
         << ", Darkness Damage: " << BandNum(b, RoundHalfEven(2.5 * L + 80 + 20 * b)) << "%";
     }},
};

const Row* FindRow(int32_t id) {
  for (const Row& r : kTable) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

}  // namespace

void WriteSkillEffectText(int32_t effectId, int32_t level, bool apply, std::string* text) {
  // Cleared before the id is checked, so a rejected id leaves an empty text and not the previous
  // skill's. Clearing also matters because the entries append.
  if (text) text->clear();
  // Ids outside the arrays name no skill at all.
  if (effectId < 0 || effectId > skills::Effect::Last) return;
  const size_t i = static_cast<size_t>(effectId);
  const Row* row = FindRow(effectId);
  Applied out;
  Text t{text};
  if (row) row->text(level, out, t);
  // Skills outside the table clear their values; the text-only skills of the
  // table leave theirs to the timed effects that own them.
  if (apply && (!row || out.set)) {
    skills::effectValues[i] = out.value;
    skills::effectValues2[i] = out.value2;
    skills::skillFactors[i] = out.factor;
  }
}

// Builds a new string on each call; with apply set it writes the effect arrays just as
// WriteSkillEffectText does.
std::string SkillEffectText(int32_t effectId, int32_t level, bool apply) {
  std::string text;
  WriteSkillEffectText(effectId, level, apply, &text);
  return text;
}

}  // namespace mob
