// Arbitrary bytes as a return's backup: the file utilities put it back in the return's place
// (the list of backups read with its header on the way), and loading the return it became
// takes it or refuses it with a message.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "returns/file_utilities.h"
#include "returns/return_list.h"
#include "returns/return_reader.h"
#include "tests/fuzz/fuzz_session.h"
#include "ui/key_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  core::System& sys = fuzz::ProgramSession().sys();
  fuzz::RemoveHomeFiles(".R93");
  fuzz::RemoveHomeFiles(".BAK");
  fuzz::WriteHomeFile("FUZZ.BAK", data, size);
  sys.options.ShowDescriptions = 'Y';
  returns::ReturnList list;
  // Mark every backup (F9), then Enter.
  fuzz::PushKeys("<F9><Enter>");
  returns::RestoreBackups(sys, list);
  fuzz::Require(fuzz::SessionKeys().Pending() == 0);
  const std::string restored = fuzz::ScratchDir() + "/FUZZ.R93";
  fuzz::Require(std::filesystem::exists(restored) && std::filesystem::file_size(restored) == size);
  sys.CurrentReturnName = "FUZZ    ";
  const int loaded = returns::ReadReturn(sys, {});
  fuzz::Require(loaded == 0 || loaded == 1);
  return 0;
}
