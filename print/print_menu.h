// The print menu and the print run over saved returns: the preparer marks returns in the
// directory list, the print menu takes the settings and what to print, and each marked
// return is loaded and handed to the printing of one return.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/hook_set.h"
#include "core/system.h"
#include "print/print_settings.h"
#include "returns/return_list.h"
#include "ui/key_codes.h"

namespace kelvra::print {

inline constexpr std::string_view kPrintScreenFile = "FISCRN2.S93";
inline constexpr int kPrintMenuPage = 2;
// Where the print menu writes its values: the rows of items 1..4, from this column.
inline constexpr int kPrintMenuValueFirstRow = 7;
inline constexpr int kPrintMenuValueColumn = 44;

// The print menu's results: leave without printing (the code of F10), or print.
inline constexpr ui::KeyCode kLeavePrintMenu = ui::key::kF10;
inline constexpr ui::KeyCode kStartPrinting = 182;

inline constexpr std::string_view kLetterQuestion = "Do you want to print Client Letter?";
inline constexpr std::string_view kInvoiceQuestion = "Do you want to print Client Invoice?";
inline constexpr std::string_view kOrganizerQuestion = "Do you want to print 1993 Tax Organizers?";

// The four values the print menu shows: the printer's name; the two print modes as one
// text ("Graphic; Substitute"); the letter and invoice switches (" YES/ NO"); the organizer
// switch ("  NO").
struct PrintMenuValues {
  std::string printer;
  std::string modes;
  std::string letterInvoice;
  std::string organizer;
};
PrintMenuValues PrintMenuValuesOf(const core::Options& options);

struct PrintMenuScreens {
  // The printer set-up menu and the print options screen; unset, the key does nothing.
  std::function<void(core::System&)> PrinterSetup;
  std::function<void(core::System&)> PrintOptions;
};

// Shows the print menu with "FISCRN2.S93" as the menu screens (the main ones are put back on
// leaving). Keys 5..8 set PrintScope '1'..'4' and return kStartPrinting; Esc, Q, q and F10
// return kLeavePrintMenu.
ui::KeyCode PrintOptionsMenu(core::System& sys, const PrintMenuScreens& screens);

// What a print run over saved returns does beyond choosing; an unset step is skipped (an
// unset ready check counts as ready).
struct PrintRunSteps {
  PrintMenuScreens menu;
  std::function<bool(core::System&)> CheckPrinterReady;
  // Blank forms, once for the run, in the run mode.
  std::function<void(core::System&, char mode)> PrintBlankForms;
  // Loads the return named CurrentReturnName: 1 loaded.
  std::function<int(core::System&)> LoadReturn;
  // Prints the return in memory in the run mode, from its printer set-up to the closing of
  // its list file or printer job: 27 when the preparer stopped the run.
  std::function<int(core::System&, char mode)> PrintOneReturn;
};

// Each step of the run and of its menu, by name.
void VisitHooks(const PrintRunSteps& steps, const core::HookVisitor& visit);

// The print run over the saved returns of the data directory in a run mode, until the
// preparer leaves the list. Each return prints with settings made from the options and the
// mode; the run changes no option. True when a paper run ends or prints; false when an
// electronic run is left.
bool PrintReturns(core::System& sys, returns::ReturnList& list, char mode, const PrintRunSteps& steps);

}  // namespace kelvra::print
