#include <gtest/gtest.h>

#include <string>

#include "calc/day_number.h"
#include "calc/depreciation/depreciate_asset.h"
#include "calc/depreciation/depreciation_rate.h"
#include "calc/depreciation/real_property_rate.h"

namespace kelvra::calc {
namespace {

TEST(DepreciationRate, DecliningBalanceFollowsThePublishedPercentagesYearByYear) {
  const struct {
    double factor, period;
    Convention convention;
    int month, year;
    std::int32_t rate;
  } cases[] = {
      // 5-year, 200%, half-year: 20.00 32.00 19.20 11.52 11.52 5.76, then nothing
      {2, 5, Convention::kHalfYear, 3, 93, 2000}, {2, 5, Convention::kHalfYear, 3, 92, 3200},
      {2, 5, Convention::kHalfYear, 3, 91, 1920}, {2, 5, Convention::kHalfYear, 3, 90, 1152},
      {2, 5, Convention::kHalfYear, 3, 89, 1152}, {2, 5, Convention::kHalfYear, 3, 88, 576},
      {2, 5, Convention::kHalfYear, 3, 87, 0},
      // 3-year: 33.33 44.45 14.81 7.41
      {2, 3, Convention::kHalfYear, 1, 93, 3333}, {2, 3, Convention::kHalfYear, 1, 92, 4445},
      {2, 3, Convention::kHalfYear, 1, 91, 1481}, {2, 3, Convention::kHalfYear, 1, 90, 741},
      // 7-year: 14.29 24.49 17.49 12.49 8.93 8.92 8.93 4.46
      {2, 7, Convention::kHalfYear, 6, 90, 1249}, {2, 7, Convention::kHalfYear, 6, 89, 893},
      {2, 7, Convention::kHalfYear, 6, 88, 892}, {2, 7, Convention::kHalfYear, 6, 87, 893},
      // 15-year at 150%: 5.00 9.50
      {1.5, 15, Convention::kHalfYear, 1, 93, 500}, {1.5, 15, Convention::kHalfYear, 1, 92, 950},
      // mid-quarter by the quarter of service: 5-year 35.00 / 5.00; 7-year second quarter 17.86
      // by rule where the published table rounds to 17.85
      {2, 5, Convention::kMidQuarter, 2, 93, 3500}, {2, 5, Convention::kMidQuarter, 12, 93, 500},
      {2, 7, Convention::kMidQuarter, 5, 93, 1786},
      // not yet in service, and a date that could not be read (year 0): nothing
      {2, 5, Convention::kHalfYear, 1, 94, 0}, {2, 5, Convention::kHalfYear, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecliningBalanceRate(c.factor, c.period, c.convention, c.month, c.year), c.rate)
        << c.factor << " " << c.period << " month " << c.month << " year " << c.year;
}

TEST(DepreciationRate, StraightLineTakesTheFirstYearByConvention) {
  const struct {
    double period;
    Convention convention;
    int month, year;
    std::int32_t rate;
  } cases[] = {
      {5, Convention::kHalfYear, 7, 93, 1000},   {5, Convention::kHalfYear, 7, 92, 2000},
      {5, Convention::kHalfYear, 7, 88, 1000},   {5, Convention::kHalfYear, 7, 87, 0},
      // mid-month real property; the table's third decimal (3.485, 1.605) is rounded away
      {27.5, Convention::kMidMonth, 1, 93, 348}, {27.5, Convention::kMidMonth, 1, 92, 364},
      {39, Convention::kMidMonth, 5, 93, 160},   {31.5, Convention::kMidMonth, 5, 93, 198},
      {31.5, Convention::kMidMonth, 1, 90, 317},
      // no convention: the months from the month of service
      {10, Convention::kNone, 4, 93, 750},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StraightLineRate(c.period, c.convention, c.month, c.year), c.rate)
        << c.period << " month " << c.month << " year " << c.year;
}

TEST(DepreciationRate, AcrsComesFromItsTableByClassMonthAndDisposal) {
  const struct {
    int assetClass, month, year, disposalMonth;
    std::int32_t rate;
  } cases[] = {
      {13, 6, 86, 0, 900}, {13, 6, 84, 0, 900},
      {13, 6, 83, 0, 0},   // 10-year property of 1981-83 is fully recovered
      {13, 6, 81, 0, 0},   {11, 6, 86, 0, 0}, {12, 6, 85, 0, 0},  // 3- and 5-year: recovered
      {14, 1, 86, 0, 600}, {14, 7, 86, 0, 500},  // 15-year real property by month of service
      {15, 1, 85, 0, 500}, {16, 1, 86, 0, 470}, {16, 1, 85, 0, 420},
      {13, 6, 80, 0, 0},   // before ACRS
      {14, 1, 86, 6, 300}, {17, 1, 86, 6, 300},  // disposal: months / 12
      {15, 1, 85, 6, 229},                       // (months - 0.5) / 12, rounded
      {13, 6, 86, 6, 0},                          // other classes: nothing in the year of disposal
  };
  for (const auto& c : cases)
    EXPECT_EQ(AcrsRate(c.assetClass, c.month, c.year, c.disposalMonth), c.rate)
        << "class " << c.assetClass << " month " << c.month << " year " << c.year;
}

AssetRecord Asset(std::string inService, int method, int assetClass, Amount cost) {
  AssetRecord a;
  a.description = "Asset";
  a.inService = std::move(inService);
  a.method = method;
  a.assetClass = assetClass;
  a.cost = cost;
  return a;
}

TEST(DepreciateAsset, FiveYearAssetOf1993TakesTwentyPercentHalfYear) {
  const AssetRecord a = DepreciateAsset(Asset("03-15-93", kMethod200DB, kClassMacrs5, 1'000'000), 'N');
  EXPECT_EQ(a.rate, 2000);
  EXPECT_EQ(a.depreciation, 200'000);
  EXPECT_EQ(a.convention, "HY");
  EXPECT_EQ(a.methodName, "200 DB");
  EXPECT_EQ(a.recoveryPeriod, "5");
  EXPECT_EQ(a.basis, 1'000'000);
  EXPECT_EQ(a.automobileLimit, 0);
}

TEST(DepreciateAsset, PassengerAutomobileIsCappedButOtherListedPropertyIsNot) {
  AssetRecord car = Asset("06-01-93", kMethod200DB, kClassMacrs5, 3'000'000);
  car.listed = 'Y';
  const AssetRecord capped = DepreciateAsset(car, 'N');
  EXPECT_EQ(capped.rate, 2000);
  EXPECT_EQ(capped.automobileLimit, 286'000);
  EXPECT_EQ(capped.depreciation, 286'000);

  car.businessUse = 6000;  // the cap follows business use
  EXPECT_EQ(DepreciateAsset(car, 'N').depreciation, 171'600);

  car.businessUse = 0;
  car.section179 = 1'000'000;  // section 179 takes the cap first
  const AssetRecord with179 = DepreciateAsset(car, 'N');
  EXPECT_EQ(with179.section179, 286'000);
  EXPECT_EQ(with179.depreciation, 0);

  AssetRecord computer = Asset("06-01-93", kMethod200DB, kClassMacrs5, 3'000'000);
  computer.listed = 'Y';
  computer.passengerAutomobile = 'N';
  computer.businessUse = 6000;
  const AssetRecord free = DepreciateAsset(computer, 'N');
  EXPECT_EQ(free.depreciation, 360'000);  // 18,000 x 20%
  EXPECT_EQ(free.automobileLimit, 0);

  const struct {
    const char* inService;
    Amount cap;
  } caps[] = {{"01-01-92", 440'000}, {"01-01-91", 255'000}, {"01-01-88", 147'500}, {"01-01-86", 480'000}};
  for (const auto& c : caps) {
    AssetRecord old = Asset(c.inService, kMethod200DB, kClassMacrs5, 10'000'000);
    old.listed = 'Y';
    EXPECT_EQ(DepreciateAsset(old, 'N').automobileLimit, c.cap) << c.inService;
  }
}

TEST(DepreciateAsset, ListedPropertyAtHalfBusinessUseOrLessGoesToStraightLineWithoutSection179) {
  AssetRecord car = Asset("06-01-93", kMethod200DB, kClassMacrs5, 1'000'000);
  car.listed = 'Y';
  car.businessUse = 4000;
  car.section179 = 100'000;
  const AssetRecord a = DepreciateAsset(car, 'N');
  EXPECT_EQ(a.method, kMethodAdsSL);
  EXPECT_EQ(a.section179, 0);
  EXPECT_EQ(a.rate, 1000);
  EXPECT_EQ(a.depreciation, 40'000);

  car.businessUse = 5000;  // exactly half is still "50% or less"
  EXPECT_EQ(DepreciateAsset(car, 'N').method, kMethodAdsSL);
  car.businessUse = 5001;
  EXPECT_EQ(DepreciateAsset(car, 'N').method, kMethod200DB);

  car.inService = "06-01-85";  // before MACRS: the older straight line
  car.businessUse = 4000;
  EXPECT_EQ(DepreciateAsset(car, 'N').method, kMethodOldSL);
}

TEST(DepreciateAsset, MethodAndClassAreMadeConsistent) {
  const struct {
    const char* inService;
    int method, assetClass;
    int wantMethod, wantClass;
    const char* convention;
  } cases[] = {
      {"05-13-93", kMethodMacrsSL, kClassNonresidential, kMethodMacrsSL, kClassMacrs39, "MM"},
      {"05-12-93", kMethodMacrsSL, kClassNonresidential, kMethodMacrsSL, kClassNonresidential, "MM"},
      {"05-13-93", kMethod200DB, kClassNonresidential, kMethodMacrsSL, kClassMacrs39, "MM"},
      {"01-01-93", kMethod200DB, kClassMacrs39, kMethodMacrsSL, kClassMacrs39, "MM"},  // real: always SL
      {"01-01-93", kMethod200DB, kClassMacrs15, kMethod150DB, kClassMacrs15, "HY"},
      {"01-01-93", kMethodMacrsSL, kClassMacrs20, kMethodMacrsSL, kClassMacrs20, "HY"},  // SL stays SL
      {"01-01-93", kMethodAcrs, kClassMacrs5, kMethod200DB, kClassMacrs5, "HY"},     // no ACRS after 1986
      {"01-01-93", kMethod200DB, kClassAcrs5, kMethod200DB, kClassMacrs5, "HY"},
      {"01-01-85", kMethod200DB, kClassMacrs5, kMethodAcrs, kClassAcrs5, "  "},      // ACRS before 1987
      {"01-01-85", kMethodAcrs, kClassResidential, kMethodAcrs, kClassAcrsLowIncome, "  "},
      {"01-01-93", 0, kClassMacrs7, kMethod200DB, kClassMacrs7, "HY"},               // invalid method
      {"01-01-93", kMethod200DB, 42, kMethod200DB, kClassNone, "HY"},                // invalid class
      {"01-01-93", kMethodAdsSL, kClassResidential, kMethodAdsSL, kClassResidential, "MM"},
      {"01-01-86", kMethodOld150DB, kClassNone, kMethodOld150DB, kClassNone, "HY"},
      {"01-01-85", kMethodOld150DB, kClassNone, kMethodOld150DB, kClassNone, "  "},
  };
  for (const auto& c : cases) {
    const AssetRecord a = DepreciateAsset(Asset(c.inService, c.method, c.assetClass, 100'000), 'N');
    EXPECT_EQ(a.method, c.wantMethod) << c.inService << " " << c.method << "/" << c.assetClass;
    EXPECT_EQ(a.assetClass, c.wantClass) << c.inService << " " << c.method << "/" << c.assetClass;
    EXPECT_EQ(a.convention, c.convention) << c.inService << " " << c.method << "/" << c.assetClass;
  }
}

TEST(DepreciateAsset, Section179AndBasis) {
  AssetRecord a = Asset("03-15-93", kMethod200DB, kClassMacrs5, 1'000'000);
  a.section179 = 400'000;
  a.earlierBasisReduction = 50'000;  // forced to 0 in the year of service
  AssetRecord done = DepreciateAsset(a, 'N');
  EXPECT_EQ(done.earlierBasisReduction, 0);
  EXPECT_EQ(done.section179, 400'000);
  EXPECT_EQ(done.basis, 600'000);
  EXPECT_EQ(done.depreciation, 120'000);

  a.section179 = 5'000'000;  // no more than the business basis
  done = DepreciateAsset(a, 'N');
  EXPECT_EQ(done.section179, 1'000'000);
  EXPECT_EQ(done.depreciation, 0);

  a.inService = "03-15-92";  // the election was made in its own year
  a.section179 = 400'000;
  done = DepreciateAsset(a, 'N');
  EXPECT_EQ(done.section179, 0);
  EXPECT_EQ(done.basis, 950'000);
  EXPECT_EQ(done.depreciation, 304'000);

}

TEST(DepreciateAsset, DisposalIn1993TakesTheConventionsShare) {
  AssetRecord a = Asset("06-01-91", kMethod200DB, kClassMacrs5, 1'000'000);
  a.disposed = 'Y';
  a.disposalMonth = 6;
  EXPECT_EQ(DepreciateAsset(a, 'N').rate, 960);  // half of 19.20
  a.inService = "06-01-93";
  EXPECT_EQ(DepreciateAsset(a, 'N').depreciation, 0);
  AssetRecord building = Asset("01-15-90", kMethodMacrsSL, kClassNonresidential, 10'000'000);
  building.disposed = 'Y';
  building.disposalMonth = 0;  // an unreadable month becomes January
  const AssetRecord sold = DepreciateAsset(building, 'N');
  EXPECT_EQ(sold.disposalMonth, 1);
  EXPECT_EQ(sold.rate, 13);  // 3.17 x 0.5 / 12
}

TEST(DepreciateAsset, MinimumTaxAdjustmentOverTheAdsPeriod) {
  AssetRecord a = Asset("03-15-93", kMethod200DB, kClassMacrs5, 1'000'000);
  EXPECT_EQ(DepreciateAsset(a, 'N').minimumTaxAdjustment, 0);  // no ADS period: none
  a.adsPeriod = "5";
  EXPECT_EQ(DepreciateAsset(a, 'N').minimumTaxAdjustment, 50'000);  // 20% less 15%
  a.midQuarter = 'Y';                                              // the convention is kept
  a.inService = "11-15-93";
  EXPECT_EQ(DepreciateAsset(a, 'N').minimumTaxAdjustment, 50'000 - 37'500);
  a.midQuarter = ' ';
  a.listed = 'Y';
  a.cost = 3'000'000;  // both figures are capped: no adjustment
  EXPECT_EQ(DepreciateAsset(a, 'N').minimumTaxAdjustment, 0);
  AssetRecord sl = Asset("01-01-93", kMethodMacrsSL, kClassMacrs7, 1'000'000);
  sl.adsPeriod = "10";
  EXPECT_EQ(DepreciateAsset(sl, 'N').minimumTaxAdjustment, 71'400 - 50'000);
}

TEST(DepreciateAsset, AnUnreadableDateIsAFullyDepreciatedAsset) {
  const AssetRecord a = DepreciateAsset(Asset("xx-yy-zz", kMethod200DB, kClassMacrs5, 1'000'000), 'N');
  EXPECT_EQ(a.rate, 0);
  EXPECT_EQ(a.depreciation, 0);
}

TEST(RealPropertyRate, ByTheDateOfService) {
  const struct {
    const char* date;
    std::string_view text;
  } cases[] = {{"12-31-86", ""},        {"01-01-87", " 3.175"}, {"12-31-92", " 3.175"}, {"01-31-93", " 3.042"},
               {"02-01-93", " 2.778"},  {"05-12-93", " 1.984"}, {"05-13-93", " 1.605"}, {"11-30-93", "  .321"},
               {"12-01-93", "  .107"}};
  for (const auto& c : cases) EXPECT_EQ(RealPropertyRate(DayNumber(c.date)), c.text) << c.date;
  EXPECT_EQ(RealPropertyRateThousandths(" 3.175"), 3175);
  EXPECT_EQ(RealPropertyRateThousandths("  .107"), 107);
}

}  // namespace
}  // namespace kelvra::calc
