// A keyboard that types a prepared list of key presses: the key scripts of headless runs and
// of tests. When the list is used up and the program waits for another key, the run is over
// (InputExhausted).
#pragma once

#include <deque>
#include <initializer_list>

#include "platform/keyboard.h"

namespace kelvra::platform {

class ScriptKeyboard final : public Keyboard {
 public:
  ScriptKeyboard() = default;
  ScriptKeyboard(std::initializer_list<KeyPress> keys) : keys_(keys) {}

  void Push(KeyPress key) { keys_.push_back(key); }
  // Ordinary characters, one key press each.
  void Type(const char* text);
  std::size_t Pending() const { return keys_.size(); }

  bool KeyAvailable(int waitMs) override;
  KeyPress ReadKey() override;
  std::uint16_t ShiftState() const override { return shift_; }
  void SetShiftState(std::uint16_t state) override { shift_ = state; }

  // How often the program looked for a key and found none (a program idling on an empty
  // script looks again and again; after a bound the run is taken as over).
  int emptyPolls() const { return emptyPolls_; }

 private:
  std::deque<KeyPress> keys_;
  std::uint16_t shift_ = 0;
  int emptyPolls_ = 0;
};

}  // namespace kelvra::platform
