// What the program shows and sounds through the host: the screen memory made visible, and
// the bell. The terminal console draws into a real terminal; the virtual one only counts.
#pragma once

#include "platform/screen_memory.h"

namespace kelvra::platform {

class Console {
 public:
  virtual ~Console() = default;
  // Make the screen memory visible; called before every wait for a key.
  virtual void Present(const ScreenMemory& screen) = 0;
  // The bell character sent through DOS direct console output.
  virtual void Beep() = 0;
  // Give the terminal to another program and take it back afterwards.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

class VirtualConsole final : public Console {
 public:
  void Present(const ScreenMemory&) override { ++presents_; }
  void Beep() override { ++beeps_; }
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }

 private:
  int beeps_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
};

}  // namespace kelvra::platform
