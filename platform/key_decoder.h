// Turns the bytes a terminal sends for key presses into the PC's (character, scan code)
// pairs. Terminals name keys in several dialects: xterm (CSI and SS3 forms, with a modifier
// parameter), VT220 (CSI n ~), rxvt (CSI n ^ for Ctrl, CSI n $ for Shift), the Linux console
// (CSI [ A..E for F1..F5) and screen/tmux, which follow xterm. Alt arrives as an ESC prefix, so
// a lone ESC is only known to be the Esc key after a short pause; the decoder is fed bytes and
// asked for keys either "now" (an incomplete prefix waits for more) or "after a pause" (what is
// held is taken as complete).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace kelvra::platform {

// The keys a terminal names by escape sequence, before the modifiers pick the PC form.
enum class TermKey : std::uint8_t {
  kUp, kDown, kRight, kLeft, kHome, kEnd, kPgUp, kPgDn, kIns, kDel,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kBackTab,
};

// Modifier bits, as in the xterm modifier parameter minus one.
inline constexpr int kModShift = 1;
inline constexpr int kModAlt = 2;
inline constexpr int kModCtrl = 4;
inline constexpr int kModMeta = 8;  // taken as Alt

// The PC key for a terminal key with modifiers. Alt wins over Ctrl, Ctrl over Shift; a
// combination the PC keyboard has no code for gives the plain key.
KeyPress PcKeyOf(TermKey key, int mods);

struct KeySequence {
  std::string bytes;
  TermKey key;
  int mods = 0;
};

class KeyDecoder {
 public:
  KeyDecoder() = default;

  // An exact byte sequence for a key, checked before the built-in dialects; a terminfo entry
  // adds the sequences its terminal sends. Only sequences that start with ESC are taken.
  void AddSequence(std::string bytes, TermKey key, int mods = 0);
  std::size_t SequenceCount() const { return exact_.size(); }

  void Feed(std::string_view bytes);
  // The next key from the bytes held, or nullopt when none is complete yet (bytes that may
  // be the start of a longer sequence wait for more).
  std::optional<KeyPress> Next();
  // The same after a pause in the input: the bytes held are taken as all there is, so a lone
  // ESC is the Esc key and ESC O is Alt-O.
  std::optional<KeyPress> NextAfterPause();
  // True while bytes are held that did not make a key yet.
  bool HasPending() const { return start_ < buffer_.size(); }

  // The raw bytes of the last key given, and of the last sequence swallowed for want of a
  // meaning (for the key test screen).
  const std::string& LastBytes() const { return lastBytes_; }
  const std::string& LastSwallowed() const { return lastSwallowed_; }

 private:
  std::optional<KeyPress> Take(bool atPause);

  std::vector<KeySequence> exact_;
  std::string buffer_;
  std::size_t start_ = 0;  // bytes of buffer_ before this are decoded already
  std::string lastBytes_;
  std::string lastSwallowed_;
};

// The decoder with the sequences of the terminfo entry for term added (function keys F1..F10,
// Home, End, PgUp, PgDn, Ins, Del, the arrows, Shift-Tab). An unknown or missing entry adds
// nothing: the built-in dialects still apply.
void SeedFromTerminfo(KeyDecoder& decoder, const char* term);

}  // namespace kelvra::platform
