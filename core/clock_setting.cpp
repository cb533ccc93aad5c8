#include "core/clock_setting.h"

#include <cstdio>

namespace kelvra::core {

std::optional<platform::LocalTime> ParseClock(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  char sep = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d", &y, &mo, &d, &sep, &h, &mi) != 6) return std::nullopt;
  if ((sep != ' ' && sep != 'T') || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
      mi > 59) {
    return std::nullopt;
  }
  return platform::LocalTime{y, mo, d, h, mi, 0};
}

ClockSetting ClockFromEnvironment(const platform::EnvironmentLookup& environment) {
  const std::optional<std::string> text = environment("KELVRA_CLOCK");
  if (!text) return {};
  if (const std::optional<platform::LocalTime> time = ParseClock(*text)) return {time, {}};
  return {std::nullopt, "KELVRA_CLOCK must read YYYY-MM-DD HH:MM, not " + *text};
}

}  // namespace kelvra::core
