#include "platform/printer_ports.h"

#include <fcntl.h>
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

bool CanOpenFile(const std::string& file) {
  if (file.empty()) return false;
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
    if (port.target.file.empty()) return false;
    port.fd = ::open(port.target.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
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
    return CanOpenFile(port->target.file) ? kStatusReady : kStatusNotReady;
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
