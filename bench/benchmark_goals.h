// Runs the benchmarks of a program with repetitions and holds the medians of named runs to
// goals: a figure is a run's real or CPU time per iteration, or one of its counters.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/goals.h"

namespace kelvra::bench {

struct BenchmarkGoal {
  std::string run;    // the benchmark's run name, "BM_RecalcReturn/2"
  std::string what;   // what the figure is, as the goal line says it
  enum class Figure { kRealTime, kCpuTime, kCounter } figure = Figure::kRealTime;
  std::string counter;           // for kCounter
  double scale = 1;              // from the run's unit (or the counter) to the goal's unit
  Goal::Kind kind = Goal::Kind::kBelow;
  double limit = 0;
  std::string unit;
};

// Goals on a run's real or CPU time per iteration, in "ms" or "us", or on one of its counters.
inline double SecondsTo(const std::string& unit) { return unit == "ms" ? 1e3 : unit == "us" ? 1e6 : 1; }
inline BenchmarkGoal RealTimeBelow(std::string run, std::string what, double limit, std::string unit) {
  const double scale = SecondsTo(unit);
  return {std::move(run), std::move(what), BenchmarkGoal::Figure::kRealTime, "", scale, Goal::Kind::kBelow, limit,
          std::move(unit)};
}
inline BenchmarkGoal CpuTimeBelow(std::string run, std::string what, double limit, std::string unit) {
  BenchmarkGoal g = RealTimeBelow(std::move(run), std::move(what), limit, std::move(unit));
  g.figure = BenchmarkGoal::Figure::kCpuTime;
  return g;
}
inline BenchmarkGoal CounterGoal(std::string run, std::string what, std::string counter, Goal::Kind kind,
                                 double limit, std::string unit) {
  return {std::move(run), std::move(what), BenchmarkGoal::Figure::kCounter, std::move(counter), 1, kind, limit,
          std::move(unit)};
}

// The console output of the runs, and the medians kept for the goals.
class GoalReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions only the median counts; a single run stands for itself.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
      Kept& kept = medians_[run.run_name.str()];
      kept.real = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      kept.cpu = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [name, counter] : run.counters) kept.counters[name] = counter.value;
    }
  }

  // Seconds of real or CPU time, or the counter's value; nothing when the run did not report.
  bool Figure(const BenchmarkGoal& goal, double& value) const {
    const auto found = medians_.find(goal.run);
    if (found == medians_.end()) return false;
    switch (goal.figure) {
      case BenchmarkGoal::Figure::kRealTime: value = found->second.real; return true;
      case BenchmarkGoal::Figure::kCpuTime: value = found->second.cpu; return true;
      case BenchmarkGoal::Figure::kCounter: {
        const auto c = found->second.counters.find(goal.counter);
        if (c == found->second.counters.end()) return false;
        value = c->second;
        return true;
      }
    }
    return false;
  }

 private:
  struct Kept {
    double real = 0, cpu = 0;  // seconds per iteration
    std::map<std::string, double> counters;
  };
  std::map<std::string, Kept> medians_;
};

// Runs the benchmarks (five repetitions unless the command line says otherwise) and reports
// each goal; 0 when all were met, 1 when one fell short or did not run.
inline int RunBenchmarksWithGoals(int argc, char** argv, const std::vector<BenchmarkGoal>& goals) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  bool given = false;
  for (int i = 1; i < argc; ++i) given = given || std::string(argv[i]).starts_with("--benchmark_repetitions");
  if (!given) {
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool all = true;
  for (const BenchmarkGoal& g : goals) {
    double value = 0;
    if (!reporter.Figure(g, value)) {
      std::printf("GOAL %-64s did not run  FALLS SHORT\n", g.what.c_str());
      all = false;
      continue;
    }
    all = ReportGoal({g.what, value * g.scale, g.kind, g.limit, g.unit}) && all;
  }
  return all ? 0 : 1;
}

}  // namespace kelvra::bench
