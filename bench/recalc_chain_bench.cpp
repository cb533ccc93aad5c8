// Recalculating on a return of 100 copies: the chain of one copy, as every editor action
// does, and the whole return in its two passes. The cost is that of making each copy of the
// chain live (screens from their cache, copies parked and brought back through the temporary
// work file), the copies' own routines and the main computation, which itself runs the
// routines of the forms it depends on.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_return.h"
#include "calc/form_lines.h"
#include "calc/recalc_driver.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_memory.h"
#include "core/system.h"
#include "forms/stmt_fields.h"
#include "forms/w2_fields.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/memory_blocks.h"
#include "platform/platform.h"
#include "platform/printer_ports.h"
#include "platform/program_runner.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "ui/toolkit.h"

namespace kelvra::calc {
namespace {

using kelvra::bench::BenchReturn;

const char* ModeLabel(std::int64_t mode) { return mode == core::kOpenPerUse ? "open per use" : "kept open"; }

// The editor on one copy four levels deep (a statement in a statement on a W-2): four
// routines, and the statement one level up is a different copy of the same type, so each
// recalculation parks and brings back statements.
void BM_RecalcChainOfTheDeepestCopy(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)));
  if (r.sys.store.LastCopyIndex != 99) state.SkipWithError("the return does not have 100 copies");
  for (auto _ : state) RecalcChain(r.sys, r.deepest);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(ModeLabel(state.range(0)));
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

// The editor moving from copy to copy through the whole return, one chain per move.
void BM_RecalcChainOfEachCopyInTurn(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)));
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
  BenchReturn r(static_cast<int>(state.range(0)));
  for (auto _ : state) RecalcReturn(r.sys);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(ModeLabel(state.range(0)));
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

BENCHMARK(BM_RecalcChainOfTheDeepestCopy)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_RecalcChainOfEachCopyInTurn)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_RecalcReturn)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);

}  // namespace
}  // namespace kelvra::calc

BENCHMARK_MAIN();
