#include "print/printer_driver.h"

#include <array>
#include <optional>
#include <string>

#include "core/system.h"
#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::print {

namespace {

struct PrinterKind {
  std::string_view name;
  std::string_view driver;
};

constexpr std::array<PrinterKind, 6> kPrinterKinds{{
    {"Epson 9-pin", "EPSON9.DRV"},
    {"Epson 24-pin", "EPSON24.DRV"},
    {"IBM 9-pin", "IBM9.DRV"},
    {"IBM 24-pin", "IBM24.DRV"},
    {"HP Laserjet", "HP.DRV"},
    {"HP Deskjet", "HP.DRV"},
}};

std::optional<std::size_t> KindIndex(char printerType) {
  if (printerType < '1' || printerType > '6') return std::nullopt;
  return static_cast<std::size_t>(printerType - '1');
}

}  // namespace

std::string_view PrinterTypeName(char printerType) {
  const auto index = KindIndex(printerType);
  return index ? kPrinterKinds[*index].name : std::string_view();
}

std::string_view DriverFileName(char printerType) {
  return kPrinterKinds[KindIndex(printerType).value_or(0)].driver;
}

bool IsLaserPrinter(char printerType) { return printerType == '5' || printerType == '6'; }

void ApplyCodesState(core::Options& options, DriverTables& tables) {
  if (options.CodesState == 'M') {
    tables.SetManualCodes(options.ManualCodes);
    return;
  }
  options.ManualCodes = tables.FirstFiveBytes();
}

std::optional<std::string> ReadDriverText(platform::DosFileSystem& files, std::string_view path) {
  const platform::DosResult opened = files.OpenStream(path, "r");
  if (!opened.ok()) return std::nullopt;
  const int handle = static_cast<int>(opened.value);
  std::string text;
  std::string line;
  while (files.ReadLine(handle, line).value == 1) {
    text += line;
    text += '\n';
  }
  files.Close(handle);
  return text;
}

namespace {

// The driver file of the printer type, from the current directory, else from drive B:.
bool ReadDriver(const DriverTextSource& texts, char printerType, DriverTables& tables) {
  const std::string name(DriverFileName(printerType));
  std::optional<std::string> text = texts(name);
  if (!text) text = texts("B:" + name);
  if (!text) return false;
  tables.Reset();
  tables.ParseText(*text);
  return true;
}

}  // namespace

bool LoadDriver(platform::DosFileSystem& files, core::Options& options, DriverTables& tables) {
  return LoadDriver([&files](std::string_view path) { return ReadDriverText(files, path); }, options, tables);
}

bool LoadDriver(const DriverTextSource& texts, core::Options& options, DriverTables& tables) {
  if (!ReadDriver(texts, options.PrinterType, tables)) return false;
  ApplyCodesState(options, tables);
  return true;
}

bool LoadRunDriver(core::System& sys, const DriverTextSource& texts, const PrintSettings& settings,
                   DriverTables& tables) {
  if (!ReadDriver(texts, settings.PrinterType, tables)) {
    ui::ShowMessage(sys.tk, ui::msg::kNoPrintDriver);
    return false;
  }
  if (settings.CodesState == 'M') tables.SetManualCodes(settings.ManualCodes);
  return true;
}

bool LoadDriver(core::System& sys, DriverTables& tables) {
  if (LoadDriver(sys.host.files, sys.options, tables)) return true;
  ui::ShowMessage(sys.tk, ui::msg::kNoPrintDriver);
  return false;
}

bool LoadDriver(core::System& sys, const DriverTextSource& texts, DriverTables& tables) {
  if (LoadDriver(texts, sys.options, tables)) return true;
  ui::ShowMessage(sys.tk, ui::msg::kNoPrintDriver);
  return false;
}

}  // namespace kelvra::print
