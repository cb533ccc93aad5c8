#include "print/statement_page_header.h"

#include "print/statement_text.h"

namespace kelvra::print {

std::string StatementNameLine(const std::string& nameLine, const std::string& ssn) {
  std::string names;
  Place(names, 6, 58, Trimmed(nameLine));
  Place(names, 65, 11, Trimmed(ssn));
  return names;
}

std::vector<std::string> ElectronicStatementPageHeader(const std::string& nameLine, const std::string& ssn) {
  std::string year;
  Place(year, 71, 4, "1993");
  return {"", "\\\\N93STM1", "", "", "", "", year, "", StatementNameLine(nameLine, ssn)};
}

}  // namespace kelvra::print
