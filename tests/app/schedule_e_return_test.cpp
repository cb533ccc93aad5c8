// A return with a Schedule E: saved and loaded again it holds the same properties, its loss
// reaches Form 1040 line 18, and the schedule prints its columns A, B and C in Draft.
#include <gtest/gtest.h>

#include <string>

#include "calc/main_lines.h"
#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/sche_fields.h"
#include "print/print_run.h"
#include "returns/return_reader.h"
#include "returns/return_writer.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::app {
namespace {

namespace f1040 = forms::f1040;
namespace sche = forms::sche;

class ScheduleEReturnTest : public print::testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHE.P93", "EPSON9.DRV"});
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SSN, "123-45-6789");
    Enter(0, f1040::FILING_STATUS, '2');
    tmp.MakeDir("c/TAX");
    sys.options.DataDirectory = "C:\\TAX";
  }

  // Where `text` ends in a printed line (the column of its last character), 0 when it is not
  // there.
  static std::size_t EndOf(const std::string& line, const std::string& text) {
    const std::size_t at = line.find(text);
    return at == std::string::npos ? 0 : at + text.size();
  }

  // The first printed line that holds `text`.
  static std::string LineWith(const std::string& printed, const std::string& text) {
    const std::size_t at = printed.find(text);
    if (at == std::string::npos) return "no line with " + text;
    const std::size_t begin = printed.rfind('\n', at) + 1;
    return printed.substr(begin, printed.find('\r', at) - begin);
  }
};

TEST_F(ScheduleEReturnTest, ARentalHouseSavesLoadsReachesLine18AndPrints) {
  const int e = Add(sche::kFormType, f1040::L18_SCHE);
  EnterText(e, sche::LOCATION_1, "RESIDENTIAL HOUSE, 12 ELM ST, SPRINGFIELD IL");
  Enter(e, sche::PERSONAL_USE_1, 'N');
  Enter(e, sche::ACTIVE_PARTICIPATION_1, 'Y');
  Enter(e, sche::L3_1, 1'200'000);
  Enter(e, sche::L14_1, 1'500'000);
  Enter(e, sche::L20_1, 300'000);
  Enter(e, sche::L4_3, 40'000);  // column C: a royalty
  ASSERT_EQ(returns::WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);

  core::ClearReturnInMemory(sys);
  sys.CurrentReturnName = "SMITH   ";
  ASSERT_EQ(returns::ReadReturn(sys, [](core::System&) {}), 1);
  ASSERT_EQ(sys.forms[sche::kFormType].CopyCount, 1);
  const int loaded = sys.forms[sche::kFormType].FirstCopy;
  EXPECT_EQ(Value(loaded, sche::L3_1), 1'200'000);
  EXPECT_EQ(Value(loaded, sche::ACTIVE_PARTICIPATION_1), 'Y');

  RecalcAll();
  EXPECT_EQ(Value(loaded, sche::L26), -560'000);
  EXPECT_EQ(calc::MainLines(sys).Value(f1040::L18), -560'000);

  ASSERT_EQ(print::PrintCurrentReturn(sys, {}, screen), 0);
  const std::string printed = ListFile("SMITH.LDT");
  EXPECT_EQ(LineWith(printed, "RESIDENTIAL HOUSE").substr(0, 49), "  A  RESIDENTIAL HOUSE, 12 ELM ST, SPRINGFIELD IL");
  EXPECT_EQ(EndOf(LineWith(printed, "your family use it"), "A [ ] [X]"), 78U);
  // The columns A, B and C: each property's amounts end where its column ends, 15 cells apart.
  const std::size_t columnA = EndOf(LineWith(printed, " 3 Rents received"), "12,000.00");
  EXPECT_EQ(columnA, 39U);
  EXPECT_EQ(EndOf(LineWith(printed, "or depletion ....... 20"), "3,000.00"), columnA);
  EXPECT_EQ(EndOf(LineWith(printed, "line 4 (royalties)"), "-6,000.00"), columnA);
  EXPECT_EQ(EndOf(LineWith(printed, " 4 Royalties received"), "400.00"), columnA + 30);
  EXPECT_EQ(EndOf(LineWith(printed, "line 4 (royalties)"), "400.00"), columnA + 30);
  EXPECT_NE(LineWith(printed, "Form 1040, line 18").find(" 26    -5,600.00"), std::string::npos);
}

}  // namespace
}  // namespace kelvra::app
