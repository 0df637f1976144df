// The keyword-line reader of the text assets and its leading-number rule.
#include "base/text_lines.h"

#include <charconv>

#include "base/round.h"

namespace textlines {

// Scans sign, digits and fraction by hand, so the number ends at the first other character: "-.5x"
// gives -0.5, "1e5" gives 1, and a leading space gives 0.
double LeadingNumber(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  size_t start = i;
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    ++i;
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    size_t point = i++;
    bool fraction = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
      fraction = true;
    }
    if (!fraction) i = point;  // "12." reads 12
    digits = digits || fraction;
  }
  if (!digits) return 0;
  double v = 0;
  // The range starts after the sign because from_chars rejects a leading "+".
  std::from_chars(text.data() + start, text.data() + i, v);
  return negative ? -v : v;
}

namespace {
// Text returns a reference, so an index out of range needs an object that outlives the call.
const std::string kEmpty;
}

const std::string& Line::Text(int32_t i) const {
  if (i < 0 || i >= valueCount) return kEmpty;
  return values[static_cast<size_t>(i)];
}

// Rounds before clamping to 0..255: 2.5 gives 2, 300 gives 255.
uint8_t Line::Byte(int32_t i) const {
  int32_t v = RoundHalfEven(Number(i));
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

int16_t Line::Integer(int32_t i) const {
  return RoundHalfEven16(Number(i));
}

int32_t Line::Long(int32_t i) const {
  return RoundHalfEven(Number(i));
}

float Line::Single(int32_t i) const {
  return static_cast<float>(Number(i));
}

std::string Line::JoinFrom(int32_t i) const {
  std::string s;
  for (int32_t k = i < 0 ? 0 : i; k < valueCount; ++k) {
    if (k > i) s += ',';
    s += values[static_cast<size_t>(k)];
  }
  return s;
}

// Clears just the counted values; this suffices because Append raises valueCount before it writes
// to a value.
void Line::Clear() {
  keyword.clear();
  for (int32_t k = 0; k < valueCount; ++k) values[static_cast<size_t>(k)].clear();
  valueCount = 0;
}

void Splitter::Append(char c) {
  if (inKeyword_) {
    line_.keyword += c;
    return;
  }
  // Text beyond the limit is dropped, while Feed keeps counting its commas.
  if (index_ >= rules_.maxValues || index_ >= kMaxValues) return;
  if (index_ >= line_.valueCount) line_.valueCount = index_ + 1;
  line_.values[static_cast<size_t>(index_)] += c;
}

// Returns true at each CR or LF, so CR LF yields an extra empty line, and a last line without
// either never returns true.
bool Splitter::Feed(uint8_t byte) {
  // Clearing waits for the next byte, so the caller can read the finished line after true is
  // returned.
  if (ended_) {
    line_.Clear();
    inKeyword_ = true;
    index_ = 0;
    ended_ = false;
  }
  if (byte == 10 || byte == 13) {
    ended_ = true;
    return true;
  }
  // Here "a,b=c,d" gives keyword "a" and values "b=c" and "d".
  if (rules_.equals == Equals::EndsKeyword) {
    // Field 0 is the keyword; field n + 1 is value n.
    if (byte == ',' || (byte == '=' && inKeyword_)) {
      if (inKeyword_) {
        inKeyword_ = false;
        index_ = 0;
      } else {
        ++index_;
      }
      // Counting at the separator keeps empty values: "a=1," has two.
      if (index_ < rules_.maxValues && index_ >= line_.valueCount) line_.valueCount = index_ + 1;
      return false;
    }
  } else {
    // The value index counts every "," whether the keyword or a value is
    // being read; "=" flips between the two.
    if (byte == '=') {
      // The index survives the flip, and text resumes where it stopped: "a=1,2=b=3" gives keyword
      // "ab" and values "1" and "23".
      inKeyword_ = !inKeyword_;
      if (!inKeyword_ && index_ < rules_.maxValues && index_ >= line_.valueCount)
        line_.valueCount = index_ + 1;
      return false;
    }
    if (byte == ',') {
      ++index_;
      if (!inKeyword_ && index_ < rules_.maxValues && index_ >= line_.valueCount)
        line_.valueCount = index_ + 1;
      return false;
    }
  }
  Append(static_cast<char>(byte));
  return false;
}

}  // namespace textlines
