// Text held as an array of character codes with a byte length, drawn with
// the bitmap fonts (item names, skill texts, label lists).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/codec.h"

struct ByteText {
  // Characters 1..length; the length is a byte.
  static constexpr codec::ArrayBounds kBounds{"ByteText.codes", 1, 1, 255};
  codec::GrowArray<uint8_t> codes;  // characters 1..length
  uint8_t length = 0;

  template <class IO>
  void Io(IO& io) {
    io(codec::Bounded(codes, kBounds), length);
  }

  // A text of the given characters (at most 255), codes 1-based.
  static ByteText FromString(std::string_view s) {
    ByteText t;
    size_t n = s.size() > 255 ? 255 : s.size();
    t.codes.Allocate(1, static_cast<int32_t>(n));
    for (size_t i = 0; i < n; ++i) t.codes[static_cast<int32_t>(i + 1)] = static_cast<uint8_t>(s[i]);
    t.length = static_cast<uint8_t>(n);
    return t;
  }
  // Characters 1..length; positions the array does not hold are skipped.
  std::string ToString() const {
    std::string s;
    for (int32_t i = 1; i <= length; ++i) {
      if (const uint8_t* c = codes.Get(i)) s.push_back(static_cast<char>(*c));
    }
    return s;
  }
};

// The text with its Latin-1 letters in upper case: a..z, and the accented
// letters 224..254 but the division sign 247 (255 has no upper case in
// Latin-1 and stays).
inline std::string UpperCaseLatin1(std::string text) {
  for (char& c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 224 && u <= 254 && u != 247)) c = static_cast<char>(u - 32);
  }
  return text;
}

// The text with the first letter of each word (at the start or after a
// space) in upper case and the other letters in lower case, in Latin-1.
inline std::string ProperCaseLatin1(std::string text) {
  bool wordStart = true;
  for (char& c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool lower = (u >= 'a' && u <= 'z') || (u >= 224 && u <= 254 && u != 247);
    const bool upper = (u >= 'A' && u <= 'Z') || (u >= 192 && u <= 222 && u != 215);
    if (wordStart && lower) c = static_cast<char>(u - 32);
    if (!wordStart && upper) c = static_cast<char>(u + 32);
    wordStart = u == ' ';
  }
  return text;
}
