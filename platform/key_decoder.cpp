#include "platform/key_decoder.h"

#include <array>
#include <cctype>
#include <cstddef>

#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace kelvra::platform {
namespace {

constexpr char kEsc = '\x1b';
constexpr KeyPress kEscKey{27, 1};
// Longest escape sequence waited for; anything longer is garbage and is dropped.
constexpr std::size_t kMaxSequence = 64;

// The PC forms of each terminal key, in TermKey order.
struct Forms {
  KeyPress plain, shift, ctrl, alt;
};

constexpr Forms Same(std::uint8_t s) { return {Extended(s), Extended(s), Extended(s), Extended(s)}; }
constexpr Forms WithCtrl(std::uint8_t s, std::uint8_t ctrl) {
  return {Extended(s), Extended(s), Extended(ctrl), Extended(s)};
}
constexpr Forms FKey(int n) {
  return {Extended(static_cast<std::uint8_t>(scan::kF1 + n - 1)),
          Extended(static_cast<std::uint8_t>(scan::kShiftF1 + n - 1)),
          Extended(static_cast<std::uint8_t>(scan::kCtrlF1 + n - 1)),
          Extended(static_cast<std::uint8_t>(scan::kAltF1 + n - 1))};
}

// Shift on the grey keys gives the plain key on a PC, and the keyboard the system was written
// for has no Ctrl-Up, Ctrl-Down, Ctrl-Ins, Ctrl-Del or Alt forms of them that it knows.
constexpr std::array<Forms, 23> kForms = {{
    Same(scan::kUp),
    Same(scan::kDown),
    WithCtrl(scan::kRight, scan::kCtrlRight),
    WithCtrl(scan::kLeft, scan::kCtrlLeft),
    WithCtrl(scan::kHome, scan::kCtrlHome),
    WithCtrl(scan::kEnd, scan::kCtrlEnd),
    WithCtrl(scan::kPgUp, scan::kCtrlPgUp),
    WithCtrl(scan::kPgDn, scan::kCtrlPgDn),
    Same(scan::kIns),
    Same(scan::kDel),
    FKey(1), FKey(2), FKey(3), FKey(4), FKey(5), FKey(6), FKey(7), FKey(8), FKey(9), FKey(10),
    Same(scan::kF11),
    Same(scan::kF12),
    Same(scan::kShiftTab),
}};

struct Named {
  TermKey key;
  int mods;
};

// CSI n ~ (VT220, xterm, rxvt, Linux console). rxvt and the Linux console send Shift-F1 and
// Shift-F2 as F11 and F12 (23~, 24~), which cannot be told apart; Shift-F3..F10 follow as
// the VT220's F13..F20.
std::optional<Named> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return Named{TermKey::kHome, 0};
    case 2: return Named{TermKey::kIns, 0};
    case 3: return Named{TermKey::kDel, 0};
    case 4: case 8: return Named{TermKey::kEnd, 0};
    case 5: return Named{TermKey::kPgUp, 0};
    case 6: return Named{TermKey::kPgDn, 0};
    case 11: return Named{TermKey::kF1, 0};
    case 12: return Named{TermKey::kF2, 0};
    case 13: return Named{TermKey::kF3, 0};
    case 14: return Named{TermKey::kF4, 0};
    case 15: return Named{TermKey::kF5, 0};
    case 17: return Named{TermKey::kF6, 0};
    case 18: return Named{TermKey::kF7, 0};
    case 19: return Named{TermKey::kF8, 0};
    case 20: return Named{TermKey::kF9, 0};
    case 21: return Named{TermKey::kF10, 0};
    case 23: return Named{TermKey::kF11, 0};
    case 24: return Named{TermKey::kF12, 0};
    case 25: return Named{TermKey::kF3, kModShift};
    case 26: return Named{TermKey::kF4, kModShift};
    case 28: return Named{TermKey::kF5, kModShift};
    case 29: return Named{TermKey::kF6, kModShift};
    case 31: return Named{TermKey::kF7, kModShift};
    case 32: return Named{TermKey::kF8, kModShift};
    case 33: return Named{TermKey::kF9, kModShift};
    case 34: return Named{TermKey::kF10, kModShift};
    default: return std::nullopt;
  }
}

// The final letter of CSI and SS3 forms (xterm, screen, tmux). rxvt sends Shift-arrows as
// CSI a..d and Ctrl-arrows as SS3 a..d.
std::optional<Named> LetterKey(char final, bool ss3) {
  switch (final) {
    case 'A': return Named{TermKey::kUp, 0};
    case 'B': return Named{TermKey::kDown, 0};
    case 'C': return Named{TermKey::kRight, 0};
    case 'D': return Named{TermKey::kLeft, 0};
    case 'H': return Named{TermKey::kHome, 0};
    case 'F': return Named{TermKey::kEnd, 0};
    case 'P': return Named{TermKey::kF1, 0};
    case 'Q': return Named{TermKey::kF2, 0};
    case 'R': return Named{TermKey::kF3, 0};
    case 'S': return Named{TermKey::kF4, 0};
    case 'Z': return Named{TermKey::kBackTab, 0};
    case 'a': return Named{TermKey::kUp, ss3 ? kModCtrl : kModShift};
    case 'b': return Named{TermKey::kDown, ss3 ? kModCtrl : kModShift};
    case 'c': return Named{TermKey::kRight, ss3 ? kModCtrl : kModShift};
    case 'd': return Named{TermKey::kLeft, ss3 ? kModCtrl : kModShift};
    default: return std::nullopt;
  }
}

// The keypad in application mode (SS3 forms): the characters it stands for.
std::optional<KeyPress> KeypadKey(char final) {
  if (final >= 'p' && final <= 'y') return Ordinary(static_cast<std::uint8_t>('0' + (final - 'p')));
  switch (final) {
    case 'M': return KeyPress{13, 28};
    case 'j': return Ordinary('*');
    case 'k': return Ordinary('+');
    case 'l': return Ordinary(',');
    case 'm': return Ordinary('-');
    case 'n': return Ordinary('.');
    case 'o': return Ordinary('/');
    case 'X': return Ordinary('=');
    default: return std::nullopt;
  }
}

// The xterm modifier parameter (1 + bits); 0 or 1 is no modifier.
int ModsOfParam(int param) { return param >= 2 ? (param - 1) & 0x0F : 0; }

KeyPress SingleByteKey(std::uint8_t b) {
  switch (b) {
    case 0x7F: case 0x08: return KeyPress{8, 14};
    case 0x0D: case 0x0A: return KeyPress{13, 28};
    case 0x09: return KeyPress{9, 15};
    case 0x00: return Extended(3);  // Ctrl-@, as the PC gives it
    default: return Ordinary(b);
  }
}

// A character with modifiers from the forms that report them (CSI code;mods u, and xterm's
// CSI 27;mods;code ~).
std::optional<KeyPress> CharWithMods(int code, int mods) {
  if (code < 0 || code > 0x10FFFF) return std::nullopt;
  if ((mods & (kModAlt | kModMeta)) != 0 && code < 0x80) {
    if (auto k = AltOf(static_cast<char>(code))) return k;
  }
  if (code == 9 && (mods & kModShift) != 0) return Extended(scan::kShiftTab);
  if ((mods & kModCtrl) != 0 && code < 0x80 && std::isalpha(code)) {
    return Ordinary(static_cast<std::uint8_t>(code & 0x1F));
  }
  if (code < 0x80) return SingleByteKey(static_cast<std::uint8_t>(code));
  const int cp = UnicodeToCp437(static_cast<char32_t>(code));
  if (cp < 0) return std::nullopt;
  return KeyPress{static_cast<std::uint8_t>(cp), 0};
}

enum class Status { kNeedMore, kKey, kDrop };

struct Parsed {
  Status status = Status::kDrop;
  std::size_t length = 0;
  KeyPress key{};
  bool fromSequence = false;  // an escape sequence, which an ESC prefix turns into its Alt form
  std::optional<Named> named;
};

Parsed NeedMore() { return Parsed{Status::kNeedMore, 0, {}, false, std::nullopt}; }
Parsed Drop(std::size_t n) { return Parsed{Status::kDrop, n, {}, true, std::nullopt}; }
Parsed KeyOf(std::size_t n, KeyPress k, bool fromSequence = false) {
  return Parsed{Status::kKey, n, k, fromSequence, std::nullopt};
}
Parsed NamedOf(std::size_t n, Named named) {
  return Parsed{Status::kKey, n, PcKeyOf(named.key, named.mods), true, named};
}
Parsed DirectOf(std::size_t n, std::optional<KeyPress> k) {
  return k ? KeyOf(n, *k, true) : Drop(n);
}

bool IsParamByte(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(char c) { return c >= 0x20 && c <= 0x2F && c != '$'; }
// rxvt ends its Shift forms with '$', which is otherwise an intermediate byte.
bool IsFinal(char c) { return (c >= 0x40 && c <= 0x7E) || c == '$'; }

// Numeric parameters separated by ';' (a ':' sub-parameter keeps only its first number).
std::vector<int> ParamsOf(std::string_view p) {
  std::vector<int> out;
  int value = 0;
  bool inSub = false;
  for (char c : p) {
    if (c == ';') {
      out.push_back(value);
      value = 0;
      inSub = false;
    } else if (c == ':') {
      inSub = true;
    } else if (c >= '0' && c <= '9' && !inSub) {
      value = value * 10 + (c - '0');
      if (value > 0x10FFFF) value = 0x10FFFF + 1;
    }
  }
  if (!p.empty()) out.push_back(value);
  return out;
}

int Param(const std::vector<int>& p, std::size_t i) { return i < p.size() ? p[i] : 0; }

// s starts with ESC '[' or ESC 'O'; finds where the sequence ends and what it names.
Parsed ParseControlSequence(std::string_view s, bool atPause) {
  const bool ss3 = s[1] == 'O';
  std::size_t i = 2;
  if (!ss3 && s.size() > 2 && s[2] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (s.size() < 4) return atPause ? Drop(s.size()) : NeedMore();
    const char c = s[3];
    if (c >= 'A' && c <= 'E') return NamedOf(4, Named{static_cast<TermKey>(static_cast<int>(TermKey::kF1) + (c - 'A')), 0});
    return IsFinal(c) ? Drop(4) : Drop(3);
  }
  while (i < s.size() && IsParamByte(s[i])) ++i;
  const std::size_t paramEnd = i;
  while (i < s.size() && IsIntermediate(s[i])) ++i;
  if (i >= s.size()) {
    if (i >= kMaxSequence || atPause) return Drop(s.size());
    return NeedMore();
  }
  const char final = s[i];
  const std::size_t length = i + 1;
  if (!IsFinal(final)) return Drop(i);  // broken off by a control byte: keep that byte
  if (paramEnd != i) return Drop(length);  // intermediates: not a key
  const std::string_view paramText = s.substr(2, paramEnd - 2);
  if (!paramText.empty() && paramText[0] >= '<') return Drop(length);  // private: reports, mouse
  const std::vector<int> p = ParamsOf(paramText);

  if (ss3) {
    if (auto k = KeypadKey(final)) return KeyOf(length, *k, true);
    auto named = LetterKey(final, true);
    if (!named) return Drop(length);
    if (!p.empty()) named->mods |= ModsOfParam(p.back());
    return NamedOf(length, *named);
  }
  switch (final) {
    case '~': case '^': case '$': case '@': {
      if (final == '~' && Param(p, 0) == 27 && p.size() >= 3) {
        return DirectOf(length, CharWithMods(Param(p, 2), ModsOfParam(Param(p, 1))));
      }
      auto named = TildeKey(Param(p, 0));
      if (!named) return Drop(length);
      if (final == '~') named->mods |= ModsOfParam(Param(p, 1));
      if (final == '^') named->mods |= kModCtrl;
      if (final == '$') named->mods |= kModShift;
      if (final == '@') named->mods |= kModCtrl | kModShift;
      return NamedOf(length, *named);
    }
    case 'u':
      return DirectOf(length, CharWithMods(Param(p, 0), ModsOfParam(Param(p, 1))));
    default: {
      auto named = LetterKey(final, false);
      if (!named) return Drop(length);
      if (p.size() >= 2) named->mods |= ModsOfParam(p[1]);
      return NamedOf(length, *named);
    }
  }
}

// A single byte with the high bit set that is not UTF-8: the meta key with a character.
Parsed MetaByte(std::uint8_t b) {
  if (auto k = AltOf(static_cast<char>(b & 0x7F))) return KeyOf(1, *k);
  return Drop(1);
}

Parsed ParseUtf8(std::string_view s, bool atPause) {
  const auto lead = static_cast<std::uint8_t>(s[0]);
  std::size_t need = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    return MetaByte(lead);
  }
  for (std::size_t k = 1; k < need; ++k) {
    if (k >= s.size()) return atPause ? MetaByte(lead) : NeedMore();
    const auto c = static_cast<std::uint8_t>(s[k]);
    if ((c & 0xC0) != 0x80) return MetaByte(lead);
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF) return Drop(need);
  const int code = UnicodeToCp437(cp);
  if (code < 0) return Drop(need);
  return KeyOf(need, KeyPress{static_cast<std::uint8_t>(code), 0});
}

// s starts with ESC. altPrefix: an ESC before a whole escape sequence may make its Alt form;
// it does so once only, so that a run of Esc presses is that many Esc keys and is decoded
// in time and stack that do not grow with the run.
Parsed ParseEscape(std::string_view s, bool atPause, const std::vector<KeySequence>& exact, bool altPrefix = true) {
  // Exact sequences first: the longest that the input starts with.
  const KeySequence* best = nullptr;
  bool longer = false;
  for (const auto& e : exact) {
    if (s.size() >= e.bytes.size()) {
      if (s.compare(0, e.bytes.size(), e.bytes) == 0 && (best == nullptr || e.bytes.size() > best->bytes.size())) {
        best = &e;
      }
    } else if (e.bytes.compare(0, s.size(), s) == 0) {
      longer = true;
    }
  }
  if (longer && !atPause) return NeedMore();
  if (best != nullptr) return NamedOf(best->bytes.size(), Named{best->key, best->mods});
  if (s.size() == 1) return atPause ? KeyOf(1, kEscKey) : NeedMore();

  const char second = s[1];
  // After a pause, ESC [ and ESC O alone are Alt with that character, like any other.
  if ((second == '[' || second == 'O') && !(atPause && s.size() == 2)) {
    return ParseControlSequence(s, atPause);
  }
  if (second == kEsc) {
    // ESC before a whole escape sequence: the Alt form of that key (Alt-F1 from rxvt, and from
    // xterm without the modifier parameter). ESC before anything else: the Esc key alone.
    if (!altPrefix) return KeyOf(1, kEscKey);
    Parsed inner = ParseEscape(s.substr(1), atPause, exact, false);
    if (inner.status == Status::kNeedMore) return inner;
    if (!inner.fromSequence) return KeyOf(1, kEscKey);
    inner.length += 1;
    if (inner.named) {
      inner.named->mods |= kModAlt;
      inner.key = PcKeyOf(inner.named->key, inner.named->mods);
    }
    return inner;
  }
  if (auto k = AltOf(second)) return KeyOf(2, *k);
  // An Esc typed ahead of another key: the Esc alone, the other key next.
  return KeyOf(1, kEscKey);
}

}  // namespace

KeyPress PcKeyOf(TermKey key, int mods) {
  const Forms& f = kForms[static_cast<std::size_t>(key)];
  if ((mods & (kModAlt | kModMeta)) != 0) return f.alt;
  if ((mods & kModCtrl) != 0) return f.ctrl;
  if ((mods & kModShift) != 0) return f.shift;
  return f.plain;
}

void KeyDecoder::AddSequence(std::string bytes, TermKey key, int mods) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return;
  for (auto& e : exact_) {
    if (e.bytes == bytes) {
      e.key = key;
      e.mods = mods;
      return;
    }
  }
  exact_.push_back(KeySequence{std::move(bytes), key, mods});
}

void KeyDecoder::Feed(std::string_view bytes) { buffer_.append(bytes); }

std::optional<KeyPress> KeyDecoder::Next() { return Take(false); }
std::optional<KeyPress> KeyDecoder::NextAfterPause() { return Take(true); }

std::optional<KeyPress> KeyDecoder::Take(bool atPause) {
  std::optional<KeyPress> key;
  while (!key && start_ < buffer_.size()) {
    const std::string_view s = std::string_view(buffer_).substr(start_);
    const auto b = static_cast<std::uint8_t>(s[0]);
    Parsed p;
    if (b == 0x1B) {
      p = ParseEscape(s, atPause, exact_);
    } else if (b >= 0x80) {
      p = ParseUtf8(s, atPause);
    } else {
      p = KeyOf(1, SingleByteKey(b));
    }
    if (p.status == Status::kNeedMore) break;
    if (p.status == Status::kDrop) {
      lastSwallowed_.assign(s.substr(0, p.length));
    } else {
      lastBytes_.assign(s.substr(0, p.length));
      key = p.key;
    }
    start_ += p.length;
  }
  // Keep the buffer from growing without bound while the decoded part is dropped cheaply.
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ >= 4096) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  return key;
}

}  // namespace kelvra::platform
