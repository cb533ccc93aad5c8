// Arbitrary bytes as the catalogue text and as the form screen file whose head is the screen
// index, through the catalogue loader.
#include <cstddef>
#include <cstdint>

#include "core/form_catalogue.h"
#include "core/form_tables.h"
#include "tests/fuzz/fuzz_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  fuzz::WriteProgramFile("FIFORMS.S93", data, size);
  fuzz::WriteProgramFile("FI93.S93", data, size);
  platform::DosFileSystem files(fuzz::ScratchDrives());
  files.SelectDrive('C');

  core::FormTable forms;
  fuzz::Require(core::LoadCatalogue(files, forms) == 1);
  fuzz::Require(forms[0].ScreenOffset == 0);
  for (std::size_t t = 0; t < forms.size(); ++t) {
    fuzz::Require(forms[t].DataSize == core::DataSize[t]);
    fuzz::Require(forms[t].CopyCount == 0 && forms[t].CurrentCopy == 0);
  }
  return 0;
}
