#include "platform/terminal_console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace kelvra::platform {
namespace {

constexpr char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// A pseudo-terminal: the console draws on the slave side, the test reads the master side.
class Pty {
 public:
  explicit Pty(int rows = 25, int cols = 80) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
      slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    }
    Resize(rows, cols);
  }
  ~Pty() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return slave_ >= 0; }
  int slave() const { return slave_; }
  int master() const { return master_; }
  void Resize(int rows, int cols) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  // What the console wrote, up to a pause of quietMs.
  std::string Drain(int quietMs = 30) {
    std::string out;
    char buf[4096];
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, quietMs) <= 0) return out;
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return out;
      out.append(buf, static_cast<std::size_t>(n));
    }
  }
  // Reads until out holds what, or about five seconds pass.
  std::string DrainUntil(const std::string& what) {
    std::string out;
    for (int i = 0; i < 100 && out.find(what) == std::string::npos; ++i) out += Drain(50);
    return out;
  }
  bool Raw() const {
    termios t{};
    tcgetattr(slave_, &t);
    return (t.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (t.c_iflag & ICRNL) == 0;
  }
  bool Cooked() const {
    termios t{};
    tcgetattr(slave_, &t);
    return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0 && (t.c_lflag & ISIG) != 0;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(TerminalConsole, TakesTheTerminalAndGivesItBack) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(pty.Cooked());
  {
    TerminalConsole console(pty.slave());
    EXPECT_TRUE(pty.Raw());
    ScreenMemory s;
    s.Set(2, 3, 'K', 0x1F);
    console.Present(s);
    const std::string first = pty.Drain();
    EXPECT_EQ(first.rfind("\x1b[?1049h", 0), 0u);
    EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(first.find('K'), std::string::npos);
    console.Present(s);
    EXPECT_EQ(pty.Drain(), "");
    console.Beep();
    EXPECT_EQ(pty.Drain(), "\a");
  }
  EXPECT_TRUE(pty.Cooked());
  EXPECT_EQ(pty.Drain(), kLeave);
}

TEST(TerminalConsole, SuspendHandsBackAndResumeRepaints) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  TerminalConsole console(pty.slave());
  ScreenMemory s;
  console.Present(s);
  pty.Drain();
  console.Suspend();
  EXPECT_TRUE(pty.Cooked());
  EXPECT_EQ(pty.Drain(), kLeave);
  console.Present(s);  // nothing is drawn on a terminal handed to another program
  EXPECT_EQ(pty.Drain(), "");
  console.Resume();
  EXPECT_TRUE(pty.Raw());
  console.Present(s);
  const std::string again = pty.Drain();
  EXPECT_EQ(again.rfind("\x1b[?1049h", 0), 0u);
  EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
}

TEST(TerminalConsole, TooSmallAsksOnceForARedrawsAfterGrowing) {
  Pty pty(20, 60);
  ASSERT_TRUE(pty.ok());
  TerminalConsole console(pty.slave());
  ScreenMemory s;
  s.Set(1, 1, 'Q', 0x07);
  console.Present(s);
  const std::string small = pty.Drain();
  EXPECT_TRUE(console.TooSmall());
  EXPECT_NE(small.find("\x1b[8;25;80t"), std::string::npos);
  EXPECT_NE(small.find("60x20)"), std::string::npos);
  EXPECT_EQ(small.find('Q'), std::string::npos);

  pty.Resize(25, 80);
  raise(SIGWINCH);  // the pty is not our controlling terminal, so the kernel does not send it
  console.Present(s);
  const std::string grown = pty.Drain();
  EXPECT_FALSE(console.TooSmall());
  EXPECT_NE(grown.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(grown.find('Q'), std::string::npos);

  pty.Resize(24, 80);
  raise(SIGWINCH);
  console.Present(s);
  const std::string again = pty.Drain();
  EXPECT_NE(again.find("80x24)"), std::string::npos);
  EXPECT_EQ(again.find("\x1b[8;25;80t"), std::string::npos);  // asked only the first time
}

// In a child process, so the signal can end it.
TEST(TerminalConsole, EndingSignalRestoresTheTerminalAndKeepsItsStatus) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* console = new TerminalConsole(pty.slave());
      console->Present(ScreenMemory{});
      raise(sig);
      _exit(99);
    }
    const std::string out = pty.DrainUntil(kLeave);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << sig;
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), sig);
    }
    EXPECT_TRUE(EndsWith(out, kLeave)) << sig;
    EXPECT_TRUE(pty.Cooked()) << sig;
  }
}

TEST(TerminalConsole, ExitWithoutDestructorRestoresTheTerminal) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* console = new TerminalConsole(pty.slave());  // never destroyed
    console->Present(ScreenMemory{});
    std::quick_exit(3);
  }
  const std::string out = pty.DrainUntil(kLeave);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_TRUE(EndsWith(out, kLeave));
  EXPECT_TRUE(pty.Cooked());
}

TEST(TerminalConsole, StopHandsBackAndContinueTakesAgain) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);  // a group of its own with its parent outside: stop signals are not discarded
    TerminalConsole console(pty.slave());
    ScreenMemory s;
    s.Set(1, 1, 'R', 0x07);
    console.Present(s);
    raise(SIGTSTP);
    console.Present(s);  // after the stop: a full repaint
    for (;;) pause();
  }
  int status = 0;
  bool stopped = false;
  for (int i = 0; i < 500 && !stopped; ++i) {
    if (waitpid(child, &status, WNOHANG | WUNTRACED) == child && WIFSTOPPED(status)) stopped = true;
    if (!stopped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(stopped);
  if (stopped) {
    EXPECT_TRUE(EndsWith(pty.Drain(), kLeave));
    EXPECT_TRUE(pty.Cooked());
    kill(child, SIGCONT);
    const std::string back = pty.DrainUntil("R");
    EXPECT_EQ(back.rfind("\x1b[?1049h", 0), 0u);
    EXPECT_NE(back.find("\x1b[2J"), std::string::npos);
    EXPECT_TRUE(pty.Raw());
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
}

TEST(TerminalConsole, WriteAllFinishesOnAFullPipe) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[1], F_SETFL, O_NONBLOCK);  // every write past the pipe's capacity says EAGAIN
  const std::string data(1 << 20, 'x');
  std::size_t got = 0;
  std::thread reader([&] {
    char buf[8192];
    for (;;) {
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
  });
  EXPECT_TRUE(WriteAll(fds[1], data.data(), data.size()));
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(got, data.size());
}

}  // namespace
}  // namespace kelvra::platform
