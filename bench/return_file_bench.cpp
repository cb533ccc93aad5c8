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
#include <string>
#include <vector>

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

constexpr std::uint8_t kF1040 = 1, kSchC = 6, kSchD = 7, kShortTerm = 9, kF4562 = 24, kStatement = 41,
                       kW2 = 43, kF1099R = 44;
constexpr std::uint8_t kLine7 = 95, kLine12 = 111, kLine13 = 112, kLine16 = 116, kLine22 = 131;
constexpr std::string_view kDataDirectory = "C:\\KELVRA\\DATA";
constexpr int kListedReturns = 500;
constexpr std::size_t kHeaderTagAt = 2;  // where a return file's first record holds its tag

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// The places of the types in the return: the generated ones where a form has them, else
// twenty amounts.
std::vector<forms::FieldPlace> PlacesOf(const core::System& sys, std::uint8_t t) {
  const auto generated = sys.store.places[t];
  if (!generated.empty()) return {generated.begin(), generated.end()};
  std::vector<forms::FieldPlace> places;
  for (int i = 0; i < 20; ++i) places.push_back({static_cast<std::uint16_t>(4 * i), 4, '$'});
  return places;
}

// One page with a field per place, of the place's class and width, so that every field a
// saved copy holds has its field on the screen when the copy is loaded.
std::string ScreenOf(const std::vector<forms::FieldPlace>& places) {
  static constexpr std::string_view kClasses = "ABYIN$%Z@X";
  std::string s = "-" + Byte(1);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const forms::FieldPlace& p = places[i];
    const int length = p.fieldClass == 'A' ? p.width - 1 : p.width == 4 ? 10 : p.width == 2 ? 5 : 1;
    s += Byte(2 + static_cast<int>(i % 20)) + Byte(2) + Byte(static_cast<int>(kClasses.find(p.fieldClass))) +
         Byte(length) + Byte(0xFF);
  }
  return s + "~";
}

struct Scratch {
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvra-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    std::filesystem::create_directories(path + "/KELVRA/DATA");
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  platform::DriveMap Drives() const {
    platform::DriveMap map;
    map.Map('C', path);
    return map;
  }
  std::string DataPath() const { return path + "/KELVRA/DATA"; }
  std::string path;
};

// A return of 100 copies of eight form types, with amounts in its W-2s and statements and
// the rest computed, under the name BENCH in the data directory's setting.
struct BenchReturn {
  explicit BenchReturn(int tempMode) : files(scratch.Drives()) {
    files.SelectDrive('C');
    files.ChangeDirectory("C:\\KELVRA");
    for (std::size_t t = 0; t < core::kFormTypeCount; ++t) {
      sys.forms[t].DataSize = core::DataSize[t];
      sys.forms[t].MaxCopies = 1;
    }
    const std::vector<std::uint8_t> types = {kF1040, kSchC,      kSchD, kShortTerm,
                                             kF4562, kStatement, kW2,   kF1099R};
    for (const std::uint8_t t : types) {
      if (t != kF1040 && t != kSchD) sys.forms[t].MaxCopies = 30;
    }
    // The form screen file: the index of 77 offsets, then the screens.
    std::string index(core::kScreenIndexBytes, '\0');
    std::string body;
    for (const std::uint8_t t : types) {
      const auto at = static_cast<std::uint32_t>(core::kScreenIndexBytes + body.size());
      for (int b = 0; b < 4; ++b)
        index[(t - 1u) * 4 + static_cast<unsigned>(b)] = static_cast<char>((at >> (8 * b)) & 0xFF);
      sys.forms[t].ScreenOffset = static_cast<std::int32_t>(at);
      places[t] = PlacesOf(sys, t);
      sys.store.places[t] = places[t];
      body += ScreenOf(places[t]);
    }
    std::ofstream(scratch.path + "/KELVRA/FI93.S93", std::ios::binary) << index + body;

    sys.options.TempDirectory = "C:\\KELVRA";
    sys.options.DataDirectory = std::string(kDataDirectory);
    sys.temp.Name = core::TempWorkFileName(sys.options.TempDirectory);
    sys.temp.TempFileMode = tempMode;
    sys.options.RoundToDollars = 'Y';
    core::ReserveFormMemory(sys);
    sys.store.copies[0] = core::MainFormCopy(kF1040);
    sys.screens.MakeScreenCurrent(kF1040);
    Build();
    sys.CurrentReturnName = "BENCH   ";
    sys.ReturnDescription = "Benchmark return of 100  ";
  }

  int Add(std::uint8_t t, int parent, std::uint8_t field) {
    return core::AddFormCopy(sys, t, parent, field, field);
  }

  // 100 copies: the main form; 25 W-2s; 15 statements on W-2 box 14 and 5 inside those; 3
  // statements on line 22; Schedule D with 20 short-term lists; 5 Schedules C with two Forms
  // 4562 each; 15 Forms 1099-R.
  void Build() {
    std::vector<int> w2s, statements;
    for (int i = 0; i < 25; ++i) w2s.push_back(Add(kW2, 0, kLine7));
    for (int i = 0; i < 15; ++i)
      statements.push_back(Add(kStatement, w2s[static_cast<std::size_t>(i)], forms::w2::BOX14_AMOUNT));
    for (int i = 0; i < 5; ++i) Add(kStatement, statements[static_cast<std::size_t>(i)], forms::stmt::AMOUNT_2);
    for (int i = 0; i < 3; ++i) Add(kStatement, 0, kLine22);
    const int schD = Add(kSchD, 0, kLine13);
    for (int i = 0; i < 20; ++i) Add(kShortTerm, schD, 21);
    for (int i = 0; i < 5; ++i) {
      const int schC = Add(kSchC, 0, kLine12);
      Add(kF4562, schC, 5);
      Add(kF4562, schC, 5);
    }
    for (int i = 0; i < 15; ++i) Add(kF1099R, 0, kLine16);
    for (int n = 1; n <= sys.store.LastCopyIndex; ++n) {
      const std::uint8_t type = sys.store.copies[static_cast<std::size_t>(n)].CopyType;
      if (type != kStatement && type != kW2) continue;
      sys.screens.MakeScreenCurrent(type);
      core::SelectCopy(sys, type, n);
      calc::FormLines lines(sys, type);
      if (type == kW2) {
        lines.Put(forms::w2::BOX1, 2500000 + 1000 * n);
        lines.Put(forms::w2::BOX2, 300000 + 100 * n);
      } else {
        lines.PutText(forms::stmt::DESCRIPTION_1, "Item");
        lines.Put(forms::stmt::AMOUNT_1, 12345 + n);
        lines.Put(forms::stmt::AMOUNT_3, 100);
      }
    }
    calc::RecalcReturn(sys);  // every copy has its place in the work file from here on
  }

  Scratch scratch;
  platform::DosFileSystem files;
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  platform::PrinterPorts printers{scratch.path, platform::EnvironmentFrom({})};
  platform::ProgramRunner programs{console};
  platform::MemoryBlocks memory;
  platform::Platform host{adapter, keys, console, clock, files, printers, programs, memory};
  ui::Toolkit tk{adapter, keys, console, clock};
  core::System sys{host, tk};
  std::vector<forms::FieldPlace> places[core::kFormTypeCount];
};

const char* ModeLabel(std::int64_t mode) { return mode == core::kOpenPerUse ? "open per use" : "kept open"; }

ReplaceAnswer ReplaceWithoutBackup() { return ReplaceAnswer::kReplaceWithoutBackup; }

// Each save after the first replaces the return file, as saving a return again does.
void BM_SaveReturnOf100Copies(benchmark::State& state) {
  BenchReturn r(static_cast<int>(state.range(0)));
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
  BenchReturn r(static_cast<int>(state.range(0)));
  if (SaveReturnFile(r.sys, kDataDirectory, ReplaceWithoutBackup) != 1) state.SkipWithError("the save failed");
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
  FullDirectory() : r(core::kKeepOpen) {
    r.sys.options.ListSortOrder = '2';
    SaveReturnFile(r.sys, kDataDirectory, ReplaceWithoutBackup);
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

BENCHMARK(BM_SaveReturnOf100Copies)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_LoadReturnOf100Copies)->Arg(core::kOpenPerUse)->Arg(core::kKeepOpen);
BENCHMARK(BM_ReadDirectoryOf500ByName);
BENCHMARK(BM_ReadDirectoryOf500WithDescriptions)->Arg(kListRowsPerPage)->Arg(kListedReturns);

}  // namespace
}  // namespace kelvra::returns

BENCHMARK_MAIN();
