// The temporary work file, where the form store parks the line data of copies that are not
// live: its DOS name in the temporary directory, how it is kept (open for each use on a
// diskette, open all the time on a hard disk) and its handle while open.
#pragma once

#include <string>
#include <string_view>

#include "core/options.h"
#include "platform/name_locks.h"
#include "core/temp_work_buffer.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::core {

inline constexpr std::string_view kTempWorkFileName = "TEMP!";
inline constexpr std::string_view kTempWorkFileExtension = ".S93";

struct TempWorkFile {
  std::string Name;              // DOS path, e.g. C:\TAX\TEMP!.S93
  int TempFileMode = kKeepOpen;  // kOpenPerUse or kKeepOpen
  int Handle = -1;               // the open stream, -1 when closed
  TempWorkBuffer held;           // its records as memory holds them
  // Held on the file while this program uses it, so that no program clears it away.
  platform::FileClaim claim;
  bool IsOpen() const { return Handle >= 0; }
};

// "TEMP!.S93" joined to the temporary directory by the path rule of the program's files.
std::string TempWorkFileName(std::string_view tempDirectory);

// Several programs may share one temporary directory, so each takes a work file of its own:
// TEMP! followed by three letters or digits (TEMP!K7Q.S93), created there exclusively and
// left empty and closed, and claimed for as long as temp holds it. Work files there that no
// program claims any more and that have not changed for a minute (left by programs that
// were killed) are deleted first. 1 with temp.Name set to it; 0 when no file can be created
// there, with temp.Name the plain TEMP!.S93 name of the directory, so that the checks that
// open it later report the directory as they always have.
int ClaimTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp, std::string_view tempDirectory);

// Closes the file when it is open, after bringing it up to date.
void CloseTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp);

// Writes the records that memory holds newer than the file to their places (opening the file
// for that when it is closed). 1, or 0 when the file cannot be opened or written; the records
// then stay held as newer, to be written next time.
int FlushTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp);

// Starts the held records afresh for a file just created (empty) or deleted.
void ForgetTempRecords(TempWorkFile& temp);
// Lets the records of the copies of a return that is gone go unwritten: nothing refers to
// them any more, so the next return's copies take their places from the start of the file.
void RecycleTempRecords(TempWorkFile& temp);

// Opens the existing file for update ("r+b"), closing it first when it is open. 1 when it is
// open afterwards; 0 when there is no such file or it cannot be opened.
int ReopenTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp);

// Moves the work file into another temporary directory, under a name claimed there as
// ClaimTempWorkFile claims one. When the file is in use (open, or present on disk) its bytes
// are copied from the start into the new file, the old file is closed and deleted, and the
// new one stays open. When the new file cannot be made, the old one stays where it was, as it
// was, and 0 is returned (parked copies must stay reachable). A file that is not in use just
// takes the new name.
[[nodiscard]] int MoveTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp, std::string_view tempDirectory);

}  // namespace kelvra::core
