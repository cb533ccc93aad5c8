// The parked copies' records in the temporary work file: opening the file for one park or
// restore as its mode wants, and writing or reading one record at its place.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/temp_work_file.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::core {

// Makes the file open for one use. Open per use: opened for update, or (when mayCreate)
// created when it does not exist. Keep open: the open file is used, and a file that was
// closed meanwhile is opened again in the same way and stays open. 1 when it is open.
[[nodiscard]] int BeginTempWorkFileUse(platform::DosFileSystem& fs, TempWorkFile& temp, bool mayCreate);
// Closes the file after a use in open-per-use mode; a kept-open file stays open.
void EndTempWorkFileUse(platform::DosFileSystem& fs, TempWorkFile& temp);

// Writes a record at position, or at the end of the file when position is negative; position
// then holds where the record went. 1, or 0 (position unchanged) when the file cannot be
// positioned or takes fewer bytes. A new record (at the end) goes to the file at once, so
// that a full drive shows at the park that needs the room; a record written over its old
// place is held in memory and reaches the file when the file is brought up to date.
[[nodiscard]] int WriteTempRecord(platform::DosFileSystem& fs, TempWorkFile& temp, std::int32_t& position,
                    std::span<const std::uint8_t> record);
// Reads a whole record from position: from memory when it is held, else from the file (and
// held from then on). 1, or 0 when it cannot be positioned or the file ends first; the
// buffer's contents are then not to be used.
[[nodiscard]] int ReadTempRecord(platform::DosFileSystem& fs, TempWorkFile& temp, std::int32_t position,
                   std::span<std::uint8_t> record);

// The free bytes of the drive the temporary directory names, as DOS counts them; 0 when the
// drive cannot be asked.
std::uint32_t TempDriveFreeBytes(platform::DosFileSystem& fs, std::string_view tempDirectory);

}  // namespace kelvra::core
