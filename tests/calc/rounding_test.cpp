#include "calc/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kelvra::calc {
namespace {

TEST(RoundAmount, RoundsToWholeDollarsHalvesAwayFromZeroOnlyWhenAsked) {
  const struct {
    Amount in;
    Amount yes;  // with RoundToDollars 'Y'
  } cases[] = {
      {0, 0},           {49, 0},          {50, 100},         {99, 100},
      {12'349, 12'300}, {12'350, 12'400}, {-49, 0},          {-50, -100},
      {-12'349, -12'300}, {-12'350, -12'400}, {100, 100},    {-100, -100},
      // the ends of the stored 32-bit range, and beyond: 64 bits hold the rounding
      {std::numeric_limits<std::int32_t>::min(), -2'147'483'600},
      {std::numeric_limits<std::int32_t>::max(), 2'147'483'600},
      {4'294'967'250, 4'294'967'300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundAmount(c.in, 'Y'), c.yes) << c.in;
    EXPECT_EQ(RoundAmount(c.in, 'N'), c.in) << c.in;
    EXPECT_EQ(RoundAmount(c.in, 'y'), c.in) << c.in;  // only an upper-case Y asks for it
  }
}

TEST(ApplyRate, RoundsToCentsHalvesAwayFromZeroThenToDollarsWhenAsked) {
  const struct {
    Amount amount;
    std::int32_t rate;
    Amount no, yes;  // RoundToDollars 'N' and 'Y'
  } cases[] = {
      {1, 5000, 1, 0},             // half a cent away from zero
      {-1, 5000, -1, 0},
      {1, 4999, 0, 0},
      {100, 1500, 15, 0},
      {100'000, 750, 7'500, 7'500},  // 7.5%
      {123'456, 9235, 114'012, 114'000},
      {-123'456, 9235, -114'012, -114'000},
      {5'760'000, 620, 357'120, 357'100},
      {13'500'000, 145, 195'750, 195'800},
      {0, 1500, 0, 0},
      {12'345, 0, 0, 0},
      {1'000, -2000, -200, -200},   // a negative rate
      // beyond 32 bits the product stays exact (the store then keeps the too-large mark)
      {std::numeric_limits<std::int32_t>::max(), 20'000, 4'294'967'294, 4'294'967'300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyRate(c.amount, c.rate, 'N'), c.no) << c.amount << " x " << c.rate;
    EXPECT_EQ(ApplyRate(c.amount, c.rate, 'Y'), c.yes) << c.amount << " x " << c.rate;
  }
}

TEST(RatioBP, GivesTenThousandthsRoundedHalfUpAndZeroForAZeroDivisor) {
  const struct {
    Amount a, b;
    std::int32_t ratio;
  } cases[] = {
      {5, 0, 0},     {0, 0, 0},        {1, 3, 3333},   {2, 3, 6667},     {1, 1, 10'000},
      {0, 7, 0},     {3, 2, 15'000},   {1, 8, 1250},   {1, 20'000, 1},   // 0.5 ten-thousandth rounds up
      {1, 20'001, 0},
      {-1, 3, -3332},  // a negative ratio has the half step added, then is truncated toward zero
      {-2, 3, -6666},  {1, -3, -3332},
  };
  for (const auto& c : cases) EXPECT_EQ(RatioBP(c.a, c.b), c.ratio) << c.a << " / " << c.b;
}

TEST(RoundHalfAwayFromZero, HalvesGoAwayFromZero) {
  EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3.0);
  EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3.0);
  EXPECT_EQ(RoundHalfAwayFromZero(2.4999), 2.0);
  EXPECT_EQ(RoundHalfAwayFromZero(-2.4999), -2.0);
  EXPECT_EQ(RoundHalfAwayFromZero(0.0), 0.0);
}

TEST(ScopedRoundToDollars, GivesThePreparersSettingBack) {
  char setting = 'N';
  {
    const ScopedRoundToDollars yes(setting, 'Y');
    EXPECT_EQ(setting, 'Y');
    EXPECT_EQ(RoundAmount(12'350, setting), 12'400);
  }
  EXPECT_EQ(setting, 'N');
}

}  // namespace
}  // namespace kelvra::calc
