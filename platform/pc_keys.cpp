#include "platform/pc_keys.h"

#include <array>
#include <cctype>
#include <string_view>

namespace kelvra::platform {
namespace {

// Scan codes of the US keyboard keys, indexed by the unshifted character they type.
constexpr std::string_view kRowQ = "qwertyuiop";  // scan 16..25
constexpr std::string_view kRowA = "asdfghjkl";   // scan 30..38
constexpr std::string_view kRowZ = "zxcvbnm";     // scan 44..50

std::uint8_t LetterScan(char lower) {
  if (auto p = kRowQ.find(lower); p != std::string_view::npos) return static_cast<std::uint8_t>(16 + p);
  if (auto p = kRowA.find(lower); p != std::string_view::npos) return static_cast<std::uint8_t>(30 + p);
  if (auto p = kRowZ.find(lower); p != std::string_view::npos) return static_cast<std::uint8_t>(44 + p);
  return 0;
}

struct PunctScan {
  char plain;
  char shifted;
  std::uint8_t scan;
};
constexpr std::array<PunctScan, 21> kPunct = {{
    {'1', '!', 2},  {'2', '@', 3},  {'3', '#', 4},   {'4', '$', 5},   {'5', '%', 6},
    {'6', '^', 7},  {'7', '&', 8},  {'8', '*', 9},   {'9', '(', 10},  {'0', ')', 11},
    {'-', '_', 12}, {'=', '+', 13}, {'[', '{', 26},  {']', '}', 27},  {';', ':', 39},
    {'\'', '"', 40}, {'`', '~', 41}, {'\\', '|', 43}, {',', '<', 51}, {'.', '>', 52},
    {'/', '?', 53},
}};

struct NamedKey {
  std::string_view name;
  KeyPress key;
};

// Names of the keys in key scripts; the first name of a key is the one KeyName gives.
constexpr std::array<NamedKey, 33> kNamed = {{
    {"Esc", {27, 1}},
    {"BS", {8, 14}},
    {"Tab", {9, 15}},
    {"Enter", {13, 28}},
    {"Space", {' ', 57}},
    {"S-Tab", Extended(scan::kShiftTab)},
    {"Home", Extended(scan::kHome)},
    {"Up", Extended(scan::kUp)},
    {"PgUp", Extended(scan::kPgUp)},
    {"Left", Extended(scan::kLeft)},
    {"Right", Extended(scan::kRight)},
    {"End", Extended(scan::kEnd)},
    {"Down", Extended(scan::kDown)},
    {"PgDn", Extended(scan::kPgDn)},
    {"Ins", Extended(scan::kIns)},
    {"Del", Extended(scan::kDel)},
    {"C-Left", Extended(scan::kCtrlLeft)},
    {"C-Right", Extended(scan::kCtrlRight)},
    {"C-End", Extended(scan::kCtrlEnd)},
    {"C-Home", Extended(scan::kCtrlHome)},
    {"C-PgUp", Extended(scan::kCtrlPgUp)},
    {"C-PgDn", Extended(scan::kCtrlPgDn)},
    {"Alt--", Extended(scan::kAltMinus)},
    {"Alt-=", Extended(scan::kAltEquals)},
    {"F11", Extended(scan::kF11)},
    {"F12", Extended(scan::kF12)},
    // Other spellings accepted in scripts.
    {"Escape", {27, 1}},
    {"Backspace", {8, 14}},
    {"Return", {13, 28}},
    {"Shift-Tab", Extended(scan::kShiftTab)},
    {"Insert", Extended(scan::kIns)},
    {"Delete", Extended(scan::kDel)},
    {"Ctrl-End", Extended(scan::kCtrlEnd)},
}};

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// "F1".."F10" with an optional prefix: the scan code of F1 in that family.
std::optional<KeyPress> FunctionKey(std::string_view name, std::string_view prefix, std::uint8_t f1Scan) {
  if (name.size() <= prefix.size() + 1 || !EqualNoCase(name.substr(0, prefix.size()), prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  if (name[0] != 'F' && name[0] != 'f') return std::nullopt;
  name.remove_prefix(1);
  int n = 0;
  for (char c : name) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
    if (n > 10) return std::nullopt;
  }
  if (n < 1 || n > 10) return std::nullopt;
  return Extended(static_cast<std::uint8_t>(f1Scan + n - 1));
}

}  // namespace

KeyPress Ordinary(std::uint8_t ch) {
  switch (ch) {
    case 27: return {27, 1};
    case 8: return {8, 14};
    case 127: return {8, 14};
    case 9: return {9, 15};
    case 13: return {13, 28};
    case 10: return {10, 28};
    case ' ': return {' ', 57};
    default: break;
  }
  if (std::isalpha(ch)) return {ch, LetterScan(static_cast<char>(std::tolower(ch)))};
  for (const auto& p : kPunct) {
    if (p.plain == static_cast<char>(ch) || p.shifted == static_cast<char>(ch)) return {ch, p.scan};
  }
  if (ch >= 1 && ch <= 26) return {ch, LetterScan(static_cast<char>('a' + ch - 1))};  // Ctrl letters
  return {ch, 0};
}

std::optional<KeyPress> AltOf(char c) {
  if (std::isalpha(static_cast<unsigned char>(c))) {
    return Extended(LetterScan(static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
  }
  if (c >= '1' && c <= '9') return Extended(static_cast<std::uint8_t>(scan::kAlt1 + (c - '1')));
  if (c == '0') return Extended(static_cast<std::uint8_t>(scan::kAlt1 + 9));
  if (c == '-') return Extended(scan::kAltMinus);
  if (c == '=') return Extended(scan::kAltEquals);
  return std::nullopt;
}

std::uint16_t KeyCodeOf(KeyPress key) {
  if (key.ch != 0) return key.ch;
  return key.scan <= 132 ? static_cast<std::uint16_t>(key.scan + 122) : key.scan;
}

std::string KeyName(KeyPress key) {
  if (key.ch != 0) {
    for (const auto& n : kNamed) {
      if (n.key == key) return std::string(n.name);
    }
    if (key.ch >= 1 && key.ch <= 26) return "C-" + std::string(1, static_cast<char>('A' + key.ch - 1));
    if (key.ch >= 33 && key.ch <= 126) return std::string(1, static_cast<char>(key.ch));
    return "chr " + std::to_string(key.ch);
  }
  const std::uint8_t s = key.scan;
  for (const auto& n : kNamed) {
    if (n.key == key) return std::string(n.name);
  }
  if (s >= scan::kF1 && s < scan::kF1 + 10) return "F" + std::to_string(s - scan::kF1 + 1);
  if (s >= scan::kShiftF1 && s < scan::kShiftF1 + 10) return "S-F" + std::to_string(s - scan::kShiftF1 + 1);
  if (s >= scan::kCtrlF1 && s < scan::kCtrlF1 + 10) return "C-F" + std::to_string(s - scan::kCtrlF1 + 1);
  if (s >= scan::kAltF1 && s < scan::kAltF1 + 10) return "Alt-F" + std::to_string(s - scan::kAltF1 + 1);
  if (s >= scan::kAlt1 && s < scan::kAlt1 + 10) return "Alt-" + std::to_string((s - scan::kAlt1 + 1) % 10);
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (LetterScan(static_cast<char>(std::tolower(c))) == s) return std::string("Alt-") + c;
  }
  return "ext " + std::to_string(s);
}

std::optional<KeyPress> KeyFromName(std::string_view name) {
  for (const auto& n : kNamed) {
    if (EqualNoCase(n.name, name)) return n.key;
  }
  if (auto k = FunctionKey(name, "", scan::kF1)) return k;
  if (auto k = FunctionKey(name, "S-", scan::kShiftF1)) return k;
  if (auto k = FunctionKey(name, "C-", scan::kCtrlF1)) return k;
  if (auto k = FunctionKey(name, "Alt-", scan::kAltF1)) return k;
  if (name.size() == 5 && EqualNoCase(name.substr(0, 4), "Alt-")) return AltOf(name[4]);
  if (name.size() == 3 && EqualNoCase(name.substr(0, 2), "C-") && std::isalpha(static_cast<unsigned char>(name[2]))) {
    return Ordinary(static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(name[2])) - 'A' + 1));
  }
  // A single character in brackets stands for itself, so "<<>" types a '<'.
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) >= 32 && static_cast<unsigned char>(name[0]) < 127) {
    return Ordinary(static_cast<std::uint8_t>(name[0]));
  }
  if (EqualNoCase(name, "lt")) return Ordinary('<');
  if (EqualNoCase(name, "gt")) return Ordinary('>');
  if (EqualNoCase(name, "hash")) return Ordinary('#');
  return std::nullopt;
}

}  // namespace kelvra::platform
