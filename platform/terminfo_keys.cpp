// The key sequences of the terminal's terminfo entry, added to a key decoder. Kept apart from
// the decoder because term.h defines many short macros that must not leak into other code.
#include <array>
#include <cstdint>
#include <string>

#include "platform/key_decoder.h"

#include <term.h>  // after our own headers: it defines macros such as "lines" and "columns"

namespace kelvra::platform {
namespace {

struct Capability {
  const char* name;
  TermKey key;
  int mods;
};

constexpr std::array<Capability, 21> kCapabilities = {{
    {"kf1", TermKey::kF1, 0},   {"kf2", TermKey::kF2, 0},     {"kf3", TermKey::kF3, 0},
    {"kf4", TermKey::kF4, 0},   {"kf5", TermKey::kF5, 0},     {"kf6", TermKey::kF6, 0},
    {"kf7", TermKey::kF7, 0},   {"kf8", TermKey::kF8, 0},     {"kf9", TermKey::kF9, 0},
    {"kf10", TermKey::kF10, 0}, {"khome", TermKey::kHome, 0}, {"kend", TermKey::kEnd, 0},
    {"kpp", TermKey::kPgUp, 0}, {"knp", TermKey::kPgDn, 0},   {"kich1", TermKey::kIns, 0},
    {"kdch1", TermKey::kDel, 0}, {"kcuu1", TermKey::kUp, 0},  {"kcud1", TermKey::kDown, 0},
    {"kcub1", TermKey::kLeft, 0}, {"kcuf1", TermKey::kRight, 0},
    // Shift-Tab: the Linux console's ESC Tab would otherwise read as Esc and Tab.
    {"kcbt", TermKey::kBackTab, 0},
}};
// kbs is left out: it is one byte (DEL or BS), and both already read as Backspace.

bool Absent(const char* value) {
  return value == nullptr || value == reinterpret_cast<const char*>(static_cast<std::intptr_t>(-1));
}

}  // namespace

void SeedFromTerminfo(KeyDecoder& decoder, const char* term) {
  if (term == nullptr || *term == '\0') return;
  int error = 0;
  // A valid file descriptor is not needed to read the entry; -1 keeps terminfo from asking
  // any terminal for its size.
  if (setupterm(term, -1, &error) != 0) return;  // 0 is OK; ERR when the entry is unknown
  for (const auto& cap : kCapabilities) {
    const char* value = tigetstr(cap.name);
    if (!Absent(value)) decoder.AddSequence(value, cap.key, cap.mods);
  }
  del_curterm(cur_term);
}

}  // namespace kelvra::platform
