#include "tools/formc/source_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace kelvra::formc {

namespace {

std::string HexByte(unsigned value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", value & 0xFFu);
  return buf;
}

bool IsWordCodeByte(unsigned b) { return b >= kFirstWordCode && b <= kWordEscape; }

// A byte that the painter would read as a code when it is written plainly.
bool NeedsRepeatEscape(unsigned b, bool atBoxPosition) {
  return IsWordCodeByte(b) || b == kRepeatCode || (atBoxPosition && b == '@');
}

std::optional<unsigned> ParseNumber(const std::u32string& s, int base) {
  if (s.empty() || s.size() > 3) return std::nullopt;
  unsigned v = 0;
  for (const char32_t c : s) {
    unsigned d = 0;
    if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = static_cast<unsigned>(c - 'A' + 10);
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    v = v * static_cast<unsigned>(base) + d;
  }
  return v;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07u;
    } else {
      return std::nullopt;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    out += cp;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::optional<UnitText> ParseQuoted(const std::u32string& text, std::size_t& pos,
                                    std::string& error) {
  if (pos >= text.size() || text[pos] != U'"') {
    error = "expected a quoted text";
    return std::nullopt;
  }
  UnitText units;
  std::size_t i = pos + 1;
  while (i < text.size()) {
    const char32_t c = text[i];
    if (c == U'"') {
      pos = i + 1;
      return units;
    }
    if (c == U'\\' && i + 1 < text.size() &&
        (text[i + 1] == U'"' || text[i + 1] == U'\\' || text[i + 1] == U'{')) {
      units.push_back({false, text[i + 1]});
      i += 2;
      continue;
    }
    if (c == U'{') {
      const std::size_t close = text.find(U'}', i);
      if (close == std::u32string::npos || close < i + 3 || text[i + 2] != U':' ||
          (text[i + 1] != U'w' && text[i + 1] != U'x')) {
        error = "a '{' starts a code {w:NNN} or {x:HH}; write \\{ for the character";
        return std::nullopt;
      }
      const std::u32string digits = text.substr(i + 3, close - i - 3);
      if (text[i + 1] == U'w') {
        const auto code = ParseNumber(digits, 10);
        if (!code || !((*code >= 1 && *code <= kShortWordCodes) ||
                       (*code >= kFirstWordCode && *code <= kLastWordCode))) {
          error = "word code must be 1..44 or 127..174";
          return std::nullopt;
        }
        if (*code <= kShortWordCodes) units.push_back({true, kWordEscape});
        units.push_back({true, static_cast<char32_t>(*code)});
      } else {
        const auto byte = ParseNumber(digits, 16);
        if (!byte || digits.size() != 2) {
          error = "byte code must be two hex digits, as {x:B3}";
          return std::nullopt;
        }
        units.push_back({true, static_cast<char32_t>(*byte)});
      }
      i = close + 1;
      continue;
    }
    units.push_back({false, c});
    ++i;
  }
  error = "quoted text has no closing '\"'";
  return std::nullopt;
}

int CellCount(const UnitText& text) {
  int cells = 0;
  for (const TextUnit& u : text) cells += u.raw ? 0 : 1;
  return cells;
}

bool EncodeText(const UnitText& text, bool atStartsBox, std::string& out, std::string& error) {
  std::string bytes;
  std::size_t i = 0;
  while (i < text.size()) {
    const TextUnit& u = text[i];
    unsigned b = 0;
    if (u.raw) {
      b = static_cast<unsigned>(u.value);
    } else {
      const int mapped = platform::UnicodeToCp437(u.value);
      if (mapped < 0 || u.value < 0x20) {
        std::string utf8;
        platform::AppendUtf8(utf8, u.value);
        error = "character U+" + HexByte(u.value >> 8) + HexByte(u.value) + " ('" + utf8 +
                "') has no code page 437 byte";
        return false;
      }
      b = static_cast<unsigned>(mapped);
    }
    if (b == kTextEnd) {
      error = "byte 0xFF cannot be stored in a text (it ends the text)";
      return false;
    }
    if (b == 0) {
      error = "byte 0x00 cannot be stored in a text (it ends the text in memory)";
      return false;
    }
    if (u.raw) {
      bytes += static_cast<char>(b);
      ++i;
      continue;
    }
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == u) ++run;
    const bool escape = NeedsRepeatEscape(b, atStartsBox && bytes.empty());
    if (run >= 4 || escape) {
      bytes += static_cast<char>(kRepeatCode);
      bytes += static_cast<char>(run);
      bytes += static_cast<char>(b);
    } else {
      bytes.append(run, static_cast<char>(b));
    }
    i += run;
  }
  out += bytes;
  return true;
}

std::string QuoteScreenText(std::string_view bytes) {
  std::string out;
  auto glyph = [&out](unsigned b) {
    if (b == '"' || b == '\\' || b == '{') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b == 0) {
      out += "{x:00}";
    } else {
      platform::AppendUtf8(out, platform::Cp437ToUnicode(static_cast<std::uint8_t>(b)));
    }
  };
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == kRepeatCode && i + 2 < bytes.size() && bytes[i + 1] != 0) {
      const auto n = static_cast<unsigned char>(bytes[i + 1]);
      const auto c = static_cast<unsigned char>(bytes[i + 2]);
      for (unsigned k = 0; k < n; ++k) glyph(c);
      i += 3;
    } else if (b == kWordEscape && i + 1 < bytes.size() && bytes[i + 1] != 0 &&
               static_cast<unsigned char>(bytes[i + 1]) <= kShortWordCodes) {
      out += "{w:" + std::to_string(static_cast<unsigned char>(bytes[i + 1])) + "}";
      i += 2;
    } else if (b >= kFirstWordCode && b <= kLastWordCode) {
      out += "{w:" + std::to_string(b) + "}";
      ++i;
    } else if (b == kWordEscape || b == kRepeatCode) {
      out += "{x:" + HexByte(b) + "}";
      ++i;
    } else {
      glyph(b);
      ++i;
    }
  }
  return out;
}

}  // namespace kelvra::formc
