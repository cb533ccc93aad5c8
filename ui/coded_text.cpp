#include "ui/coded_text.h"

#include <string>

#include "ui/video.h"
#include "ui/word_table.h"

namespace kelvra::ui {

std::size_t WriteCodedElement(Toolkit& tk, int row, int& column, std::string_view text,
                              std::size_t at) {
  const auto b = static_cast<std::uint8_t>(text[at]);
  if (b == kRepeatCode) {
    if (at + 2 >= text.size()) return text.size();
    const int count = static_cast<std::uint8_t>(text[at + 1]);
    PutCharRepeat(tk, row, column, static_cast<std::uint8_t>(text[at + 2]), count);
    column += count;
    return at + 3;
  }
  if (StartsWordCode(b)) {
    std::uint8_t code = b;
    std::size_t next = at + 1;
    if (b == kWordEscape) {
      if (next >= text.size()) return text.size();
      code = static_cast<std::uint8_t>(text[next++]);
    }
    const std::string word = ExpandWord(code);
    PutString(tk, row, column, word);
    column += static_cast<int>(word.size());
    return next;
  }
  PutChar(tk, row, column++, b);
  return at + 1;
}

int WriteCodedText(Toolkit& tk, int row, int column, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  for (std::size_t at = 0; at < text.size();) at = WriteCodedElement(tk, row, column, text, at);
  return column;
}

}  // namespace kelvra::ui
