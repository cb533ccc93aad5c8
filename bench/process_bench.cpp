// The whole program timed as a preparer meets it, each figure beside its goal (medians of
// several runs, since the machine is shared):
//   - start-up: `kelvra --version` against the floor of starting any process (/bin/true);
//   - `kelvra recalc --check` over 1,000 generated returns, in returns per second;
//   - `kelvra print` of 1,000 returns in Draft into a directory, in returns per second;
//   - the screen program printing 200 saved returns into list files, once headless (a key
//     script) and once on a pseudo-terminal, where the keyboard is the real terminal's and
//     every look for Esc is a system call: the terminal run within 1.2 times the headless one;
//   - the bytes the screen program sends to the terminal for one typed character and for a
//     change of page in the form editor.
//
//   process_bench BUILD-DIRECTORY
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/goals.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using kelvra::bench::Goal;

constexpr int kRuns = 5;
constexpr int kCheckedReturns = 1000;
constexpr int kPrintedReturns = 1000;
constexpr int kScreenReturns = 200;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Program {
  std::vector<std::string> args;
  std::map<std::string, std::string> env;  // set on top of this process's environment
  std::string input = "/dev/null";
  std::string output = "/dev/null";
};

[[noreturn]] void ExecInChild(const Program& p) {
  for (const auto& [name, value] : p.env) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  for (const std::string& a : p.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Runs the program to its end; the wall-clock seconds, or nothing when it failed.
std::optional<double> Run(const Program& p) {
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int in = ::open(p.input.c_str(), O_RDONLY);
    const int out = ::open(p.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || null < 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(null, 2);
    ExecInChild(p);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return std::nullopt;
  const double seconds = Seconds(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return seconds;
}

std::optional<double> MedianOf(const Program& p, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const std::optional<double> t = Run(p);
    if (!t) return std::nullopt;
    times.push_back(*t);
  }
  return Median(times);
}

// The program on a pseudo-terminal of 80 by 25: what it sends is read and counted.
class Terminal {
 public:
  Terminal(const Program& p) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    start_ = Clock::now();
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) ExecInChild(p);
  }
  ~Terminal() {
    if (master_ >= 0) ::close(master_);
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
  }
  bool ok() const { return child_ > 0 && master_ >= 0; }

  void Type(const std::string& keys) {
    for (std::size_t at = 0; at < keys.size();) {
      const ssize_t n = ::write(master_, keys.data() + at, keys.size() - at);
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
    }
  }

  // Reads until the program has sent nothing for the quiet time: the bytes read, and when
  // the last of them came.
  std::size_t ReadUntilQuiet(std::chrono::milliseconds quiet) {
    std::size_t bytes = 0;
    char buffer[65536];
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      const int ready = ::poll(&p, 1, static_cast<int>(quiet.count()));
      if (ready <= 0) return bytes;
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return bytes;
      bytes += static_cast<std::size_t>(n);
      lastOutput_ = Clock::now();
    }
  }
  double SecondsToLastOutput() const { return Seconds(lastOutput_ - start_); }

 private:
  pid_t child_ = -1;
  int master_ = -1;
  Clock::time_point start_, lastOutput_;
};

class Bench {
 public:
  explicit Bench(const std::string& build)
      : kelvra_(build + "/app/kelvra"), makeReturns_(build + "/bench/make_returns"), disk_(build + "/data") {
    char pattern[] = "/tmp/kelvra-process-bench-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) work_ = pattern;
  }
  ~Bench() {
    std::error_code ec;
    if (!work_.empty()) fs::remove_all(work_, ec);
  }

  bool MakeReturns(const std::string& dir, int count, bool named) {
    fs::create_directories(dir);
    Program p{{makeReturns_, dir, std::to_string(count)}, Env(work_ + "/gen-home")};
    if (named) p.args.push_back("--names");
    return Run(p).has_value();
  }

  std::map<std::string, std::string> Env(const std::string& home) const {
    fs::create_directories(home);
    return {{"KELVRA_HOME", home}, {"KELVRA_DRIVE_B", disk_}, {"KELVRA_CLOCK", "1994-02-01 10:00"},
            {"TERM", "xterm"}};
  }

  std::vector<Goal> StartUp() {
    // Taken in turn, so that the load of the machine falls on both alike.
    std::vector<double> floors, versions;
    const Program floor{{"/bin/true"}, Env(work_ + "/home")};
    const Program version{{kelvra_, "--version"}, Env(work_ + "/home")};
    for (int i = 0; i < 41; ++i) {
      const std::optional<double> f = Run(floor);
      const std::optional<double> v = Run(version);
      if (!f || !v) return {Failed("start-up (kelvra --version)")};
      floors.push_back(*f);
      versions.push_back(*v);
    }
    const double f = Median(floors), v = Median(versions);
    std::printf("start-up: /bin/true %.2f ms, kelvra --version %.2f ms\n", f * 1e3, v * 1e3);
    return {{"start-up above the process floor (--version less /bin/true)", (v - f) * 1e3, Goal::Kind::kBelow, 5,
             "ms"}};
  }

  std::vector<Goal> RecalcCheck() {
    const std::string dir = work_ + "/checked";
    if (!MakeReturns(dir, kCheckedReturns, false)) return {Failed("recalc --check")};
    Program p{{kelvra_, "recalc", "--check"}, Env(work_ + "/home")};
    for (int n = 1; n <= kCheckedReturns; ++n) p.args.push_back(ReturnPath(dir, n));
    const std::optional<double> t = MedianOf(p, kRuns);
    if (!t) return {Failed("recalc --check")};
    return {{"kelvra recalc --check of 1,000 ordinary returns, one process", kCheckedReturns / *t,
             Goal::Kind::kAtLeast, 10000, "returns/s"}};
  }

  std::vector<Goal> PrintCommand() {
    const std::string dir = work_ + "/printed";
    const std::string out = work_ + "/printed-lists";
    fs::create_directories(out);
    if (!MakeReturns(dir, kPrintedReturns, true)) return {Failed("kelvra print")};
    Program p{{kelvra_, "print", "--mode", "draft", "--to", out}, Env(work_ + "/home")};
    for (int n = 1; n <= kPrintedReturns; ++n) p.args.push_back(ReturnPath(dir, n));
    const std::optional<double> t = MedianOf(p, kRuns);
    if (!t || ListFiles(out) != kPrintedReturns) return {Failed("kelvra print")};
    return {{"kelvra print of 1,000 returns in Draft", kPrintedReturns / *t, Goal::Kind::kAtLeast, 2000,
             "returns/s"}};
  }

  // Marks every saved return in the print list and prints all forms in Draft, each into its
  // own list file.
  std::vector<Goal> ScreenPrint() {
    const std::string home = work_ + "/screen-home";
    if (!ScreenHome(home) || !MakeReturns(home + "/RETURNS", kScreenReturns, true)) {
      return {Failed("the screen program's print run")};
    }
    const std::string keys = work_ + "/print.keys";
    std::ofstream(keys) << "2<F9><Enter>5\n";
    std::vector<double> headless, terminal;
    for (int i = 0; i < kRuns; ++i) {
      fs::remove_all(home + "/LISTS");
      fs::create_directories(home + "/LISTS");
      const std::optional<double> t = Run({{kelvra_, "--keys", keys}, Env(home)});
      if (!t || ListFiles(home + "/LISTS") != kScreenReturns) return {Failed("the headless print run")};
      headless.push_back(*t);

      fs::remove_all(home + "/LISTS");
      fs::create_directories(home + "/LISTS");
      Terminal term({{kelvra_}, Env(home)});
      if (!term.ok()) return {Failed("the print run on a terminal")};
      term.Type("2\x1b[20~\r5");  // print saved returns, F9 marks all, Enter, all forms
      // Until every list file is there, then the screen the run ends on.
      const Clock::time_point deadline = Clock::now() + std::chrono::minutes(2);
      while (ListFiles(home + "/LISTS") != kScreenReturns && Clock::now() < deadline) {
        term.ReadUntilQuiet(std::chrono::milliseconds(100));
      }
      term.ReadUntilQuiet(std::chrono::milliseconds(500));
      if (ListFiles(home + "/LISTS") != kScreenReturns) return {Failed("the print run on a terminal")};
      terminal.push_back(term.SecondsToLastOutput());
    }
    const double h = Median(headless), t = Median(terminal);
    std::printf("print of %d saved returns by the screen program: headless %.3f s, on a terminal %.3f s\n",
                kScreenReturns, h, t);
    return {{"screen program print on a terminal against headless (ratio)", t / h, Goal::Kind::kAtMost, 1.2, "x"}};
  }

  // The form editor on a saved return: one character typed into a field, then the next page.
  std::vector<Goal> TerminalBytes() {
    const std::string home = work_ + "/screen-home";
    std::vector<double> keystroke, page;
    for (int i = 0; i < kRuns; ++i) {
      Terminal term({{kelvra_}, Env(home)});
      if (!term.ok()) return {Failed("bytes to the terminal")};
      term.ReadUntilQuiet(std::chrono::milliseconds(300));
      term.Type("12\r");  // the return menu, a saved return, the first in the list
      term.ReadUntilQuiet(std::chrono::milliseconds(300));
      term.Type("\x1b[6~");  // PgDn
      page.push_back(static_cast<double>(term.ReadUntilQuiet(std::chrono::milliseconds(300))));
      term.Type("\x1b[5~");  // PgUp, back to the first field of the first page
      term.ReadUntilQuiet(std::chrono::milliseconds(300));
      term.Type("7");
      keystroke.push_back(static_cast<double>(term.ReadUntilQuiet(std::chrono::milliseconds(300))));
    }
    return {{"bytes sent to the terminal for one typed character", Median(keystroke), Goal::Kind::kBelow, 32,
             "bytes"},
            {"bytes sent to the terminal for a change of page in the editor", Median(page), Goal::Kind::kBelow,
             12 * 1024, "bytes"}};
  }

  bool ok() const { return !work_.empty(); }

 private:
  static std::string ReturnPath(const std::string& dir, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "R%07d.R93", n);
    return dir + "/" + name;
  }
  static int ListFiles(const std::string& dir) {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".LDT" && entry.file_size() > 0) ++count;
    }
    return count;
  }
  // The data directory, the list directory, and the print settings: all forms, Draft, to a
  // list file, no letter, invoice or organizer, one copy.
  static bool ScreenHome(const std::string& home) {
    fs::create_directories(home + "/RETURNS");
    fs::create_directories(home + "/LISTS");
    std::ofstream(home + "/FI93.OPT", std::ios::binary) << "BC:\\RETURNS\\\r\nbC:\\LISTS\\\r\nD11NN1NNNNYN1YYN1Y\r\n";
    return fs::exists(home + "/FI93.OPT");
  }
  static Goal Failed(const std::string& what) {
    return {what + ": the run failed", 0, Goal::Kind::kAtLeast, 1, ""};
  }

  std::string kelvra_, makeReturns_, disk_, work_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: process_bench BUILD-DIRECTORY\n", stderr);
    return 2;
  }
  Bench bench(argv[1]);
  if (!bench.ok()) return 3;
  std::vector<Goal> goals;
  for (auto part : {&Bench::StartUp, &Bench::RecalcCheck, &Bench::PrintCommand, &Bench::ScreenPrint,
                    &Bench::TerminalBytes}) {
    for (const Goal& g : (bench.*part)()) goals.push_back(g);
  }
  return kelvra::bench::ReportGoals(goals) ? 0 : 1;
}
