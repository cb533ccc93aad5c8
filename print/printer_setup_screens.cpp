#include "print/printer_setup_screens.h"

#include <array>

#include "core/menu_screen.h"
#include "core/setup_menu.h"
#include "print/printer_driver.h"
#include "print/printer_setup.h"
#include "ui/messages.h"
#include "ui/video.h"
#include "ui/yes_no.h"

namespace kelvra::print {

namespace {

bool IsLeaveKey(ui::KeyCode key) {
  return key == ui::key::kEsc || key == ui::key::kF10 || key == 'Q' || key == 'q';
}

void DrawSetupMenu(core::System& sys) {
  core::DrawMenuPage(sys, kPrinterSetupPage);
  const PrinterSetupValues values = SetupMenuValues(sys.options);
  ui::Toolkit& tk = sys.tk;
  tk.CurrentAttr = tk.roles.AttrMenu;
  int row = kPrinterSetupValueFirstRow;
  for (const std::string* text : {&values.printerType, &values.codes, &values.port, &values.initString}) {
    ui::PutString(tk, row++, kPrinterSetupValueColumn, *text);
  }
}

// Runs a choice screen until one of its keys is taken (`choose` true) or the preparer leaves.
template <typename Choose>
void RunChoiceScreen(core::System& sys, int page, Choose choose) {
  std::uint16_t position = 0;
  bool draw = true;
  for (;;) {
    if (draw) core::DrawMenuPage(sys, page);
    draw = true;
    const ui::KeyCode key = core::RunMenuFrom(sys, page, position);
    if (IsLeaveKey(key)) return;
    if (key < 256 && choose(static_cast<char>(key))) return;
    ui::ShowMessage(sys.tk, ui::msg::kInvalidValue);
    draw = false;
  }
}

AskQuestion AskOn(core::System& sys) {
  return [&sys](std::string_view question) { return ui::AskYesNo(sys.tk, question) == 1; };
}

ReloadDriver ReloadInto(core::System& sys, DriverTables& tables) {
  return [&sys, &tables] { LoadDriver(sys, tables); };
}

ui::KeyCode RunScreen(core::System& sys, int page, std::span<const core::SetUpSetting> settings) {
  core::SetUpMenuContext context{sys.tk, sys.host.files, sys.options, sys.temp, sys.screens,
                                 [&sys](std::string_view file) { sys.screens.UseMenuScreenFile(file); },
                                 {}};
  return core::RunSetUpScreen(context, page, settings);
}

constexpr auto kControlCodeSettings = [] {
  std::array<core::SetUpSetting, core::kManualCodeCount * core::kManualCodeBytes> settings{};
  for (std::size_t i = 0; i < settings.size(); ++i) {
    settings[i] = core::ManualCodeSetting(i / core::kManualCodeBytes, i % core::kManualCodeBytes);
  }
  return settings;
}();

constexpr std::array kInitStringSettings = {core::SetUpSetting::kInitString};

}  // namespace

void ControlCodesScreen(core::System& sys, DriverTables& tables) {
  // The screen shows the codes in use: the driver's, or those set by hand. Without a driver
  // file the message says so, and the codes of the options are shown.
  LoadDriver(sys, tables);
  const auto before = sys.options.ManualCodes;
  RunScreen(sys, kControlCodesPage, kControlCodeSettings);
  FinishControlCodeEdit(sys.options, tables, before, AskOn(sys), ReloadInto(sys, tables));
}

void InitStringScreen(core::System& sys) { RunScreen(sys, kInitStringPage, kInitStringSettings); }

ui::KeyCode PrinterSetupMenu(core::System& sys, DriverTables& tables) {
  core::Options& o = sys.options;
  const AskQuestion ask = AskOn(sys);
  const ReloadDriver reload = ReloadInto(sys, tables);
  std::uint16_t position = 0;
  bool draw = true;
  for (;;) {
    if (draw) DrawSetupMenu(sys);
    draw = true;
    const ui::KeyCode key = core::RunMenuFrom(sys, kPrinterSetupPage, position);
    if (IsLeaveKey(key)) return key == 'q' ? 'Q' : key;
    switch (key) {
      case '1':
        RunChoiceScreen(sys, kPrinterTypePage, [&](char k) { return ChoosePrinterType(o, k, ask, reload); });
        break;
      case '2':
        if (IsLaserPrinter(o.PrinterType)) {
          ui::ShowMessage(sys.tk, ui::msg::kCantChangeHpCodes);
          draw = false;
        } else {
          ControlCodesScreen(sys, tables);
        }
        break;
      case '3':
        RunChoiceScreen(sys, kPrinterPortPage, [&](char k) { return ChoosePrinterPort(o, k); });
        break;
      case '4':
        InitStringScreen(sys);
        break;
      default:
        ui::ShowMessage(sys.tk, ui::msg::kInvalidValue);
        draw = false;
        break;
    }
  }
}

}  // namespace kelvra::print
