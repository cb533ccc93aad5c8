// The percentage of an asset's basis that 1993 takes, computed by rule from the year the asset
// was placed in service: each year's percentage is rounded to two decimals of a percent and
// taken from what remains of 100%, so the years of an asset never add up to more than 100%.
// Rates are in hundredths of a percent (2000 is 20%). ACRS percentages come from the ACRS table.
#pragma once

#include <cstdint>

namespace kelvra::calc {

constexpr int kTaxYear = 93;  // two-digit year of the return

enum class Convention { kHalfYear, kMidQuarter, kMidMonth, kNone };

// The share of a full year that the first year takes: half-year 0.5; mid-quarter 0.875, 0.625,
// 0.375 or 0.125 by the quarter of the month of service; mid-month (12.5 - month) / 12; no
// convention (13 - month) / 12, the months from the month of service on.
double FirstYearFraction(Convention convention, int monthOfService);

// Declining balance at factor (2 for 200%) over period years, switching to straight line over
// the years left when that gives more.
std::int32_t DecliningBalanceRate(double factor, double period, Convention convention, int monthOfService,
                                  int yearOfService);

// Straight line: 100 / period a year, the first year by the convention.
std::int32_t StraightLineRate(double period, Convention convention, int monthOfService, int yearOfService);

// A fixed factor / period of the basis every year until nothing remains (the older
// declining-balance methods before 1986).
std::int32_t FixedShareRate(double factor, double period, int yearOfService);

// The ACRS percentage of an ACRS class (11..17) from the ACRS table; disposalMonth 1..12 in the
// year of disposal, 0 otherwise.
std::int32_t AcrsRate(int assetClass, int monthOfService, int yearOfService, int disposalMonth);

// The year's percentage of a MACRS or straight-line asset disposed of in 1993 in disposalMonth:
// the convention allows the months before disposal (half a year under half-year, up to the
// middle of the quarter under mid-quarter, up to the middle of the month under mid-month and for
// an asset without a convention). Nothing for an asset placed in service and disposed of in 1993.
std::int32_t DisposalYearRate(std::int32_t rate, Convention convention, int disposalMonth, int yearOfService);

}  // namespace kelvra::calc
