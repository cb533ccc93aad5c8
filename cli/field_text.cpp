#include "cli/field_text.h"

#include <cstdlib>
#include <limits>

#include "ui/amount_text.h"

namespace kelvra::cli {

namespace {

bool IsAmountClass(char cls) { return cls == '$' || cls == '%' || cls == 'Z' || cls == '@' || cls == 'X'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Any code of code page 437 but 0, which ends a stored text.
bool IsTextCharacter(char c) { return c != '\0'; }

std::string AmountText(std::int32_t value) {
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::string cents = std::to_string(magnitude % 100);
  if (cents.size() < 2) cents.insert(0, 1, '0');
  return (value < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

// "-123.45", "7", ".5": a sign, digits and at most two decimals, in hundredths.
bool ReadHundredths(std::string_view text, std::int32_t& value) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  long long whole = 0;
  int digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
    whole = 10 * whole + (text[at] - '0');
    if (whole > std::numeric_limits<std::int32_t>::max() / 100) return false;
  }
  long long cents = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    int decimals = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++decimals, ++digits) {
      if (decimals == 2) return false;  // a third decimal: not an amount, however many follow
      cents = 10 * cents + (text[at] - '0');
    }
    if (decimals == 1) cents *= 10;
  }
  if (at != text.size() || digits == 0) return false;
  const long long hundredths = whole * 100 + cents;
  if (hundredths > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(negative ? -hundredths : hundredths);
  return true;
}

bool ReadWhole(std::string_view text, long long limit, std::int32_t& value) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  if (at == text.size()) return false;
  long long v = 0;
  for (; at < text.size(); ++at) {
    if (!IsDigit(text[at])) return false;
    v = 10 * v + (text[at] - '0');
    if (v > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -v : v);
  return true;
}

bool Overflows(const std::string& shown) { return shown.find('*') != std::string::npos; }

FieldInputResult Refused(std::string why) { return FieldInputResult{std::int32_t{0}, std::move(why)}; }

}  // namespace

std::string NumberText(char cls, std::int32_t value) {
  if (value == 0) return cls == 'Z' || cls == '@' ? "0.00" : "";
  // A one-character field the calculation cleared holds a blank: it shows as nothing.
  if ((cls == 'B' || cls == 'Y') && value == ' ') return "";
  if (IsAmountClass(cls)) return AmountText(value);
  if (cls == 'B' || cls == 'Y') return std::string(1, static_cast<char>(value));
  return std::to_string(value);
}

std::string TrimmedText(std::string_view stored) {
  const std::size_t end = stored.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string(stored.substr(0, end + 1));
}

FieldInputResult ParseFieldText(char cls, std::string_view text, int length) {
  switch (cls) {
    case 'A': {
      for (const char c : text) {
        if (!IsTextCharacter(c)) return Refused("not text (it holds a NUL)");
      }
      if (text.size() > static_cast<std::size_t>(length)) {
        return Refused("longer than " + std::to_string(length) + " characters");
      }
      return FieldInputResult{std::string(text), {}};
    }
    case 'B':
      if (text.size() > 1 || (text.size() == 1 && !IsTextCharacter(text[0]))) return Refused("not one character");
      return FieldInputResult{std::int32_t{text.empty() || text[0] == ' ' ? 0 : text[0]}, {}};
    case 'Y':
      if (text.empty()) return FieldInputResult{std::int32_t{0}, {}};
      if (text == "Y" || text == "y") return FieldInputResult{std::int32_t{'Y'}, {}};
      if (text == "N" || text == "n") return FieldInputResult{std::int32_t{'N'}, {}};
      return Refused("not Y or N");
    case 'I':
    case 'N': {
      std::int32_t value = 0;
      const long long limit = cls == 'I' ? std::numeric_limits<std::int16_t>::max()
                                         : std::numeric_limits<std::int32_t>::max();
      if (!text.empty() && !ReadWhole(text, limit, value)) return Refused("not a whole number");
      if (Overflows(ui::FormatAmount(value, length, 0))) return Refused("too large for its field");
      return FieldInputResult{value, {}};
    }
    default: break;
  }
  if (!IsAmountClass(cls)) return Refused(std::string("a field of unknown class '") + cls + "'");
  std::int32_t value = 0;
  const bool percent = cls == '%' || cls == '@';
  if (!text.empty() && !ReadHundredths(text, value)) return Refused(percent ? "not a percentage" : "not an amount");
  if (cls == 'X' && value % 100 != 0) return Refused("not a whole-dollar amount");
  const std::string shown = cls == 'X' ? std::to_string(value / 100) + "." : ui::FormatAmount(value, length, 2);
  if (Overflows(shown) || (cls == 'X' && value != 0 && shown.size() > static_cast<std::size_t>(length))) {
    return Refused("too large for its field");
  }
  return FieldInputResult{value, {}};
}

}  // namespace kelvra::cli
