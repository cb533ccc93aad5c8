// The rules of the printer set-up screens that do not depend on how the screens are drawn:
// the values the set-up menu shows, a change of printer type, leaving the control-code
// screen, and leaving the print options screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/options.h"
#include "print/driver_tables.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::print {

inline constexpr std::string_view kResetCodesQuestion = "Shall I reset printer codes to default values?";
inline constexpr std::string_view kChangeCodesQuestion = "Are you sure you want to change control codes?";
inline constexpr std::size_t kInitStringShown = 20;

// The four value fields of the set-up menu: the printer type's name; "N/A" for a laser
// printer, else "Default Codes" or "Manually Set"; "LPT1".."LPT4"; the first 20 characters of
// the initialisation string.
struct PrinterSetupValues {
  std::string printerType;
  std::string codes;
  std::string port;
  std::string initString;
};
PrinterSetupValues SetupMenuValues(const core::Options& options);

// Asks a yes/no question: true for yes.
using AskQuestion = std::function<bool(std::string_view question)>;
// Reloads the driver of the current printer type into the tables.
using ReloadDriver = std::function<void()>;

// Printer type key '1'..'6' of the type screen: sets the type; with codes set by hand asks
// whether to go back to the driver's codes (yes sets 'D'); then loads the driver. False for
// another key, which changes nothing.
bool ChoosePrinterType(core::Options& options, char key, const AskQuestion& ask,
                       const ReloadDriver& reload);

// Port key '1'..'4' of the port screen: sets the port. False for another key.
bool ChoosePrinterPort(core::Options& options, char key);

// The end of an edit of ManualCodes on the control-code screen, which held `before` when the
// screen was entered. Confirmed: CodesState 'M' and codes A..K rebuilt from ManualCodes.
// Declined: ManualCodes back to `before` and the driver reloaded.
void FinishControlCodeEdit(core::Options& options, DriverTables& tables,
                           const decltype(core::Options::ManualCodes)& before, const AskQuestion& ask,
                           const ReloadDriver& reload);

// The end of the print options screen: ColumnOffset and LineOffset take the integer values of
// their texts (leading blanks, a sign and the digits; anything else ends the number).
void FinishPrintOptions(core::Options& options);

}  // namespace kelvra::print
