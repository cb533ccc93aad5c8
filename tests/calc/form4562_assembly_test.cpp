#include "calc/depreciation/form4562_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvra::calc {
namespace {

namespace rows = f4562_rows;

AssetRecord Asset(std::string description, std::string inService, int assetClass, Amount cost) {
  AssetRecord a;
  a.description = std::move(description);
  a.inService = std::move(inService);
  a.method = kMethod200DB;
  a.assetClass = assetClass;
  a.cost = cost;
  return a;
}

TEST(AssembleForm4562, FiveYearAssetAndCappedCarGoToTheirLinesAndTheTotal) {
  AssetRecord car = Asset("Car", "06-01-93", kClassMacrs5, 3'000'000);
  car.listed = 'Y';
  std::vector<AssetRecord> assets = {Asset("Computer", "03-15-93", kClassMacrs5, 1'000'000), car};
  const Form4562Lines f = AssembleForm4562({}, assets, 'N');
  const Form4562Row& fiveYear = f.rows[rows::kGeneral + 1];
  EXPECT_EQ(fiveYear.description, "Computer");
  EXPECT_EQ(fiveYear.depreciation, 200'000);
  EXPECT_EQ(fiveYear.convention, "HY");
  EXPECT_EQ(f.rows[rows::kListedOver50].description, "Car");
  EXPECT_EQ(f.rows[rows::kListedOver50].depreciation, 286'000);
  EXPECT_EQ(f.listed, 286'000);
  EXPECT_EQ(f.total, 486'000);
  EXPECT_EQ(assets[1].depreciation, 286'000);  // the assets get their figures back
}

TEST(AssembleForm4562, ALineWithMoreAssetsThanRowsSumsIntoItsFirstRow) {
  std::vector<AssetRecord> assets = {Asset("Rental A", "01-15-93", kClassResidential, 10'000'000),
                                     Asset("Rental B", "01-15-93", kClassResidential, 10'000'000),
                                     Asset("Rental C", "01-15-93", kClassResidential, 10'000'000)};
  const Form4562Lines f = AssembleForm4562({}, assets, 'N');
  const Form4562Row& first = f.rows[rows::kResidential];
  EXPECT_EQ(first.description, "See Stmt");
  EXPECT_EQ(first.basis, 30'000'000);
  EXPECT_EQ(first.depreciation, 3 * 348'000);  // 3.48% each
  EXPECT_TRUE(f.rows[rows::kResidential + 1].description.empty());
  EXPECT_EQ(f.rows[rows::kResidential + 1].depreciation, 0);
  EXPECT_EQ(f.total, 3 * 348'000);
}

TEST(AssembleForm4562, PropertyOfEarlierYearsGoesToTheMacrsAndAcrsLines) {
  AssetRecord acrs = Asset("Building", "06-01-85", kClassAcrs19, 10'000'000);
  acrs.method = kMethodAcrs;
  std::vector<AssetRecord> assets = {Asset("Truck", "06-01-91", kClassMacrs5, 1'000'000), acrs};
  const Form4562Lines f = AssembleForm4562({}, assets, 'N');
  EXPECT_EQ(f.earlierMacrs, 192'000);
  EXPECT_EQ(f.acrsAndOther, assets[1].depreciation);
  EXPECT_GT(f.acrsAndOther, 0);
  EXPECT_EQ(f.total, f.earlierMacrs + f.acrsAndOther);
  for (const Form4562Row& r : f.rows) EXPECT_FALSE(r.taken);
}

TEST(AssembleForm4562, Section179ByDollarLimitThresholdAndBusinessIncome) {
  const struct {
    Amount cost, elected;
    Form4562Entries entries;
    Amount dollarLimit, deduction, carryover;
  } cases[] = {
      {1'000'000, 1'000'000, {}, 1'750'000, 1'000'000, 0},
      {3'000'000, 3'000'000, {}, 1'750'000, 1'750'000, 0},          // the $17,500 limit
      {20'500'000, 2'000'000, {}, 1'250'000, 1'250'000, 0},         // $5,000 over $200,000
      {25'000'000, 2'000'000, {}, 0, 0, 0},                          // reduced to nothing
      {1'000'000, 1'000'000, {0, 0, 0, 600'000}, 1'750'000, 600'000, 400'000},  // business income
      {1'000'000, 1'000'000, {0, 0, 300'000, 2'000'000}, 1'750'000, 1'300'000, 0},  // 1992 carryover
      {1'000'000, 1'000'000, {0, 500'000, 0, -1}, 500'000, 500'000, 0},  // limit overridden: the excess is lost
  };
  for (const auto& c : cases) {
    AssetRecord a = Asset("Press", "02-01-93", kClassMacrs7, c.cost);
    a.section179 = c.elected;
    std::vector<AssetRecord> assets = {a};
    const Form4562Lines f = AssembleForm4562(c.entries, assets, 'N');
    EXPECT_EQ(f.section179Cost, c.cost) << c.cost;
    EXPECT_EQ(f.dollarLimit, c.dollarLimit) << c.cost;
    EXPECT_EQ(f.section179, c.deduction) << c.cost;
    EXPECT_EQ(f.carryoverTo1994, c.carryover) << c.cost;
    EXPECT_EQ(f.rows[rows::kSection179].section179, c.elected) << c.cost;
    // the election reduces the basis whatever part of it is deducted this year
    EXPECT_EQ(f.rows[rows::kGeneral + 2].basis, c.cost - c.elected) << c.cost;
    EXPECT_EQ(f.total, f.section179 + f.rows[rows::kGeneral + 2].depreciation) << c.cost;
  }
}

TEST(AssembleForm4562, ListedPropertyAtHalfUseOrLessTakesItsOwnRowsAndText) {
  AssetRecord car = Asset("Van", "06-01-93", kClassMacrs5, 1'000'000);
  car.listed = 'Y';
  car.businessUse = 5000;
  std::vector<AssetRecord> assets = {car};
  const Form4562Lines f = AssembleForm4562({}, assets, 'N');
  const Form4562Row& row = f.rows[rows::kListedHalfOrLess];
  EXPECT_EQ(row.description, "Van");
  EXPECT_EQ(row.method, "   HY ");
  EXPECT_EQ(row.depreciation, 50'000);  // 5,000 x 10% straight line
  EXPECT_FALSE(f.rows[rows::kListedOver50].taken);
}

}  // namespace
}  // namespace kelvra::calc
