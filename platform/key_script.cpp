#include "platform/key_script.h"

#include "platform/pc_keys.h"

namespace kelvra::platform {

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  int line = 1;
  int column = 1;
  std::size_t i = 0;
  auto advance = [&](std::size_t n) {
    i += n;
    column += static_cast<int>(n);
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      column = 1;
      ++i;
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '<') {
      const std::size_t close = text.find('>', i + 2);  // a name has at least one character
      const std::size_t eol = text.find('\n', i);
      if (close == std::string_view::npos || (eol != std::string_view::npos && close > eol)) {
        script.errors.push_back({line, column, "'<' without a closing '>'"});
        advance(1);
        continue;
      }
      const std::string_view name = text.substr(i + 1, close - i - 1);
      if (auto key = KeyFromName(name)) {
        script.keys.push_back(*key);
      } else {
        script.errors.push_back({line, column, "unknown key name <" + std::string(name) + ">"});
      }
      advance(close - i + 1);
    } else if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) {
      script.keys.push_back(Ordinary(static_cast<std::uint8_t>(c)));
      advance(1);
    } else {
      // Carriage returns of CR LF files and tabs are layout, not keys.
      advance(1);
    }
  }
  return script;
}

std::string FormatKeyScriptError(const std::string& fileName, const KeyScriptError& error) {
  return fileName + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
         error.message;
}

}  // namespace kelvra::platform
