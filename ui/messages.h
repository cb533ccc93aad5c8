// Numbered messages on row 24, and the blinking notices of long operations. Callers name a
// message by its code and never pass its text; the text's first character is its class:
// '0' a silent notice, '1' and '2' an error announced with the bell.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/toolkit.h"

namespace kelvra::ui {

using MessageCode = std::uint16_t;

namespace msg {
inline constexpr MessageCode kProgramDiskNotInstalled = 0;
inline constexpr MessageCode kInvalidTempDrive = 1;
inline constexpr MessageCode kInvalidValue = 2;
inline constexpr MessageCode kNotEnoughTempSpace = 3;
inline constexpr MessageCode kNotEnoughMemory = 4;
inline constexpr MessageCode kDisketteError = 5;
inline constexpr MessageCode kInvalidFilename = 6;
inline constexpr MessageCode kTempDriveNotReady = 7;
inline constexpr MessageCode kToDriveSameAsFrom = 8;
inline constexpr MessageCode kCantDeleteMainForm = 9;
inline constexpr MessageCode kDiskDriveError = 10;
inline constexpr MessageCode kCantWriteReturn = 11;
inline constexpr MessageCode kLoadReturnFirst = 12;
inline constexpr MessageCode kNoReturnsFound = 13;
inline constexpr MessageCode kPrinterNotReady = 14;
inline constexpr MessageCode kNoSupportingDetail = 15;
inline constexpr MessageCode kCantSupportMoreForms = 16;
inline constexpr MessageCode kProgramNotFound = 17;
inline constexpr MessageCode kCantChangeHpCodes = 18;
inline constexpr MessageCode kTempStorageError = 19;
inline constexpr MessageCode kCantChainMoreForms = 20;
inline constexpr MessageCode kNotFilingJoint = 21;
inline constexpr MessageCode kMaxCopiesInUse = 22;
inline constexpr MessageCode kStartNewReturnFromMainMenu = 23;
inline constexpr MessageCode kInvalidDrivePath = 24;
inline constexpr MessageCode kUseF6OnLine = 25;
inline constexpr MessageCode kMaxReturnsListed = 26;
inline constexpr MessageCode kCannotAttach = 27;
inline constexpr MessageCode kErrorLoadingReturn = 28;
inline constexpr MessageCode kSupportingFormPresent = 29;
inline constexpr MessageCode kFormNotAvailable = 30;
inline constexpr MessageCode kBadDateFormat = 31;
inline constexpr MessageCode kNoPrintDriver = 32;
inline constexpr MessageCode kNoMemoryToConvert = 33;
inline constexpr MessageCode kConversionProgramNotFound = 34;
inline constexpr MessageCode kDateBefore1993 = 35;
inline constexpr MessageCode kDateBefore1994 = 36;
inline constexpr MessageCode kCantOpenTaxFile = 37;
inline constexpr MessageCode kCantCreateTaxFile = 39;
inline constexpr MessageCode kPrintFileNotFound = 40;
inline constexpr MessageCode kPagewrightNotInstalled = 41;
inline constexpr MessageCode kCalculatorLimit = 42;
inline constexpr MessageCode kLetterNotCreated = 43;
inline constexpr MessageCode kNoMemoryForNelco = 44;
inline constexpr MessageCode kEfileNotInstalled = 45;
inline constexpr MessageCode kDirectEntryNotInstalled = 46;
inline constexpr MessageCode kForm1040PcNotInstalled = 48;
inline constexpr MessageCode kUpdatingDcns = 49;
inline constexpr MessageCode kHelpNeedsHardDrive = 50;
inline constexpr MessageCode kHelpNotAvailable = 51;
inline constexpr MessageCode kNoSuchDate = 52;
inline constexpr MessageCode kBadZipCode = 53;
inline constexpr MessageCode kYearDigits = 54;
inline constexpr MessageCode kBadMonthDay = 55;
// A command of the menus or the editor whose function this version does not have yet.
inline constexpr MessageCode kNotAvailable = 56;
inline constexpr MessageCode kNothingToPrint = 57;
inline constexpr MessageCode kReturnInUse = 58;
inline constexpr MessageCode kAmountTooLarge = 59;
inline constexpr MessageCode kFigureTooLarge = 60;
inline constexpr MessageCode kFormNotSaved = 61;  // followed by the form's name
// One past the last code of the table.
inline constexpr MessageCode kMessageCount = 62;
}  // namespace msg

// The stored text of a message, class digit first; empty for a code the table does not use.
std::string_view MessageText(MessageCode code);

// Clears the message area, writes the message at (24, 3) in AttrMessage, rings the bell for
// an error, and leaves it up until the next key press. An unused code does nothing.
void ShowMessage(Toolkit& tk, MessageCode code);

// The message followed by what it is about (a form's name), cut to the message area.
void ShowMessageAbout(Toolkit& tk, MessageCode code, std::string_view subject);

// Writes the notice at (24, 3) blinking in AttrMessage, unless a numbered message is up. It
// stays until ClearNotice or until something overwrites it.
void ShowNotice(Toolkit& tk, std::string_view text);

// Blanks row 24, columns 1..79, unless a numbered message is up.
void ClearNotice(Toolkit& tk);

}  // namespace kelvra::ui
