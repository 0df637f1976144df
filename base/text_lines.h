// The one reader of the game's text assets (maps, worlds, animation and
// foothold texts): bytes split into keyword lines of comma-separated values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace textlines {

// How an "=" is taken.
enum class Equals : uint8_t {
  // The first "=" of the keyword ends it; any later "=" is an ordinary
  // character of the value it stands in (map files).
  EndsKeyword,
  // Every "=" switches between the keyword and the values, so a second "="
  // sends the characters after it back into the keyword (world files).
  Toggles,
};

struct Rules {
  Equals equals = Equals::EndsKeyword;
  // Values held after the keyword; characters of later values are dropped.
  int32_t maxValues = 12;
};

// Map files: 13 fields, the keyword and values 0..11.
inline constexpr Rules kMapRules{Equals::EndsKeyword, 12};
// World files at start-up (values 0..12) and on the world map (0..11).
inline constexpr Rules kWorldRules{Equals::Toggles, 13};
inline constexpr Rules kWorldMapRules{Equals::Toggles, 12};

inline constexpr int32_t kMaxValues = 13;

// The longest leading decimal number of a text (an optional sign, digits, an
// optional point and digits); 0 when the text starts with none. Nothing is
// skipped before it: " 12" reads 0.
double LeadingNumber(std::string_view text);

// One line: the keyword and its values, numbered from 0. Values past the
// last one written read as empty texts.
struct Line {
  std::string keyword;
  std::array<std::string, kMaxValues> values;
  int32_t valueCount = 0;  // one more than the highest value index written

  const std::string& Text(int32_t i) const;
  // The value's leading number, rounded (halves to even) and saturated to
  // the width asked for; Single is not rounded.
  double Number(int32_t i) const { return LeadingNumber(Text(i)); }
  uint8_t Byte(int32_t i) const;
  int16_t Integer(int32_t i) const;
  int32_t Long(int32_t i) const;
  float Single(int32_t i) const;
  // Values i.. rejoined with "," (up to the last value written).
  std::string JoinFrom(int32_t i) const;

  void Clear();
};

// Splits the bytes into lines and hands each completed line to onLine, in
// file order. CR (13) or LF (10) ends a line, so CR LF yields a line and an
// empty one; "," starts the next value; nothing is trimmed; a last line with
// no line end after it is never handed on. Empty lines are handed on too
// (their keyword is empty and matches nothing).
template <class OnLine>
void ForEachLine(std::span<const uint8_t> bytes, const Rules& rules, OnLine&& onLine);

// The state machine behind ForEachLine, one byte at a time.
class Splitter {
 public:
  explicit Splitter(const Rules& rules) : rules_(rules) {}
  // Feeds one byte; true when it ended a line, which is then in line().
  bool Feed(uint8_t byte);
  const Line& line() const { return line_; }

 private:
  void Append(char c);
  Rules rules_;
  Line line_;
  bool inKeyword_ = true;
  int32_t index_ = 0;  // value index (meaningful once a value was started)
  bool ended_ = false;
};

template <class OnLine>
void ForEachLine(std::span<const uint8_t> bytes, const Rules& rules, OnLine&& onLine) {
  Splitter s(rules);
  for (uint8_t b : bytes) {
    if (s.Feed(b)) onLine(s.line());
  }
}

}  // namespace textlines
