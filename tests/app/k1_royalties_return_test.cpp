// A joint return with a rental house of the preparer's and a partnership's K-1 with 1,200.00
// of royalties: the royalties stand on a Schedule E copy of the calculation's own, reach line
// 18 once however often the return is computed, survive saving and loading, print, and go
// with their copy once the record has none; the preparer's copy is never touched.
#include <gtest/gtest.h>

#include <string>

#include "calc/copy_runs.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_calc.h"
#include "calc/forms/k1_royalties.h"
#include "calc/main_lines.h"
#include "core/form_access.h"
#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/form_types.h"
#include "forms/k1_fields.h"
#include "forms/sche_fields.h"
#include "print/print_run.h"
#include "returns/return_reader.h"
#include "returns/return_writer.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::app {
namespace {

namespace f1040 = forms::f1040;
namespace e = forms::sche;
namespace k = forms::k1;
namespace type = forms::type;

constexpr const char* kRental = "RESIDENTIAL HOUSE, 12 ELM ST";

class K1RoyaltiesReturnTest : public print::testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHE.P93", "K1.P93", "EPSON9.DRV"});
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SSN, "123-45-6789");
    Enter(0, f1040::FILING_STATUS, '2');
    tmp.MakeDir("c/TAX");
    sys.options.DataDirectory = "C:\\TAX";
    const int record = Add(type::K1, f1040::L18);
    Enter(record, k::KIND, calc::kK1Partnership);
    EnterText(record, k::ENTITY_NAME, "OAK LIMITED PARTNERS");
    Enter(record, k::L4C, 120'000);
  }
  // The preparer's rental: 12,000.00 of rents less 3,000.00 of repairs, a 9,000.00 passive
  // income.
  void AddRental() {
    const int rental = Add(type::SCHE, f1040::L18_SCHE);
    EnterText(rental, e::LOCATION_1, kRental);
    Enter(rental, e::L3_1, 1'200'000);
    Enter(rental, e::L14_1, 300'000);
  }
  int Index(std::uint8_t t, int n) { return core::FindCopy(sys, t, n); }
  const core::FormCopy& CopyOf(std::uint8_t t, int n) {
    return sys.store.copies[static_cast<std::size_t>(Index(t, n))];
  }
  // A text line as it reads, without the blanks that fill the field.
  std::string Words(int index, std::uint8_t field) {
    std::string text = Text(index, field);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  calc::Amount Line18() { return calc::MainLines(sys).Value(f1040::L18); }

  // The preparer's copy as it was entered: its rental alone, its other columns empty.
  void ExpectRentalUntouched() {
    ASSERT_FALSE(calc::IsK1RoyaltiesCopy(CopyOf(type::SCHE, 1)));
    const int rental = Index(type::SCHE, 1);
    EXPECT_EQ(Words(rental, e::LOCATION_1), kRental);
    EXPECT_EQ(Value(rental, e::L3_1), 1'200'000);
    EXPECT_EQ(Value(rental, e::L4_1), 0);
    EXPECT_EQ(Value(rental, e::L26), 900'000);
    for (const std::uint8_t column : {e::LOCATION_2, e::LOCATION_3}) EXPECT_EQ(Words(rental, column), "");
    for (const std::uint8_t column : {e::L4_2, e::L4_3, e::PASSIVE_1, e::PASSIVE_2}) EXPECT_EQ(Value(rental, column), 0);
  }
};

TEST_F(K1RoyaltiesReturnTest, RoyaltiesReachLine18OnceThroughACopyOfTheirOwn) {
  AddRental();
  RecalcAll();
  RecalcAll();
  ASSERT_EQ(CountOf(type::SCHE), 2);
  ASSERT_TRUE(calc::IsK1RoyaltiesCopy(CopyOf(type::SCHE, 2)));
  const int royalties = Index(type::SCHE, 2);
  EXPECT_EQ(Words(royalties, e::LOCATION_1), "OAK LIMITED PARTNERS");
  EXPECT_EQ(Value(royalties, e::L4_1), 120'000);
  EXPECT_EQ(Value(royalties, e::PASSIVE_1), 'N');
  EXPECT_EQ(Value(royalties, e::L23_1), 0);  // a royalty property has no line 23
  EXPECT_EQ(Value(royalties, e::L26), 120'000);
  ExpectRentalUntouched();
  EXPECT_EQ(calc::MainLines(sys).Value(f1040::L18_SCHE), 1'020'000);
  EXPECT_EQ(Line18(), 1'020'000);

  // An edit of the record recomputes its chain: still once.
  RecalcFrom(Index(type::K1, 1));
  EXPECT_EQ(CountOf(type::SCHE), 2);
  EXPECT_EQ(Line18(), 1'020'000);
}

TEST_F(K1RoyaltiesReturnTest, TheAddedCopyIsSavedLoadedAndPrinted) {
  AddRental();
  RecalcAll();
  ASSERT_EQ(returns::WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);
  core::ClearReturnInMemory(sys);
  sys.CurrentReturnName = "SMITH   ";
  ASSERT_EQ(returns::ReadReturn(sys, [](core::System&) {}), 1);
  ASSERT_EQ(CountOf(type::SCHE), 2);
  EXPECT_TRUE(calc::IsK1RoyaltiesCopy(CopyOf(type::SCHE, 2)));
  RecalcAll();
  EXPECT_EQ(CountOf(type::SCHE), 2);
  EXPECT_EQ(Line18(), 1'020'000);
  ExpectRentalUntouched();

  ASSERT_EQ(print::PrintCurrentReturn(sys, {}, screen), 0);
  const std::string printed = ListFile("SMITH.LDT");
  // Schedule E's property A of the added copy, and line 18 with the royalties once.
  EXPECT_NE(printed.find("  A  OAK LIMITED PARTNERS"), std::string::npos) << printed;
  EXPECT_NE(printed.find(" 4 Royalties received .. 4     1,200.00"), std::string::npos);
  EXPECT_NE(printed.find("(Schedule E) ..........    10,200.00"), std::string::npos);
}

TEST_F(K1RoyaltiesReturnTest, ClearingTheRoyaltiesTakesTheCopyOut) {
  AddRental();
  RecalcAll();
  ASSERT_EQ(CountOf(type::SCHE), 2);
  Enter(Index(type::K1, 1), k::L4C, 0);
  RecalcAll();
  EXPECT_EQ(CountOf(type::SCHE), 1);
  ExpectRentalUntouched();
  EXPECT_EQ(Line18(), 900'000);
}

// Four records fill a copy's three columns and start a second; with one left, the second goes
// and the first keeps only that record.
TEST_F(K1RoyaltiesReturnTest, MoreRecordsThanColumnsTakeMoreCopies) {
  AddRental();
  for (const char* name : {"ELM FUND", "ASH FUND", "FIR FUND"}) {
    const int r = Add(type::K1, f1040::L18);
    Enter(r, k::KIND, calc::kK1Partnership);
    EnterText(r, k::ENTITY_NAME, name);
    Enter(r, k::L4C, 10'000);
  }
  RecalcAll();
  ASSERT_EQ(CountOf(type::SCHE), 3);
  EXPECT_EQ(Words(Index(type::SCHE, 2), e::LOCATION_3), "ASH FUND");
  EXPECT_EQ(Words(Index(type::SCHE, 3), e::LOCATION_1), "FIR FUND");
  EXPECT_EQ(Line18(), 900'000 + 120'000 + 30'000);

  for (int n = 1; n <= 3; ++n) Enter(Index(type::K1, n), k::L4C, 0);
  RecalcAll();
  ASSERT_EQ(CountOf(type::SCHE), 2);
  const int left = Index(type::SCHE, 2);
  EXPECT_EQ(Words(left, e::LOCATION_1), "FIR FUND");
  EXPECT_EQ(Words(left, e::LOCATION_2), "");
  EXPECT_EQ(Value(left, e::L4_2), 0);
  EXPECT_EQ(Line18(), 900'000 + 10'000);
  ExpectRentalUntouched();
}

// Without a Schedule E of the preparer's the added copy is the return's only one: line 18 is
// its royalties, and nothing of them stays once the copy has gone.
TEST_F(K1RoyaltiesReturnTest, AReturnWithoutARentalGetsAndLosesItsOnlyCopy) {
  RecalcAll();
  ASSERT_EQ(CountOf(type::SCHE), 1);
  EXPECT_TRUE(calc::IsK1RoyaltiesCopy(CopyOf(type::SCHE, 1)));
  EXPECT_EQ(Line18(), 120'000);
  Enter(Index(type::K1, 1), k::L4C, 0);
  RecalcAll();
  EXPECT_EQ(CountOf(type::SCHE), 0);
  EXPECT_EQ(calc::MainLines(sys).Value(f1040::L18_SCHE), 0);
  EXPECT_EQ(Line18(), 0);
}

}  // namespace
}  // namespace kelvra::app
