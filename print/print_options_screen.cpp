#include "print/print_options_screen.h"

#include "core/setup_menu.h"
#include "print/printer_setup.h"

namespace kelvra::print {

ui::KeyCode PrintOptionsScreen(core::System& sys) {
  core::SetUpMenuContext context{sys.tk, sys.host.files, sys.options, sys.temp, sys.screens,
                                 [&sys](std::string_view file) { sys.screens.UseMenuScreenFile(file); },
                                 {}};
  const ui::KeyCode key = core::RunSetUpScreen(context, kPrintOptionsPage, kPrintOptionSettings, ui::key::kF2);
  FinishPrintOptions(sys.options);
  return key;
}

}  // namespace kelvra::print
