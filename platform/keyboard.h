// The keyboard as the BIOS gives it: key presses as (character, scan code) pairs, where a
// character of 0 marks an extended key named by its scan code, and the shift-state word.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace kelvra::platform {

struct KeyPress {
  std::uint8_t ch = 0;    // 0 for an extended key
  std::uint8_t scan = 0;  // the scan code; for extended keys the one that names the key
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Bits of the BIOS shift-state word that the system reads or sets.
inline constexpr std::uint16_t kShiftScrollLock = 0x10;
inline constexpr std::uint16_t kShiftNumLock = 0x20;
inline constexpr std::uint16_t kShiftCapsLock = 0x40;
inline constexpr std::uint16_t kShiftInsert = 0x80;

// Thrown by a scripted keyboard when the program waits for a key and the script has none
// left: the headless run is over.
class InputExhausted : public std::runtime_error {
 public:
  InputExhausted() : std::runtime_error("key script exhausted") {}
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True when a key is available; waits up to waitMs milliseconds for one (0: just look).
  virtual bool KeyAvailable(int waitMs) = 0;
  // The next key, waiting for one when none is there.
  virtual KeyPress ReadKey() = 0;
  // The emulated shift-state word. A terminal cannot report lock keys, so Num Lock and Caps
  // Lock read as off unless the program set them; Insert toggles on each Ins key read.
  virtual std::uint16_t ShiftState() const = 0;
  virtual void SetShiftState(std::uint16_t state) = 0;
  // True when each look (KeyAvailable) asks the system, as a real terminal's does: work that
  // looks for a key between small steps then looks less often.
  virtual bool LooksCostASystemCall() const { return false; }
};

}  // namespace kelvra::platform
