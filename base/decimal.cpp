// Arithmetic of the 96-bit decimal type.
#include "base/decimal.h"

#include <cmath>
#include <limits>

namespace codec {
namespace {

using u128 = unsigned __int128;
const u128 kMax96 = (u128(1) << 96) - 1;

u128 Magnitude(const Decimal& d) {
  if (d.tag != Decimal::kDecimal) return 0;
  return (u128(d.hi) << 64) | (u128(d.mid) << 32) | u128(d.lo);
}

u128 Pow10(int n) {
  u128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Divides by 10^n, rounding half to even.
u128 DivRound(u128 m, int n) {
  if (n <= 0) return m;
  u128 p = Pow10(n);
  u128 q = m / p, r = m % p;
  u128 half = p / 2;
  if (r > half || (r == half && (q & 1))) ++q;
  return q;
}

// Builds a decimal from a sign, a magnitude of any size and a scale, reducing
// the scale (with rounding) until the magnitude fits in 96 bits.
Decimal Make(bool negative, u128 mag, int scale) {
  while (scale > 28 || mag > kMax96) {
    if (scale == 0) {
      mag = kMax96;  // saturate
      break;
    }
    mag = DivRound(mag, 1);
    --scale;
  }
  Decimal d;
  d.tag = Decimal::kDecimal;
  d.scale = static_cast<uint8_t>(scale);
  d.sign = (negative && mag != 0) ? 128 : 0;
  d.hi = static_cast<uint32_t>(mag >> 64);
  d.mid = static_cast<uint32_t>(mag >> 32);
  d.lo = static_cast<uint32_t>(mag);
  return d;
}

// Brings both magnitudes to the larger scale; a magnitude that would overflow
// 128 bits lowers the common scale instead.
void Align(const Decimal& a, const Decimal& b, u128& ma, u128& mb, int& scale) {
  ma = Magnitude(a);
  mb = Magnitude(b);
  int sa = a.IsEmpty() ? 0 : a.scale, sb = b.IsEmpty() ? 0 : b.scale;
  // Raise the smaller scale one digit at a time; when that would overflow,
  // lower the larger one instead (losing only digits far below the value).
  const u128 limit = (~u128(0)) / 10;
  while (sa != sb) {
    u128& low = sa < sb ? ma : mb;
    int& lowScale = sa < sb ? sa : sb;
    u128& high = sa < sb ? mb : ma;
    int& highScale = sa < sb ? sb : sa;
    if (low <= limit) {
      low *= 10;
      ++lowScale;
    } else {
      high = DivRound(high, 1);
      --highScale;
    }
  }
  scale = sa;
}

}  // namespace

Decimal Decimal::FromInt(int64_t v) {
  bool neg = v < 0;
  u128 mag = neg ? u128(-(v + 1)) + 1 : u128(v);
  return Make(neg, mag, 0);
}

Decimal Decimal::FromDouble(double v, int scale) {
  if (!std::isfinite(v)) return FromInt(0);
  bool neg = v < 0;
  scale = scale < 0 ? 0 : (scale > 28 ? 28 : scale);
  // A value too large for all its fraction digits in 96 bits keeps fewer.
  while (scale > 0 && std::fabs(v) * std::pow(10.0, scale) >= 7.9e28) --scale;
  double a = std::fabs(v) * std::pow(10.0, scale);
  if (a >= 7.9e28) return Make(neg, kMax96, 0);
  double r = std::nearbyint(a);
  return Make(neg, u128(r), scale);
}

bool Decimal::IsNegative() const {
  return sign == 128 && !IsZero();
}
bool Decimal::IsZero() const {
  return Magnitude(*this) == 0;
}

double Decimal::ToDouble() const {
  double m = static_cast<double>(Magnitude(*this));
  double v = m / std::pow(10.0, IsEmpty() ? 0 : scale);
  return IsNegative() ? -v : v;
}

Decimal Decimal::Whole() const {
  if (IsEmpty()) return FromInt(0);
  return Make(IsNegative(), Magnitude(*this) / Pow10(scale), 0);
}

int64_t Decimal::ToInt64() const {
  u128 m = DivRound(Magnitude(*this), IsEmpty() ? 0 : scale);
  if (m > u128(std::numeric_limits<int64_t>::max())) {
    return IsNegative() ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  int64_t v = static_cast<int64_t>(m);
  return IsNegative() ? -v : v;
}

std::string Decimal::ToString() const {
  u128 m = Magnitude(*this);
  std::string digits;
  do {
    digits.insert(digits.begin(), char('0' + int(m % 10)));
    m /= 10;
  } while (m != 0);
  int sc = IsEmpty() ? 0 : scale;
  if (sc > 0) {
    while (static_cast<int>(digits.size()) <= sc) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - sc, '.');
  }
  if (IsNegative()) digits.insert(digits.begin(), '-');
  return digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  u128 ma, mb;
  int scale;
  Align(a, b, ma, mb, scale);
  bool na = a.IsNegative(), nb = b.IsNegative();
  if (na == nb) return Make(na, ma + mb, scale);
  if (ma >= mb) return Make(na, ma - mb, scale);
  return Make(nb, mb - ma, scale);
}

Decimal Decimal::operator-() const {
  Decimal d = IsEmpty() ? FromInt(0) : *this;
  if (!d.IsZero()) d.sign = d.sign == 128 ? 0 : 128;
  return d;
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  return a + (-b);
}

Decimal operator*(const Decimal& a, int64_t b) {
  bool nb = b < 0;
  u128 mb = nb ? u128(-(b + 1)) + 1 : u128(b);
  u128 ma = Magnitude(a);
  int scale = a.IsEmpty() ? 0 : a.scale;
  // 96 x 64 bits may exceed 128 bits: reduce the scale first when it would.
  while (ma != 0 && mb != 0 && ma > (~u128(0)) / mb) {
    if (scale == 0) return Make(a.IsNegative() != nb, kMax96, 0);
    ma = DivRound(ma, 1);
    --scale;
  }
  return Make(a.IsNegative() != nb, ma * mb, scale);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  u128 ma, mb;
  int scale;
  Align(a, b, ma, mb, scale);
  bool na = a.IsNegative() && ma != 0, nb = b.IsNegative() && mb != 0;
  if (na != nb) return na ? -1 : 1;
  int c = ma < mb ? -1 : (ma > mb ? 1 : 0);
  return na ? -c : c;
}

}  // namespace codec
