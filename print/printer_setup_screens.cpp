#include "print/printer_setup_screens.h"

#include "core/menu_screen.h"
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

}  // namespace

ui::KeyCode PrinterSetupMenu(PrinterSetupContext& ctx) {
  core::System& sys = ctx.sys;
  core::Options& o = sys.options;
  const AskQuestion ask = [&sys](std::string_view question) { return ui::AskYesNo(sys.tk, question) == 1; };
  const ReloadDriver reload = [&ctx] { LoadDriver(ctx.sys, ctx.tables); };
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
        } else if (ctx.ControlCodesScreen) {
          ctx.ControlCodesScreen(ctx);
        }
        break;
      case '3':
        RunChoiceScreen(sys, kPrinterPortPage, [&](char k) { return ChoosePrinterPort(o, k); });
        break;
      case '4':
        if (ctx.InitStringScreen) ctx.InitStringScreen(ctx);
        break;
      default:
        ui::ShowMessage(sys.tk, ui::msg::kInvalidValue);
        draw = false;
        break;
    }
  }
}

}  // namespace kelvra::print
