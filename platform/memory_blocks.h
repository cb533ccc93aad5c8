// DOS memory allocation in 16-byte paragraphs over an emulated free area, so that start-up's
// reservation rules (ask for more than there is to learn the largest free block, then take
// what fits) run as written. Blocks are named by their segment, as DOS names them, and their
// bytes are real storage.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/dos_errors.h"
#include "platform/environment.h"

namespace kelvra::platform {

struct MemoryAllocation {
  DosError error = DosError::kNone;  // 8 when no free block is large enough
  std::uint16_t segment = 0;         // the block, when allocated
  std::uint16_t largestFree = 0;     // when refused: the largest block that could be had
  bool ok() const { return error == DosError::kNone; }
};

class MemoryBlocks {
 public:
  // What a 640 KB machine leaves free after DOS and the program: 448 KB.
  static constexpr std::uint16_t kDefaultParagraphs = 0x7000;
  // Free memory ends where the video memory starts, at segment A000h.
  static constexpr std::uint32_t kTopSegment = 0xA000;
  static constexpr std::uint16_t kMaxParagraphs = 0x9FFF;

  explicit MemoryBlocks(std::uint16_t freeParagraphs = kDefaultParagraphs);
  // The free area from KELVRA_MEMORY_KB (kilobytes, 1..639), else the default.
  static MemoryBlocks FromEnvironment(const EnvironmentLookup& environment);

  // First fit, as DOS function 48h. A request of 0 paragraphs takes one.
  MemoryAllocation Allocate(std::uint16_t paragraphs);
  // 9 when the segment is not the start of an allocated block.
  DosError Free(std::uint16_t segment);
  std::uint16_t LargestFree() const;
  std::uint16_t TotalParagraphs() const { return total_; }

  // The bytes of an allocated block (empty for any other segment).
  std::span<std::uint8_t> Bytes(std::uint16_t segment);

 private:
  std::uint16_t total_;
  std::uint32_t base_;                         // first segment of the free area
  std::map<std::uint32_t, std::uint32_t> used_;  // segment -> paragraphs
  std::vector<std::uint8_t> storage_;          // made when a block's bytes are first wanted
};

}  // namespace kelvra::platform
