// The program's process-wide state: created once at start-up, passed by reference to every
// operation of the core, and gone at the end of the run. A test builds a fresh one.
#pragma once

#include <cstdint>
#include <string>

#include "core/form_catalogue.h"
#include "core/options.h"
#include "core/screen_store.h"
#include "core/temp_work_file.h"
#include "platform/platform.h"
#include "ui/toolkit.h"

namespace kelvra::core {

// The critical-error code when no critical error occurred since it was last reset.
inline constexpr int kNoCriticalError = 255;

inline constexpr std::size_t kReturnNameLength = 8;
inline constexpr std::size_t kReturnDescriptionLength = 25;

struct System {
  System(platform::Platform& platformServices, ui::Toolkit& toolkit);

  platform::Platform& host;
  ui::Toolkit& tk;

  // Drive letter, colon, backslash and path of the directory the program runs from; its own
  // data files are opened there by bare name.
  std::string ProgramDirectory;
  char DisplayType = 'C';  // 'M' monochrome, 'C' colour
  // Low four bits of the DOS code of the last critical error; kNoCriticalError when none.
  int CriticalErrorCode = kNoCriticalError;
  std::string CurrentReturnName = std::string(kReturnNameLength, ' ');
  std::string ReturnDescription = std::string(kReturnDescriptionLength, ' ');
  int LastCopyIndex = 0;
  // The FormType of copy 0, the main form of the return in memory; 0 when there is none.
  std::uint8_t MainCopyFormType = 0;

  FormTable forms{};
  ScreenStore screens;
  Options options;
  TempWorkFile temp;
};

}  // namespace kelvra::core
