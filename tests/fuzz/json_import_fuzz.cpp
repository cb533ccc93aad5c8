// Arbitrary bytes as the JSON of a return, built into the return in memory as `kelvra
// import` builds it: every input is taken or refused with messages, never a crash, and the
// messages stay short whatever the input holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/return_json.h"
#include "tests/fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  core::System& sys = fuzz::ProgramSession().sys();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cli::ImportProblems problems = cli::ReturnFromJson(sys, text);
  for (const std::string& problem : problems.errors) fuzz::Require(problem.size() < 1000);
  if (problems.ok()) fuzz::Require(!cli::ReturnToJson(sys).dump().empty());
  return 0;
}
