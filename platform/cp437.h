// Code page 437, the PC's character set, mapped to Unicode for all 256 codes. Codes 1..31 and
// 127 are the PC's graphic glyphs (smileys, arrows, the house), not control characters,
// because video memory shows them that way. Code 0 shows as a blank.
#pragma once

#include <cstdint>
#include <string>

namespace kelvra::platform {

char32_t Cp437ToUnicode(std::uint8_t code);
// UTF-8 encoding of the glyph for a code page 437 byte.
const char* Cp437ToUtf8(std::uint8_t code);
// The code page 437 byte for a Unicode character, or -1 when the code page has none.
int UnicodeToCp437(char32_t ch);
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace kelvra::platform
