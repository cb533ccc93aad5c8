// The one reservation of memory at start-up: the save areas of types 2..76 in one block, and
// the screen cache pool after them when memory allows.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::core {

// Paragraphs asked for beyond the save areas, for the screen cache pool.
inline constexpr std::uint16_t kScreenCacheParagraphs = 3000;

// Reserves the block and lays the save areas out in FormType order from its start. The
// extra paragraphs are asked for only when they are less than the largest free block. 1, or
// 0 when not even the save areas can be had (start-up then ends with "Not enough memory").
[[nodiscard]] int ReserveFormMemory(System& sys);

}  // namespace kelvra::core
