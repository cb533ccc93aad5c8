#include "platform/dos_path.h"

#include <cstring>

namespace kelvra::platform {
namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7F) return false;
  return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The 11 blank-padded characters of a name or pattern in its 8 + 3 fields.
std::array<char, 11> FcbForm(std::string_view text) {
  std::array<char, 11> fcb;
  fcb.fill(' ');
  const std::size_t dot = text.find('.');
  const std::string_view fields[2] = {
      text.substr(0, dot), dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1)};
  const std::size_t widths[2] = {8, 3};
  std::size_t start = 0;
  for (int f = 0; f < 2; ++f) {
    const std::string_view field = fields[f];
    for (std::size_t i = 0; i < widths[f] && i < field.size(); ++i) {
      if (field[i] == '*') {
        for (std::size_t j = i; j < widths[f]; ++j) fcb[start + j] = '?';
        break;
      }
      fcb[start + i] = Upper(field[i]);
    }
    start += widths[f];
  }
  return fcb;
}

}  // namespace

std::string DosPath::Text() const {
  std::string text;
  text += static_cast<char>('A' + drive);
  text += ":\\";
  text += DirectoryText();
  return text;
}

std::string DosPath::DirectoryText() const {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += '\\';
    text += parts[i];
  }
  return text;
}

std::string UpperDosName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = Upper(c);
  return upper;
}

bool IsValidDosName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  if (base.empty() || base.size() > 8) return false;
  for (char c : base) {
    if (!IsNameChar(c)) return false;
  }
  if (dot == std::string_view::npos) return true;
  const std::string_view ext = name.substr(dot + 1);
  if (ext.empty() || ext.size() > 3) return false;
  for (char c : ext) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

std::string NormalizeDosName(std::string_view name, bool allowWildcards) {
  auto acceptable = [allowWildcards](char c) {
    return IsNameChar(c) || (allowWildcards && (c == '*' || c == '?'));
  };
  const std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty()) return {};
  for (char c : base) {
    if (!acceptable(c)) return {};
  }
  for (char c : ext) {
    if (!acceptable(c)) return {};
  }
  std::string result(base.substr(0, 8));
  ext = ext.substr(0, 3);
  if (!ext.empty()) {
    result += '.';
    result += ext;
  }
  return result;
}

ParsedPath ParseDosPath(std::string_view text, const CurrentDirectories& current,
                        bool wildcardsInLastPart) {
  ParsedPath result;
  if (text.find('\0') != std::string_view::npos) {
    result.error = DosError::kPathNotFound;
    return result;
  }
  result.path.drive = current.drive;
  if (text.size() >= 2 && text[1] == ':') {
    const char letter = Upper(text[0]);
    if (letter < 'A' || letter > 'Z') {
      result.error = DosError::kInvalidDrive;
      return result;
    }
    result.path.drive = letter - 'A';
    text.remove_prefix(2);
  }
  std::vector<std::string>& parts = result.path.parts;
  if (!text.empty() && IsSeparator(text.front())) {
    parts.clear();
  } else {
    parts = current.dirs[static_cast<std::size_t>(result.path.drive)];
  }

  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = pos;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view component = text.substr(pos, end - pos);
    const bool last = end >= text.size();
    pos = end + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    std::string name = NormalizeDosName(component, wildcardsInLastPart && last);
    if (name.empty()) {
      result.error = DosError::kPathNotFound;
      return result;
    }
    parts.push_back(std::move(name));
  }
  return result;
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  const std::array<char, 11> p = FcbForm(pattern);
  const std::array<char, 11> n = FcbForm(name);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

}  // namespace kelvra::platform
