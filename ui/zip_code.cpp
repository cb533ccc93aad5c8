/*
 * Judges a ZIP code field by its length, then its characters, once trailing blanks and NULs are
 * cut.
 */
#include "ui/zip_code.h"

#include <algorithm>

namespace kelvra::ui {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Also true for an empty text, so the caller checks the length first.
bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

}  // namespace

bool IsZipCode(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  constexpr std::size_t kFive = 5;
  constexpr std::size_t kNine = 9;
  if (text.empty()) return true;
  if (text.size() == kFive || text.size() == kNine) return AllDigits(text);
  // In 12345-6789 the hyphen sits at index 5; a second one fails the digit test.
  return text.size() == kNine + 1 && text[kFive] == '-' && AllDigits(text.substr(0, kFive)) &&
         AllDigits(text.substr(kFive + 1));
}

}  // namespace kelvra::ui
