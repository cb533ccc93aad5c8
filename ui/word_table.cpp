#include "ui/word_table.h"

#include <array>

namespace kelvra::ui {

namespace {

// Codes 1..44, reached only through the escape. Entries 24 and 27 are stems: the text
// around the code supplies the missing letters.
constexpr std::array<std::string_view, 44> kEscapedWords = {
    "disabled", "Schedule", "property", "expense", "worksheet", "interest", "instruction",
    "deduction", "business", "Amount", "report", "through", "depreciation", "FORM",
    "Multiply", "Subtract", "payment", "dependent", "withheld", "security", "INCOME", "spouse",
    "smaller", "mploye", "benefits", "child", "ctivity",
    "Paperwork Reduction Act Notice, see ", "total", "Total", "credit", "Enter", "enter",
    "return", "filing", "receive", "contribution", "calculat", "support", "installment",
    "percentage", "insurance", "investment", "qualifying",
};

// Codes 127..174. 143..145 are arrows drawn with two double horizontal lines and the
// right-pointing triangle, then nothing, '*' or 'C'.
constexpr std::array<std::string_view, 48> kByteWords = {
    "of", "to", "or", "on", "is", "as", "en", "ed", "er", "re", "es", "If", "if", "by", "ln",
    "th", "\xCD\xCD\x10", "\xCD\xCD\x10" "*", "\xCD\xCD\x10" "C", "line", "the", "and", "ing",
    "for", "not", "are", "all", "ate", "use", "ent", "tax", "Tax", "you", "tion", "heck",
    "Form", "from", "able", "loss", "year", "PART", "more", "must", "less", "amount", "here",
    "paid", "income",
};

}  // namespace

std::string ExpandWord(std::uint8_t code) {
  if (code >= 1 && code <= kEscapedWords.size()) return std::string(kEscapedWords[code - 1u]);
  if (code >= kFirstWordCode && code <= kLastWordCode) {
    return std::string(kByteWords[code - kFirstWordCode]);
  }
  if (code == 0) return {};
  return std::string(1, static_cast<char>(code));
}

std::string ExpandWordCodes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (!StartsWordCode(b)) {
      out += text[i];
    } else if (b != kWordEscape) {
      out += ExpandWord(b);
    } else if (i + 1 < text.size()) {
      out += ExpandWord(static_cast<std::uint8_t>(text[++i]));
    }
  }
  return out;
}

}  // namespace kelvra::ui
