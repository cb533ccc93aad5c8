// The catalogue of form types: one FormEntry per FormType 0..76, filled at start-up from the
// catalogue text file and the screen index at the head of the form screen file. Besides the
// file-given fields, each entry carries the running state of the form store and of the
// form's screen, so that everything about a FormType is found through one index.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/form_tables.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::core {

inline constexpr std::string_view kCatalogueFileName = "FIFORMS.S93";
inline constexpr std::string_view kFormScreenFileName = "FI93.S93";
// The drive the program disk is looked for on when a data file is not in the program
// directory.
inline constexpr std::string_view kProgramDiskDrive = "B:";
// Values in the screen index: one per FormType 1..76 and one more that is read and not used.
inline constexpr int kScreenIndexValues = 77;
inline constexpr int kScreenIndexBytes = kScreenIndexValues * 4;
inline constexpr int kPageSlots = 31;  // pages 0..29 and the end of page 29

// A place in DOS memory; segment 0 = nowhere.
struct FarPlace {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  friend bool operator==(const FarPlace&, const FarPlace&) = default;
};

struct FormEntry {
  // From the catalogue file.
  std::string FileStem;        // short name; print files are named from it
  std::string DisplayName;     // name in the editor's title and in lists
  std::string Title;           // long title shown while the form is highlighted in a pick list
  char CatalogueFlag = 0;      // 'Y'; anything else counts as 'N' (0 when the field was empty)
  std::uint8_t MaxCopies = 0;  // 0 or 1: a single copy and no copy switching

  // Copy-chain state of the form store.
  std::uint8_t CopyCount = 0;  // type 0: 1 while the menu screens are loaded
  std::uint8_t FirstCopy = 0;
  std::uint8_t LastCopy = 0;
  std::uint8_t CurrentCopy = 0;

  // Layout of the form's screen, kept from its last read. Page p shows lines
  // PageFirstLine[p] .. PageFirstLine[p + 1] - 1 and the fields likewise. LastField and
  // LastLine are the counts less one in eight bits, so an empty table reads 255.
  std::uint8_t LastPage = 0;
  std::array<std::uint8_t, kPageSlots> PageFirstField{};
  std::array<std::uint8_t, kPageSlots> PageFirstLine{};
  std::uint8_t LastField = 0;
  std::uint8_t LastLine = 0;

  // Where the screen is cached (segment 0 = not cached) and where the type's line data is
  // parked while another type is in the working record.
  FarPlace CachedText;
  FarPlace CachedLines;
  FarPlace CachedFields;
  FarPlace SaveArea;

  std::uint16_t DataSize = 0;  // bytes of line data of one copy
  // Offset of the form's region in the shared label pool; empty until its screen is first read.
  std::optional<std::uint32_t> FieldTextPos;
  std::uint16_t TextLength = 0;   // bytes of the screen's text, kept for the cache
  std::int32_t ScreenOffset = 0;  // position of the screen in the form screen file; 0 = none

  bool Flagged() const { return CatalogueFlag == 'Y'; }
};

using FormTable = std::array<FormEntry, kFormTypeCount>;

// Fills the table from one catalogue text: one line per FormType from 0, each of five
// comma-ended fields (file stem, display name, flag, maximum copies, title). Lines end with LF
// (a CR before it is dropped); a last line without LF is not read, Ctrl-Z ends the text, lines
// after the 77th are ignored, and a line with fewer commas leaves its missing fields empty.
// Returns the number of lines taken.
int ReadCatalogueText(std::string_view text, FormTable& forms);

// The screen offsets of types 1..76 from the bytes at the head of the form screen file:
// little-endian signed 32-bit values. A short index gives the values it holds in full and 0
// for the rest, so those types read as having no screen.
void ReadScreenIndex(std::string_view bytes, FormTable& forms);

// Loads the whole catalogue: the table is reset, the catalogue file is read in text mode from
// the program directory (the current directory) or else from the program disk drive, the
// screen index of the form screen file likewise in binary mode, and DataSize is set from the
// built-in table. Returns 1, or 0 when either file is found nowhere (start-up then ends the
// program with "Program disk not in B: or not installed").
[[nodiscard]] int LoadCatalogue(platform::DosFileSystem& files, FormTable& forms);

}  // namespace kelvra::core
