// The depreciation statements of an electronic-filing run: their numbers and headings, the
// assets each lists, the page header where a page fills, and a Form 4562 whose 5-year line
// overflowed printing the statement's number in its place and the statement after the forms.
#include "print/depreciation_statements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/depreciation/depreciate_asset.h"
#include "forms/asset_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f4562_fields.h"
#include "forms/schc_fields.h"
#include "print/keyword_values.h"
#include "print/print_run.h"
#include "print/statement_page_header.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::print {
namespace {

namespace kind = depreciation_kind;

calc::ReturnAsset Item(std::string description, int assetClass, calc::Amount cost, int copy = 1, char listed = ' ',
                       std::int32_t use = 0) {
  calc::AssetRecord a;
  a.description = std::move(description);
  a.inService = "03-15-93";
  a.method = calc::kMethod200DB;
  a.assetClass = assetClass;
  a.cost = cost;
  a.listed = listed;
  a.businessUse = use;
  return {calc::DepreciateAsset(a, 'N'), 0, copy};
}

std::vector<std::string> Statements(const std::vector<calc::ReturnAsset>& assets, const DepreciationReferences& refs) {
  int line = kStatementsNotStarted;
  return ElectronicDepreciationStatements(assets, refs, "JOHN Q SMITH", "123-45-6789", line);
}

TEST(DepreciationStatements, NumbersCarryTheCopysLetterAndOnlyReferredStatementsAreWritten) {
  EXPECT_EQ(DepreciationStatementNumber(2, kind::kFirstClass), "STM054B");
  EXPECT_EQ(DepreciationStatementNumber(1, kind::kSection179), "STM053A");
  EXPECT_EQ(DepreciationStatementNumber(1, kind::kListedHalfOrLess), "STM065A");
  const std::vector<std::string> heading = DepreciationStatementHeading(2, kind::kFirstClass);
  EXPECT_EQ(heading[0].substr(5, 7), "STM054B");
  EXPECT_EQ(heading[0].substr(25, 12), "FORM 4562   ");
  EXPECT_EQ(heading[0].substr(44), "3 YR DATA");
  EXPECT_EQ(DepreciationStatementHeading(1, kind::kResidential)[0].substr(21, 9), "FORM 4562");
  EXPECT_EQ(DepreciationStatementHeading(3, kind::kSection179)[0], "     STM053C     FORM 4562  SEC 179 DATA");

  // Assets of every class, and none referred to: nothing is written.
  const std::vector<calc::ReturnAsset> assets = {Item("Tools", calc::kClassMacrs3, 100'000, 2),
                                                 Item("Desk", calc::kClassMacrs7, 200'000, 2)};
  DepreciationReferences refs;
  EXPECT_TRUE(Statements(assets, refs).empty());
  // The second form's 3-year line refers to STM054B, which lists the 3-year asset alone.
  EXPECT_EQ(refs.Refer(2, kind::kFirstClass), "STM054B");
  EXPECT_FALSE(refs.Referred(1, kind::kFirstClass));
  const std::vector<std::string> lines = Statements(assets, refs);
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[1], "\\\\N93STM1");
  EXPECT_EQ(lines[8].substr(5, 12), "JOHN Q SMITH");
  EXPECT_EQ(lines[8].substr(64), "123-45-6789");
  EXPECT_EQ(lines[10].substr(5, 7), "STM054B");
  // Cost 1,000.00, 3 years, half-year, 200 DB, 333.30, each under its column's heading.
  EXPECT_EQ(lines[11], "     Cost/Basis    Recovery Per    Convention   Deprec Method   Deduction");
  EXPECT_EQ(lines[12], "        1000.00    3               HY           200 DB             333.30");
  EXPECT_EQ(lines.size(), 14u);
}

TEST(DepreciationStatements, ListedPropertyAtHalfUseGoesToStm065AndAboveToStm064) {
  const std::vector<calc::ReturnAsset> assets = {
      Item("Car at 50", calc::kClassMacrs5, 1'000'000, 1, 'Y', 5000),
      Item("Car at 5001", calc::kClassMacrs5, 1'000'000, 1, 'Y', 5001)};
  DepreciationReferences refs;
  refs.Refer(1, kind::kListedOver50);
  refs.Refer(1, kind::kListedHalfOrLess);
  const std::vector<std::string> lines = Statements(assets, refs);
  std::string over, half;
  std::string* into = nullptr;
  for (const std::string& line : lines) {
    if (line.find("STM064") != std::string::npos) into = &over;
    if (line.find("STM065") != std::string::npos) into = &half;
    if (into != nullptr) *into += line + "\n";
  }
  EXPECT_NE(over.find("Car at 5001"), std::string::npos) << over;
  EXPECT_EQ(over.find("Car at 50 "), std::string::npos) << over;
  EXPECT_NE(half.find("Car at 50 "), std::string::npos) << half;
  EXPECT_NE(half.find(" 50.00"), std::string::npos) << half;
}

TEST(DepreciationStatements, AFullPageStartsANewStatementPageBeforeTheNextItem) {
  std::vector<calc::ReturnAsset> assets;
  for (int i = 0; i < 60; ++i) assets.push_back(Item("Tool", calc::kClassMacrs7, 100'000 + i));
  DepreciationReferences refs;
  refs.Refer(1, kind::kFirstClass + 2);
  const std::vector<std::string> lines = Statements(assets, refs);
  int headers = 0;
  for (const std::string& line : lines) headers += line == "\\\\N93STM1";
  EXPECT_EQ(headers, 2);
  // The first page: the header's 9 lines (the count then 8), a blank and the two heading lines,
  // then 52 items up to line 63; the next page's header begins with an empty line.
  EXPECT_EQ(lines[9 + 3 + 52 + 1], "\\\\N93STM1");
}

// A Schedule C whose Form 4562 has two 5-year assets: line 14b reads "See Stmt" on the form
// and on paper; an electronic run prints STM055A there and writes that statement after the
// forms, with both assets.
class ElectronicDepreciationRunTest : public testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHC.P93", "SCHSE.P93", "F4562.P93", "EPSON9.DRV"});
    EnterText(0, forms::f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, forms::f1040::LAST_NAME, "SMITH");
    EnterText(0, forms::f1040::SSN, "123-45-6789");
    Enter(0, forms::f1040::FILING_STATUS, '1');
    const int business = Add(forms::schc::kFormType, forms::f1040::L12);
    Enter(business, forms::schc::L1, 5'000'000);
    form = Add(forms::f4562::kFormType, forms::schc::L13, business);
    for (const char* name : {"Computer", "Printer"}) {
      const int asset = Add(forms::asset::kFormType, forms::f4562::ASSET_COUNT, form);
      EnterText(asset, forms::asset::DESCRIPTION, name);
      EnterText(asset, forms::asset::IN_SERVICE, "03-15-93");
      Enter(asset, forms::asset::METHOD, '2');
      Enter(asset, forms::asset::CLASS, 2);
      Enter(asset, forms::asset::COST, 1'000'000);
    }
    RecalcAll();
    tmp.MakeDir("c/EFILE");
    sys.options.EfileDirectory = "C:\\EFILE";
    sys.options.PrintToList = 'N';
  }
  int form = 0;
};

TEST_F(ElectronicDepreciationRunTest, TheOverflowedLinePrintsTheStatementsNumberAndTheStatementFollows) {
  EXPECT_EQ(Text(form, forms::f4562::MACRS_DATE_2).substr(0, 8), "See Stmt");
  ASSERT_EQ(PrintReturnInMemory(sys, PrintSettingsOf(sys.options, run_mode::kElectronic), screen), 0)
      << adapter.Memory().RowText(24) << (screen.messages.empty() ? 0 : screen.messages.back());
  const std::string printed = kelvra::testing::ReadAll(tmp.Sub("c/EFILE/SMITH.LDT"));
  EXPECT_EQ(printed.find("See Stmt"), std::string::npos);
  const std::size_t reference = printed.find("STM055A");
  ASSERT_NE(reference, std::string::npos) << printed;
  const std::size_t statement = printed.find("     STM055A", reference + 1);
  ASSERT_NE(statement, std::string::npos) << printed;
  EXPECT_NE(printed.find("5 YR DATA", statement), std::string::npos);
  EXPECT_NE(printed.find("\\\\N93STM1"), std::string::npos);
  // Both assets: 10,000.00 at 20%.
  const std::size_t first = printed.find("2000.00", statement);
  ASSERT_NE(first, std::string::npos) << printed.substr(statement);
  EXPECT_NE(printed.find("2000.00", first + 1), std::string::npos) << printed.substr(statement);
  // Nothing else is referred to, so no other statement is written.
  EXPECT_EQ(printed.find("STM054"), std::string::npos);
  EXPECT_EQ(printed.find("STM053"), std::string::npos);
}

TEST_F(ElectronicDepreciationRunTest, TheDprKeywordGivesARowsAmountOrItsStatementsNumber) {
  Live(form);
  for (const bool electronic : {false, true}) {
    SCOPED_TRACE(electronic);
    KeywordPass pass;
    pass.electronic = electronic;
    pass.copyIndex = form;
    std::string digits;
    pass.nextByte = [&digits]() -> std::optional<std::uint8_t> {
      if (digits.empty()) return std::nullopt;
      const char c = digits.front();
      digits.erase(0, 1);
      return static_cast<std::uint8_t>(c);
    };
    digits = "03";  // the 5-year row, which did not hold its two assets
    EXPECT_EQ(KeywordValue(sys, pass, "DPR"), electronic ? "STM055A" : "See Stmt");
    EXPECT_EQ(pass.depreciation.Referred(1, kind::kFirstClass + 1), electronic);
    digits = "02";  // the 3-year row, empty
    EXPECT_EQ(KeywordValue(sys, pass, "DPR"), "");
  }
}

}  // namespace
}  // namespace kelvra::print
