#include "ui/text_helpers.h"

#include <algorithm>

namespace kelvra::ui {

void RightJustify(std::string& text) {
  const std::size_t end = static_cast<std::size_t>(EndOfText(text));
  const std::size_t trailing = text.size() - end;
  text = std::string(trailing, ' ') + text.substr(0, end);
}

void CutTrailingBlanks(std::string& text) { text.resize(static_cast<std::size_t>(EndOfText(text))); }

int ShiftLeft(std::string& text, int n) {
  if (n <= 0) return 1;
  const std::size_t count = std::min(static_cast<std::size_t>(n), text.size());
  if (text.find_first_not_of(' ') < count) return 0;
  text = text.substr(count) + std::string(count, ' ');
  return 1;
}

void ShiftRight(std::string& text, int n) {
  if (n <= 0) return;
  const std::size_t count = std::min(static_cast<std::size_t>(n), text.size());
  text = std::string(count, ' ') + text.substr(0, text.size() - count);
}

int IndexOf(std::string_view text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int EndOfText(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : static_cast<int>(last + 1);
}

std::string RightJustifiedInteger(long value, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  const std::string digits = std::to_string(value);
  if (digits.size() > w) return std::string(w, '*');
  return std::string(w - digits.size(), ' ') + digits;
}

std::string LeftJustified(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

}  // namespace kelvra::ui
