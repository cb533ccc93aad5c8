// The PC keyboard's keys as (character, scan code) pairs, and their names. The terminal
// decoder, the key-script parser and the key test screen all name keys through this table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace kelvra::platform {

// Scan codes of the extended keys the system uses.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kShiftF1 = 84;  // Shift-F1..F10 are 84..93
inline constexpr std::uint8_t kCtrlF1 = 94;   // Ctrl-F1..F10 are 94..103
inline constexpr std::uint8_t kAltF1 = 104;   // Alt-F1..F10 are 104..113
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kCtrlEnd = 117;
inline constexpr std::uint8_t kCtrlPgDn = 118;
inline constexpr std::uint8_t kCtrlHome = 119;
inline constexpr std::uint8_t kAlt1 = 120;  // Alt-1..Alt-9 are 120..128, Alt-0 129
inline constexpr std::uint8_t kAltMinus = 130;
inline constexpr std::uint8_t kAltEquals = 131;
inline constexpr std::uint8_t kCtrlPgUp = 132;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

inline constexpr KeyPress Extended(std::uint8_t scanCode) { return KeyPress{0, scanCode}; }

// An ordinary key: its character with the scan code of the US keyboard key that types it.
KeyPress Ordinary(std::uint8_t ch);
// Alt with a letter (either case) or a digit; nullopt for other characters.
std::optional<KeyPress> AltOf(char c);

// The key code the toolkit computes from a key press: the character, or for an extended key
// 122 plus its scan code when that is at most 132, else the scan code itself.
std::uint16_t KeyCodeOf(KeyPress key);

// The name of a key press as the key scripts write it ("F1", "Alt-D", "S-Tab", "Enter", "a").
std::string KeyName(KeyPress key);
// The key press for a name inside angle brackets of a key script, or nullopt.
std::optional<KeyPress> KeyFromName(std::string_view name);

}  // namespace kelvra::platform
