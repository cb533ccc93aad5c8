// The tax rate schedules as data: each a list of rows (the income from which the row applies,
// the tax at that income, the rate above it) closed by a sentinel row, and the walk that finds
// the row an income falls in.
#pragma once

#include <array>
#include <span>

#include "calc/amount.h"

namespace kelvra::calc {

struct RateRow {
  Amount threshold;  // cents
  Amount base;       // cents: the tax at the threshold
  float rate;        // a fraction: 0.28f is 28%
};

using RateSchedule = std::span<const RateRow>;

// The closing row of every schedule: a threshold with all bits set stops the walk.
inline constexpr RateRow kSentinelRow{-1, 9'999'999, 9999.0f};

namespace rate_data {

constexpr Amount D(long long dollars) { return static_cast<Amount>(dollars * 100); }
constexpr Amount C(long long cents) { return static_cast<Amount>(cents); }

// 1993 Tax Rate Schedules X, Y-1, Y-2 and Z.
inline constexpr std::array<RateRow, 6> k1993Single{{
    {D(0), D(0), 0.15f},
    {D(22'100), D(3'315), 0.28f},
    {D(53'500), D(12'107), 0.31f},
    {D(115'000), D(31'172), 0.36f},
    {D(250'000), D(79'772), 0.396f},
    kSentinelRow,
}};
inline constexpr std::array<RateRow, 6> k1993Joint{{
    {D(0), D(0), 0.15f},
    {D(36'900), D(5'535), 0.28f},
    {D(89'150), D(20'165), 0.31f},
    {D(140'000), C(3'592'850), 0.36f},
    {D(250'000), C(7'552'850), 0.396f},
    kSentinelRow,
}};
inline constexpr std::array<RateRow, 6> k1993Separate{{
    {D(0), D(0), 0.15f},
    {D(18'450), C(276'750), 0.28f},
    {D(44'575), C(1'008'250), 0.31f},
    {D(70'000), C(1'796'425), 0.36f},
    {D(125'000), C(3'776'425), 0.396f},
    kSentinelRow,
}};
inline constexpr std::array<RateRow, 6> k1993HeadOfHousehold{{
    {D(0), D(0), 0.15f},
    {D(29'600), D(4'440), 0.28f},
    {D(76'400), D(17'544), 0.31f},
    {D(127'500), D(33'385), 0.36f},
    {D(250'000), D(77'485), 0.396f},
    kSentinelRow,
}};

// 1994 Tax Rate Schedules, for next year's estimate and the comparisons.
inline constexpr std::array<RateRow, 6> k1994Single{{
    {D(0), D(0), 0.15f},
    {D(22'750), C(341'250), 0.28f},
    {D(55'100), C(1'247'050), 0.31f},
    {D(115'000), C(3'103'950), 0.36f},
    {D(250'000), C(7'963'950), 0.396f},
    kSentinelRow,
}};
inline constexpr std::array<RateRow, 6> k1994Joint{{
    {D(0), D(0), 0.15f},
    {D(38'000), D(5'700), 0.28f},
    {D(91'850), D(20'778), 0.31f},
    {D(140'000), C(3'570'450), 0.36f},
    {D(250'000), C(7'530'450), 0.396f},
    kSentinelRow,
}};
inline constexpr std::array<RateRow, 6> k1994Separate{{
    {D(0), D(0), 0.15f},
    {D(19'000), D(2'850), 0.28f},
    {D(45'925), D(10'389), 0.31f},
    {D(70'000), C(1'785'225), 0.36f},
    {D(125'000), C(3'765'225), 0.396f},
    kSentinelRow,
}};
inline constexpr std::array<RateRow, 6> k1994HeadOfHousehold{{
    {D(0), D(0), 0.15f},
    {D(30'500), D(4'575), 0.28f},
    {D(78'700), D(18'071), 0.31f},
    {D(127'500), D(33'199), 0.36f},
    {D(250'000), D(77'299), 0.396f},
    kSentinelRow,
}};

// The 1986 single schedule that lump-sum averaging applies.
inline constexpr std::array<RateRow, 16> kLumpSumAveraging{{
    {D(0), D(0), 0.11f},
    {D(1'190), C(13'090), 0.12f},
    {D(2'270), C(26'050), 0.14f},
    {D(4'530), C(57'690), 0.15f},
    {D(6'690), C(90'090), 0.16f},
    {D(9'170), C(129'770), 0.18f},
    {D(11'440), C(170'630), 0.20f},
    {D(13'710), C(216'030), 0.23f},
    {D(17'160), C(295'380), 0.26f},
    {D(22'880), D(4'441), 0.30f},
    {D(28'600), D(6'157), 0.34f},
    {D(34'320), C(810'180), 0.38f},
    {D(42'300), C(1'113'420), 0.42f},
    {D(57'190), D(17'388), 0.48f},
    {D(85'790), D(31'116), 0.50f},
    kSentinelRow,
}};

}  // namespace rate_data

// Which schedules a computation uses.
enum class RateYear : char { k1993, k1994 };

// The schedule of a year for a filing status: '2' and '5' married filing jointly, '3' married
// filing separately, '1' single, any other value head of household.
RateSchedule ScheduleFor(RateYear year, char filingStatus);

// The row an income falls in: the rows are walked from the first to the first whose threshold
// is above the income, or to the sentinel, and the row before it is taken; an income below
// the first threshold takes the first row. An income equal to a threshold takes the row that
// starts there.
const RateRow& FindRateRow(RateSchedule schedule, Amount income);

}  // namespace kelvra::calc
