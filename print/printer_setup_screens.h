// The printer set-up menu and its screens over the menu screens "FISCRN2.S93": the printer
// type, the port, and the control codes (which laser printers do not take).
#pragma once

#include <functional>

#include "core/system.h"
#include "print/driver_tables.h"
#include "ui/key_codes.h"

namespace kelvra::print {

inline constexpr int kPrinterSetupPage = 3;
inline constexpr int kPrinterTypePage = 4;
inline constexpr int kPrinterPortPage = 9;
// Where the set-up menu writes its four values: the rows of items 1..4, from this column.
inline constexpr int kPrinterSetupValueFirstRow = 9;
inline constexpr int kPrinterSetupValueColumn = 46;

struct PrinterSetupContext {
  core::System& sys;
  DriverTables& tables;
  // The control-code and initialisation-string screens; unset, the key does nothing.
  std::function<void(PrinterSetupContext&)> ControlCodesScreen;
  std::function<void(PrinterSetupContext&)> InitStringScreen;
};

// Runs the set-up menu until Esc, Q, q or F10, which it returns.
ui::KeyCode PrinterSetupMenu(PrinterSetupContext& ctx);

}  // namespace kelvra::print
