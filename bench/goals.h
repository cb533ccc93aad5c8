// Goals of the benchmarks: each figure a benchmark measures is printed beside the goal it
// must meet, with PASS or FALLS SHORT. Figures are medians over repetitions, since the
// machine the benchmarks run on is shared.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kelvra::bench {

// A figure and the goal it is held to: below (or at most) the limit, or at least it.
struct Goal {
  enum class Kind { kBelow, kAtMost, kAtLeast };
  std::string what;   // "whole recalculation of the 100-copy return"
  double figure = 0;  // in the unit below
  Kind kind = Kind::kBelow;
  double limit = 0;
  std::string unit;   // "ms", "returns/s", "bytes"
  bool Met() const {
    switch (kind) {
      case Kind::kBelow: return figure < limit;
      case Kind::kAtMost: return figure <= limit;
      case Kind::kAtLeast: return figure >= limit;
    }
    return false;
  }
};

// Prints "what: figure unit (goal: < limit unit) PASS" or "... FALLS SHORT"; returns Met().
inline bool ReportGoal(const Goal& g) {
  const char* relation = g.kind == Goal::Kind::kBelow ? "<" : g.kind == Goal::Kind::kAtMost ? "<=" : ">=";
  std::printf("GOAL %-64s %10.4g %-10s (goal %s %g %s)  %s\n", g.what.c_str(), g.figure, g.unit.c_str(),
              relation, g.limit, g.unit.c_str(), g.Met() ? "PASS" : "FALLS SHORT");
  std::fflush(stdout);
  return g.Met();
}

// Reports every goal; true when all were met.
inline bool ReportGoals(const std::vector<Goal>& goals) {
  bool all = true;
  for (const Goal& g : goals) all = ReportGoal(g) && all;
  return all;
}

}  // namespace kelvra::bench
