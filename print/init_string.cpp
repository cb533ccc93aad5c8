#include "print/init_string.h"

namespace kelvra::print {

std::string ParseInitString(std::string_view text) {
  std::string bytes;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i++];
    if (c == ' ') continue;
    if (c != '\\') {
      bytes.push_back(c);
      continue;
    }
    // Every character of the number counts as a digit, as the old parser took them.
    unsigned value = 0;
    for (; i < text.size() && text[i] != ' ' && text[i] != '\\'; ++i)
      value = value * 10u + static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
    bytes.push_back(static_cast<char>(value & 0xFFu));
  }
  if (!bytes.empty()) bytes.push_back('\r');
  return bytes;
}

}  // namespace kelvra::print
