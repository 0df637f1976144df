// Random numbers and the small utilities.
#include "base/random.h"

#include <gtest/gtest.h>

#include "base/round.h"

// Pins the random source and the small number and text helpers to exact results. The generator's
// state is three global seeds shared by the tests, so a test that needs exact numbers sets them
// first, while the range test must hold for whatever seeds it finds. The utility tests work on
// local values alone.
TEST(Random, FractionAdvancesTheSeeds) {
  core::seed1 = 170;
  core::seed2 = 171;
  core::seed3 = 172;
  float f = core::RandomFraction();
  // 170 * 170 = 28900, 171 * 171 = 29241 and 172 * 172 = 29584; the fraction is built from the
  // seeds after this step, not before it.
  EXPECT_EQ(core::seed1, 28900);
  EXPECT_EQ(core::seed2, 29241);
  EXPECT_EQ(core::seed3, 29584);
  double expect = 28900.0 / 12632251 + 29241.0 / 12558383 + 29584.0 / 12485359;
  EXPECT_FLOAT_EQ(f, float(expect));
}

TEST(Random, MidnightSeeds) {
  core::SeedRandomFraction(0);
  EXPECT_EQ(core::seed1, 170);
  EXPECT_EQ(core::seed2, 171);
  EXPECT_EQ(core::seed3, 172);
}

TEST(Random, IntRange) {
  for (int i = 0; i < 100; ++i) EXPECT_EQ(core::RandomInt(1), 0);
  for (int i = 0; i < 1000; ++i) {
    int v = core::RandomInt(7);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  EXPECT_EQ(core::RandomInt(0), 0);
  EXPECT_EQ(core::RandomInt(-3), 0);
}

TEST(Random, ScriptedSourceChecksEachN) {
  core::ScriptedRandom s{{10, 4}, {3, 2}};
  core::SetRandomSource(&s);
  EXPECT_EQ(core::RandomInt(10), 4);
  EXPECT_EQ(core::RandomInt(4), 2);  // asked 4, script expected 3
  EXPECT_NE(s.failures.find("expected n=3"), std::string::npos);
  // The source was given the address of a local, so it is detached before that object dies.
  core::SetRandomSource(nullptr);
}

TEST(Utilities, FormatThousands) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (auto c : {Case{"1234567", "1,234,567"}, Case{"123", "123"}, Case{"1000", "1,000"}, Case{"", ""},
                 Case{"12", "12"}, Case{"123456", "123,456"}}) {
    EXPECT_EQ(core::FormatThousands(c.in), c.out) << c.in;
  }
}

TEST(Utilities, AddAndClamp) {
  int32_t v = 5;
  d2d::AddAndClamp(v, 10, 1, 9);
  EXPECT_EQ(v, 9);
  v = 5;
  d2d::AddAndClamp(v, -10, 1, 9);
  EXPECT_EQ(v, 1);
  v = 5;
  // With crossed bounds the upper one wins: 5 becomes 3, not 9.
  d2d::AddAndClamp(v, 0, 9, 3);
  EXPECT_EQ(v, 3);
  // 250 + 10 wraps to 4 in eight bits, so the clamp must see the wider sum.
  uint8_t b = 250;
  d2d::AddAndClamp(b, 10, 0, 255);
  EXPECT_EQ(b, 255);
}

TEST(Utilities, RoundHalfEven) {
  EXPECT_EQ(RoundHalfEven(37.5), 38);
  EXPECT_EQ(RoundHalfEven(29.5), 30);
  EXPECT_EQ(RoundHalfEven(30.5), 30);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(Truncate(-2.7), -2);
}
