#include "core/system.h"

#include "core/form_access.h"
#include "core/form_binding.h"
#include "platform/dos_files.h"

namespace kelvra::core {

System::System(platform::Platform& platformServices, ui::Toolkit& toolkit)
    : host(platformServices), tk(toolkit), screens(forms, platformServices.files, toolkit) {
  tk.screenText = &screens;
  screens.prepareFormAccess = [this](std::uint8_t t) { PrepareFormAccess(*this, t); };
  screens.setUpForm = [this](std::uint8_t t) { SetUpForm(*this, t); };
}

}  // namespace kelvra::core
