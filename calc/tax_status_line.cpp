#include "calc/tax_status_line.h"

#include <cstdint>
#include <cstdlib>

#include "calc/main_lines.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;

// A number of hundredths (or tenths) right-justified in `width` characters: "-12.50",
// "0.00".
std::string Fixed(std::int64_t value, int decimals, int width) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t magnitude = value < 0 ? -value : value;
  std::string fraction = std::to_string(magnitude % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string TaxStatusText(Amount totalTax, Amount overpaid, Amount owed, float marginalRate) {
  std::string text = "TAX = " + Fixed(totalTax, 2, 10);
  text += overpaid > 0 ? " OVERPD= " + Fixed(overpaid, 2, 10) : " OWE = " + Fixed(owed, 2, 10);
  text += " BRACKET = " + Fixed(static_cast<std::int64_t>(marginalRate), 1, 4);
  return text;
}

std::string TaxStatusTextOf(core::System& sys) {
  MainLines m(sys);
  const Amount totalTax = m.Has(f1040::L53) ? m.Value(f1040::L53) : m.Value(f1040::L38);
  const Amount overpaid = m.Has(f1040::L61) ? m.Value(f1040::L61) : m.Value(f1040::L62);
  return TaxStatusText(totalTax, overpaid, m.Value(f1040::L64), sys.MarginalRate);
}

}  // namespace kelvra::calc
