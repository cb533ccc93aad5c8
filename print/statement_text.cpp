#include "print/statement_text.h"

#include <algorithm>

#include "ui/amount_text.h"

namespace kelvra::print {

void Place(std::string& line, int from, int width, std::string_view text, bool right) {
  const std::string_view cut = text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(width)));
  const int start = from - 1 + (right ? width - static_cast<int>(cut.size()) : 0);
  if (line.size() < static_cast<std::size_t>(start) + cut.size()) line.resize(static_cast<std::size_t>(start) + cut.size(), ' ');
  line.replace(static_cast<std::size_t>(start), cut.size(), cut);
}

std::string Money(calc::Amount a, int width) { return ui::FormatAmount(ui::StoredAmount(a), width, 2); }

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

}  // namespace kelvra::print
