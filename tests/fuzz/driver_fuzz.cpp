// Arbitrary bytes as a printer driver file, loaded with the codes from the driver and with
// codes set by hand (the first byte picks which and the printer type). Whatever the file
// holds, the code pool keeps its size, every code stays within it and every image's length
// is the number of bytes it expands to.
#include <cstddef>
#include <cstdint>

#include "core/options.h"
#include "platform/dos_files.h"
#include "print/driver_tables.h"
#include "print/printer_driver.h"
#include "tests/fuzz/fuzz_drive.h"

namespace {

using namespace kelvra;
using fuzz::Require;

// Beyond this many bytes an image is only measured, not expanded.
constexpr std::size_t kExpandLimit = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t settings = data[0];
  core::Options options;
  options.PrinterType = static_cast<char>('1' + settings % 6);
  options.CodesState = (settings & 0x80) ? 'M' : 'D';
  for (auto& code : options.ManualCodes) code = {27, static_cast<std::uint8_t>(settings), 0, 1, 2};
  fuzz::WriteProgramFile(std::string(print::DriverFileName(options.PrinterType)), data + 1, size - 1);

  static platform::DosFileSystem files(fuzz::ScratchDrives());
  print::DriverTables tables;
  Require(print::LoadDriver(files, options, tables));

  std::size_t total = 0;
  for (int code = 0; code < print::kCodeCount; ++code) total += tables.Code(code).size();
  Require(total < print::kCodePoolSize);
  for (int slot = 0; slot < print::kImageSlotCount; ++slot) {
    const std::size_t length = tables.ImageLength(slot);
    if (length <= kExpandLimit) Require(tables.ImageBytes(slot).size() == length);
  }
  return 0;
}
