// A whole System over scratch drives for the form store tests: C:\KELVRA the program
// directory with a small form screen file, C:\WORK the temporary directory, the form memory
// reserved, and a Form 1040 return started (slot 0, its screen current).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_memory.h"
#include "core/system.h"
#include "platform/memory_blocks.h"
#include "platform/platform.h"
#include "platform/printer_ports.h"
#include "platform/program_runner.h"
#include "tests/core/program_disk_fixture.h"
#include "ui/field_value.h"

namespace kelvra::core::testing {

// Field kinds of the screen items.
inline constexpr int kTextKind = 0;
inline constexpr int kIntegerKind = 3;
inline constexpr int kYesNoKind = 2;
inline constexpr int kAmountKind = 5;

// A screen of `count` amount fields, field i labelled with its number.
inline std::string AmountScreen(int count) {
  std::string s = PageBreak(1);
  for (int i = 0; i < count; ++i) {
    s += FieldItem(2 + i % 20, 10 + 12 * (i / 20 % 5), kAmountKind, 10, 0, std::to_string(i));
  }
  return s + "~";
}

// Places for such a screen: four bytes per field from offset 0.
inline std::vector<forms::FieldPlace> AmountPlaces(int count) {
  std::vector<forms::FieldPlace> places;
  for (int i = 0; i < count; ++i) places.push_back({static_cast<std::uint16_t>(4 * i), 4, '$'});
  return places;
}

class FormStoreTest : public ProgramDiskTest {
 protected:
  // The Form W-2 screen of these tests (generic layout): employer text of 10 at 0, wages at
  // 12, a count at 16, a yes/no at 18.
  static constexpr std::uint8_t kW2 = 43;
  enum W2Field { kEmployer, kWages, kCount, kRetired };

  FormStoreTest() {
    tmp.MakeDir("c/WORK");
    for (std::size_t t = 0; t < kFormTypeCount; ++t) {
      sys.forms[t].DataSize = DataSize[t];
      sys.forms[t].MaxCopies = 1;
    }
    for (const int t : {7, 9, 43}) sys.forms[static_cast<std::size_t>(t)].MaxCopies = 30;
    std::map<int, std::string> screens = {
        {kW2, PageBreak(1) + FieldItem(3, 10, kTextKind, 10, 0, "E") + FieldItem(4, 10, kAmountKind, 10, 0, "1") +
                  FieldItem(5, 10, kIntegerKind, 3) + FieldItem(6, 10, kYesNoKind, 1) + "~"},
    };
    // Explicit and main-form types get places of their own here, four bytes a field. Form
    // 1040A and Schedule 1 show fewer fields than the forms whose layout they share.
    for (const auto& [t, count] : std::map<int, int>{{1, 240}, {2, 160}, {4, 30}, {7, 30}, {9, 30}, {38, 20}}) {
      screens[t] = AmountScreen(count);
      places_[t] = AmountPlaces(count);
      sys.store.places[static_cast<std::size_t>(t)] = places_[t];
    }
    PutForms(screens);
    UseTempMode(kKeepOpen);
    EXPECT_EQ(ReserveFormMemory(sys), 1);
    sys.store.copies[0] = MainFormCopy(1);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  }

  void PutForms(const std::map<int, std::string>& screens) {
    Put('C', "FI93.S93", FormScreenFile(screens));
    std::size_t at = kScreenIndexBytes;
    for (const auto& [t, bytes] : screens) {
      sys.forms[static_cast<std::size_t>(t)].ScreenOffset = static_cast<std::int32_t>(at);
      at += bytes.size();
    }
  }

  void UseTempMode(int mode) {
    CloseTempWorkFile(files, sys.temp);
    sys.options.TempDirectory = "C:\\WORK";
    sys.temp.Name = TempWorkFileName(sys.options.TempDirectory);
    sys.temp.TempFileMode = mode;
  }
  std::uintmax_t TempFileSize() {
    const std::string path = tmp.Sub("c/WORK/TEMP!.S93");
    return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
  }

  // A W-2 attached to the main form at field 95 (and 96).
  int AddW2() { return AddFormCopy(sys, kW2, 0, 95, 96); }

  // The field of the current screen.
  const ui::FieldDef& Field(int i) { return sys.screens.Form().fields.fields.at(static_cast<std::size_t>(i)); }
  std::int32_t Number(int i) { return ui::ReadFieldNumber(sys.store, Field(i)); }
  std::string Text(int i) { return ui::ReadFieldText(sys.store, Field(i)); }
  void SetNumber(int i, std::int32_t v) { ui::WriteFieldNumber(sys.store, Field(i), v); }
  void SetText(int i, const std::string& v) { ui::WriteFieldText(sys.store, Field(i), v); }

  // Makes the copy of t live with its screen current; the selection's result.
  int Live(std::uint8_t t, int index) {
    EXPECT_EQ(sys.screens.MakeScreenCurrent(t), 1);
    return SelectCopy(sys, t, index);
  }
  // Fills the live W-2 with values that tell it apart, and marks a state byte.
  void FillW2(const std::string& employer, std::int32_t wages) {
    SetText(kEmployer, employer);
    SetNumber(kWages, wages);
    SetNumber(kCount, wages % 1000);
    SetNumber(kRetired, 'Y');
    sys.store.FieldStateOf(kW2)[kWages] = static_cast<std::uint8_t>(wages % 100);
  }
  void ExpectW2(const std::string& employer, std::int32_t wages) {
    EXPECT_EQ(Text(kEmployer), employer + std::string(10 - employer.size(), ' '));
    EXPECT_EQ(Number(kWages), wages);
    EXPECT_EQ(Number(kCount), wages % 1000);
    EXPECT_EQ(Number(kRetired), 'Y');
    EXPECT_EQ(sys.store.FieldStateOf(kW2)[kWages], wages % 100);
  }

  std::string MessageRow() { return adapter.Memory().RowText(24); }

  platform::PrinterPorts printers{tmp.path(), platform::EnvironmentFrom({})};
  platform::ProgramRunner programs{console};
  platform::MemoryBlocks memory;
  platform::Platform host{adapter, keys, console, clock, files, printers, programs, memory};
  System sys{host, tk};
  std::map<int, std::vector<forms::FieldPlace>> places_;
};

}  // namespace kelvra::core::testing
