#include "platform/terminal_keyboard.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <unistd.h>

#include "platform/pc_keys.h"

namespace kelvra::platform {
namespace {

// Whole milliseconds until t, rounded up so that a wait does not end just short of it.
int MsUntil(std::chrono::steady_clock::time_point t, std::chrono::steady_clock::time_point now) {
  if (t <= now) return 0;
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(t - now).count();
  return static_cast<int>(std::min<long long>((us + 999) / 1000, 1 << 30));
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(int fd, KeyDecoder decoder, int escTimeoutMs)
    : fd_(fd), decoder_(std::move(decoder)), escTimeout_(std::max(0, escTimeoutMs)) {}

void TerminalKeyboard::TakeDecoded(bool afterPause) {
  for (;;) {
    auto key = afterPause ? decoder_.NextAfterPause() : decoder_.Next();
    if (!key) return;
    queue_.push_back(Pending{*key, decoder_.LastBytes()});
  }
}

TerminalKeyboard::ReadResult TerminalKeyboard::ReadInput(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  const int ready = poll(&p, 1, timeoutMs);
  if (ready == 0) return ReadResult::kTimeout;
  if (ready < 0) return errno == EINTR ? ReadResult::kInterrupted : (closed_ = true, ReadResult::kData);
  char buffer[256];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    lastInput_ = Clock::now();
    return ReadResult::kData;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return ReadResult::kInterrupted;
  closed_ = true;  // end of file, or the terminal is gone
  return ReadResult::kData;
}

bool TerminalKeyboard::Fill(const Clock::time_point* deadline) {
  for (;;) {
    TakeDecoded(false);
    if (!queue_.empty()) return true;
    if (closed_) {
      TakeDecoded(true);
      if (!queue_.empty()) return true;
      throw InputExhausted();
    }
    const auto now = Clock::now();
    if (decoder_.HasPending() && now >= lastInput_ + escTimeout_) {
      TakeDecoded(true);  // nothing followed: what is held is complete (a lone Esc)
      continue;
    }
    int timeout = deadline != nullptr ? MsUntil(*deadline, now) : -1;
    if (decoder_.HasPending()) {
      const int esc = MsUntil(lastInput_ + escTimeout_, now);
      timeout = timeout < 0 ? esc : std::min(timeout, esc);
    }
    const bool lastLook = deadline != nullptr && now >= *deadline;
    const ReadResult r = ReadInput(timeout);
    if (r == ReadResult::kData) continue;
    if (deadline != nullptr && (r == ReadResult::kInterrupted || lastLook)) return false;
    if (deadline != nullptr && Clock::now() >= *deadline && !decoder_.HasPending()) return false;
  }
}

bool TerminalKeyboard::KeyAvailable(int waitMs) {
  if (!queue_.empty()) return true;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, waitMs));
  return Fill(&deadline);
}

KeyPress TerminalKeyboard::ReadKey() {
  if (queue_.empty()) Fill(nullptr);
  Pending next = std::move(queue_.front());
  queue_.pop_front();
  lastBytes_ = std::move(next.bytes);
  if (next.key == Extended(scan::kIns)) shift_ ^= kShiftInsert;
  return next.key;
}

}  // namespace kelvra::platform
