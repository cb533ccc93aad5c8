#include "print/printer_setup.h"

#include "print/printer_driver.h"
#include "print/printer_output.h"

namespace kelvra::print {

namespace {

int IntegerValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
    value = value * 10 + (text[i] - '0');
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

PrinterSetupValues SetupMenuValues(const core::Options& options) {
  PrinterSetupValues v;
  v.printerType = std::string(PrinterTypeName(options.PrinterType));
  if (IsLaserPrinter(options.PrinterType)) {
    v.codes = "N/A";
  } else {
    v.codes = options.CodesState == 'M' ? "Manually Set" : "Default Codes";
  }
  v.port = "LPT" + std::to_string(PrinterPortNumber(options.PrinterPort));
  v.initString = options.InitString.substr(0, std::min(options.InitString.size(), kInitStringShown));
  return v;
}

bool ChoosePrinterType(core::Options& options, char key, const AskQuestion& ask,
                       const ReloadDriver& reload) {
  if (key < '1' || key > '6') return false;
  options.PrinterType = key;
  if (options.CodesState == 'M' && ask(kResetCodesQuestion)) options.CodesState = 'D';
  reload();
  return true;
}

bool ChoosePrinterPort(core::Options& options, char key) {
  if (key < '1' || key > '4') return false;
  options.PrinterPort = key;
  return true;
}

void FinishControlCodeEdit(core::Options& options, DriverTables& tables,
                           const decltype(core::Options::ManualCodes)& before, const AskQuestion& ask,
                           const ReloadDriver& reload) {
  if (ask(kChangeCodesQuestion)) {
    options.CodesState = 'M';
    tables.SetManualCodes(options.ManualCodes);
    return;
  }
  options.ManualCodes = before;
  reload();
}

void FinishPrintOptions(core::Options& options) {
  options.ColumnOffset = IntegerValue(options.ColumnOffsetText);
  options.LineOffset = IntegerValue(options.LineOffsetText);
}

}  // namespace kelvra::print
