// The program's process-wide state: created once at start-up, passed by reference to every
// operation of the core, and gone at the end of the run. A test builds a fresh one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/client_blocks.h"
#include "core/figure_watch.h"
#include "core/form_catalogue.h"
#include "core/form_store.h"
#include "core/options.h"
#include "core/screen_store.h"
#include "core/temp_work_file.h"
#include "core/upper_layers.h"
#include "platform/name_locks.h"
#include "platform/platform.h"
#include "ui/toolkit.h"

namespace kelvra::core {

// The critical-error code when no critical error occurred since it was last reset.
inline constexpr int kNoCriticalError = 255;

inline constexpr std::size_t kReturnNameLength = 8;
inline constexpr std::size_t kReturnDescriptionLength = 25;

struct System {
  // Wires the screen store's hooks to the form store, which is why a System stays in place.
  System(platform::Platform& platformServices, ui::Toolkit& toolkit);
  System(const System&) = delete;
  System& operator=(const System&) = delete;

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
  // 1 while the return in memory has nothing that a save would keep: it was just started,
  // loaded or saved, and no field has been edited since.
  std::uint8_t ReturnUnchanged = 1;
  // The rate of the 1993 bracket the return's taxable income last fell in, times 1000 (280.0
  // for 28%): the tax status line shows it. Kept in memory only.
  float MarginalRate = 0.0f;
  // How many computed figures the last recalculation could not keep because their true value
  // lies beyond the stored amount (they hold the too-large mark instead). Kept in memory only.
  int ComputedTooLarge = 0;
  // The copies in use while the return is being worked on: the copy index of each level the
  // form editor has open (outermost first) and the copy a recalculation started from. The
  // calculation removes no copy that would move one of them. Kept in memory only.
  std::vector<int> OpenCopies;
  // What the run of the main computation under way read before it wrote it; watching a read
  // changes nothing of the return, so even a read through a const System is noted.
  mutable FigureWatch figureWatch;

  FormTable forms{};
  ScreenStore screens;
  // The copies of the return in memory and their line data.
  FormStore store;
  // The client letter and statement of the return in memory.
  ClientBlocks clientBlocks;
  Options options;
  TempWorkFile temp;
  // While the screen program has a saved return open for editing, the lock that keeps other
  // programs from replacing its file; no lock otherwise.
  platform::NameLock openReturn;
  UpperLayers upper;
};

}  // namespace kelvra::core
