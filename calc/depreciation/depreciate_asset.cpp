#include "calc/depreciation/depreciate_asset.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "calc/depreciation/depreciation_rate.h"
#include "calc/rounding.h"

namespace kelvra::calc {

namespace {

constexpr std::int32_t kFullUse = 10'000;
constexpr std::int32_t kHalfUse = 5'000;
constexpr int kFirstMacrsYear = 87;
constexpr int kFirstHalfYearOldDB = 86;
constexpr int kFirstGrowingOld125 = 86;  // 125% runs on the balance from 1986 on

bool IsRealProperty(int c) { return c >= kClassResidential && c <= kClassMacrs39; }
bool IsMacrsMethod(int m) { return m >= kMethod150DB && m <= kMethodMacrsSL; }

// A MACRS class for an ACRS class, when a MACRS method was chosen.
int MacrsClassFor(int c) {
  switch (c) {
    case kClassAcrs3: return kClassMacrs3;
    case kClassAcrs5: return kClassMacrs5;
    case kClassAcrs10: return kClassMacrs10;
    case kClassAcrs15: return kClassMacrs15;
    case kClassAcrs18: return kClassMacrs20;
    case kClassAcrs19: case kClassAcrsLowIncome: return kClassResidential;
    default: return c;
  }
}

// An ACRS class for a MACRS class, when ACRS was chosen.
int AcrsClassFor(int c) {
  switch (c) {
    case kClassMacrs3: return kClassAcrs3;
    case kClassMacrs5: return kClassAcrs5;
    case kClassMacrs15: return kClassAcrs15;
    case kClassMacrs20: return kClassAcrs18;
    case kClassResidential: case kClassNonresidential: return kClassAcrsLowIncome;
    case kClassMacrs7: case kClassMacrs10: return kClassAcrs10;
    default: return c;
  }
}

double PeriodYears(std::string_view text) {
  const std::string s(text);
  return std::atof(s.c_str());
}

Convention ConventionOf(std::string_view text) {
  if (text == "HY") return Convention::kHalfYear;
  if (text == "MQ") return Convention::kMidQuarter;
  if (text == "MM") return Convention::kMidMonth;
  return Convention::kNone;
}

// The 1993 rate of the asset's method over period years.
std::int32_t RateByMethod(const AssetRecord& a, double period, int month, int year) {
  const Convention convention = ConventionOf(a.convention);
  std::int32_t rate = 0;
  switch (a.method) {
    case kMethod200DB: rate = DecliningBalanceRate(2.0, period, convention, month, year); break;
    case kMethod150DB: rate = DecliningBalanceRate(1.5, period, convention, month, year); break;
    case kMethodMacrsSL:
    case kMethodAdsSL:
    case kMethodOldSL: rate = StraightLineRate(period, convention, month, year); break;
    case kMethodOld125DB:
      rate = year >= kFirstGrowingOld125 ? DecliningBalanceRate(1.25, period, convention, month, year)
                                         : FixedShareRate(1.25, period, year);
      break;
    case kMethodOld150DB:
      rate = year >= kFirstHalfYearOldDB ? DecliningBalanceRate(1.5, period, convention, month, year)
                                         : FixedShareRate(1.5, period, year);
      break;
    case kMethodAcrs: return AcrsRate(a.assetClass, month, year, a.disposed == 'Y' ? a.disposalMonth : 0);
    default: return 0;
  }
  if (a.disposed == 'Y') rate = DisposalYearRate(rate, convention, a.disposalMonth, year);
  return rate;
}

// The cap for the asset's business use, or -1 when the asset has no cap.
Amount CapFor(const AssetRecord& a, int year, char roundToDollars) {
  if (a.listed != 'Y' || a.passengerAutomobile == 'N') return -1;
  return ApplyRate(AutomobileCap(year), a.businessUse, roundToDollars);
}

void Normalise(AssetRecord& a, const ServiceDate& date) {
  const int year = date.year;
  if (a.assetClass < 0 || a.assetClass > kLastAssetClass) a.assetClass = kClassNone;
  if (a.businessUse == 0) a.businessUse = kFullUse;
  if (a.listed == 'Y' && a.businessUse <= kHalfUse)
    a.method = (year < kFirstMacrsYear || a.method == kMethodOldSL) ? kMethodOldSL : kMethodAdsSL;
  if (a.method < kMethod150DB || a.method > kMethodOld150DB) a.method = kMethod200DB;
  if (year >= kFirstMacrsYear && a.method == kMethodAcrs) a.method = kMethod200DB;
  if (year < kFirstMacrsYear && IsMacrsMethod(a.method)) a.method = kMethodAcrs;

  if (IsMacrsMethod(a.method)) {
    a.assetClass = MacrsClassFor(a.assetClass);
    // 15- and 20-year property may not use 200%; straight line, when chosen, stays.
    if ((a.assetClass == kClassMacrs15 || a.assetClass == kClassMacrs20) && a.method == kMethod200DB)
      a.method = kMethod150DB;
  }
  if (a.method == kMethodAcrs) a.assetClass = AcrsClassFor(a.assetClass);
  // Nonresidential real property placed in service after May 12, 1993 has 39 years.
  const bool after0512 = date.year > 93 || (date.year == 93 && (date.month > 5 || (date.month == 5 && date.day > 12)));
  if (a.assetClass == kClassNonresidential && after0512)
    a.assetClass = kClassMacrs39;
  // Real property is recovered by straight line whatever method was entered.
  if (IsRealProperty(a.assetClass) &&
      (a.method == kMethod150DB || a.method == kMethod200DB || a.method == kMethodOld125DB ||
       a.method == kMethodOld150DB))
    a.method = kMethodMacrsSL;
}

std::string ConventionFor(const AssetRecord& a, int year, double period) {
  const bool midQuarterAllowed =
      a.method != kMethodAcrs && a.method != kMethodOldSL && a.assetClass <= kClassMacrs20;
  if (midQuarterAllowed && a.midQuarter == 'Y') return "MQ";
  switch (a.method) {
    case kMethod150DB: case kMethod200DB: return "HY";
    case kMethodMacrsSL: return a.assetClass < kClassResidential ? "HY" : "MM";
    case kMethodAdsSL: return (period == 40 || a.assetClass > kClassMacrs20) ? "MM" : "HY";
    case kMethodOld125DB: case kMethodOld150DB: return year >= kFirstHalfYearOldDB ? "HY" : "  ";
    default: return "  ";
  }
}

// What depreciation the asset would have under the alternative minimum tax: over the ADS period,
// 150% declining balance for the declining-balance methods and straight line for the others,
// with the asset's own convention and under the same automobile cap.
Amount MinimumTaxAdjustment(const AssetRecord& a, int month, int year, Amount cap, char roundToDollars) {
  if (a.method < kMethod150DB || a.method > kMethodAcrs) return 0;
  const double adsPeriod = PeriodYears(a.adsPeriod);
  if (adsPeriod <= 0) return 0;
  const Convention convention =
      a.convention == "  " ? Convention::kHalfYear : ConventionOf(a.convention);
  std::int32_t rate = (a.method == kMethod200DB || a.method == kMethod150DB)
                          ? DecliningBalanceRate(1.5, adsPeriod, convention, month, year)
                          : StraightLineRate(adsPeriod, convention, month, year);
  if (a.disposed == 'Y') rate = DisposalYearRate(rate, convention, a.disposalMonth, year);
  Amount alternative = ApplyRate(a.basis, rate, roundToDollars);
  if (cap >= 0) alternative = std::min(alternative, std::max<Amount>(0, cap - a.section179));
  alternative = std::min(alternative, a.basisLessSalvage);
  return a.depreciation - alternative;
}

}  // namespace

std::string_view MethodName(int method) {
  static constexpr std::array<std::string_view, 9> kNames = {"",       "150 DB", "200 DB", " SL   ", " SL   ",
                                                             "  ACRS", "    SL", "125 DB", "150 DB"};
  return method >= 1 && method <= kMethodOld150DB ? kNames[static_cast<std::size_t>(method)] : "";
}

std::string_view RecoveryPeriodText(int assetClass) {
  static constexpr std::array<std::string_view, 18> kPeriods = {
      "", "3", "5", "7", "10", "15", "20", "27.5", "31.5", "39", "", "3", "5", "10", "15", "18", "19", "15"};
  return assetClass >= 0 && assetClass <= kLastAssetClass ? kPeriods[static_cast<std::size_t>(assetClass)] : "";
}

std::string_view ClassName(int assetClass) {
  static constexpr std::array<std::string_view, 18> kNames = {
      "",        "MACR3yr", "MACR5yr", "MACR7yr", "MAC10yr", "MAC15yr", "MAC20yr", "MAC27.5", "MAC31.5",
      "MAC39yr", "",        "ACRS3yr", "ACRS5yr", "ACR10yr", "ACR15yr", "ACR18yr", "ACR19yr", "ACR15yr"};
  return assetClass >= 0 && assetClass <= kLastAssetClass ? kNames[static_cast<std::size_t>(assetClass)] : "";
}

ServiceDate ReadServiceDate(std::string_view text) {
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits += c;
  if (digits.size() != 6) return {};
  const auto two = [&](std::size_t at) { return (digits[at] - '0') * 10 + (digits[at + 1] - '0'); };
  return {two(0), two(2), two(4)};
}

bool PlacedInServiceBefore1987(const AssetRecord& asset) { return ReadServiceDate(asset.inService).year < 87; }

Amount AutomobileCap(int yearOfService) {
  if (yearOfService >= 93) return 286'000;
  if (yearOfService == 92) return 440'000;
  if (yearOfService == 91) return 255'000;
  if (yearOfService >= 87) return 147'500;
  return 480'000;
}

AssetRecord DepreciateAsset(AssetRecord a, char roundToDollars) {
  const ServiceDate date = ReadServiceDate(a.inService);
  const int month = date.month;
  const int year = date.year;
  Normalise(a, date);

  a.methodName = MethodName(a.method);
  a.recoveryPeriod = RecoveryPeriodText(a.assetClass);
  const double period = PeriodYears(a.recoveryPeriod);
  a.convention = ConventionFor(a, year, period);

  if (year == kTaxYear) a.earlierBasisReduction = 0;
  if (a.disposed == 'Y') {
    if (a.disposalMonth < 1 || a.disposalMonth > 12) a.disposalMonth = 1;
  } else {
    a.disposalMonth = 0;
  }

  a.businessBasis = ApplyRate(a.cost, a.businessUse, roundToDollars) - a.earlierBasisReduction;
  a.section179 = (a.businessUse <= kHalfUse || year != kTaxYear)
                     ? 0
                     : std::max<Amount>(0, std::min(a.section179, a.businessBasis));
  a.basis = std::max<Amount>(0, a.businessBasis - a.section179);
  a.basisLessSalvage = std::max<Amount>(0, a.basis - a.salvage);

  a.rate = RateByMethod(a, period, month, year);
  const bool onSalvage = a.method == kMethodOld125DB || a.method == kMethodOld150DB;
  a.depreciation = ApplyRate(onSalvage ? a.basisLessSalvage : a.basis, a.rate, roundToDollars);

  const Amount cap = CapFor(a, year, roundToDollars);
  if (cap >= 0) {
    a.automobileLimit = cap;
    a.section179 = std::min(a.section179, cap);
    a.depreciation = std::min(a.depreciation, cap - a.section179);
  } else {
    a.automobileLimit = 0;
  }
  a.depreciation = std::min(a.depreciation, a.basisLessSalvage);
  a.minimumTaxAdjustment = MinimumTaxAdjustment(a, month, year, cap, roundToDollars);
  return a;
}

}  // namespace kelvra::calc
