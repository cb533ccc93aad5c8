/*
 * Reads the host clock as local time, with years since 1900 and zero-based months made plain.
 */
#include "platform/clock.h"

#include <ctime>

namespace kelvra::platform {

LocalTime SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace kelvra::platform
