// The seeded random source.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

namespace {

using engine::Random;

// Draws long runs from the seeded generator and checks bounds, coverage and repeatability. The
// generator's state is static and shared, so each test calls InitState before its first draw,
// which also makes a run repeatable.
TEST(Random, IntegerRangeExcludesItsUpperBoundAndReachesBothEnds) {
  Random::InitState(42);
  const std::pair<int, int> ranges[] = {{0, 2}, {3, 8}, {-5, 5}, {10, 11}};
  for (auto [lo, hi] : ranges) {
    std::vector<int> seen(static_cast<size_t>(hi - lo), 0);
    for (int i = 0; i < 5000; ++i) {
      int v = Random::Range(lo, hi);
      ASSERT_GE(v, lo);
      ASSERT_LT(v, hi);
      // The two ASSERTs above keep this index inside the vector.
      ++seen[static_cast<size_t>(v - lo)];
    }
    for (int count : seen) EXPECT_GT(count, 0) << "every value of [" << lo << ", " << hi << ") comes up";
  }
  EXPECT_EQ(Random::Range(4, 4), 4) << "empty range returns its start";
}

TEST(Random, FloatRangeIsInclusiveAndStaysInside) {
  Random::InitState(7);
  // Neither starting value can pass the final checks, so the draws themselves must come within
  // 0.01 of both ends.
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    float v = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -1.99f);
  EXPECT_GT(hi, 2.99f);
}

TEST(Random, SameSeedSameStream) {
  Random::InitState(1234);
  std::vector<int> a, b;
  for (int i = 0; i < 32; ++i) a.push_back(Random::Range(0, 1000));
  // Seeding again restarts the stream, so b must repeat a from its first value.
  Random::InitState(1234);
  for (int i = 0; i < 32; ++i) b.push_back(Random::Range(0, 1000));
  EXPECT_EQ(a, b);
  Random::InitState(1235);
  std::vector<int> c;
  for (int i = 0; i < 32; ++i) c.push_back(Random::Range(0, 1000));
  EXPECT_NE(a, c);
}

}  // namespace
