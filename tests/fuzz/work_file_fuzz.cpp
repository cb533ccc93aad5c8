// Arbitrary bytes as the temporary work file under a return whose W-2s are parked in it:
// bringing each copy back reads whatever the file holds (short, long or garbled) without
// reading past its buffers, and the return is exported afterwards.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "cli/return_json.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "core/new_return.h"
#include "tests/fuzz/fuzz_session.h"
#include "ui/field_value.h"

namespace {

using namespace kelvra;

constexpr std::uint8_t kW2 = 43;
constexpr int kParkedCopies = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::System& sys = fuzz::ProgramSession().sys();
  core::ClearReturnInMemory(sys);
  core::ClearAllLineData(sys);
  core::StartNewReturn(sys, 1);
  int slots[kParkedCopies + 1] = {};
  for (int& slot : slots) {
    slot = core::AddEngineCopy(sys, kW2);
    fuzz::Require(slot > 0);
  }
  // Every W-2 but the last is parked now; the work file takes the input in their place.
  const platform::HostPath work = sys.host.files.ResolveHostPath(sys.temp.Name);
  fuzz::Require(work.ok());
  {
    std::ofstream out(work.path, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  fuzz::Require(sys.screens.MakeScreenCurrent(kW2) == 1);
  for (const int slot : slots) {
    const int selected = core::SelectCopy(sys, kW2, slot);
    fuzz::Require(selected == 0 || selected == 1);
  }
  try {
    fuzz::Require(!cli::ReturnToJson(sys).dump().empty());
  } catch (const std::runtime_error&) {
    // A copy that cannot be brought back is reported by the export.
  }
  return 0;
}
