#include "platform/script_keyboard.h"

#include "platform/pc_keys.h"

namespace kelvra::platform {

namespace {
// A program polling an empty script this often is waiting for a key that will never come.
constexpr int kEmptyPollLimit = 1000;
}  // namespace

void ScriptKeyboard::Type(const char* text) {
  for (; *text != '\0'; ++text) Push(Ordinary(static_cast<std::uint8_t>(*text)));
}

bool ScriptKeyboard::KeyAvailable(int waitMs) {
  if (!keys_.empty()) return true;
  // A look without waiting is a program at work checking for Esc (a print run does so for
  // every byte it prints), not one idling for a key: only waiting looks count.
  if (waitMs > 0 && ++emptyPolls_ > kEmptyPollLimit) throw InputExhausted();
  return false;
}

KeyPress ScriptKeyboard::ReadKey() {
  if (keys_.empty()) throw InputExhausted();
  const KeyPress key = keys_.front();
  keys_.pop_front();
  if (key.ch == 0 && key.scan == scan::kIns) shift_ ^= kShiftInsert;
  return key;
}

}  // namespace kelvra::platform
