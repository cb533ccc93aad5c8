// A disk that fills up, for tests: while the call runs the host lets no file grow past the
// limit, and a write beyond it fails as on a full disk (EFBIG) instead of raising SIGXFSZ.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <utility>

namespace kelvra::platform::testing {

template <class Call>
auto WithFileSizeLimit(rlim_t bytes, Call&& call) {
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
  auto result = std::forward<Call>(call)();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  return result;
}

}  // namespace kelvra::platform::testing
