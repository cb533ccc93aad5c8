#include "app/program_assembly.h"

#include <memory>

#include "calc/copy_summary.h"
#include "calc/recalc_driver.h"
#include "core/new_return.h"
#include "core/setup_menu.h"
#include "entry/copy_description.h"
#include "entry/editor_menu.h"
#include "entry/field_checks.h"
#include "entry/form_deletion.h"
#include "entry/form_editor.h"
#include "entry/form_picker.h"
#include "entry/held_forms.h"
#include "entry/main_form_switch.h"
#include "entry/running_tax_line.h"
#include "entry/summary_screen.h"
#include "entry/supporting_detail.h"
#include "platform/dos_files.h"
#include "print/print_menu.h"
#include "print/print_options_screen.h"
#include "print/print_run.h"
#include "print/printer_driver.h"
#include "print/printer_output.h"
#include "print/printer_setup_screens.h"
#include "print/toolkit_print_screen.h"
#include "returns/file_utilities.h"
#include "returns/load_dialogue.h"
#include "returns/return_list.h"
#include "returns/return_reader.h"
#include "returns/save_dialogue.h"
#include "ui/messages.h"

namespace kelvra::app {

namespace {

void RunSetUp(core::System& sys) {
  core::SetUpMenuContext context{
      sys.tk,   sys.host.files, sys.options,
      sys.temp, sys.screens,    [&sys](std::string_view file) { sys.screens.UseMenuScreenFile(file); },
      {}};
  core::SetUpMenu(context);
}

// The steps of a print run over saved returns: the set-up menu over driver tables of its
// own (a change of printer type loads the driver there), the ready check, blank forms, and
// each marked return loaded over a cleared return.
print::PrintRunSteps PrintRunSteps() {
  print::PrintRunSteps steps;
  auto tables = std::make_shared<print::DriverTables>();
  steps.menu.PrinterSetup = [tables](core::System& sys) { print::PrinterSetupMenu(sys, *tables); };
  steps.menu.PrintOptions = [](core::System& sys) { print::PrintOptionsScreen(sys); };
  steps.CheckPrinterReady = [](core::System& sys) { return print::CheckPrinterReady(sys); };
  // Each return prints through a run of its own, with settings made from the options and the
  // run mode: driver, output, pages; it closes its output.
  steps.PrintOneReturn = [](core::System& sys, char mode) {
    print::ToolkitPrintScreen screen(sys.tk);
    return print::PrintReturnInMemory(sys, print::PrintSettingsOf(sys.options, mode), screen);
  };
  steps.PrintBlankForms = [](core::System& sys, char mode) {
    print::ToolkitPrintScreen screen(sys.tk);
    print::PrintBlankFormsRun(sys, print::PrintSettingsOf(sys.options, mode), screen);
  };
  steps.LoadReturn = [](core::System& sys) {
    const std::string name = sys.CurrentReturnName;
    core::ClearReturnInMemory(sys);
    sys.CurrentReturnName = name;
    return returns::ReadReturn(sys);
  };
  return steps;
}

entry::EditorCommands EditorCommands(const std::shared_ptr<returns::ReturnList>& returnList,
                                     const print::PrintMenuScreens& printMenu) {
  entry::EditorCommands commands;
  commands.RecalcChain = [](core::System& sys, int copyIndex) { calc::RecalcChain(sys, copyIndex); };
  commands.DeleteForms = entry::DeleteFormsCommand(entry::ChooseFormsToDelete,
                                                   [](core::System& sys) { calc::RecalcReturn(sys); });
  commands.SetUp = RunSetUp;
  commands.SaveReturn = returns::SaveDialogue;
  commands.FileUtilities = [returnList](core::System& sys) { returns::FileUtilitiesMenu(sys, *returnList); };
  // The copy list remembers where the preparer was in it from one F6 to the next.
  auto copyList = std::make_shared<entry::CopyListMemory>();
  commands.SupportingDetail = [copyList](entry::FormEditor& editor, int copyIndex, int fieldIndex) {
    entry::SupportingDetail(editor, *copyList, copyIndex, fieldIndex);
  };
  commands.FormList = entry::FormList;
  commands.DescribeCopy = entry::DescribeCopy;
  commands.CheckField = [](core::System& sys, std::uint8_t formType, int fieldIndex) {
    return entry::CheckFormField(sys, formType, fieldIndex, [](core::System& s, int copyIndex) {
             calc::RecalcChain(s, copyIndex);
           }) == 1;
  };
  commands.EditorMenu = entry::EditorMenu;
  // The form list offers the copies of a held form that can take no more in the same list.
  commands.FormPicker = [chooser = entry::CopyListChooser(copyList)](entry::FormEditor& editor) {
    entry::FormPicker(editor, chooser);
  };
  commands.ChangeToForm1040 = [](entry::FormEditor& editor) { entry::ChangeToForm1040(editor.sys); };
  commands.Summary = entry::SummaryScreen;
  commands.ShowRunningTax = entry::ShowRunningTax;
  commands.Print = [printMenu](core::System& sys) {
    print::PrintCurrentReturn(
        sys, [&printMenu](core::System& s) { return int{print::PrintOptionsMenu(s, printMenu)}; });
  };
  commands.Help = NotAvailable;
  commands.Letters = NotAvailable;
  commands.Review = NotAvailable;
  return commands;
}

}  // namespace

void NotAvailable(core::System& sys) { ui::ShowMessage(sys.tk, ui::msg::kNotAvailable); }

ProgramHooks AssembleProgram() {
  ProgramHooks hooks;
  // The list of saved returns is kept from one use to the next, whichever menu opens it.
  auto returnList = std::make_shared<returns::ReturnList>();
  hooks.printRun = PrintRunSteps();
  hooks.editor = EditorCommands(returnList, hooks.printRun.menu);

  core::UpperLayers& upper = hooks.upper;
  upper = entry::FormEditorLayers(hooks.editor);
  upper.FileUtilities = hooks.editor.FileUtilities;
  upper.LoadReturn = [returnList](core::System& sys) {
    return returns::LoadDialogue(sys, *returnList, [](core::System& s) { return returns::ReadReturn(s); });
  };
  upper.PrintReturns = [returnList, steps = hooks.printRun](core::System& sys) {
    print::PrintReturns(sys, *returnList, print::run_mode::kPaper, steps);
  };
  const auto notAvailable = [](core::System& sys) {
    NotAvailable(sys);
    return 0;  // the main menu stays as it is, under the message
  };
  upper.ConvertReturns = notAvailable;
  upper.UpdateReturns = notAvailable;
  upper.PickFormsToPrint = entry::PickFormsToPrint;
  upper.OutsidePrograms = NotAvailable;
  upper.DirectoryProgram = NotAvailable;
  upper.Form1040PC = NotAvailable;
  // Deleting a copy in the editor takes its published figures with it.
  upper.EditForm = [edit = upper.EditForm](core::System& sys, int copyIndex) {
    calc::KeepSummariesWithCopies(sys);
    edit(sys, copyIndex);
  };
  return hooks;
}

core::UpperLayers ProgramUpperLayers() { return AssembleProgram().upper; }

}  // namespace kelvra::app
