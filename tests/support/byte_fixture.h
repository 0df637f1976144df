// Byte fixtures written by hand, never by the writer under test: little-endian
// helpers, and the check that a fixture reads whole and writes back the same.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/codec.h"

namespace testing_support {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, int v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

inline void Put32(Bytes& b, int64_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// Reads the fixture into `out`, which must take every byte, and writes `out`
// back to the same bytes.
template <class T>
void ExpectRoundTrip(const Bytes& fixture, T& out) {
  codec::Reader r(fixture);
  r(out);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.offset(), fixture.size());
  EXPECT_EQ(codec::Encode(out), fixture);
}

}  // namespace testing_support
