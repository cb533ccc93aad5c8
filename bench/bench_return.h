// A return of 100 copies of eight form types over a scratch drive, for the benchmarks of the
// calculation and of the return file: each form type has a one-page screen with a field per
// place of its line data, the copies hang as a real return's would, and the whole return has
// been recalculated once, so that every copy has its place in the temporary work file.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_lines.h"
#include "calc/recalc_driver.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_memory.h"
#include "core/system.h"
#include "forms/f1099r_fields.h"
#include "forms/schc_fields.h"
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

namespace kelvra::bench {

inline constexpr std::string_view kDataDirectory = "C:\\KELVRA\\DATA";

inline constexpr std::uint8_t kF1040 = 1, kSchC = 6, kSchD = 7, kShortTerm = 9, kF4562 = 24, kStatement = 41,
                              kW2 = 43, kF1099R = 44;
inline constexpr std::uint8_t kLine7 = 95, kLine12 = 111, kLine13 = 112, kLine16 = 116, kLine22 = 131;

inline std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// The places of the types in the return: the generated ones where a form has them, else
// twenty amounts.
inline std::vector<forms::FieldPlace> PlacesOf(const core::System& sys, std::uint8_t t) {
  const auto generated = sys.store.places[t];
  if (!generated.empty()) return {generated.begin(), generated.end()};
  std::vector<forms::FieldPlace> places;
  for (int i = 0; i < 20; ++i) places.push_back({static_cast<std::uint16_t>(4 * i), 4, '$'});
  return places;
}

// One page with a field per place, of the place's class and width.
inline std::string ScreenOf(const std::vector<forms::FieldPlace>& places) {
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

// With `withFigures` the return carries real figures: the W-2s wages and withholding, the
// Schedules C receipts and expenses, the Forms 1099-R distributions, so that the main
// computation has figures to sum; the return is named BENCH in the data directory's setting.
struct BenchReturn {
  explicit BenchReturn(int tempMode, bool withFigures = false) : files(scratch.Drives()) {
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
    if (core::ReserveFormMemory(sys) != 1) throw std::runtime_error("the form store could not be reserved");
    sys.store.copies[0] = core::MainFormCopy(kF1040);
    if (sys.screens.MakeScreenCurrent(kF1040) != 1) throw std::runtime_error("the main form's screen was not read");
    Build(withFigures);
    sys.CurrentReturnName = "BENCH   ";
    sys.ReturnDescription = "Benchmark return of 100  ";
  }

  int Add(std::uint8_t t, int parent, std::uint8_t field) {
    return core::AddFormCopy(sys, t, parent, field, field);
  }

  // 100 copies: the main form; 25 W-2s; 15 statements on W-2 box 14 and 5 inside those; 3
  // statements on line 22; Schedule D with 20 short-term lists; 5 Schedules C with two Forms
  // 4562 each; 15 Forms 1099-R.
  void Build(bool withFigures) {
    std::vector<int> w2s, statements;
    for (int i = 0; i < 25; ++i) w2s.push_back(Add(kW2, 0, kLine7));
    for (int i = 0; i < 15; ++i)
      statements.push_back(Add(kStatement, w2s[static_cast<std::size_t>(i)], forms::w2::BOX14_AMOUNT));
    for (int i = 0; i < 5; ++i)
      deepest = Add(kStatement, statements[static_cast<std::size_t>(i)], forms::stmt::AMOUNT_2);
    for (int i = 0; i < 3; ++i) Add(kStatement, 0, kLine22);
    const int schD = Add(kSchD, 0, kLine13);
    for (int i = 0; i < 20; ++i) Add(kShortTerm, schD, 21);
    for (int i = 0; i < 5; ++i) {
      const int schC = Add(kSchC, 0, kLine12);
      Add(kF4562, schC, 5);
      Add(kF4562, schC, 5);
    }
    for (int i = 0; i < 15; ++i) Add(kF1099R, 0, kLine16);
    // Every statement has two rows, so that each posts its total.
    for (int n = 1; n <= sys.store.LastCopyIndex; ++n) {
      const std::uint8_t type = sys.store.copies[static_cast<std::size_t>(n)].CopyType;
      const bool figures = withFigures && (type == kW2 || type == kSchC || type == kF1099R);
      if (type != kStatement && !figures) continue;
      if (sys.screens.MakeScreenCurrent(type) != 1 || core::SelectCopy(sys, type, n) != 1) {
        throw std::runtime_error("a copy of the benchmark return could not be made live");
      }
      calc::FormLines lines(sys, type);
      if (type == kW2) {
        lines.Put(forms::w2::BOX1, 2500000 + 1000 * n);
        lines.Put(forms::w2::BOX2, 300000 + 100 * n);
      } else if (type == kSchC) {
        lines.Put(forms::schc::L1, 4500000 + 1000 * n);
        lines.Put(forms::schc::L8, 120000);
        lines.Put(forms::schc::L9, 50000);
      } else if (type == kF1099R) {
        lines.Put(forms::f1099r::BOX1, 800000 + 100 * n);
        lines.Put(forms::f1099r::BOX2A, 800000 + 100 * n);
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
  int deepest = 0;
};

}  // namespace kelvra::bench
