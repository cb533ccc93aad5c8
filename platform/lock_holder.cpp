#include "platform/lock_holder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <sstream>

namespace kelvra::platform {
namespace {

constexpr std::string_view kProgram = "kelvra";
// A record is one short line; anything longer is not one of ours.
constexpr std::size_t kMaxRecordBytes = 256;
// Names longer than this are cut in the record.
constexpr std::size_t kMaxNameChars = 64;

struct Holder {
  long pid = 0;
  std::string user;
  std::string host;
};

// Printable ASCII without blanks, so that a record read back can neither split its fields
// nor put control bytes on the screen.
std::string Plain(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, kMaxNameChars)) {
    out += c > ' ' && c < 0x7F ? c : '?';
  }
  return out.empty() ? "?" : out;
}

std::string HostName() {
  std::array<char, HOST_NAME_MAX + 1> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return "?";
  // The machine's own name, without its domain: what the preparers call it.
  const std::string_view full(name.data());
  return Plain(full.substr(0, full.find('.')));
}

std::string UserName() {
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return Plain(found->pw_name);
  }
  return std::to_string(::geteuid());
}

Holder ThisProcess() { return Holder{static_cast<long>(::getpid()), UserName(), HostName()}; }

std::string RecordOf(const Holder& h) {
  return std::string(kProgram) + " " + std::to_string(h.pid) + " " + h.user + " " + h.host + "\n";
}

std::optional<Holder> ParseRecord(const std::string& text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  std::istringstream in(text);
  std::string program;
  Holder h;
  if (!(in >> program >> h.pid >> h.user >> h.host) || program != kProgram || h.pid <= 0) return std::nullopt;
  h.user = Plain(h.user);
  h.host = Plain(h.host);
  return h;
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
  // O_NONBLOCK: a FIFO in the record's place must not hold the program up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::string text(kMaxRecordBytes + 1, '\0');
  ssize_t n = -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    while ((n = ::read(fd, text.data(), text.size())) < 0 && errno == EINTR) {
    }
  }
  ::close(fd);
  if (n <= 0 || static_cast<std::size_t>(n) > kMaxRecordBytes) return std::nullopt;
  text.resize(static_cast<std::size_t>(n));
  return text;
}

}  // namespace

std::string HolderRecordPath(const std::string& lockFile, std::string_view upperName) {
  return lockFile + "-" + std::string(upperName);
}

bool WriteHolderRecord(const std::string& path) {
  const std::string record = RecordOf(ThisProcess());
  const std::string temporary = path + "." + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t at = 0; written && at < record.size();) {
    const ssize_t n = ::write(fd, record.data() + at, record.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) written = false;
    else at += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) written = false;
  if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

void RemoveHolderRecord(const std::string& path) { ::unlink(path.c_str()); }

std::optional<std::string> ReadHolderRecord(const std::string& path) {
  const std::optional<std::string> text = ReadSmallFile(path);
  if (!text) return std::nullopt;
  const std::optional<Holder> holder = ParseRecord(*text);
  if (!holder) return std::nullopt;
  // On this host a record whose process is gone is one a killed program left.
  if (holder->host == HostName() && ::kill(static_cast<pid_t>(holder->pid), 0) != 0 && errno == ESRCH) {
    return std::nullopt;
  }
  return holder->user + "@" + holder->host;
}

}  // namespace kelvra::platform
