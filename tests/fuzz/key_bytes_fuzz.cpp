// Arbitrary bytes from the terminal, fed to the key decoder in pieces whose sizes the input
// chooses: every byte ends up in a key or is swallowed, nothing stays held after a pause, and
// no key comes from nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/key_decoder.h"
#include "tests/fuzz/fuzz_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  if (size == 0) return 0;
  static platform::KeyDecoder seeded = [] {
    platform::KeyDecoder decoder;
    platform::SeedFromTerminfo(decoder, "xterm-256color");
    return decoder;
  }();
  platform::KeyDecoder decoder = seeded;
  // The first byte sets the size of the pieces the rest arrives in (1 to 16 bytes).
  const std::size_t piece = data[0] % 16 + 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t keys = 0;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.Feed(bytes.substr(at, piece));
    while (decoder.Next()) ++keys;
  }
  while (decoder.NextAfterPause()) ++keys;
  fuzz::Require(!decoder.HasPending());
  fuzz::Require(keys <= bytes.size());
  return 0;
}
