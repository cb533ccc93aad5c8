#include "platform/terminal_console.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kelvra::platform {
namespace {

constexpr char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";  // plain pen, cursor shown, main screen
constexpr char kEnter[] = "\x1b[?1049h";                  // alternate screen
constexpr char kResizeRequest[] = "\x1b[8;25;80t";

// The one console whose terminal the signal handlers and the exit hook give back. A signal
// handler can reach nothing else, so this is the single process-wide piece of state.
std::atomic<TerminalRestore*> gActive{nullptr};
static_assert(std::atomic<TerminalRestore*>::is_always_lock_free);

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The handlers that were in place before, put back when the console goes.
struct PreviousHandlers {
  struct sigaction ending[4];
  struct sigaction winch;
  struct sigaction stop;
  struct sigaction cont;
};
PreviousHandlers gPrevious;

// Async-signal-safe: write(2) and tcsetattr only.
void Leave(TerminalRestore& r) {
  if (r.engaged == 0) return;
  r.engaged = 0;
  WriteAll(r.fd, r.leave, r.leaveLength);
  if (r.hasTermios) tcsetattr(r.fd, TCSANOW, &r.saved);
}

void Enter(TerminalRestore& r) {
  if (r.hasTermios) tcsetattr(r.fd, TCSANOW, &r.raw);
  WriteAll(r.fd, r.enter, r.enterLength);
  r.engaged = 1;
}

void SetHandler(int sig, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(sig, &action, previous);
}

// SIGINT, SIGTERM, SIGHUP, SIGQUIT: give the terminal back, then let the signal end the
// program with its default action so the exit status says what happened.
void OnEndingSignal(int sig) {
  const int savedErrno = errno;
  if (TerminalRestore* r = gActive.load()) Leave(*r);
  SetHandler(sig, SIG_DFL, nullptr);
  raise(sig);  // blocked while this handler runs; delivered as it returns
  errno = savedErrno;
}

void OnWindowChange(int) {
  if (TerminalRestore* r = gActive.load()) r->resized = 1;
}

// Ctrl-Z reaches the program as a byte in raw mode, so SIGTSTP only comes from kill: give the
// terminal back, stop, and take it again when continued.
void OnStop(int) {
  const int savedErrno = errno;
  TerminalRestore* r = gActive.load();
  const bool wasEngaged = r != nullptr && r->engaged != 0;
  if (r != nullptr) Leave(*r);
  SetHandler(SIGTSTP, SIG_DFL, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  SetHandler(SIGTSTP, OnStop, nullptr);
  if (wasEngaged) {
    Enter(*r);
    r->needRepaint = 1;
    r->resized = 1;
  }
  errno = savedErrno;
}

// A stop by SIGSTOP leaves the modes to the shell; take the terminal again on continuing.
void OnContinue(int) {
  const int savedErrno = errno;
  if (TerminalRestore* r = gActive.load(); r != nullptr && r->engaged != 0) {
    Enter(*r);
    r->needRepaint = 1;
    r->resized = 1;
  }
  errno = savedErrno;
}

void AtExit() {
  if (TerminalRestore* r = gActive.load()) Leave(*r);
}

void InstallHandlers() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    SetHandler(kEndingSignals[i], OnEndingSignal, &gPrevious.ending[i]);
  }
  SetHandler(SIGWINCH, OnWindowChange, &gPrevious.winch);
  SetHandler(SIGTSTP, OnStop, &gPrevious.stop);
  SetHandler(SIGCONT, OnContinue, &gPrevious.cont);
  static bool hooksRegistered = false;
  if (!hooksRegistered) {
    std::atexit(AtExit);
    std::at_quick_exit(AtExit);
    hooksRegistered = true;
  }
}

void RemoveHandlers() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &gPrevious.ending[i], nullptr);
  }
  sigaction(SIGWINCH, &gPrevious.winch, nullptr);
  sigaction(SIGTSTP, &gPrevious.stop, nullptr);
  sigaction(SIGCONT, &gPrevious.cont, nullptr);
}

template <std::size_t N>
void CopyBytes(char (&to)[N], std::size_t& length, const char* from) {
  length = std::min(std::strlen(from), N);
  std::memcpy(to, from, length);
}

}  // namespace

bool WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n > 0) {
      data += n;
      length -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, -1);
      continue;
    }
    return false;
  }
  return true;
}

TerminalConsole::TerminalConsole(int fd, DisplayOptions options) : renderer_(options) {
  restore_.fd = fd;
  restore_.hasTermios = tcgetattr(fd, &restore_.saved) == 0;
  if (restore_.hasTermios) {
    termios& raw = restore_.raw;
    raw = restore_.saved;
    // No echo, no line editing, no signals from keys (Ctrl-C and Ctrl-Z arrive as bytes),
    // no flow control (Ctrl-S and Ctrl-Q too), no translation of CR; output unprocessed.
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
  }
  CopyBytes(restore_.leave, restore_.leaveLength, kLeave);
  CopyBytes(restore_.enter, restore_.enterLength, kEnter);
  TerminalRestore* expected = nullptr;
  ownsSignals_ = gActive.compare_exchange_strong(expected, &restore_);
  if (ownsSignals_) InstallHandlers();
  Engage();
}

TerminalConsole::~TerminalConsole() {
  Release();
  if (ownsSignals_) {
    RemoveHandlers();
    gActive.store(nullptr);
  }
}

void TerminalConsole::Engage() {
  Enter(restore_);
  bytesWritten_ += restore_.enterLength;
  renderer_.Invalidate();
  restore_.resized = 1;
}

void TerminalConsole::Release() {
  if (restore_.engaged != 0) bytesWritten_ += restore_.leaveLength;
  Leave(restore_);
}

void TerminalConsole::Write(const std::string& bytes) {
  if (bytes.empty()) return;
  WriteAll(restore_.fd, bytes.data(), bytes.size());
  bytesWritten_ += bytes.size();
}

void TerminalConsole::QuerySize() {
  winsize ws{};
  if (ioctl(restore_.fd, TIOCGWINSZ, &ws) == 0) {
    renderer_.SetTerminalSize(ws.ws_row, ws.ws_col);
  } else {
    renderer_.SetTerminalSize(0, 0);
  }
}

void TerminalConsole::Present(const ScreenMemory& screen) {
  if (suspended_) return;
  if (restore_.needRepaint != 0) {
    restore_.needRepaint = 0;
    renderer_.Invalidate();
  }
  if (restore_.resized != 0) {
    restore_.resized = 0;
    QuerySize();
  }
  out_.clear();
  if (renderer_.TooSmall() && !askedResize_) {
    out_ += kResizeRequest;
    askedResize_ = true;
  }
  renderer_.Render(screen, out_);
  Write(out_);
}

void TerminalConsole::Beep() { Write("\a"); }

void TerminalConsole::Suspend() {
  if (suspended_) return;
  suspended_ = true;
  Release();
}

void TerminalConsole::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  Engage();
}

}  // namespace kelvra::platform
