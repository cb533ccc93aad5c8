#include "print/print_menu.h"

#include <algorithm>

#include "core/menu_screen.h"
#include "core/setup_menu.h"
#include "print/print_run_files.h"
#include "print/printer_driver.h"
#include "returns/file_list.h"
#include "ui/messages.h"
#include "ui/video.h"
#include "ui/yes_no.h"

namespace kelvra::print {

namespace {

bool IsLeaveKey(ui::KeyCode key) {
  return key == ui::key::kEsc || key == ui::key::kF10 || key == 'Q' || key == 'q';
}

std::string_view FormsModeText(char mode) {
  switch (mode) {
    case '1':
      return "Draft; ";
    case '2':
      return "Data Only; ";
    case '3':
      return "Laser; ";
    default:
      return "Graphic; ";
  }
}

std::string_view SubstituteModeText(char mode) {
  switch (mode) {
    case '2':
      return "Data Only";
    case '3':
      return "Laser";
    default:
      return "Substitute";
  }
}

void SwitchScreens(core::System& sys, std::string_view file) { sys.screens.UseMenuScreenFile(file); }

void DrawPrintMenu(core::System& sys) {
  core::DrawMenuPage(sys, kPrintMenuPage);
  const PrintMenuValues values = PrintMenuValuesOf(sys.options);
  ui::Toolkit& tk = sys.tk;
  tk.CurrentAttr = tk.roles.AttrMenu;
  int row = kPrintMenuValueFirstRow;
  for (const std::string* text : {&values.printer, &values.modes, &values.letterInvoice, &values.organizer}) {
    ui::PutString(tk, row++, kPrintMenuValueColumn, *text);
  }
}

char YesNo(bool yes) { return yes ? 'Y' : 'N'; }

// Loads and prints each marked return in list order; false when the preparer stopped.
bool PrintMarkedReturns(core::System& sys, const returns::ReturnList& list, const returns::ReturnMarks& marks,
                        char mode, const PrintRunSteps& steps) {
  const PrintRunScope run(sys.host.files);  // the driver and print files are read once for all
  for (int i = 0; i < list.ReturnCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (marks[at] == returns::kUnmarked) continue;
    const std::string& name = list.entries[at].name;
    // A name read from the directory is a plain name; anything else is not loaded.
    if (!returns::IsListedReturnName(name)) continue;
    sys.CurrentReturnName = name;
    sys.CurrentReturnName.resize(core::kReturnNameLength, ' ');
    if (!steps.LoadReturn || steps.LoadReturn(sys) != 1) continue;
    const int result = steps.PrintOneReturn ? steps.PrintOneReturn(sys, mode) : 0;
    if (result == ui::key::kEsc) return false;
  }
  return true;
}

}  // namespace

void VisitHooks(const PrintRunSteps& steps, const core::HookVisitor& visit) {
  static_assert(core::WalksEveryHook<PrintMenuScreens>(2),
                "a screen of PrintMenuScreens is missing from its walk");
  static_assert(sizeof(PrintRunSteps) == sizeof(PrintMenuScreens) + 4 * sizeof(std::function<void()>),
                "a step of PrintRunSteps is missing from its walk");
  visit("PrinterSetup", static_cast<bool>(steps.menu.PrinterSetup));
  visit("PrintOptions", static_cast<bool>(steps.menu.PrintOptions));
  visit("CheckPrinterReady", static_cast<bool>(steps.CheckPrinterReady));
  visit("PrintBlankForms", static_cast<bool>(steps.PrintBlankForms));
  visit("LoadReturn", static_cast<bool>(steps.LoadReturn));
  visit("PrintOneReturn", static_cast<bool>(steps.PrintOneReturn));
}

PrintMenuValues PrintMenuValuesOf(const core::Options& options) {
  PrintMenuValues v;
  v.printer = std::string(PrinterTypeName(options.PrinterType));
  v.modes =
      std::string(FormsModeText(options.FormsMode)) + std::string(SubstituteModeText(options.SubstituteMode));
  v.letterInvoice = std::string(options.PrintLetter == 'Y' ? " YES" : "  NO") +
                    std::string(options.PrintInvoice == 'Y' ? "/YES" : "/ NO");
  v.organizer = options.PrintOrganizer == 'Y' ? " YES" : "  NO";
  return v;
}

ui::KeyCode PrintOptionsMenu(core::System& sys, const PrintMenuScreens& screens) {
  ui::Toolkit& tk = sys.tk;
  const std::uint16_t callerPosition = tk.MenuPosition;
  SwitchScreens(sys, kPrintScreenFile);
  std::uint16_t position = 0;
  bool draw = true;
  ui::KeyCode result = kLeavePrintMenu;
  for (bool done = false; !done;) {
    if (draw) DrawPrintMenu(sys);
    draw = true;
    const ui::KeyCode key = core::RunMenuFrom(sys, kPrintMenuPage, position);
    core::Options& o = sys.options;
    switch (key) {
      case '1':
        if (screens.PrinterSetup) screens.PrinterSetup(sys);
        break;
      case '2':
        if (screens.PrintOptions) screens.PrintOptions(sys);
        break;
      case '3':
        o.PrintLetter = YesNo(ui::AskYesNo(tk, kLetterQuestion) == 1);
        o.PrintInvoice = YesNo(ui::AskYesNo(tk, kInvoiceQuestion) == 1);
        break;
      case '4':
        o.PrintOrganizer = YesNo(ui::AskYesNo(tk, kOrganizerQuestion) == 1);
        break;
      case '5':
      case '6':
      case '7':
      case '8':
        o.PrintScope = static_cast<char>(key);
        result = kStartPrinting;
        done = true;
        break;
      default:
        if (IsLeaveKey(key)) {
          done = true;
        } else {
          ui::ShowMessage(tk, ui::msg::kInvalidValue);
          draw = false;
        }
        break;
    }
  }
  // The menu keys are '5'..'8'; the scope they stand for is '1'..'4'.
  if (result == kStartPrinting) sys.options.PrintScope = static_cast<char>(sys.options.PrintScope - 4);
  SwitchScreens(sys, core::kMainScreenFile);
  tk.MenuPosition = callerPosition;
  return result;
}

bool PrintReturns(core::System& sys, returns::ReturnList& list, char mode, const PrintRunSteps& steps) {
  const bool leaveResult = mode == run_mode::kPaper;
  for (;;) {
    returns::ReturnMarks marks{};
    const int chosen = returns::ChooseReturns(sys, list, sys.options.DataDirectory, ".R93", mode, marks);
    if (chosen != 1) return leaveResult;
    const auto end = marks.begin() + list.ReturnCount();
    // A directory changed to that holds no returns: choose again.
    if (std::find_if(marks.begin(), end, [](std::uint8_t m) { return m != returns::kUnmarked; }) == end)
      continue;
    if (mode == run_mode::kPaper && PrintOptionsMenu(sys, steps.menu) != kStartPrinting) return leaveResult;
    if (steps.CheckPrinterReady && !steps.CheckPrinterReady(sys)) return leaveResult;

    if (sys.options.PrintScope == '4') {
      if (steps.PrintBlankForms) steps.PrintBlankForms(sys, mode);
    } else {
      PrintMarkedReturns(sys, list, marks, mode, steps);
    }
    return true;
  }
}

}  // namespace kelvra::print
