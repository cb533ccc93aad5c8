// A return over the compiled program disk, for the tests of the form routines: the catalogue
// and the form screens the data compiler built, bound to the generated places, the form
// memory reserved and an empty Form 1040 (or 1040A, 1040EZ) started in slot 0. Copies are
// added where the preparer would add them, and lines are set and read by their generated
// names through the calculation's own access layer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/recalc_driver.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "core/form_memory.h"
#include "core/form_places.h"
#include "core/system.h"
#include "core/temp_work_file.h"
#include "platform/memory_blocks.h"
#include "platform/platform.h"
#include "platform/printer_ports.h"
#include "platform/program_runner.h"
#include "tests/core/program_disk_fixture.h"

namespace kelvra::calc::testing {

class CompiledReturnTest : public core::testing::ProgramDiskTest {
 protected:
  explicit CompiledReturnTest(std::uint8_t mainType = 1) {
    tmp.MakeDir("c/WORK");
    for (const char* name : {"FIFORMS.S93", "FI93.S93"}) {
      std::ifstream in(std::string(KELVRA_DATA_DIR) + "/" + name, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      Put('C', name, bytes.str());
    }
    EXPECT_EQ(core::LoadCatalogue(files, sys.forms), 1);
    sys.screens.CurrentScreenType = 0;
    sys.store.places = core::GeneratedPlaces();
    sys.options.TempDirectory = "C:\\WORK";
    sys.temp.Name = core::TempWorkFileName(sys.options.TempDirectory);
    sys.temp.TempFileMode = core::kKeepOpen;
    EXPECT_EQ(core::ReserveFormMemory(sys), 1);
    sys.store.copies[0] = core::MainFormCopy(mainType);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(mainType), 1);
    KeepSummariesWithCopies(sys);
  }

  std::uint8_t MainType() const { return sys.store.copies[0].CopyType; }

  // A copy of t added at a field of the parent copy (0: the main form), as the preparer adds
  // it; its index.
  int Add(std::uint8_t t, std::uint8_t parentField, int parentIndex = 0) {
    const int index = core::AddFormCopy(sys, t, parentIndex, parentField, parentField);
    EXPECT_GT(index, 0) << "form type " << int{t};
    return index;
  }
  // Makes the copy at index live with its screen current, so that its lines can be set.
  void Live(int index) {
    const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(index)].CopyType;
    ASSERT_EQ(sys.screens.MakeScreenCurrent(t), 1);
    ASSERT_EQ(core::SelectCopy(sys, t, index), 1);
  }
  // The lines of the live copy of t (the main form for 1, 2 and 76).
  FormLines Lines(std::uint8_t t) { return FormLines(sys, t); }

  // Entered values, as the field editor stores them: the state byte is left as it is.
  void Enter(int index, std::uint8_t field, Amount value) {
    Live(index);
    const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(index)].CopyType;
    FormLines(sys, t).Put(field, value);
  }
  void EnterText(int index, std::uint8_t field, std::string_view text) {
    Live(index);
    const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(index)].CopyType;
    FormLines(sys, t).PutText(field, text);
  }
  Amount Value(int index, std::uint8_t field) {
    Live(index);
    return FormLines(sys, sys.store.copies[static_cast<std::size_t>(index)].CopyType).Value(field);
  }
  std::string Text(int index, std::uint8_t field) {
    Live(index);
    return FormLines(sys, sys.store.copies[static_cast<std::size_t>(index)].CopyType).Text(field);
  }
  // Marks a line as overridden by the preparer (its value then stands).
  void Override(int index, std::uint8_t field, Amount value) {
    Enter(index, field, value);
    const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(index)].CopyType;
    sys.store.FieldStateOf(t)[field] |= core::kOverriddenValue;
  }

  // The whole return, as after loading or deleting forms; or one copy's chain, as after an
  // edit.
  void RecalcAll() { RecalcReturn(sys); }
  void RecalcFrom(int index) { RecalcChain(sys, index); }

  int CountOf(std::uint8_t t) { return CopyCountOf(sys, t); }

  platform::PrinterPorts printers{tmp.path(), platform::EnvironmentFrom({})};
  platform::ProgramRunner programs{console};
  platform::MemoryBlocks memory;
  platform::Platform host{adapter, keys, console, clock, files, printers, programs, memory};
  core::System sys{host, tk};
};

}  // namespace kelvra::calc::testing
