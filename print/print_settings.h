// The settings one print run prints with: computed once from the preparer's options and the
// run's mode, and handed to every part of the run (pages, driver, output, keywords) as one
// value. A run reads them and never the options, so printing leaves the preparer's settings
// as they were, in memory and in the options file.
#pragma once

#include <string>

#include "core/options.h"

namespace kelvra::print {

// The run modes: a paper run, an electronic-filing run and a Form 1040PC run.
namespace run_mode {
inline constexpr char kPaper = 'P';
inline constexpr char kElectronic = 'E';
inline constexpr char kForm1040PC = 'X';
}  // namespace run_mode

// The print and printer settings of the options, named as there, and the run's mode.
struct PrintSettings {
  char RunMode = run_mode::kPaper;

  char PrintScope = '1';  // '1' all forms, '2' picked, '3' none, '4' blank forms
  char FormsMode = '4';   // '1' Draft, '2' Data Only, '3' Laser, '4' Graphic
  char SubstituteMode = '1';
  char PauseEachPage = 'N';
  char PrintLetter = 'Y';
  char PrintInvoice = 'Y';
  char PrintOrganizer = 'Y';
  char UseUnderline = 'N';
  char PrintToList = 'N';
  char ListToDisk = 'N';
  char Copies = '1';
  char CopiesByForm = 'Y';
  char SkipEmptyPages = 'Y';
  char SummaryOption = '1';
  char SupportingDetail = 'Y';
  int ColumnOffset = 0;
  int LineOffset = 0;
  char RoundToDollars = 'N';

  std::string InitString;
  char PrinterType = '1';
  char PrinterPort = '1';
  char CodesState = 'D';
  decltype(core::Options::ManualCodes) ManualCodes{};

  // Where the run's list files go: the electronic-filing directory (mode E), the Form 1040PC
  // directory (mode X) or the list directory of paper runs.
  std::string ListDirectory;

  // An electronic-filing or Form 1040PC run: its list file is read by another program.
  bool Electronic() const { return RunMode == run_mode::kElectronic || RunMode == run_mode::kForm1040PC; }

  friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

// The settings of a run in the mode given, from the options.
PrintSettings PrintSettingsOf(const core::Options& options, char runMode);

// The settings each return of the run prints with: an electronic run, or a run written to disk
// (ListToDisk), goes into a list file in Data Only mode without underlining, one copy; an
// electronic run also prints every form without offsets.
PrintSettings ReturnSettings(PrintSettings settings);

// The number of copies: Copies '1'..'9'; any other value gives 1.
int CopiesOf(const PrintSettings& settings);

}  // namespace kelvra::print
