#include "ui/amount_text.h"

#include <algorithm>
#include <cstdlib>

#include "ui/text_helpers.h"

namespace kelvra::ui {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool ScalesToHundredths(char type) {
  return type == '$' || type == '%' || type == 'Z' || type == '@' || type == 'X';
}

void Overflow(std::string& text) { text.assign(text.size(), '*'); }

// Rounds a text that ends in ".dd" to whole dollars: the tenths digit decides, a carry may
// take one leading blank.
void RoundTextToDollars(std::string& text) {
  const std::size_t width = text.size();
  if (width < 3 || text[width - 3] != '.') return;
  const bool up = text[width - 2] >= '5';
  text[width - 2] = '0';
  text[width - 1] = '0';
  if (!up) return;
  int at = static_cast<int>(width) - 4;
  for (; at >= 0 && IsDigit(text[static_cast<std::size_t>(at)]); --at) {
    char& digit = text[static_cast<std::size_t>(at)];
    if (digit != '9') {
      ++digit;
      return;
    }
    digit = '0';
  }
  // Every dollar digit carried (or there were none): a '1' goes in front of them, and the
  // text before them moves one left into a leading blank.
  if (at < 0 || text[0] != ' ') {
    Overflow(text);
    return;
  }
  text.erase(0, 1);
  text.insert(static_cast<std::size_t>(at), 1, '1');
}

// The typed amount at its true size; the digits stop growing once the value is far beyond any
// stored amount, so that no count can wrap.
std::int64_t ReadAmount(std::string_view text, char type) {
  constexpr std::int64_t kFarBeyond = std::int64_t{1} << 48;
  std::int64_t v = 0;
  std::int64_t s = 0;
  bool negative = false;
  for (const char c : text) {
    if (c == '-' || c == '(') {
      negative = true;
    } else if (IsDigit(c)) {
      if (v < kFarBeyond) v = 10 * v + (c - '0');
      if (s < kFarBeyond) s = 10 * s;
    } else if (c == '.') {
      s = 1;
    } else if (c == '%') {
      if (s < kFarBeyond) s = 100 * s;
    }
  }
  std::int64_t value = v;
  if (ScalesToHundredths(type)) {
    if (s <= 1) {
      value *= 100;
    } else if (s == 10) {
      value *= 10;
    } else {
      value /= s / 100;
    }
  }
  return negative ? -value : value;
}

}  // namespace

std::string FormatAmount(std::int32_t value, int width, int decimals) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  if (value == 0) return std::string(w, ' ');
  if (IsTooLargeMark(value)) {
    if (w < kTooLargeText.size()) return std::string(w, '*');
    return std::string(w - kTooLargeText.size(), ' ') + std::string(kTooLargeText);
  }
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (decimals > 0) {
    const std::size_t d = static_cast<std::size_t>(decimals);
    if (digits.size() <= d) digits.insert(0, d - digits.size(), '0');
    digits.insert(digits.size() - d, 1, '.');
  }
  if (value < 0) digits.insert(0, 1, '-');
  if (digits.size() > w) return std::string(w, '*');
  return std::string(w - digits.size(), ' ') + digits;
}

std::int32_t ParseAmount(std::string_view text, char type) { return StoredAmount(ReadAmount(text, type)); }

std::optional<std::int32_t> ParseStoredAmount(std::string_view text, char type) {
  const std::int64_t value = ReadAmount(text, type);
  if (!FitsStoredAmount(value)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void NormalizeAmountText(std::string& text, char type, char roundToDollars) {
  if (text.empty()) return;
  RightJustify(text);
  if (text.back() == ' ') {
    if (type != 'Z' && type != '@') return;
    text.back() = '0';
  }
  const int width = static_cast<int>(text.size());
  const int dot = IndexOf(text, '.');
  if (type == 'X') {
    if (dot < 0) {
      if (ShiftLeft(text, 1) == 0) return Overflow(text);
      text.back() = '.';
    } else {
      ShiftRight(text, width - 1 - dot);
    }
    return;
  }
  if (dot < 0) {
    if (ShiftLeft(text, 3) == 0) return Overflow(text);
    text.replace(text.size() - 3, 3, ".00");
  } else if (dot == width - 2) {
    if (ShiftLeft(text, 1) == 0) return Overflow(text);
    text.back() = '0';
  } else if (dot == width - 1) {
    if (ShiftLeft(text, 2) == 0) return Overflow(text);
    text.replace(text.size() - 2, 2, "00");
  } else if (dot < width - 3) {
    ShiftRight(text, width - 3 - dot);
  }
  if ((type == '$' || type == 'Z') && roundToDollars == 'Y') RoundTextToDollars(text);
}

}  // namespace kelvra::ui
