// The work of the layers above the core that the core's menus start. The core knows it only
// as operations that the program's assembly hands to the System at start; an operation left
// unset does nothing, so the core runs (and is tested) on its own. The program sets every one
// (a function not built yet says so on the message line).
#pragma once

#include <array>
#include <functional>

#include "core/form_copy.h"
#include "core/hook_set.h"

namespace kelvra::core {

struct System;

struct UpperLayers {
  // Edits a copy of the return in memory (0: the main form) in the form editor, until the
  // preparer leaves it.
  std::function<void(System& sys, int copyIndex)> EditForm;
  // Lets the preparer pick a saved return of the data directory and loads it into the
  // cleared return in memory: 1 loaded, 27 the preparer left the list or the load failed, 0
  // the directory holds no returns.
  std::function<int(System& sys)> LoadReturn;
  // The file utilities over the saved returns (copy, move, delete, restore backups), until
  // the preparer goes back.
  std::function<void(System& sys)> FileUtilities;
  // The print run over the saved returns of the data directory, until the preparer leaves.
  std::function<void(System& sys)> PrintReturns;
  // Main-menu key 3: converts prior-year returns; 1 or 27 when the main menu is to be drawn
  // again.
  std::function<int(System& sys)> ConvertReturns;
  // Main-menu key 6: the menu of outside programs.
  std::function<void(System& sys)> OutsidePrograms;
  // Main-menu key 7: the directory program.
  std::function<void(System& sys)> DirectoryProgram;
  // Main-menu key 8: the Form 1040PC program.
  std::function<void(System& sys)> Form1040PC;
  // Main-menu key 9: the conversion routine over this year's returns; 1 or 27 as for key 3.
  std::function<int(System& sys)> UpdateReturns;
  // "Print forms chosen from a list": the list of the return's copies, in which the preparer
  // marks those to print (one flag per copy slot). False when the list was left with Esc.
  std::function<bool(System& sys, std::array<bool, kCopySlots>& marks)> PickFormsToPrint;
};

// Each hook of the set, by name.
void VisitHooks(const UpperLayers& upper, const HookVisitor& visit);


}  // namespace kelvra::core
