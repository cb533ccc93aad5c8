// The console on a real terminal: takes the tty into raw mode on the alternate screen, shows
// the screen memory through the terminal renderer, and gives the terminal back as it found
// it: on destruction, at exit, on SIGINT, SIGTERM, SIGHUP and SIGQUIT (which then end the
// program with their usual status), around a stop by SIGTSTP, and around other programs
// (Suspend, Resume).
//
// Only one terminal console may be alive at a time, because signal handlers reach the
// terminal state through one process-wide pointer; a second one leaves the handlers alone.
#pragma once

#include <csignal>
#include <string>

#include <termios.h>

#include "platform/console.h"
#include "platform/terminal_renderer.h"

namespace kelvra::platform {

// What the signal handlers and the exit hook need to give the terminal back, prepared in
// advance so that restoring is a write(2) and a tcsetattr.
struct TerminalRestore {
  int fd = -1;
  bool hasTermios = false;  // false when fd is not a terminal: only bytes are written
  termios saved{};          // the modes found at start
  termios raw{};            // the modes while the program runs
  char leave[48] = {};      // bytes that hand the terminal back
  std::size_t leaveLength = 0;
  char enter[32] = {};  // bytes that take it again
  std::size_t enterLength = 0;
  volatile std::sig_atomic_t engaged = 0;     // raw mode and alternate screen are in force
  volatile std::sig_atomic_t resized = 0;     // SIGWINCH seen since the last Present
  volatile std::sig_atomic_t needRepaint = 0;  // the terminal was taken again after a stop
};

class TerminalConsole final : public Console {
 public:
  // fd is the terminal to draw on (it stays open and owned by the caller).
  explicit TerminalConsole(int fd, DisplayOptions options = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Present(const ScreenMemory& screen) override;
  void Beep() override;
  void Suspend() override;
  void Resume() override;

  bool TooSmall() const { return renderer_.TooSmall(); }
  // Bytes written to the terminal so far (for tests and the benchmark).
  std::size_t bytesWritten() const { return bytesWritten_; }

 private:
  void Engage();
  void Release();
  void Write(const std::string& bytes);
  void QuerySize();

  TerminalRestore restore_;
  TerminalRenderer renderer_;
  bool ownsSignals_ = false;
  bool suspended_ = false;
  bool askedResize_ = false;
  std::size_t bytesWritten_ = 0;
  std::string out_;
};

// Writes all of data to fd, retrying on partial writes, EINTR and EAGAIN. False on any other
// error (the terminal is gone). Async-signal-safe.
bool WriteAll(int fd, const char* data, std::size_t length);

}  // namespace kelvra::platform
