#include "platform/printer_ports.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "platform/host_process.h"

namespace kelvra::platform {
namespace {

constexpr std::size_t kBufferSize = 4096;

// A write that reports a closed pipe as EPIPE instead of letting SIGPIPE end the program.
ssize_t WriteQuietly(int fd, const std::uint8_t* data, std::size_t count) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t saved;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &saved);
  const ssize_t n = ::write(fd, data, count);
  const int err = errno;
  if (n < 0 && err == EPIPE && !alreadyPending) {
    const timespec now{};
    sigtimedwait(&pipeSignal, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  errno = err;
  return n;
}

// False when the target file is confined to a directory and is a link out of it or exists
// there as something other than a plain file.
bool StaysConfined(const PrinterTarget& target) {
  if (target.confinedTo.empty()) return true;
  struct stat st {};
  if (::lstat(target.file.c_str(), &st) != 0) return errno == ENOENT;
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(target.file, ec);
  const std::filesystem::path root = std::filesystem::canonical(target.confinedTo, ec);
  if (ec || real.parent_path() != root) return false;
  return ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens the file target for appending; -1 when it cannot be opened or is refused. A
// confined file is opened without blocking and checked again on the descriptor, so a FIFO
// put in its place meanwhile cannot hold the print up.
int OpenTargetFile(const PrinterTarget& target) {
  if (target.file.empty() || !StaysConfined(target)) return -1;
  const bool confined = !target.confinedTo.empty();
  const int fd = ::open(target.file.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (confined ? O_NONBLOCK : 0), 0666);
  if (fd < 0 || !confined) return fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool CanOpenFile(const PrinterTarget& target) {
  const std::string& file = target.file;
  if (file.empty() || !StaysConfined(target)) return false;
  if (::access(file.c_str(), F_OK) == 0) return ::access(file.c_str(), W_OK) == 0;
  const std::string dir = std::filesystem::path(file).parent_path().string();
  return ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

PrinterTarget ParsePrinterTarget(const std::string& value) {
  PrinterTarget target;
  if (!value.empty() && value.front() == '|') {
    target.kind = PrinterTarget::Kind::kPipe;
    target.command = SplitCommandLine(std::string_view(value).substr(1));
  } else {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(value, ec);
    target.file = ec ? value : absolute.string();
  }
  return target;
}

PrinterPorts::PrinterPorts(const std::string& homeDir, const EnvironmentLookup& environment) {
  for (int n = 1; n <= kPortCount; ++n) {
    const std::string name = "LPT" + std::to_string(n);
    Port& port = ports_[static_cast<std::size_t>(n - 1)];
    if (auto value = environment("KELVRA_" + name)) {
      port.target = ParsePrinterTarget(*value);
    } else if (!homeDir.empty()) {
      port.target.file = (std::filesystem::path(homeDir) / (name + ".PRN")).string();
      port.target.confinedTo = homeDir;
    }
  }
}

PrinterPorts::~PrinterPorts() { CloseAll(); }

PrinterPorts::Port* PrinterPorts::Find(int port) {
  if (port < 1 || port > kPortCount) return nullptr;
  return &ports_[static_cast<std::size_t>(port - 1)];
}

const PrinterTarget* PrinterPorts::Target(int port) const {
  if (port < 1 || port > kPortCount) return nullptr;
  return &ports_[static_cast<std::size_t>(port - 1)].target;
}

bool PrinterPorts::OpenJob(Port& port) {
  if (port.target.kind == PrinterTarget::Kind::kFile) {
    port.fd = OpenTargetFile(port.target);
    return port.fd >= 0;
  }
  if (port.target.command.empty()) return false;
  const ProgramLookup program = FindProgram(port.target.command.front());
  if (!program.ok()) return false;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  SpawnStreams streams;
  streams.input = fds[0];
  streams.nullOutput = true;  // a print command's chatter must not land on the screen
  const int err = SpawnProgram(program.path, port.target.command, streams, port.child);
  ::close(fds[0]);
  if (err != 0) {
    ::close(fds[1]);
    port.child = -1;
    return false;
  }
  port.fd = fds[1];
  return true;
}

bool PrinterPorts::FlushJob(Port& port) {
  std::size_t done = 0;
  while (done < port.buffer.size()) {
    const ssize_t n = WriteQuietly(port.fd, port.buffer.data() + done, port.buffer.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      port.failed = true;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  port.buffer.clear();
  return !port.failed;
}

std::uint8_t PrinterPorts::Status(int number) {
  Port* port = Find(number);
  if (port == nullptr) return kStatusNoPort;
  if (port->fd >= 0) return port->failed ? kStatusNotReady : kStatusReady;
  if (port->target.kind == PrinterTarget::Kind::kFile) {
    return CanOpenFile(port->target) ? kStatusReady : kStatusNotReady;
  }
  if (port->target.command.empty()) return kStatusNotReady;
  return FindProgram(port->target.command.front()).ok() ? kStatusReady : kStatusNotReady;
}

std::uint8_t PrinterPorts::Initialize(int number) { return Status(number); }

std::uint8_t PrinterPorts::Write(int number, std::uint8_t byte) {
  Port* port = Find(number);
  if (port == nullptr) return kStatusNoPort;
  if (port->fd < 0 && !OpenJob(*port)) return kStatusNotReady;
  if (port->failed) return kStatusNotReady;
  port->buffer.push_back(byte);
  if (port->buffer.size() >= kBufferSize && !FlushJob(*port)) return kStatusNotReady;
  return kStatusReady;
}

std::uint8_t PrinterPorts::Flush(int number) {
  Port* port = Find(number);
  if (port == nullptr) return kStatusNoPort;
  if (port->fd < 0) return Status(number);
  return FlushJob(*port) ? kStatusReady : kStatusNotReady;
}

std::uint8_t PrinterPorts::Close(int number) {
  Port* port = Find(number);
  if (port == nullptr) return kStatusNoPort;
  if (port->fd < 0) return Status(number);
  bool good = FlushJob(*port);
  ::close(port->fd);
  port->fd = -1;
  if (port->child > 0) {
    good = WaitForProgram(port->child) == 0 && good;
    port->child = -1;
  }
  port->failed = false;
  return good ? kStatusReady : kStatusNotReady;
}

void PrinterPorts::CloseAll() {
  for (int n = 1; n <= kPortCount; ++n) Close(n);
}

}  // namespace kelvra::platform
