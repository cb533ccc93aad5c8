// The head of a statement page in an electronic-filing run: the marker the filing program
// reads, the year, and the return's joint name line with the taxpayer's social security number.
#pragma once

#include <string>
#include <vector>

namespace kelvra::print {

// The statements' line count after a page header; a run of statements starts with a count
// above every page limit, so that its first statement begins a page.
inline constexpr int kStatementLinesAfterHeader = 8;
inline constexpr int kStatementsNotStarted = 99;

// The line of every statement page header: the joint name line and the taxpayer's SSN.
std::string StatementNameLine(const std::string& nameLine, const std::string& ssn);

// The header's lines, each to be ended.
std::vector<std::string> ElectronicStatementPageHeader(const std::string& nameLine, const std::string& ssn);

}  // namespace kelvra::print
