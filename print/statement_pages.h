// The pages of the supporting statements: plain text pages that a line of a form refers to
// when it needs more room than the form gives. Each page starts with the statements' page
// header and the return's name line; each statement with its heading (title and column
// headings); a statement that starts low on a page starts a new one, and a row that would go
// below the page's last row starts a new page, repeating the heading on paper. In an
// electronic run the pages carry the filing program's document marker and the statement
// numbers, and nothing separates the pages but the marker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/statement_page_header.h"

namespace kelvra::print {

class PrinterChannel;
class PageOutput;

class StatementPages {
 public:
  // The line count starts above every limit, so that the first statement begins a page.
  StatementPages(std::string nameLine, std::string ssn, bool electronic, int lineNumber = kStatementsNotStarted);

  // A statement starts: its title line (its number in columns 6 to 11, blank on paper) and
  // its column headings.
  void Begin(std::string_view title, std::string_view headings);
  // One row of the statement.
  void Row(std::string row);
  // The statement ends: on paper a blank line and a line of '='.
  void End();

  bool Electronic() const { return electronic_; }
  // The line count the last line left, for the statements that follow on the same pages.
  int LineNumber() const { return line_; }
  const std::vector<std::vector<std::string>>& Pages() const { return pages_; }

 private:
  void NewPage();
  void Heading();
  void Line(std::string text);

  std::string nameLine_;
  std::string ssn_;
  bool electronic_;
  std::string title_;
  std::string headings_;
  int line_;
  std::vector<std::vector<std::string>> pages_;
};

// Prints the pages through the run's channel, each line ended; on paper each page is followed
// by a change of paper.
void PrintStatementPages(PrinterChannel& channel, PageOutput& page, const StatementPages& pages);

}  // namespace kelvra::print
