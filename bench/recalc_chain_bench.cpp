// Recalculating: on the return of 100 copies with real figures, the chain of one copy (as
// every editor action does) and the whole return in its two passes; and the whole of each
// ordinary return built on the program disk. The cost is that of making each copy of the
// chain live (screens from their cache, copies parked and brought back through the work
// file), the copies' own routines and the main computation.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_return.h"
#include "bench/benchmark_goals.h"
#include "bench/ordinary_returns.h"
#include "calc/recalc_driver.h"
#include "core/temp_work_file.h"

namespace kelvra::calc {
namespace {

using bench::BenchReturn;
using bench::OrdinaryReturn;

const char* ModeLabel(std::int64_t mode) { return mode == core::kOpenPerUse ? "open per use" : "kept open"; }

// The editor on one copy four levels deep (a statement in a statement on a W-2): four
// routines, and the statement one level up is a different copy of the same type, so each
// recalculation parks and brings back statements.
void BM_RecalcChainOfTheDeepestCopy(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)), true);
  if (r.sys.store.LastCopyIndex != 99) state.SkipWithError("the return does not have 100 copies");
  for (auto _ : state) RecalcChain(r.sys, r.deepest);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(ModeLabel(state.range(0)));
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

// The editor moving from copy to copy through the whole return, one chain per move.
void BM_RecalcChainOfEachCopyInTurn(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)), true);
  int next = 0;
  for (auto _ : state) {
    RecalcChain(r.sys, next);
    next = next == r.sys.store.LastCopyIndex ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(ModeLabel(state.range(0)));
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

void BM_RecalcReturn(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)), true);
  for (auto _ : state) RecalcReturn(r.sys);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(ModeLabel(state.range(0)));
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

// The whole recalculation of an ordinary return, as `recalc --check` does for each return.
void BM_RecalcOrdinaryReturn(benchmark::State& state) {
  const auto kind = static_cast<OrdinaryReturn>(state.range(0));
  bench::Scratch scratch;
  bench::OrdinarySession session(KELVRA_PROGRAM_DISK, scratch.path);
  if (!session.error.empty() || !session.Build(kind)) {
    state.SkipWithError("the return could not be built on the program disk");
    return;
  }
  for (auto _ : state) RecalcReturn(session.sys());
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(bench::NameOf(kind));
}

BENCHMARK(BM_RecalcChainOfTheDeepestCopy)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_RecalcChainOfEachCopyInTurn)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_RecalcReturn)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_RecalcOrdinaryReturn)->DenseRange(0, 3);

}  // namespace
}  // namespace kelvra::calc

int main(int argc, char** argv) {
  using namespace kelvra::bench;
  const std::string keptOpen = std::to_string(kelvra::core::kKeepOpen);
  std::vector<BenchmarkGoal> goals = {
      RealTimeBelow("BM_RecalcReturn/" + keptOpen, "whole recalculation of the 100-copy return", 0.3, "ms"),
      RealTimeBelow("BM_RecalcChainOfEachCopyInTurn/" + keptOpen,
                    "one copy's chain in the 100-copy return (each in turn)", 20, "us"),
      RealTimeBelow("BM_RecalcChainOfTheDeepestCopy/" + keptOpen, "the chain of its deepest copy (four levels)", 20,
                    "us"),
  };
  // In one process, 10,000 returns a second leave each ordinary return 100 us.
  for (int kind = 0; kind <= 3; ++kind) {
    goals.push_back(RealTimeBelow("BM_RecalcOrdinaryReturn/" + std::to_string(kind),
                                  std::string("whole recalculation of an ordinary return: ") +
                                      NameOf(static_cast<OrdinaryReturn>(kind)),
                                  100, "us"));
  }
  return RunBenchmarksWithGoals(argc, argv, goals);
}
