// Local date and time.
#pragma once

namespace kelvra::platform {

struct LocalTime {
  int year = 1994;  // four digits
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime Now() override;
};

// A clock that says what it is told; tests set it.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalTime t = {}) : time_(t) {}
  LocalTime Now() override { return time_; }
  void Set(LocalTime t) { time_ = t; }

 private:
  LocalTime time_;
};

}  // namespace kelvra::platform
