// The client instruction letter and the client statement of a return: fixed blocks that the
// letter writer fills and the return file carries, each with a flag saying whether the
// return holds it. They belong to the return in memory and are forgotten with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvra::core {

inline constexpr std::size_t kClientBlockBytes = 7920;

struct ClientBlock {
  char Flag = 'N';  // 'Y' when the return holds the block
  std::array<std::uint8_t, kClientBlockBytes> bytes{};
  bool Held() const { return Flag == 'Y'; }
};

struct ClientBlocks {
  ClientBlock InstructionLetter;
  ClientBlock Statement;
};

}  // namespace kelvra::core
