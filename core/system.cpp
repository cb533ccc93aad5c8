#include "core/system.h"

#include "platform/dos_files.h"

namespace kelvra::core {

System::System(platform::Platform& platformServices, ui::Toolkit& toolkit)
    : host(platformServices), tk(toolkit), screens(forms, platformServices.files, toolkit) {
  tk.screenText = &screens;
}

}  // namespace kelvra::core
