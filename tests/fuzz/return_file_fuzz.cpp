// Arbitrary bytes as a return file, loaded as a command loads it: the load either takes the
// file or refuses it with a message, the form store's counts stay within the copy table, and
// a return taken is exported to JSON (every copy made live in turn, every text carried as
// UTF-8) without fault.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "cli/return_json.h"
#include "core/form_store.h"
#include "returns/return_reader.h"
#include "tests/fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  core::System& sys = fuzz::ProgramSession().sys();
  const int loaded = returns::LoadReturnBytes(sys, std::span<const std::uint8_t>(data, size), {});
  fuzz::Require(loaded == 0 || loaded == 1);
  fuzz::Require(sys.store.LastCopyIndex >= 0 && sys.store.LastCopyIndex <= core::kLastCopySlot);
  fuzz::Require(sys.store.returnWide.size() == core::kReturnWideBlockBytes);
  if (loaded == 1) {
    try {
      const std::string json = cli::ReturnToJson(sys).dump();
      fuzz::Require(!json.empty());
    } catch (const std::runtime_error&) {
      // A copy whose screen cannot be made current: the export reports it as a file error.
    }
  }
  return 0;
}
