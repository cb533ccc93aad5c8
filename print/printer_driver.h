// The printer types and their driver files, and loading the driver of the current type into
// the driver tables, with the control codes set by hand when the options say so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/options.h"
#include "print/driver_tables.h"
#include "print/print_settings.h"

namespace kelvra::core {
struct System;
}
namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::print {

// The name shown for printer type '1'..'6'; empty for another character.
std::string_view PrinterTypeName(char printerType);
// The driver file of printer type '1'..'6' (both HP printers share one); the first type's
// for another character.
std::string_view DriverFileName(char printerType);
// Laser printers speak PCL; the others are dot-matrix printers.
bool IsLaserPrinter(char printerType);

// The whole text of a driver file, read line by line in text mode; nothing when it cannot
// be opened.
std::optional<std::string> ReadDriverText(platform::DosFileSystem& files, std::string_view path);
// Reads a driver's text by DOS path.
using DriverTextSource = std::function<std::optional<std::string>(std::string_view path)>;

// Reads the driver file of options.PrinterType from the current directory, else from drive
// B:, into the tables. With CodesState 'D' the first five bytes of codes A..K are copied into
// ManualCodes; with 'M' codes A..K are rebuilt from them. False when no driver file was found:
// tables and options are left as they were.
[[nodiscard]] bool LoadDriver(platform::DosFileSystem& files, core::Options& options, DriverTables& tables);
[[nodiscard]] bool LoadDriver(const DriverTextSource& texts, core::Options& options, DriverTables& tables);
// The same, with the "Can't find print driver (.DRV)" message when no driver file was found.
bool LoadDriver(core::System& sys, DriverTables& tables);
bool LoadDriver(core::System& sys, const DriverTextSource& texts, DriverTables& tables);

// The driver of a print run: the driver file of the run's printer type, with codes A..K
// rebuilt from the run's ManualCodes when its CodesState is 'M'; "Can't find print driver
// (.DRV)" when no driver file was found. The preparer's options are not touched.
bool LoadRunDriver(core::System& sys, const DriverTextSource& texts, const PrintSettings& settings,
                   DriverTables& tables);

// Makes the tables follow CodesState: copies codes A..K out to ManualCodes ('D') or rebuilds
// them from ManualCodes ('M').
void ApplyCodesState(core::Options& options, DriverTables& tables);

}  // namespace kelvra::print
