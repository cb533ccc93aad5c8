// Code page 437, the PC's character set, mapped to Unicode for all 256 codes. Codes 1..31 and
// 127 are the PC's graphic glyphs (smileys, arrows, the house), not control characters,
// because video memory shows them that way. Code 0 shows as a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvra::platform {

char32_t Cp437ToUnicode(std::uint8_t code);
// UTF-8 encoding of the glyph for a code page 437 byte.
const char* Cp437ToUtf8(std::uint8_t code);
// The code page 437 byte for a Unicode character, or -1 when the code page has none.
int UnicodeToCp437(char32_t ch);
void AppendUtf8(std::string& out, char32_t ch);

// Text held in code page 437 (a return's texts, as the screen shows them) as UTF-8, each byte
// its glyph.
std::string Cp437TextToUtf8(std::string_view text);

// UTF-8 text in code page 437, or nothing when it holds a character the code page lacks (set
// in `missing`) or is not UTF-8 (`missing` U+FFFD). The glyphs of the codes below 32 come
// back as those codes; the control characters themselves have no code.
std::optional<std::string> Utf8TextToCp437(std::string_view text, char32_t& missing);

}  // namespace kelvra::platform
