// Texts of form and menu sources: UTF-8 decoding, quoted strings with their escapes and
// codes, and the encoding of a text into the bytes of a screen file (code page 437, the
// repeat code, word codes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra::formc {

// One unit of a source text: a character as typed, or a byte given by a code ({w:NNN},
// {x:HH}) that goes into the file as it is.
struct TextUnit {
  bool raw = false;
  char32_t value = 0;  // the character, or for a raw unit the byte
  friend bool operator==(const TextUnit&, const TextUnit&) = default;
};
using UnitText = std::vector<TextUnit>;

inline constexpr std::uint8_t kRepeatCode = 0xF2;    // 0xF2 n c: c repeated n times
inline constexpr std::uint8_t kTextEnd = 0xFF;       // ends texts and labels in a screen file
inline constexpr std::uint8_t kFirstWordCode = 127;  // 127..174 stand for words by themselves
inline constexpr std::uint8_t kLastWordCode = 174;
inline constexpr std::uint8_t kWordEscape = 175;     // 175 c: the word of code c
inline constexpr int kShortWordCodes = 44;           // codes 1..44 need the escape

// The code points of a UTF-8 text; nullopt when the text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// Parses a quoted string starting at text[pos] == '"'. Inside it, \" \\ and \{ stand for the
// character, {w:NNN} for the word code NNN (1..44 or 127..174) and {x:HH} for the byte HH.
// On success pos is just past the closing quote.
std::optional<UnitText> ParseQuoted(const std::u32string& text, std::size_t& pos,
                                    std::string& error);

// Number of screen cells the typed characters of a text take; codes are not measured.
int CellCount(const UnitText& text);

// Encodes a text into screen-file bytes. Characters are mapped to code page 437; runs of 4
// or more identical characters become the repeat code; a character whose byte the painter
// would take for a code (a word code byte 127..175, the repeat byte 0xF2, or an '@' where
// it would start a box) is written through a repeat code of one, which shows it as it is.
// Fails on a character the code page lacks, and on a byte 0xFF (the text terminator) or
// 0x00 (which ends a text in memory).
bool EncodeText(const UnitText& text, bool atStartsBox, std::string& out, std::string& error);

// Renders screen-file bytes back into the inside of a quoted string: the repeat code is
// expanded into the characters, word codes become {w:NNN}, other bytes that cannot be typed
// become {x:HH}. Parsing and encoding the result gives the same bytes for every text that
// EncodeText wrote.
std::string QuoteScreenText(std::string_view bytes);

}  // namespace kelvra::formc
