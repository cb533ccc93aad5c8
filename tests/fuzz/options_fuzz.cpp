// Arbitrary bytes as the options file: read over the defaults, the settings it holds are
// taken and the rest keep their defaults; what was read is written back and reads back the
// same.
#include <cstddef>
#include <cstdint>

#include "core/options.h"
#include "tests/fuzz/fuzz_drive.h"
#include "ui/attribute_roles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  fuzz::WriteProgramFile("FI93.OPT", data, size);
  platform::DosFileSystem files(fuzz::ScratchDrives());
  files.SelectDrive('C');

  core::Options options = core::DefaultOptions("C:\\", 'C');
  ui::AttributeRoles roles;
  fuzz::Require(core::ReadOptions(files, options, roles, "C:\\FI93.OPT") == 1);
  fuzz::Require(core::WriteOptions(files, options, "C:\\AGAIN.OPT") == 1);
  core::Options again = core::DefaultOptions("C:\\", 'C');
  fuzz::Require(core::ReadOptions(files, again, roles, "C:\\AGAIN.OPT") == 1);
  fuzz::Require(again == options);
  return 0;
}
