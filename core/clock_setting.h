// The clock a run reads: the machine's, or the fixed time KELVRA_CLOCK gives
// ("YYYY-MM-DD HH:MM"), so that the dates a run shows and prints can be reproduced.
#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/environment.h"

namespace kelvra::core {

// The time the text names, "YYYY-MM-DD HH:MM" (or with a T between); nothing for any other
// text.
std::optional<platform::LocalTime> ParseClock(const std::string& text);

// What KELVRA_CLOCK asks for: no fixed time when it is not set; the error text when it does
// not read as a time.
struct ClockSetting {
  std::optional<platform::LocalTime> fixed;
  std::string error;
  bool ok() const { return error.empty(); }
};
ClockSetting ClockFromEnvironment(const platform::EnvironmentLookup& environment);

// The machine's clock, or the fixed time of the setting when it has one.
class RunClock final : public platform::Clock {
 public:
  explicit RunClock(std::optional<platform::LocalTime> fixed = std::nullopt) : fixed_(fixed) {}
  platform::LocalTime Now() override { return fixed_ ? *fixed_ : system_.Now(); }

 private:
  platform::SystemClock system_;
  std::optional<platform::LocalTime> fixed_;
};

}  // namespace kelvra::core
