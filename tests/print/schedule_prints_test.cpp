// Form 1040A's Schedule 1 printed in Draft to a list file over the compiled program disk:
// the payer rows and the totals land in the columns of the printed form.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/f1040a_fields.h"
#include "forms/sch1_fields.h"
#include "print/print_run.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::print {
namespace {

namespace f1040a = forms::f1040a;
namespace sch1 = forms::sch1;


// The printed lines from the one that holds `from` on, form feeds dropped.
std::vector<std::string> LinesFrom(const std::string& printed, const std::string& from) {
  std::vector<std::string> lines;
  std::size_t at = printed.find(from);
  if (at == std::string::npos) return lines;
  at = printed.rfind("\r\n", at);
  at = at == std::string::npos ? 0 : at + 2;
  while (at < printed.size()) {
    std::size_t end = printed.find("\r\n", at);
    if (end == std::string::npos) end = printed.size();
    std::string line = printed.substr(at, end - at);
    std::erase(line, '\f');
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

// Columns are 1-based, as on the printed form.
std::string Cols(const std::string& line, std::size_t first, std::size_t width) {
  return first - 1 < line.size() ? line.substr(first - 1, width) : std::string();
}

class Schedule1PrintTest : public testing::ListFilePrintTest {
 protected:
  Schedule1PrintTest() : ListFilePrintTest(2) {}
  void SetUp() override {
    PrintIntoListFile({"F1040A.P93", "SCH1.P93", "EPSON9.DRV"});
    EnterText(0, f1040a::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040a::LAST_NAME, "SMITH");
    EnterText(0, f1040a::SSN, "123-45-6789");
    Enter(0, f1040a::FILING_STATUS, '1');
  }
};

TEST_F(Schedule1PrintTest, PayerRowsAndTotalsPrintInTheFormsColumns) {
  const int s = Add(38, f1040a::L8A);
  EnterText(s, sch1::INT_PAYER_1, "FIRST NATIONAL BANK");
  Enter(s, sch1::INT_OWNER_1, '1');
  Enter(s, sch1::INT_AMOUNT_1, 123'456);
  EnterText(s, sch1::INT_PAYER_2, "SPRINGFIELD CITY BONDS");
  Enter(s, sch1::INT_OWNER_2, '2');
  Enter(s, sch1::INT_AMOUNT_2, 50'000);
  Enter(s, sch1::INT_EXEMPT_2, 'X');
  EnterText(s, sch1::DIV_PAYER_1, "ACME GROWTH FUND");
  Enter(s, sch1::DIV_OWNER_1, '1');
  Enter(s, sch1::DIV_GROSS_1, 1'234'567);
  RecalcAll();
  ASSERT_EQ(PrintCurrentReturn(sys, {}, screen), 0);

  const auto lines = LinesFrom(ListFile("SMITH.LDT"),
                               "Interest and Dividend Income for Form 1040A Filers");
  ASSERT_GE(lines.size(), 58U);
  auto line = [&](const std::string& text) {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return l;
    }
    ADD_FAILURE() << "no line with " << text;
    return std::string();
  };
  EXPECT_EQ(Cols(line("SMITH"), 4, 12), "JOHN Q SMITH");
  EXPECT_EQ(Cols(line("SMITH"), 64, 11), "123-45-6789");

  struct Row {
    const char* payer;
    const char* owner;
    const char* exemptBox;
    const char* amount;
  };
  // Payer at column 5, owner at 38, the exempt box at 44-46, amounts right-aligned to 76.
  for (const Row r : {Row{"FIRST NATIONAL BANK", "1", "[ ]", "   1,234.56"},
                      Row{"SPRINGFIELD CITY BONDS", "2", "[X]", "     500.00"}}) {
    const std::string l = line(r.payer);
    EXPECT_EQ(Cols(l, 5, std::string(r.payer).size()), r.payer);
    EXPECT_EQ(Cols(l, 38, 1), r.owner) << r.payer;
    EXPECT_EQ(Cols(l, 44, 3), r.exemptBox) << r.payer;
    EXPECT_EQ(Cols(l, 66, 11), r.amount) << r.payer;
  }
  const std::string dividend = line("ACME GROWTH FUND");
  EXPECT_EQ(Cols(dividend, 5, 16), "ACME GROWTH FUND");
  EXPECT_EQ(Cols(dividend, 38, 1), "1");
  EXPECT_EQ(Cols(dividend, 66, 11), "  12,345.67");

  // The tax-exempt row is taken off the subtotal; lines 4 and 6 go to Form 1040A.
  EXPECT_EQ(Cols(line("Subtotal ......"), 66, 11), "   1,734.56");
  EXPECT_EQ(Cols(line("tax-exempt interest"), 66, 11), "     500.00");
  EXPECT_EQ(Cols(line(" 2 Add the amounts on line 1"), 66, 11), "   1,234.56");
  EXPECT_EQ(Cols(line("Form 1040A, line 8a ..."), 66, 11), "   1,234.56");
  EXPECT_EQ(Cols(line("Form 1040A, line 9 ..."), 66, 11), "  12,345.67");
}

}  // namespace
}  // namespace kelvra::print
