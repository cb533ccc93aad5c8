// A System over scratch drives with a small form screen file for the calculation tests: every
// form type the tests use has a one-page screen whose fields are those of a place table, and
// the form store binds them to those places. A Form 1040 return is started (slot 0, its
// screen current); the work file is kept open in C:\WORK.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_memory.h"
#include "core/system.h"
#include "core/temp_work_file.h"
#include "forms/stmt_fields.h"
#include "forms/w2_fields.h"
#include "platform/memory_blocks.h"
#include "platform/platform.h"
#include "platform/printer_ports.h"
#include "platform/program_runner.h"
#include "tests/core/program_disk_fixture.h"

namespace kelvra::calc::testing {

using core::testing::Byte;
using core::testing::FieldItem;
using core::testing::PageBreak;

// Four-byte amounts from offset 0, one per field.
inline std::vector<forms::FieldPlace> AmountPlaces(int count) {
  std::vector<forms::FieldPlace> places;
  for (int i = 0; i < count; ++i) places.push_back({static_cast<std::uint16_t>(4 * i), 4, '$'});
  return places;
}

// A one-page screen with one field per place, of the place's class and width.
inline std::string ScreenOf(std::span<const forms::FieldPlace> places) {
  static constexpr std::string_view kClasses = "ABYIN$%Z@X";
  std::string s = PageBreak(1);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const forms::FieldPlace& p = places[i];
    const auto kind = static_cast<int>(kClasses.find(p.fieldClass));
    const int length = p.fieldClass == 'A' ? p.width - 1 : p.width == 4 ? 10 : p.width == 2 ? 5 : 1;
    s += FieldItem(2 + static_cast<int>(i % 20), 2, kind, length, 0, std::to_string(i));
  }
  return s + "~";
}

class ReturnTest : public core::testing::ProgramDiskTest {
 protected:
  static constexpr std::uint8_t kF1040 = 1, kSchC = 6, kSchD = 7, kShortTerm = 9, kF4562 = 24,
                                kStatement = 41, kW2 = 43, kIraWorksheet = 47, kClient = 68;

  ReturnTest() {
    tmp.MakeDir("c/WORK");
    for (std::size_t t = 0; t < core::kFormTypeCount; ++t) {
      sys.forms[t].DataSize = core::DataSize[t];
      sys.forms[t].MaxCopies = 1;
    }
    for (const std::uint8_t t : {kSchC, kShortTerm, kF4562, kStatement, kW2}) sys.forms[t].MaxCopies = 30;
    places_ = {
        {kF1040, AmountPlaces(240)},
        {kSchC, AmountPlaces(20)},
        {kSchD, AmountPlaces(100)},
        {kShortTerm, AmountPlaces(30)},
        {kF4562, AmountPlaces(10)},
        {kStatement, {forms::stmt::kPlaces.begin(), forms::stmt::kPlaces.end()}},
        {kW2, {forms::w2::kPlaces.begin(), forms::w2::kPlaces.end()}},
        {kIraWorksheet, AmountPlaces(10)},
        {kClient, AmountPlaces(10)},
    };
    std::map<int, std::string> screens;
    for (const auto& [t, places] : places_) {
      screens[t] = ScreenOf(places);
      sys.store.places[t] = places;
    }
    Put('C', "FI93.S93", core::testing::FormScreenFile(screens));
    std::size_t at = core::kScreenIndexBytes;
    for (const auto& [t, bytes] : screens) {
      sys.forms[static_cast<std::size_t>(t)].ScreenOffset = static_cast<std::int32_t>(at);
      at += bytes.size();
    }
    sys.options.TempDirectory = "C:\\WORK";
    sys.temp.Name = core::TempWorkFileName(sys.options.TempDirectory);
    sys.temp.TempFileMode = core::kKeepOpen;
    EXPECT_EQ(core::ReserveFormMemory(sys), 1);
    sys.store.copies[0] = core::MainFormCopy(kF1040);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(kF1040), 1);
  }

  // A copy the preparer adds at a line of the parent copy.
  int Add(std::uint8_t t, int parent, std::uint8_t field) {
    const int index = core::AddFormCopy(sys, t, parent, field, field);
    EXPECT_GT(index, 0);
    return index;
  }
  // Makes a copy live with its screen current.
  void Live(int index) {
    const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(index)].CopyType;
    ASSERT_EQ(sys.screens.MakeScreenCurrent(t), 1);
    ASSERT_EQ(core::SelectCopy(sys, t, index), 1);
  }
  std::uint8_t& State(std::uint8_t t, std::uint8_t field) { return sys.store.FieldStateOf(t)[field]; }

  platform::PrinterPorts printers{tmp.path(), platform::EnvironmentFrom({})};
  platform::ProgramRunner programs{console};
  platform::MemoryBlocks memory;
  platform::Platform host{adapter, keys, console, clock, files, printers, programs, memory};
  core::System sys{host, tk};
  std::map<std::uint8_t, std::vector<forms::FieldPlace>> places_;
};

}  // namespace kelvra::calc::testing
