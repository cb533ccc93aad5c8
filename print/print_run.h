// Printing the return in memory: the passes over the print order, copies by form or by
// return, the statements at their place, the correspondence after the last pass; and the
// print run of the form editor's Print command, wired to the printer driver, the output and
// the page composer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/form_copy.h"
#include "core/system.h"
#include "print/page_output.h"
#include "print/print_run_files.h"
#include "print/print_settings.h"

namespace kelvra::print {

inline constexpr int kStopPrinting = 27;

// The print marks of the form copies: true prints the copy.
using PrintMarks = std::array<bool, core::kCopySlots>;

// The steps of a return's print run that other parts of the system do. Unset steps do
// nothing (and succeed).
struct ReturnPrintSteps {
  // Lets the preparer mark the copies to print; false when the list was left with Esc.
  std::function<bool(PrintMarks&)> pickForms;
  // Opens the list file or the printer; false when the list file cannot be created.
  std::function<bool()> openOutput;
  // Name lines and statement references for a new pass.
  std::function<void()> startPass;
  // An electronic run prints a return only when it may be filed; else its list file goes.
  std::function<bool()> eligible;
  std::function<void()> discardOutput;
  // The supporting statements, once; kStopPrinting when the preparer pressed Esc.
  std::function<int()> printStatements;
  // The copy in the slot, once, in the class given; kStopPrinting on Esc.
  std::function<int(int copyIndex, char formClass)> printCopy;
  // '1' taxpayer or '2' spouse for a copy of a form each of them has.
  std::function<char(int copyIndex)> personOf;
  // 'L' the client letter, 'I' the client invoice, 'O' the tax organizer.
  std::function<void(char what)> printCorrespondence;
  // Whether the return has supporting statements to print; unset, statements are assumed.
  std::function<bool()> hasStatements;
  // Told when the marks leave nothing to print: no output is opened and nothing written.
  std::function<void()> nothingToPrint;
};

// '2' when a copy of Schedule SE, Form 4137 or Form 8606 belongs to the spouse by the owner
// code its last computation published; '1' for every other copy.
char PersonOfCopy(const core::System& sys, int copyIndex);

// Prints the return in memory with the run's settings as a return takes them (ReturnSettings).
// kStopPrinting when the run was stopped, else 0.
int PrintOneReturn(core::System& sys, const PrintSettings& settings, PrintMarks& marks, const ReturnPrintSteps& steps);

// The form editor's Print command: the return in memory printed on the printer of the options
// or into a list file, or blank forms when the options menu chose them (the menu's choice
// then goes back to all forms). Returns the key that left the options menu (Esc or F10),
// else 0.
// The options menu is shown by optionsMenu when given: it returns 182 to print.
int PrintCurrentReturn(core::System& sys, const std::function<int(core::System&)>& optionsMenu = {});
// The same with the progress texts and keys of the screen given.
int PrintCurrentReturn(core::System& sys, const std::function<int(core::System&)>& optionsMenu,
                       PrintScreen& screen);

// Prints the return in memory with the run's settings, through the driver they name, into the
// output OpenPrintOutput gives, which is closed afterwards: a list file is named by the return
// and put in the directory of the run. kStopPrinting when stopped. A run over several returns
// gives the files they share (drivers, print files), read once for all; without them those of
// the PrintRunScope that lives are taken, if any. With listBytes, a run that would write a
// list file keeps the file's bytes there instead, for a caller that sends them on itself (a
// PDF destination still makes its PDF); they stay empty when no list file would have been
// made or it would have been deleted.
int PrintReturnInMemory(core::System& sys, const PrintSettings& settings, PrintScreen& screen,
                        PrintRunFiles* runFiles = nullptr,
                        std::optional<std::vector<std::uint8_t>>* listBytes = nullptr);

// Blank forms: the forms the preparer checks in the form list printed with no data, each
// Copies times, through the driver of the settings into the printer or the list file of the
// return's name ("TAX" when it has none; the name is the return's again afterwards).
void PrintBlankFormsRun(core::System& sys, const PrintSettings& settings, PrintScreen& screen);

}  // namespace kelvra::print
