#include "print/field_print_text.h"

#include <cstdint>
#include <cstdlib>

#include "ui/field_value.h"

namespace kelvra::print {
namespace {

std::string RightAligned(std::string text, int width) {
  const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
  if (text.size() < w) text.insert(0, w - text.size(), ' ');
  return text;
}

// Digits of a magnitude, with a comma before every group of three when grouped.
std::string Digits(std::int64_t magnitude, bool grouped) {
  std::string digits = std::to_string(magnitude);
  if (!grouped) return digits;
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, ',');
  return digits;
}

std::string Signed(std::int32_t value, std::string magnitudeText) {
  return value < 0 ? "-" + magnitudeText : magnitudeText;
}

std::string TwoDecimals(std::int64_t magnitude) {
  std::string cents = std::to_string(magnitude % 100);
  if (cents.size() < 2) cents.insert(0, 1, '0');
  return cents;
}

std::string AmountText(std::int32_t value, int width, bool zeroShown, const ValueStyle& style) {
  const bool dollarsOnly = style.roundToDollars || style.electronic;
  if (value == 0) {
    if (!zeroShown) return RightAligned("", width);
    return RightAligned(dollarsOnly ? "0.  " : "0.00", width);
  }
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
  std::string text = Digits(magnitude / 100, true) + ".";
  if (!dollarsOnly) text += TwoDecimals(magnitude);
  return RightAligned(Signed(value, text), width);
}

std::string HundredthsText(std::int32_t value, int width, bool zeroShown, bool electronic) {
  if (value == 0 && !zeroShown) return RightAligned("", width);
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
  std::string text =
      RightAligned(Signed(value, Digits(magnitude / 100, false) + "." + TwoDecimals(magnitude)),
                   width);
  if (electronic && value > 0) {
    for (std::size_t i = 0; i < 3 && i < text.size(); ++i) {
      if (text[i] == ' ') text[i] = '0';
    }
  }
  return text;
}

std::string WholeDollarText(std::int32_t value, int width) {
  if (value == 0) return RightAligned("", width);
  const std::int64_t dollars = std::llabs(static_cast<std::int64_t>(value)) / 100;
  std::string digits = std::to_string(dollars);
  if (dollars >= 1000) digits.insert(digits.size() - 3, 1, ',');
  return RightAligned(Signed(value, digits + "."), width);
}

}  // namespace

std::string FieldPrintText(ui::ValueRecords& records, const ui::FieldDef& field,
                           const ValueStyle& style) {
  const char type = ui::FieldTypeOf(field);
  const int width = field.FieldLength;
  switch (type) {
    case 'A':
      return ui::ReadFieldText(records, field);
    case 'B': {
      const auto c = static_cast<char>(ui::ReadFieldNumber(records, field));
      return std::string(1, c == '\0' ? ' ' : c);
    }
    case 'Y': {
      const std::int32_t c = ui::ReadFieldNumber(records, field);
      return c == 'Y' ? "YES" : c == 'N' ? "NO" : "  ";
    }
    case 'I': {
      const auto v = static_cast<std::int16_t>(ui::ReadFieldNumber(records, field));
      return RightAligned(std::to_string(v), width);
    }
    case '$':
    case 'Z':
      return AmountText(ui::ReadFieldNumber(records, field), width, type == 'Z', style);
    case '%':
    case '@':
      return HundredthsText(ui::ReadFieldNumber(records, field), width, type == '@',
                            style.electronic);
    case 'X':
      return WholeDollarText(ui::ReadFieldNumber(records, field), width);
    default:
      return RightAligned(std::to_string(ui::ReadFieldNumber(records, field)), width);
  }
}

bool FieldIsEmpty(ui::ValueRecords& records, const ui::FieldDef& field) {
  switch (ui::FieldTypeOf(field)) {
    case 'A':
      return ui::ReadFieldText(records, field).find_first_not_of(' ') == std::string::npos;
    case 'B':
    case 'Y': {
      const std::int32_t c = ui::ReadFieldNumber(records, field);
      return c == ' ' || c == 0;
    }
    default:
      return ui::ReadFieldNumber(records, field) == 0;
  }
}

}  // namespace kelvra::print
