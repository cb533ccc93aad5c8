#include "calc/attached_copies.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "tests/calc/return_fixture.h"

namespace kelvra::calc {
namespace {

class SumAttachedCopiesTest : public testing::ReturnTest {};

TEST_F(SumAttachedCopiesTest, CountsOnlyTheCopiesOfTheParentTypeAndNumber) {
  const int firstC = Add(kSchC, 0, 111);
  const int secondC = Add(kSchC, 0, 111);
  Add(kF4562, firstC, 5);   // Form 4562 number 1
  Add(kF4562, secondC, 5);  // 2
  Add(kF4562, firstC, 5);   // 3
  Add(kF4562, 0, 5);        // 4, on the main form
  const std::array<Amount, 5> published = {10, 20, 30, 40, 50};

  EXPECT_EQ(SumAttachedCopies(sys, kF4562, kSchC, 1, published), 40);
  EXPECT_EQ(SumAttachedCopies(sys, kF4562, kSchC, 2, published), 20);
  EXPECT_EQ(SumAttachedCopies(sys, kF4562, kSchC, 3, published), 0);
  EXPECT_EQ(SumAttachedCopies(sys, kF4562, kF1040, 1, published), 40);
  EXPECT_EQ(SumAttachedCopies(sys, kW2, kF1040, 1, published), 0);  // no copies
  // Copies beyond the published values are not counted.
  EXPECT_EQ(SumAttachedCopies(sys, kF4562, kSchC, 1, std::span(published).first(2)), 10);
}

TEST_F(SumAttachedCopiesTest, ASumBeyondTheStoredRangeIsExact) {
  Add(kW2, 0, 95);
  Add(kW2, 0, 95);
  constexpr Amount kMax = std::numeric_limits<std::int32_t>::max();
  const std::array<Amount, 2> big = {kMax, 1};
  const std::array<Amount, 2> low = {-kMax, -5};
  EXPECT_EQ(SumAttachedCopies(sys, kW2, kF1040, 1, big), kMax + 1);
  EXPECT_EQ(SumAttachedCopies(sys, kW2, kF1040, 1, low), -kMax - 5);
}

}  // namespace
}  // namespace kelvra::calc
