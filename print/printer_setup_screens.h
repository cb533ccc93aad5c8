// The printer set-up menu and its screens over the menu screens "FISCRN2.S93": the printer
// type, the port, and the control codes (which laser printers do not take).
#pragma once

#include "core/system.h"
#include "print/driver_tables.h"
#include "ui/key_codes.h"

namespace kelvra::print {

inline constexpr int kPrinterSetupPage = 3;
inline constexpr int kPrinterTypePage = 4;
inline constexpr int kControlCodesPage = 5;
inline constexpr int kInitStringPage = 7;
inline constexpr int kPrinterPortPage = 9;
// Where the set-up menu writes its four values: the rows of items 1..4, from this column.
inline constexpr int kPrinterSetupValueFirstRow = 9;
inline constexpr int kPrinterSetupValueColumn = 46;

// Runs the set-up menu until Esc, Q, q or F10, which it returns. The tables are those a
// change of printer type or of the control codes loads the driver into.
ui::KeyCode PrinterSetupMenu(core::System& sys, DriverTables& tables);

// The control-code screen: the 55 bytes of codes A..K, as the driver loaded first gives them
// (or as set by hand), edited in place; leaving asks whether to keep the change (codes set by
// hand) or to go back to what was there before.
void ControlCodesScreen(core::System& sys, DriverTables& tables);
// The initialisation-string screen.
void InitStringScreen(core::System& sys);

}  // namespace kelvra::print
