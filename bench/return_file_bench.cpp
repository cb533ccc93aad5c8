// Return files on the disk: saving a return of 100 copies and loading it back, and reading
// and sorting a directory of 500 saved returns for the list, with and without the
// descriptions the list reads from the headers of the returns it shows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_return.h"
#include "bench/benchmark_goals.h"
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
#include "returns/file_list.h"
#include "returns/return_list.h"
#include "returns/return_reader.h"
#include "returns/return_records.h"
#include "returns/return_save.h"
#include "ui/toolkit.h"

namespace kelvra::returns {
namespace {

constexpr int kListedReturns = 500;
constexpr std::size_t kHeaderTagAt = 2;  // where a return file's first record holds its tag
using bench::BenchReturn;
using bench::kDataDirectory;

const char* ModeLabel(std::int64_t mode) { return mode == core::kOpenPerUse ? "open per use" : "kept open"; }

ReplaceAnswer ReplaceWithoutBackup() { return ReplaceAnswer::kReplaceWithoutBackup; }

// Each save after the first replaces the return file, as saving a return again does.
void BM_SaveReturnOf100Copies(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)), true);
  if (r.sys.store.LastCopyIndex != 99) state.SkipWithError("the return does not have 100 copies");
  for (auto _ : state) {
    if (SaveReturnFile(r.sys, kDataDirectory, ReplaceWithoutBackup) != 1) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  const auto bytes = std::filesystem::file_size(r.scratch.DataPath() + "/BENCH.R93");
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.SetLabel(std::string(ModeLabel(state.range(0))) + ", " + std::to_string(bytes) + " bytes");
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

// Loading parks every copy but the last of each type in the work file.
void BM_LoadReturnOf100Copies(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)), true);
  if (SaveReturnFile(r.sys, kDataDirectory, ReplaceWithoutBackup) != 1)
    state.SkipWithError("the save failed");
  for (auto _ : state) {
    if (ReadReturn(r.sys) != 1) {
      state.SkipWithError("the load failed");
      break;
    }
  }
  if (r.sys.store.LastCopyIndex != 99) state.SkipWithError("the loaded return does not have 100 copies");
  const auto bytes = std::filesystem::file_size(r.scratch.DataPath() + "/BENCH.R93");
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.SetLabel(ModeLabel(state.range(0)));
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

// A data directory of 500 copies of the saved return, under names in no order, so that the
// sort has work to do whatever order the host's directory gives them in.
struct FullDirectory {
  FullDirectory() : r(core::kKeepOpen, true) {
    r.sys.options.ListSortOrder = '2';
    if (SaveReturnFile(r.sys, kDataDirectory, ReplaceWithoutBackup) != 1) {
      throw std::runtime_error("the return to list could not be saved");
    }
    const std::string data = r.scratch.DataPath();
    for (int i = 0; i < kListedReturns; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "T%05d.R93", (i * 7919) % 100000);
      std::filesystem::copy_file(data + "/BENCH.R93", data + "/" + name);
    }
    std::filesystem::remove(data + "/BENCH.R93");
  }

  int Read() {
    r.sys.options.DirectoryStale = true;  // the list in memory would otherwise be reused
    return ReadDirectory(r.sys, list, kDataDirectory, kReturnExtension);
  }

  // The header of each of the first count entries, read as the list reads it for its rows:
  // opened, its first record read, closed. Returns how many carried a header.
  int ReadHeaders(int count) {
    platform::DosFileSystem& fs = r.sys.host.files;
    int headers = 0;
    for (int i = 0; i < count && i < list.ReturnCount(); ++i) {
      const std::optional<std::string> path =
          ReturnFilePath(kDataDirectory, list.entries[static_cast<std::size_t>(i)].name, kReturnExtension);
      if (!path) continue;
      const platform::DosResult opened = fs.Open(*path, platform::DosAccess::kRead);
      if (!opened) continue;
      const int handle = static_cast<int>(opened.value);
      std::array<std::uint8_t, kHeaderRecordBytes> bytes{};
      const platform::DosResult read = fs.Read(handle, bytes);
      fs.Close(handle);
      if (read && read.value == kHeaderRecordBytes && bytes[kHeaderTagAt] == kHeaderTag) ++headers;
      benchmark::DoNotOptimize(bytes);
    }
    return headers;
  }

  BenchReturn r;
  ReturnList list;
};

void BM_ReadDirectoryOf500ByName(benchmark::State& state) {
  FullDirectory d;
  for (auto _ : state) {
    if (d.Read() != kListedReturns) {
      state.SkipWithError("the list does not hold the 500 returns");
      break;
    }
  }
  if (!std::is_sorted(d.list.entries.begin(), d.list.entries.end(),
                      [](const ReturnEntry& a, const ReturnEntry& b) { return ComesBefore(a, b, '2'); }))
    state.SkipWithError("the list is not sorted by name");
  state.SetItemsProcessed(state.iterations() * kListedReturns);
  core::CloseTempWorkFile(d.r.files, d.r.sys.temp);
}

// The directory read and sorted, then the descriptions of a page of the list (or of every
// entry) read from their headers.
void BM_ReadDirectoryOf500WithDescriptions(benchmark::State& state) {
  FullDirectory d;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (d.Read() != kListedReturns || d.ReadHeaders(count) != count) {
      state.SkipWithError("the list or a header could not be read");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kListedReturns);
  state.SetLabel(std::to_string(count) + " headers");
  core::CloseTempWorkFile(d.r.files, d.r.sys.temp);
}

// A save followed by a load, as CPU time, and the commits one save makes: the new file's and
// its directory's.
void BM_SaveAndLoadReturnOf100Copies(benchmark::State& state) {
  BenchReturn r(core::kKeepOpen, true);
  int commits = 0;
  r.files.SetStepHook([&commits](platform::DosFileSystem::Step step) {
    if (step == platform::DosFileSystem::Step::kCommit) ++commits;
  });
  std::int64_t saves = 0;
  for (auto _ : state) {
    if (SaveReturnFile(r.sys, kDataDirectory, ReplaceWithoutBackup) != 1 || ReadReturn(r.sys) != 1) {
      state.SkipWithError("the save or the load failed");
      break;
    }
    ++saves;
  }
  r.files.SetStepHook({});
  state.counters["commits_per_save"] = saves == 0 ? 0 : static_cast<double>(commits) / static_cast<double>(saves);
  state.SetItemsProcessed(state.iterations());
  core::CloseTempWorkFile(r.files, r.sys.temp);
}

BENCHMARK(BM_SaveReturnOf100Copies)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_SaveAndLoadReturnOf100Copies);
BENCHMARK(BM_LoadReturnOf100Copies)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_ReadDirectoryOf500ByName);
BENCHMARK(BM_ReadDirectoryOf500WithDescriptions)->Arg(kListRowsPerPage)->Arg(kListedReturns);

}  // namespace
}  // namespace kelvra::returns

int main(int argc, char** argv) {
  using namespace kelvra::bench;
  return RunBenchmarksWithGoals(
      argc, argv,
      {CpuTimeBelow("BM_SaveAndLoadReturnOf100Copies", "save + load of the 100-copy return, CPU", 0.5, "ms"),
       CounterGoal("BM_SaveAndLoadReturnOf100Copies", "fsync calls of one save (the file and its directory)",
                   "commits_per_save", Goal::Kind::kAtMost, 2, "calls")});
}
