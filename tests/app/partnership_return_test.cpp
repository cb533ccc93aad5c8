// A joint return with a rental house and three K-1 records (a passive partnership losing
// money, an S corporation's nonpassive income and an estate's passive income): saved and
// loaded again it keeps its records, Form 8582 limits the partnership's loss, line 18 carries
// both pages of Schedule E, and page 2 and the records' worksheets print in Draft.
#include <gtest/gtest.h>

#include <string>

#include "calc/copy_runs.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_calc.h"
#include "calc/main_lines.h"
#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/f8582_fields.h"
#include "forms/form_types.h"
#include "forms/k1_fields.h"
#include "forms/sche2_fields.h"
#include "forms/sche_fields.h"
#include "forms/w2_fields.h"
#include "print/print_run.h"
#include "returns/return_reader.h"
#include "returns/return_writer.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::app {
namespace {

namespace f1040 = forms::f1040;
namespace e2 = forms::sche2;
namespace k = forms::k1;
namespace type = forms::type;

class PartnershipReturnTest : public print::testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHE.P93", "SCHE2.P93", "SCHE2W.P93", "F8582.P93", "F8582W1.P93", "F8582W2.P93", "F8582W3.P93", "K1.P93", "EPSON9.DRV"});
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SSN, "123-45-6789");
    Enter(0, f1040::FILING_STATUS, '2');
    tmp.MakeDir("c/TAX");
    sys.options.DataDirectory = "C:\\TAX";
  }
  void Record(char kind, const char* name, calc::Amount ordinary, bool nonpassive) {
    const int r = Add(type::K1, f1040::L18);
    Enter(r, k::KIND, kind);
    EnterText(r, k::ENTITY_NAME, name);
    Enter(r, k::L1, ordinary);
    Enter(r, k::NONPASSIVE, nonpassive ? 'X' : ' ');
  }
  calc::Amount Line(std::uint8_t t, std::uint8_t field) {
    if (!calc::MakeCopyLive(sys, t, 1)) return 0;
    return calc::FormLines(sys, t).Value(field);
  }
  static std::string LineWith(const std::string& printed, const std::string& text) {
    const std::size_t at = printed.find(text);
    if (at == std::string::npos) return "no line with " + text;
    const std::size_t begin = printed.rfind('\n', at) + 1;
    return printed.substr(begin, printed.find('\r', at) - begin);
  }
};

TEST_F(PartnershipReturnTest, K1RecordsReachLine18ThroughPage2AndForm8582) {
  const int w2 = Add(type::W2, f1040::L7_WAGES);
  Enter(w2, forms::w2::BOX1, 12'000'000);
  const int e = Add(type::SCHE, f1040::L18_SCHE);
  EnterText(e, forms::sche::LOCATION_1, "RESIDENTIAL HOUSE, 12 ELM ST");
  Enter(e, forms::sche::L3_1, 1'200'000);
  Enter(e, forms::sche::L14_1, 1'800'000);
  Record(calc::kK1Partnership, "OAK LIMITED PARTNERS", -400'000, false);
  Record(calc::kK1SCorporation, "MAPLE CORP", 1'000'000, true);
  Record(calc::kK1EstateOrTrust, "ESTATE OF A SMITH", 150'000, false);
  ASSERT_EQ(returns::WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);

  core::ClearReturnInMemory(sys);
  sys.CurrentReturnName = "SMITH   ";
  ASSERT_EQ(returns::ReadReturn(sys, [](core::System&) {}), 1);
  ASSERT_EQ(sys.forms[type::K1].CopyCount, 3);
  RecalcAll();

  // Modified AGI: the wages and the S corporation's 10,000 (nonpassive), 130,000, which leaves
  // 10,000 of the allowance: the rental's 6,000 loss is allowed in full. The partnership's
  // 4,000 loss finds only the estate's 1,500 of passive income.
  ASSERT_EQ(CountOf(type::F8582), 1);
  EXPECT_EQ(Line(type::F8582, forms::f8582::L6), 13'000'000);
  EXPECT_EQ(Line(type::F8582, forms::f8582::L8), 1'000'000);
  ASSERT_EQ(CountOf(type::SCHE2), 1);
  EXPECT_EQ(CountOf(type::SCHE2W), 3);
  EXPECT_EQ(Line(type::SCHE2, e2::PS_PASSIVE_LOSS_1), -150'000);
  EXPECT_EQ(Line(type::SCHE2, e2::PS_NONPASSIVE_INCOME_2), 1'000'000);
  EXPECT_EQ(Line(type::SCHE2, e2::L31), 850'000);
  EXPECT_EQ(Line(type::SCHE2, e2::ET_PASSIVE_INCOME_1), 150'000);
  EXPECT_EQ(Line(type::SCHE2, e2::L36), 150'000);
  EXPECT_EQ(Line(type::SCHE2, e2::L40), -600'000 + 850'000 + 150'000);
  calc::MainLines main(sys);
  EXPECT_EQ(main.Value(f1040::L18_SCHE), -600'000);
  EXPECT_EQ(main.Value(f1040::L18_SCHE2), 1'000'000);
  EXPECT_EQ(main.Value(f1040::L18), 400'000);

  ASSERT_EQ(print::PrintCurrentReturn(sys, {}, screen), 0);
  const std::string printed = ListFile("SMITH.LDT");
  EXPECT_NE(LineWith(printed, "OAK LIMITED PARTNERS").find("P"), std::string::npos);
  EXPECT_NE(LineWith(printed, "ESTATE OF A SMITH"), "no line with ESTATE OF A SMITH");
  EXPECT_NE(LineWith(printed, "   29 and 30. Include").find("8,500.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "Enter the result here and on Form 1040, line 18").find("4,000.00"), std::string::npos);
  // Column (g) of row A: the 1,500.00 allowed.
  EXPECT_NE(printed.find("\n   A    -1,500.00"), std::string::npos);
  EXPECT_NE(LineWith(printed, "Name(s) shown on return"), "no line with Name(s) shown on return");
  EXPECT_NE(printed.find("  JOHN Q SMITH"), std::string::npos);
  // The partnership's worksheet carries the 2,500.00 not allowed to 1994.
  EXPECT_NE(LineWith(printed, "Loss carried over to 1994").find("2,500.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "Entity:  OAK LIMITED PARTNERS"), "no line with Entity:  OAK LIMITED PARTNERS");
}

}  // namespace
}  // namespace kelvra::app
