// Arbitrary bytes as a key script: every name is a key or an error with its place inside the
// text, and printable text stands for its own keys.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/key_script.h"
#include "tests/fuzz/fuzz_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::KeyScript script = platform::ParseKeyScript(text);
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const platform::KeyScriptError& error : script.errors) {
    fuzz::Require(error.line >= 1 && error.line <= lines);
    fuzz::Require(error.column >= 1 && static_cast<std::size_t>(error.column) <= size);
    fuzz::Require(!platform::FormatKeyScriptError("fuzz.keys", error).empty());
  }
  fuzz::Require(script.keys.size() <= size);
  return 0;
}
