// The 16-byte decimal value used for money and experience: a 96-bit magnitude
// with a sign and a power-of-ten scale, or the empty value of a field never set.
#pragma once

#include <cstdint>
#include <string>

namespace codec {

struct Decimal {
  // 0: empty (never assigned; reads as zero), 14: a decimal number.
  static constexpr uint16_t kEmpty = 0;
  static constexpr uint16_t kDecimal = 14;

  uint16_t tag = kEmpty;
  uint8_t scale = 0;  // digits after the decimal point, 0..28
  uint8_t sign = 0;   // 0 positive, 128 negative
  uint32_t hi = 0;    // bits 64..95 of the magnitude
  uint32_t lo = 0;    // bits 0..31
  uint32_t mid = 0;   // bits 32..63

  static Decimal FromInt(int64_t v);
  // Nearest decimal with up to `scale` fraction digits (halves to even).
  static Decimal FromDouble(double v, int scale = 4);

  bool IsEmpty() const { return tag == kEmpty; }
  bool IsNegative() const;
  bool IsZero() const;
  double ToDouble() const;
  // The whole part, truncated towards zero; an empty value becomes decimal 0.
  Decimal Whole() const;
  // The value rounded to a whole number (halves to even), saturated to 64 bits.
  int64_t ToInt64() const;
  // Digits with a leading "-" when negative and a "." before the fraction digits.
  std::string ToString() const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, int64_t b);
  Decimal operator-() const;
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  // Numeric comparison (-1, 0, 1); empty values compare as zero.
  static int Compare(const Decimal& a, const Decimal& b);
  friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }
  friend bool operator>(const Decimal& a, const Decimal& b) { return Compare(a, b) > 0; }
  friend bool operator<=(const Decimal& a, const Decimal& b) { return Compare(a, b) <= 0; }
  friend bool operator>=(const Decimal& a, const Decimal& b) { return Compare(a, b) >= 0; }
  // Field-by-field equality, as stored (1.0 and 1 differ).
  bool SameBits(const Decimal& o) const {
    return tag == o.tag && scale == o.scale && sign == o.sign && hi == o.hi && lo == o.lo && mid == o.mid;
  }
};

}  // namespace codec
