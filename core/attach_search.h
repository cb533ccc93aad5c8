// Finding where a supporting form type hangs in a return, from the attach table.
#pragma once

#include <cstdint>
#include <optional>

namespace kelvra::core {

struct Attachment {
  std::uint8_t parentType = 0;
  std::uint8_t field = 0;   // the parent field the copy hangs from
  std::uint8_t field2 = 0;  // the second field tied to it; the first again when there is one
};

// The first two records of the child type whose parent chain reaches the main form type (1,
// 2 or 76) of the return; nothing when the type cannot hang in such a return.
std::optional<Attachment> FindAttachment(std::uint8_t child, std::uint8_t mainType);

}  // namespace kelvra::core
