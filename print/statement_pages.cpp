#include "print/statement_pages.h"

#include <algorithm>
#include <utility>

#include "print/page_output.h"
#include "print/printer_channel.h"
#include "print/statement_text.h"

namespace kelvra::print {

namespace {

constexpr int kWidth = 80;
// A statement starts on a new page below this line, a row below the next.
constexpr int kLastStartLine = 50;
constexpr int kLastRowLine = 55;
// The characters of a title that hold the statement's number.
constexpr std::size_t kNumberFrom = 4;
constexpr std::size_t kNumberTo = 11;

// The head of a paper page: the statements' title and the name line, closed by a rule.
std::vector<std::string> PaperStatementPageHeader(const std::string& nameLine, const std::string& ssn) {
  return {"", "", "", "(1993)  Statements  (Attach to your return)", "", StatementNameLine(nameLine, ssn), "",
          std::string(kWidth, '=')};
}

}  // namespace

StatementPages::StatementPages(std::string nameLine, std::string ssn, bool electronic, int lineNumber)
    : nameLine_(std::move(nameLine)), ssn_(std::move(ssn)), electronic_(electronic), line_(lineNumber) {}

void StatementPages::Line(std::string text) {
  if (pages_.empty()) pages_.emplace_back();
  pages_.back().push_back(Trimmed(std::move(text)));
  ++line_;
}

void StatementPages::NewPage() {
  pages_.push_back(electronic_ ? ElectronicStatementPageHeader(nameLine_, ssn_)
                               : PaperStatementPageHeader(nameLine_, ssn_));
  line_ = kStatementLinesAfterHeader;
}

void StatementPages::Heading() {
  Line("");
  std::string title = title_;
  if (!electronic_) {
    for (std::size_t i = kNumberFrom; i < std::min(kNumberTo, title.size()); ++i) title[i] = ' ';
  }
  Line(title);
  Line(headings_);
}

void StatementPages::Begin(std::string_view title, std::string_view headings) {
  title_ = title;
  headings_ = headings;
  if (line_ > kLastStartLine) NewPage();
  Heading();
}

void StatementPages::Row(std::string row) {
  if (line_ > kLastRowLine) {
    NewPage();
    if (!electronic_) Heading();
  }
  Line(std::move(row));
}

void StatementPages::End() {
  if (electronic_) return;
  Line("");
  Line(std::string(kWidth, '='));
}

void PrintStatementPages(PrinterChannel& channel, PageOutput& page, const StatementPages& pages) {
  for (const std::vector<std::string>& lines : pages.Pages()) {
    for (const std::string& line : lines) {
      for (const char c : line) channel.SendByte(static_cast<std::uint8_t>(c));
      page.EndLine();
    }
    if (!pages.Electronic()) page.ChangePaper();
  }
}

}  // namespace kelvra::print
