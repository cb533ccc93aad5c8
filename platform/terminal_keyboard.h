// The keyboard of a real terminal: bytes read from the tty, decoded into PC key presses. A
// lone ESC becomes the Esc key when no further byte follows within the Esc timeout. The
// shift-state word is emulated: Insert toggles on each Ins key read, and Num Lock and Caps
// Lock are whatever the program set, since a terminal cannot report them.
#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"

namespace kelvra::platform {

inline constexpr int kDefaultEscTimeoutMs = 50;

class TerminalKeyboard final : public Keyboard {
 public:
  // fd is the terminal to read (it stays open and owned by the caller); the decoder comes
  // seeded with the terminal's sequences (SeedFromTerminfo).
  explicit TerminalKeyboard(int fd, KeyDecoder decoder = {}, int escTimeoutMs = kDefaultEscTimeoutMs);

  // A wait may end early when a signal (a window size change) arrives. When the terminal is
  // closed and no key is left, both throw InputExhausted: the run is over.
  bool KeyAvailable(int waitMs) override;
  KeyPress ReadKey() override;
  std::uint16_t ShiftState() const override { return shift_; }
  void SetShiftState(std::uint16_t state) override { shift_ = state; }
  bool LooksCostASystemCall() const override { return true; }

  // The raw bytes of the key ReadKey gave last.
  const std::string& LastBytes() const { return lastBytes_; }
  const KeyDecoder& decoder() const { return decoder_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    KeyPress key;
    std::string bytes;
  };
  enum class ReadResult { kData, kTimeout, kInterrupted };

  // Decodes and reads until a key is queued (true), the deadline passes or a signal comes
  // (false); no deadline waits for a key.
  bool Fill(const Clock::time_point* deadline);
  ReadResult ReadInput(int timeoutMs);
  void TakeDecoded(bool afterPause);

  int fd_;
  KeyDecoder decoder_;
  std::chrono::milliseconds escTimeout_;
  Clock::time_point lastInput_{};
  std::deque<Pending> queue_;
  std::string lastBytes_;
  std::uint16_t shift_ = 0;
  bool closed_ = false;
};

}  // namespace kelvra::platform
