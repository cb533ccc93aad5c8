// A return built over the compiled screens and printed in Draft into the list file
// C:\LISTS\SMITH.LDT, through the driver and the print files of the program disk named, with
// no client letter, invoice or organizer.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/calc/compiled_return_fixture.h"
#include "tests/platform/file_contents.h"
#include "tests/print/print_test_support.h"

namespace kelvra::print::testing {

class ListFilePrintTest : public calc::testing::CompiledReturnTest {
 protected:
  explicit ListFilePrintTest(std::uint8_t mainType = 1) : CompiledReturnTest(mainType) {}

  void PrintIntoListFile(std::initializer_list<const char*> programFiles) {
    for (const char* name : programFiles) {
      Put('C', name, kelvra::testing::ReadAll(std::string(KELVRA_DATA_DIR) + "/" + name));
    }
    tmp.MakeDir("c/LISTS");
    sys.CurrentReturnName = "SMITH   ";
    sys.options.PrintToList = 'Y';
    sys.options.ListDirectory = "C:\\LISTS";
    sys.options.FormsMode = '1';
    sys.options.SubstituteMode = '1';
    sys.options.PrintLetter = 'N';
    sys.options.PrintInvoice = 'N';
    sys.options.PrintOrganizer = 'N';
  }

  std::string ListFile(const std::string& name) { return kelvra::testing::ReadAll(tmp.Sub("c/LISTS/" + name)); }

  RecordingScreen screen;
};

}  // namespace kelvra::print::testing
