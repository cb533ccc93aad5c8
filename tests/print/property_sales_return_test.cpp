// A return with a sale of the home, a sale of business property and a stock sale: saved,
// loaded back with its figures, and printed with Schedule D, Form 4797 and Form 2119.
#include <gtest/gtest.h>

#include <string>

#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/f2119_fields.h"
#include "forms/f4797_fields.h"
#include "forms/f4797p_fields.h"
#include "forms/schd_fields.h"
#include "print/print_run.h"
#include "returns/return_reader.h"
#include "returns/return_writer.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;
namespace f2119 = forms::f2119;
namespace f4797 = forms::f4797;
namespace prop = forms::f4797p;
namespace schd = forms::schd;

class PropertySalesReturnTest : public testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHD.P93", "F2119.P93", "F4797.P93", "F4797P.P93", "EPSON9.DRV"});
    tmp.MakeDir("c/TAX");
    sys.options.DataDirectory = "C:\\TAX";
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SSN, "123-45-6789");
    Enter(0, f1040::FILING_STATUS, '1');
    Enter(0, f1040::L7_OTHER, 6'000'000);
  }

  // The home: sold for 150,000 with a basis of 110,000 and no new home, held long.
  void SellHome() {
    const int home = Add(f2119::kFormType, f1040::FORM_2119);
    Enter(home, f2119::L4, 15'000'000);
    Enter(home, f2119::L7, 11'000'000);
    Enter(home, f2119::NEW_HOME, 'N');
    Enter(home, f2119::TERM, 'L');
  }

  // A machine: sold for 12,000, cost 10,000, depreciated 6,000: 6,000 recaptured, 2,000 section 1231.
  void SellMachine() {
    const int form = Add(f4797::kFormType, f1040::FORM_4797);
    const int machine = Add(prop::kFormType, f4797::PROPERTIES, form);
    EnterText(machine, prop::L21, "LATHE");
    Enter(machine, prop::KIND, '1');
    Enter(machine, prop::HELD_LONG, 'Y');
    Enter(machine, prop::L22, 1'200'000);
    Enter(machine, prop::L23, 1'000'000);
    Enter(machine, prop::L24, 600'000);
  }
};

TEST_F(PropertySalesReturnTest, SavesLoadsAndPrintsScheduleDForm4797AndForm2119) {
  SellHome();
  SellMachine();
  RecalcAll();
  ASSERT_EQ(CountOf(schd::kFormType), 1);
  // 40,000 from the home and 2,000 of section 1231 gain, long-term; 6,000 ordinary on line 15.
  EXPECT_EQ(Value(0, f1040::L15), 600'000);
  EXPECT_EQ(Value(0, f1040::L13), 4'200'000);

  ASSERT_EQ(returns::WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);
  core::ClearReturnInMemory(sys);
  sys.CurrentReturnName = "SMITH   ";
  ASSERT_EQ(returns::ReadReturn(sys, {}), 1);
  EXPECT_EQ(CountOf(f2119::kFormType), 1);
  EXPECT_EQ(CountOf(f4797::kFormType), 1);
  EXPECT_EQ(CountOf(prop::kFormType), 1);
  EXPECT_EQ(CountOf(schd::kFormType), 1);
  EXPECT_EQ(Value(0, f1040::L13), 4'200'000);
  EXPECT_EQ(Value(0, f1040::L15), 600'000);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L13), 4'200'000);

  ASSERT_EQ(PrintCurrentReturn(sys, {}, screen), 0);
  const std::string printed = ListFile("SMITH.LDT");
  for (const char* text : {"Sale of Your Home", "Sales of Business Property", "Form 4797 Property Detail", "LATHE",
                           "40,000.00", "6,000.00", "2,000.00"}) {
    EXPECT_NE(printed.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kelvra::print
