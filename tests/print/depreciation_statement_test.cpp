#include "print/depreciation_statement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/depreciation/depreciate_asset.h"

namespace kelvra::print {
namespace {

calc::ReturnAsset Item(std::string description, std::string inService, int assetClass, calc::Amount cost,
                       char listed = ' ') {
  calc::AssetRecord a;
  a.description = std::move(description);
  a.inService = std::move(inService);
  a.method = calc::kMethod200DB;
  a.assetClass = assetClass;
  a.cost = cost;
  a.listed = listed;
  return {calc::DepreciateAsset(a, 'N'), 0, 1};
}

TEST(DepreciationStatement, ListsEachAssetInBothPartsOfThePage) {
  const std::vector<calc::ReturnAsset> assets = {Item("Computer", "03-15-93", calc::kClassMacrs5, 1'000'000),
                                                 Item("Automobile", "06-01-93", calc::kClassMacrs5, 3'000'000, 'Y')};
  const auto pages = DepreciationStatementPages(assets, "JOHN Q SMITH", "123-45-6789", "4562");
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string>& p = pages[0];
  EXPECT_EQ(p[3], "(1993)  Depreciation Statement  (Attach to your return)");
  EXPECT_EQ(p[4], "Page 1");
  EXPECT_EQ(p[7].substr(0, 12), "JOHN Q SMITH");
  EXPECT_NE(p[7].find("SSN: 123-45-6789"), std::string::npos);
  // the first part: line 11 is the first item
  EXPECT_EQ(p[11], "    Computer            |4562(01)|03-15-93|MACR5yr|200 DB HY|  20.00|         ");
  EXPECT_EQ(p[12].substr(0, 14), "    Automobile");
  EXPECT_TRUE(p[13].empty());  // no third item
  // the second part, after the twenty item lines, the rule and its heading
  const std::size_t amounts = 11 + kDepreciationItemsPerPage + 3;
  EXPECT_EQ(p[amounts - 2], "    Bus Use|    Cost   | Sec. 179 | Depr Basis| Prior Depr| 1993 Depr| Tax Pref");
  EXPECT_EQ(p[amounts], "     100.00|   10000.00|          |   10000.00|           |   2000.00|         ");
  EXPECT_NE(p[amounts + 1].find("|   2860.00|"), std::string::npos);  // the automobile cap
  EXPECT_EQ(p.size(), amounts + kDepreciationItemsPerPage);
}

TEST(DepreciationStatement, TwentyOneItemsTakeTwoPages) {
  std::vector<calc::ReturnAsset> assets;
  for (int i = 1; i <= 21; ++i) assets.push_back(Item("Tool " + std::to_string(i), "01-10-93", calc::kClassMacrs7, 100'000));
  const auto pages = DepreciationStatementPages(assets, "A B", "1", "4562");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1][4], "Page 2");
  EXPECT_EQ(pages[1][11].substr(0, 11), "    Tool 21");
  for (int i = 12; i < 11 + kDepreciationItemsPerPage; ++i) EXPECT_TRUE(pages[1][static_cast<std::size_t>(i)].empty()) << i;
  EXPECT_TRUE(DepreciationStatementPages({}, "A B", "1", "4562").empty());
}

}  // namespace
}  // namespace kelvra::print
