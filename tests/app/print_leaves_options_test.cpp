// Printing through the program's own commands, the editor's Print key and the main menu's
// print run over saved returns, in every print mode: the options in memory and the options
// file written from them are the same, byte for byte, before and after.
#include <gtest/gtest.h>

#include <string>

#include "app/program_assembly.h"
#include "core/options.h"
#include "core/setup_menu.h"
#include "forms/f1040_fields.h"
#include "platform/key_script.h"
#include "returns/return_writer.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::app {
namespace {

namespace f1040 = forms::f1040;

class PrintLeavesOptionsTest : public print::testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "GXF1040.P93", "F1040P1.HP", "F1040P2.HP", "EPSON9.DRV", "HP.DRV",
                       "FISCRN1.S93", "FISCRN2.S93"});
    sys.screens.UseMenuScreenFile(core::kMainScreenFile);
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    Enter(0, f1040::FILING_STATUS, '1');
    RecalcAll();
    tmp.MakeDir("c/TAX");
    sys.options.DataDirectory = "C:\\TAX";
    ASSERT_EQ(returns::WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);
  }

  // Runs the command with the keys typed; false when it still waited for a key.
  template <typename Command>
  bool WithKeys(std::string_view script, Command command) {
    for (const auto& key : platform::ParseKeyScript(script).keys) keys.Push(key);
    try {
      command();
      return true;
    } catch (const platform::InputExhausted&) {
      return false;
    }
  }

  std::string OptionsFile() {
    EXPECT_EQ(core::WriteOptions(files, sys.options), 1);
    return kelvra::testing::ReadAll(tmp.Sub("c/FI93.OPT"));
  }

  ProgramHooks hooks = AssembleProgram();
};

TEST_F(PrintLeavesOptionsTest, EveryModeFromTheEditorAndTheMainMenu) {
  const struct {
    char formsMode, substituteMode, listToDisk, printerType;
  } cases[] = {
      {'1', '1', 'N', '1'}, {'2', '2', 'N', '1'}, {'3', '3', 'N', '5'},
      {'4', '1', 'N', '1'}, {'4', '1', 'Y', '1'},  // written to disk: forced to Data Only
  };
  for (const auto& c : cases) {
    const std::string what = std::string{c.formsMode, c.substituteMode, c.listToDisk, c.printerType};
    sys.options.FormsMode = c.formsMode;
    sys.options.SubstituteMode = c.substituteMode;
    sys.options.ListToDisk = c.listToDisk;
    sys.options.PrinterType = c.printerType;
    sys.options.Copies = '2';
    sys.options.CopiesByForm = 'N';
    const core::Options before = sys.options;
    const std::string file = OptionsFile();

    tmp.Write("c/LISTS/SMITH.LDT", "");
    ASSERT_TRUE(WithKeys("5", [&] { hooks.editor.Print(sys); })) << what;
    EXPECT_NE(ListFile("SMITH.LDT").find("JOHN Q"), std::string::npos) << what;
    EXPECT_TRUE(sys.options == before) << what;
    EXPECT_EQ(OptionsFile(), file) << what;

    tmp.Write("c/LISTS/SMITH.LDT", "");
    ASSERT_TRUE(WithKeys("<Enter>5", [&] { hooks.upper.PrintReturns(sys); })) << what;
    EXPECT_NE(ListFile("SMITH.LDT").find("JOHN Q"), std::string::npos) << what;
    EXPECT_TRUE(sys.options == before) << what;
    EXPECT_EQ(OptionsFile(), file) << what;
  }
}

}  // namespace
}  // namespace kelvra::app
