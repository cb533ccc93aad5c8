// The control bytes every printer language here shares, as they go to the printer: the escape
// that starts a command and the plain moves of the paper. (The print files' own command bytes,
// from 220 up, are in print/print_command_bytes.h.)
#pragma once

#include <cstdint>

namespace kelvra::print {

inline constexpr std::uint8_t kEscapeByte = '\x1b';
inline constexpr std::uint8_t kCarriageReturnByte = '\r';
inline constexpr std::uint8_t kLineFeedByte = '\n';
inline constexpr std::uint8_t kFormFeedByte = '\f';

}  // namespace kelvra::print
