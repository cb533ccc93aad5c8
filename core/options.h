// The user's settings: directories, print and printer choices, screen colours, preparer data,
// program links, fees and a few switches. They live in one plain struct while the program
// runs and in the text file "FI93.OPT" between runs: one line per group, a key character
// followed at once by the value text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/attribute_roles.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::core {

// A signed count of cents.
using Amount = std::int32_t;

inline constexpr std::string_view kOptionsFileName = "FI93.OPT";

// Longest texts the settings keep; longer values are cut when read.
inline constexpr std::size_t kDirectoryLength = 64;  // a full DOS path
inline constexpr std::size_t kInitStringLength = 40;
inline constexpr std::size_t kOffsetTextLength = 3;
inline constexpr std::size_t kProgramNameLength = 6;  // "93" and ".EXE" are added to it
inline constexpr std::size_t kProgramTitleLength = 30;
inline constexpr std::size_t kLinkSettingLength = 2;

inline constexpr std::size_t kPreparerSsnLength = 11;  // 999-99-9999
inline constexpr std::size_t kPreparerNameLength = 30;
inline constexpr std::size_t kPreparerAddressLength = 30;
inline constexpr std::size_t kPreparerCityLength = 25;
inline constexpr std::size_t kPreparerZipLength = 10;  // 99999-9999
inline constexpr std::size_t kPreparerEinLength = 10;  // 99-9999999
inline constexpr std::size_t kPreparerFilerIdLength = 10;
inline constexpr std::size_t kPreparerPhoneLength = 12;  // 999-999-9999
inline constexpr std::size_t kPreparerStateLength = 2;
inline constexpr std::size_t kPreparerFirmLength = 30;

inline constexpr std::size_t kColourCount = 10;
inline constexpr std::size_t kManualCodeCount = 11;  // codes A..K
inline constexpr std::size_t kManualCodeBytes = 5;
inline constexpr std::size_t kUserProgramCount = 3;
inline constexpr std::size_t kCompanionProgramCount = 2;
inline constexpr std::size_t kLinkSettingCount = 8;
inline constexpr std::size_t kFeeCount = 77;  // one per FormType 0..76
inline constexpr std::size_t kFurtherFeeCount = 2;
inline constexpr std::size_t kStateReturnFee = 0;  // the further fee charged per state return

// The ten colour numbers (0..15) in their stored order: the screen background and the
// foregrounds drawn on it, then the menu bar background and the foregrounds drawn on that.
enum ColourNumber : std::size_t {
  kScreenBackground,
  kTextColour,
  kBrightColour,
  kFieldColour,
  kMessageColour,
  kStatusColour,
  kBarBackground,
  kMenuColour,
  kHotColour,
  kFrameColour,
};

inline constexpr std::uint32_t kHardDiskCapacity = 2'000'000;  // bytes; less is a diskette
inline constexpr int kOpenPerUse = 1;  // the temporary work file is opened for each use
inline constexpr int kKeepOpen = 2;    // it stays open while a return is in memory

// An outside program the user defines: run as JoinPath(Directory, Name + "93", ".EXE").
struct UserProgram {
  std::string Directory;
  std::string Name;
  std::string Title;
  friend bool operator==(const UserProgram&, const UserProgram&) = default;
};

// Texts are kept without trailing blanks, except the fixed-width link settings.
struct Options {
  // Directories.
  std::string PriorYearDirectory;   // A: prior-year returns (.R92) to convert
  std::string DataDirectory;        // B: return files (.R93)
  std::string ListDirectory;        // b: print list files of paper runs
  std::string TempDirectory;        // C: the temporary work file
  std::string ConversionDirectory;  // 4: handed to the conversion program
  std::string EfileDirectory;       // 7: the electronic-filing programs
  std::string Form1040PCDirectory;  // 8: the Form 1040PC program

  // Print settings, line D in this order.
  char PrintScope = '1';  // '1' all forms, '2' picked, '3' none, '4' blank forms
  char FormsMode = '4';   // '1' Draft, '2' Data Only, '3' Laser, '4' Graphic
  char PauseEachPage = 'N';
  char ElectronicRunMark = 'N';  // kept in the file; a print run takes its mode as a value
  char SubstituteMode = '1';     // '1' Substitute, '2' Data Only, '3' Laser
  char PrintLetter = 'Y';
  char UseUnderline = 'N';
  char PrintInvoice = 'Y';
  char PrintOrganizer = 'Y';
  char PrintToList = 'N';
  char ListToDisk = 'N';
  char Copies = '1';
  char CopiesByForm = 'Y';
  char SkipEmptyPages = 'Y';
  char Form1040PCRunMark = 'N';  // kept in the file, as the mark above
  char SummaryOption = '1';
  char SupportingDetail = 'Y';

  // Screen colours, line E; the attribute roles are derived from them by ApplyColours.
  std::array<std::uint8_t, kColourCount> Colours{1, 7, 15, 7, 11, 11, 3, 0, 15, 15};

  // Switches, line F.
  char RoundToDollars = 'N';
  char ListSortOrder = '2';  // '1' as found, '2' by name, '3' oldest first, '4' newest first
  char ShowDescriptions = 'Y';
  char AutoAdvance = 'Y';
  char SkipW2Fields = 'N';
  // The running tax line under the form: 'Y' shows it. A switch of the session, toggled in
  // the editor, not kept in the options file.
  char TaxStatusLine = 'Y';

  // Printer (lines G, H, I, S, V). The offsets are typed as texts; their values follow them.
  std::string InitString;
  std::string ColumnOffsetText = "0";
  std::string LineOffsetText = "0";
  int ColumnOffset = 0;
  int LineOffset = 0;
  char PrinterType = '1';  // '1'..'6'
  char PrinterPort = '1';  // LPT1..LPT4
  char CodesState = 'D';   // 'D' codes from the driver, 'M' set by hand
  std::array<std::array<std::uint8_t, kManualCodeBytes>, kManualCodeCount> ManualCodes{};

  // The paid preparer (lines J..U).
  char PreparerSelfEmployed = ' ';  // 'X' when self-employed
  std::string PreparerSsn;          // K
  std::string PreparerName;         // L
  std::string PreparerAddress;      // M
  std::string PreparerCity;         // N
  std::string PreparerZip;          // O
  std::string PreparerEin;          // P
  std::string PreparerFilerId;      // Q: copied to the electronic-filing declaration
  std::string PreparerPhone;        // R
  std::string PreparerState;        // T
  std::string PreparerFirm;         // U

  // Program links (lines X, Y, Z, f, p, 3).
  std::array<UserProgram, kUserProgramCount> UserPrograms;
  std::array<std::string, kCompanionProgramCount> CompanionDirectories;
  // Two characters each, blank-padded; handed on to the conversion and filing programs.
  std::array<std::string, kLinkSettingCount> LinkSettings{"  ", "  ", "  ", "  ", "  ", "  ", "  ", "  "};

  // Fees (lines 5 and 6).
  std::array<Amount, kFeeCount> Fees{};
  std::array<Amount, kFurtherFeeCount> FurtherFees{};

  // Not in the file: set when a directory setting changed, so that the directory list of
  // returns is read again; the list clears it.
  bool DirectoryStale = false;

  friend bool operator==(const Options&, const Options&) = default;
};

// The defaults: the directories from the program directory (a program started from drive A:
// keeps its returns and list files on B: and its work file on A:), the colour numbers of the
// display type's start-up attributes, every other setting as the struct initialises it.
Options DefaultOptions(std::string_view programDirectory, char displayType);

// The colour numbers that give back the start-up attribute roles of a display type.
std::array<std::uint8_t, kColourCount> DefaultColours(char displayType);

// Reads "FI93.OPT" over options, which hold the defaults: every line with a known key
// replaces its settings, other lines are ignored, and a value that is missing or damaged keeps
// what options held. When the colour line is read the roles are derived from it. Returns 1,
// or 0 (options untouched) when the file cannot be opened.
int ReadOptions(platform::DosFileSystem& fs, Options& options, ui::AttributeRoles& roles,
                std::string_view path = kOptionsFileName);

// Writes every setting, the keys in their fixed order, through a temporary file of its own
// that replaces the file in one step. 1 on success; 0 when it cannot be created or written,
// and then the file is as it was.
[[nodiscard]] int WriteOptions(platform::DosFileSystem& fs, const Options& options,
                 std::string_view path = kOptionsFileName);

// The attribute roles from the ten colour numbers. Backgrounds above 7 count as their dark
// counterparts (the high bit of an attribute is blink).
void ApplyColours(const Options& options, ui::AttributeRoles& roles);

// The total bytes of a drive ('A'..'Z', 0 the current drive) as DOS reports them; 0 when
// the drive cannot be asked.
using DriveCapacity = std::function<std::uint32_t(char drive)>;
DriveCapacity DosDriveCapacity(platform::DosFileSystem& fs);

// The drive letter a directory setting names ("c:\tax" gives 'C'), or 0 for the current drive.
char DriveOfDirectory(std::string_view directory);

// How the temporary work file is kept once settings are known: kept open when the work file
// and the returns are on different drives, or on the same drive of at least 2,000,000 bytes;
// otherwise opened for each use.
int ComputeTempFileMode(const Options& options, const DriveCapacity& capacity);
// The same choice before any settings are read: by the size of the program's drive.
int DefaultTempFileMode(std::string_view programDirectory, const DriveCapacity& capacity);

// What start-up does for the options: the defaults, then "FI93.OPT" over them when it opens.
// Returns the temporary work-file mode that follows.
int StartUpOptions(platform::DosFileSystem& fs, std::string_view programDirectory, char displayType,
                   Options& options, ui::AttributeRoles& roles);

}  // namespace kelvra::core
