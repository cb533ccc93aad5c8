#include "platform/cp437.h"

#include <array>

namespace kelvra::platform {
namespace {

constexpr std::array<char16_t, 256> kGlyphs = {
    // 0x00..0x1F: the PC's graphic glyphs for the control codes (0 shows blank).
    u' ', u'☺', u'☻', u'♥', u'♦', u'♣', u'♠', u'•', u'◘', u'○', u'◙', u'♂', u'♀', u'♪', u'♫', u'☼',
    u'►', u'◄', u'↕', u'‼', u'¶', u'§', u'▬', u'↨', u'↑', u'↓', u'→', u'←', u'∟', u'↔', u'▲', u'▼',
    // 0x20..0x7F: ASCII, with the house at 0x7F.
    u' ', u'!', u'"', u'#', u'$', u'%', u'&', u'\'', u'(', u')', u'*', u'+', u',', u'-', u'.', u'/',
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u':', u';', u'<', u'=', u'>', u'?',
    u'@', u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J', u'K', u'L', u'M', u'N', u'O',
    u'P', u'Q', u'R', u'S', u'T', u'U', u'V', u'W', u'X', u'Y', u'Z', u'[', u'\\', u']', u'^', u'_',
    u'`', u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h', u'i', u'j', u'k', u'l', u'm', u'n', u'o',
    u'p', u'q', u'r', u's', u't', u'u', u'v', u'w', u'x', u'y', u'z', u'{', u'|', u'}', u'~', u'⌂',
    // 0x80..0xFF.
    u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',
    u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥', u'₧', u'ƒ',
    u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'⌐', u'¬', u'½', u'¼', u'¡', u'«', u'»',
    u'░', u'▒', u'▓', u'│', u'┤', u'╡', u'╢', u'╖', u'╕', u'╣', u'║', u'╗', u'╝', u'╜', u'╛', u'┐',
    u'└', u'┴', u'┬', u'├', u'─', u'┼', u'╞', u'╟', u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'╧',
    u'╨', u'╤', u'╥', u'╙', u'╘', u'╒', u'╓', u'╫', u'╪', u'┘', u'┌', u'█', u'▄', u'▌', u'▐', u'▀',
    u'α', u'ß', u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ', u'Φ', u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩',
    u'≡', u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈', u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u'\u00A0',
};

struct Utf8Table {
  std::array<std::array<char, 4>, 256> text{};
  Utf8Table() {
    for (int i = 0; i < 256; ++i) {
      std::string s;
      AppendUtf8(s, kGlyphs[static_cast<std::size_t>(i)]);
      for (std::size_t k = 0; k < s.size() && k < 3; ++k) text[static_cast<std::size_t>(i)][k] = s[k];
    }
  }
};

const Utf8Table& Table() {
  static const Utf8Table table;
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) { return kGlyphs[code]; }

const char* Cp437ToUtf8(std::uint8_t code) { return Table().text[code].data(); }

int UnicodeToCp437(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
  for (int i = 0; i < 256; ++i) {
    if (kGlyphs[static_cast<std::size_t>(i)] == ch) return i;
  }
  return -1;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Cp437TextToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) out += Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return out;
}

namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;

// The character that starts at text[at], and its length; kNotUtf8 for a malformed sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t more = 0;
  char32_t ch = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1, ch = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2, ch = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3, ch = lead & 0x07, least = 0x10000;
  } else {
    return kNotUtf8;
  }
  if (text.size() - at <= more) return kNotUtf8;
  for (std::size_t i = 1; i <= more; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return kNotUtf8;
    ch = (ch << 6) | (byte(at + i) & 0x3F);
  }
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kNotUtf8;
  length = more + 1;
  return ch;
}

}  // namespace

std::optional<std::string> Utf8TextToCp437(std::string_view text, char32_t& missing) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const char32_t ch = DecodeUtf8(text, at, length);
    // A blank is the glyph of code 0 too, but it is the blank.
    const int code = ch == kNotUtf8 ? -1 : UnicodeToCp437(ch);
    if (code <= 0) {
      missing = ch;
      return std::nullopt;
    }
    out += static_cast<char>(code);
    at += length;
  }
  return out;
}

}  // namespace kelvra::platform
