// The pages of the supporting statements: headers, headings and where pages break.
#include "print/statement_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/capital_gain_statements.h"

namespace kelvra::print {
namespace {

constexpr const char* kTitle = "     STM023    SCHEDULE D, Line 20, SHORT-TERM GAINS & LOSSES";
constexpr const char* kHeadings = "    S/T Prop Desc   Date Acq Date Sld Sale Price Cost/Basis    Loss     Gain";

const std::string kNames = "     JOHN Q SMITH" + std::string(47, ' ') + "123-45-6789";

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& line : lines) n += line == text ? 1 : 0;
  return n;
}

TEST(StatementPages, PaperPagesHeadTheNameLineAndHideTheStatementNumber) {
  StatementPages pages("JOHN Q SMITH", "123-45-6789", false);
  pages.Begin(kTitle, kHeadings);
  pages.Row("    ROW");
  pages.End();
  ASSERT_EQ(pages.Pages().size(), 1u);
  const std::vector<std::string> want = {"",
                                         "",
                                         "",
                                         "(1993)  Statements  (Attach to your return)",
                                         "",
                                         kNames,
                                         "",
                                         std::string(80, '='),
                                         "",
                                         "               SCHEDULE D, Line 20, SHORT-TERM GAINS & LOSSES",
                                         kHeadings,
                                         "    ROW",
                                         "",
                                         std::string(80, '=')};
  EXPECT_EQ(pages.Pages()[0], want);
}

TEST(StatementPages, ElectronicPagesCarryTheMarkerAndTheStatementNumber) {
  StatementPages pages("JOHN Q SMITH", "123-45-6789", true);
  pages.Begin(kTitle, kHeadings);
  pages.Row("    ROW");
  pages.End();
  ASSERT_EQ(pages.Pages().size(), 1u);
  std::vector<std::string> want = ElectronicStatementPageHeader("JOHN Q SMITH", "123-45-6789");
  EXPECT_EQ(want[1], "\\\\N93STM1");
  EXPECT_EQ(want.back(), kNames);
  for (const char* line : {"", kTitle, kHeadings, "    ROW"}) want.emplace_back(line);
  EXPECT_EQ(pages.Pages()[0], want);
}

TEST(StatementPages, StatementsFollowOnThePageTheLineCountLeaves) {
  StatementPages pages("JOHN Q SMITH", "123-45-6789", true, 20);
  pages.Begin(kTitle, kHeadings);
  ASSERT_EQ(pages.Pages().size(), 1u);
  EXPECT_EQ(pages.Pages()[0].size(), 3u);
  EXPECT_EQ(pages.LineNumber(), 23);
}

// A page's rows go down to its 55th line: a row below starts a new page, which repeats the
// statement's heading on paper only; a statement that would start below line 50 starts on a
// new page.
TEST(StatementPages, RowsAndStatementsBreakToNewPages) {
  for (const bool electronic : {false, true}) {
    StatementPages pages("JOHN Q SMITH", "123-45-6789", electronic);
    pages.Begin(kTitle, kHeadings);
    const int rowsOnFirstPage = 56 - pages.LineNumber();
    for (int i = 0; i <= rowsOnFirstPage; ++i) pages.Row("    ROW " + std::to_string(i));
    ASSERT_EQ(pages.Pages().size(), 2u) << electronic;
    EXPECT_EQ(pages.Pages()[0].back(), "    ROW " + std::to_string(rowsOnFirstPage - 1)) << electronic;
    EXPECT_EQ(Count(pages.Pages()[1], kHeadings), electronic ? 0 : 1) << electronic;
    EXPECT_EQ(pages.Pages()[1].back(), "    ROW " + std::to_string(rowsOnFirstPage)) << electronic;

    // The second page filled past line 50: the next statement starts a third.
    while (pages.LineNumber() < 52) pages.Row("    MORE");
    pages.End();
    pages.Begin(kTitle, kHeadings);
    EXPECT_EQ(pages.Pages().size(), 3u) << electronic;
  }
}

TEST(CapitalGainStatement, RowsAtTheirColumnsOneFurtherLeftOnPaper) {
  const std::vector<ListedSale> sales = {{"ABC CORP", "01-05-93", "06-30-93", 100'000, 300'000, 200'000, 0}};
  StatementPages electronic("JOHN Q SMITH", "123-45-6789", true);
  AddCapitalGainStatement(electronic, true, sales);
  EXPECT_EQ(electronic.Pages()[0].back(),
            "     ABC CORP        01-05-93 06-30-93    1000.00    3000.00   2000.00");
  StatementPages paper("JOHN Q SMITH", "123-45-6789", false);
  AddCapitalGainStatement(paper, false, sales);
  const std::vector<std::string>& lines = paper.Pages()[0];
  // Under the column headings.
  EXPECT_EQ(lines[lines.size() - 3], "    ABC CORP        01-05-93 06-30-93    1000.00    3000.00   2000.00");
  EXPECT_EQ(Count(lines, "               SCHEDULE D, Line 22, LONG-TERM GAINS & LOSSES"), 1);
}

}  // namespace
}  // namespace kelvra::print
