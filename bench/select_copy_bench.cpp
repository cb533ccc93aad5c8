// Switching the live copy between two copies of one form type: one park and one restore
// through the temporary work file per switch, in each of its two modes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/benchmark_goals.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_memory.h"
#include "core/system.h"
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

namespace kelvra::core {
namespace {

constexpr std::uint8_t kW2 = 43;

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// A W-2-sized screen: 50 fields of texts and amounts, as a form screen file.
std::string FormScreenFile() {
  std::string screen = "-" + Byte(1);
  for (int i = 0; i < 50; ++i) {
    const bool text = i % 3 == 0;
    screen +=
        Byte(2 + i % 20) + Byte(10 + 30 * (i / 20)) + Byte(text ? 0 : 5) + Byte(text ? 20 : 10) + Byte(0xFF);
  }
  screen += "~";
  std::string index(kScreenIndexBytes, '\0');
  const auto at = static_cast<std::uint32_t>(kScreenIndexBytes);
  for (int b = 0; b < 4; ++b)
    index[static_cast<std::size_t>((kW2 - 1) * 4 + b)] = static_cast<char>((at >> (8 * b)) & 0xFF);
  return index + screen;
}

struct Scratch {
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvra-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    std::filesystem::create_directories(path + "/KELVRA");
    std::ofstream(path + "/KELVRA/FI93.S93", std::ios::binary) << FormScreenFile();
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
  std::string path;
};

void BM_SelectCopyBetweenTwoCopies(benchmark::State& state) {
  Scratch scratch;
  platform::DosFileSystem files(scratch.Drives());
  files.SelectDrive('C');
  files.ChangeDirectory("C:\\KELVRA");
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  platform::PrinterPorts printers(scratch.path, platform::EnvironmentFrom({}));
  platform::ProgramRunner programs(console);
  platform::MemoryBlocks memory;
  platform::Platform host{adapter, keys, console, clock, files, printers, programs, memory};
  ui::Toolkit tk(adapter, keys, console, clock);
  System sys(host, tk);

  for (std::size_t t = 0; t < kFormTypeCount; ++t) sys.forms[t].DataSize = DataSize[t];
  sys.forms[kW2].MaxCopies = 25;
  sys.forms[kW2].ScreenOffset = kScreenIndexBytes;
  sys.options.TempDirectory = "C:\\KELVRA";
  sys.temp.Name = TempWorkFileName(sys.options.TempDirectory);
  sys.temp.TempFileMode = static_cast<int>(state.range(0));
  if (ReserveFormMemory(sys) != 1) {
    state.SkipWithError("the form store could not be reserved");
    return;
  }
  sys.store.copies[0] = MainFormCopy(1);
  const int first = AddFormCopy(sys, kW2, 0, 95, 96);
  const int second = AddFormCopy(sys, kW2, 0, 95, 96);
  // Both copies then have their place in the work file.
  if (sys.screens.MakeScreenCurrent(kW2) != 1 || SelectCopy(sys, kW2, first) != 1 || SelectCopy(sys, kW2, second) != 1) {
    state.SkipWithError("the copies could not be parked");
    return;
  }

  int next = first;
  for (auto _ : state) {
    if (SelectCopy(sys, kW2, next) != 1) {
      state.SkipWithError("the temporary work file failed");
      break;
    }
    next = next == first ? second : first;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == kOpenPerUse ? "open per use" : "kept open");
  CloseTempWorkFile(files, sys.temp);
}

BENCHMARK(BM_SelectCopyBetweenTwoCopies)->Arg(kOpenPerUse)->Arg(kKeepOpen);

}  // namespace
}  // namespace kelvra::core

// Switching copies whose records the work file already holds costs no system call.
int main(int argc, char** argv) {
  using namespace kelvra::bench;
  return RunBenchmarksWithGoals(
      argc, argv,
      {RealTimeBelow("BM_SelectCopyBetweenTwoCopies/" + std::to_string(kelvra::core::kKeepOpen),
                     "SelectCopy between two parked copies, work file kept open", 1, "us")});
}
