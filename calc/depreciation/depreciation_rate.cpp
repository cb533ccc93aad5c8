#include "calc/depreciation/depreciation_rate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace kelvra::calc {

namespace {

constexpr std::int32_t kWhole = 10'000;  // 100% in hundredths of a percent
constexpr int kMonths = 12;
constexpr int kMonthsPerQuarter = 3;

// A percentage in hundredths rounded to a whole hundredth: add half and truncate. The tiny
// allowance keeps a value such as 11.52 computed as 11.519999... on its hundredth.
std::int32_t RoundHundredths(double hundredths) {
  if (hundredths <= 0) return 0;
  return static_cast<std::int32_t>(std::trunc(hundredths + 0.5 + 1e-9));
}

int Quarter(int month) { return (std::clamp(month, 1, kMonths) - 1) / kMonthsPerQuarter; }

// Runs the yearly rule from the year of service to 1993 and gives 1993's percentage. yearRule
// gets the year's index (0 the first year) and what remains, and gives the year's share in
// hundredths before rounding.
std::int32_t RunYears(int yearOfService, const std::function<double(int, std::int32_t)>& yearRule) {
  if (yearOfService > kTaxYear) return 0;
  std::int32_t remaining = kWhole;
  std::int32_t taken = 0;
  for (int k = 0; k <= kTaxYear - yearOfService; ++k) {
    if (remaining <= 0) return 0;
    taken = std::min(RoundHundredths(yearRule(k, remaining)), remaining);
    remaining -= taken;
  }
  return taken;
}

}  // namespace

double FirstYearFraction(Convention convention, int monthOfService) {
  const int month = std::clamp(monthOfService, 1, kMonths);
  switch (convention) {
    case Convention::kHalfYear:
      return 0.5;
    case Convention::kMidQuarter: {
      constexpr std::array<double, 4> kQuarterShare = {0.875, 0.625, 0.375, 0.125};
      return kQuarterShare[static_cast<std::size_t>(Quarter(month))];
    }
    case Convention::kMidMonth:
      return (12.5 - month) / kMonths;
    case Convention::kNone:
      return (13.0 - month) / kMonths;
  }
  return 0.5;
}

std::int32_t DecliningBalanceRate(double factor, double period, Convention convention, int monthOfService,
                                  int yearOfService) {
  if (period <= 0) return 0;
  const double first = FirstYearFraction(convention, monthOfService);
  return RunYears(yearOfService, [&](int k, std::int32_t remaining) {
    const double declining = remaining * factor / period;
    if (k == 0) return std::max(declining, remaining / period) * first;
    const double yearsLeft = period - first - (k - 1);
    const double straight = yearsLeft > 0 ? remaining / yearsLeft : static_cast<double>(remaining);
    return std::max(declining, straight);
  });
}

std::int32_t StraightLineRate(double period, Convention convention, int monthOfService, int yearOfService) {
  if (period <= 0) return 0;
  const double first = FirstYearFraction(convention, monthOfService);
  return RunYears(yearOfService, [&](int k, std::int32_t) {
    const double full = kWhole / period;
    return k == 0 ? full * first : full;
  });
}

std::int32_t FixedShareRate(double factor, double period, int yearOfService) {
  if (period <= 0) return 0;
  return RunYears(yearOfService, [&](int, std::int32_t) { return kWhole * factor / period; });
}

std::int32_t AcrsRate(int assetClass, int monthOfService, int yearOfService, int disposalMonth) {
  // Rates in hundredths of a percent. Entries at index 86 + row offset - year of service; a
  // negative entry -k sends the lookup to index 8 + 12k + month of service (real property,
  // whose rate depends on the month it was placed in service).
  static constexpr std::array<std::int16_t, 81> kTable = {
      900, 900, 900, -1,  -2,  -3,  500, 500, 500, 500, 500, 500, 500, 500, 500, -4,  -5,
      420, 420, 420, 420, 600, 600, 600, 600, 600, 600, 500, 600, 600, 600, 600, 600, 600,
      600, 600, 600, 500, 600, 500, 500, 500, 600, 600, 600, 500, 600, 500, 600, 500, 500,
      500, 500, 500, 500, 600, 500, 470, 470, 480, 480, 480, 490, 490, 500, 500, 510, 510,
      510, 420, 430, 430, 440, 440, 450, 450, 450, 450, 460, 460, 470};
  constexpr int kFirstAcrsYear = 81;
  constexpr int kLastTenYearRecovered = 83;  // 10-year property of 1981-83 has had its ten years
  if (yearOfService < kFirstAcrsYear || yearOfService > kTaxYear) return 0;
  int offset = 0;
  switch (assetClass) {
    case 13: offset = 0; break;
    case 14: case 17: offset = 3; break;
    case 15: offset = 9; break;
    case 16: offset = 15; break;
    default: return 0;  // 3- and 5-year property is fully recovered; other classes have no row
  }
  if (assetClass == 13 && yearOfService <= kLastTenYearRecovered) return 0;
  const int index = 86 + offset - yearOfService;
  if (index < 0 || index >= static_cast<int>(kTable.size())) return 0;
  std::int32_t rate = kTable[static_cast<std::size_t>(index)];
  if (rate < 0) {
    const int byMonth = 8 + kMonths * -rate + std::clamp(monthOfService, 1, kMonths);
    if (byMonth >= static_cast<int>(kTable.size())) return 0;
    rate = kTable[static_cast<std::size_t>(byMonth)];
  }
  if (disposalMonth >= 1 && disposalMonth <= kMonths) {
    double share = 0;
    if (assetClass == 14 || assetClass == 17) share = disposalMonth / 12.0;
    if (assetClass == 15 || assetClass == 16) share = (disposalMonth - 0.5) / 12.0;
    rate = static_cast<std::int32_t>(std::trunc(rate * share + 0.5));
  }
  return rate;
}

std::int32_t DisposalYearRate(std::int32_t rate, Convention convention, int disposalMonth, int yearOfService) {
  if (yearOfService == kTaxYear) return 0;
  const int month = std::clamp(disposalMonth, 1, kMonths);
  double share = 0.5;
  switch (convention) {
    case Convention::kHalfYear: share = 0.5; break;
    case Convention::kMidQuarter: share = (Quarter(month) * kMonthsPerQuarter + 1.5) / kMonths; break;
    case Convention::kMidMonth:
    case Convention::kNone: share = (month - 0.5) / kMonths; break;
  }
  return RoundHundredths(rate * share);
}

}  // namespace kelvra::calc
