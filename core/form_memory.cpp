#include "core/form_memory.h"

#include "platform/memory_blocks.h"

namespace kelvra::core {

namespace {

// More than DOS can ever give, so that the refusal tells the largest free block.
constexpr std::uint16_t kProbeParagraphs = 0xFFFF;

}  // namespace

int ReserveFormMemory(System& sys) {
  platform::MemoryBlocks& memory = sys.host.memory;
  std::uint32_t total = 0;
  for (std::size_t t = 2; t < kFormTypeCount; ++t) total += DataSize[t];

  std::uint32_t largest = 0;
  const platform::MemoryAllocation probe = memory.Allocate(kProbeParagraphs);
  if (probe.ok()) {
    memory.Free(probe.segment);
    largest = kProbeParagraphs;
  } else {
    largest = probe.largestFree;
  }

  const std::uint32_t base = total / static_cast<std::uint32_t>(kParagraphBytes) + 1;
  const std::uint32_t request = base + kScreenCacheParagraphs < largest ? base + kScreenCacheParagraphs : base;
  const platform::MemoryAllocation block = memory.Allocate(static_cast<std::uint16_t>(request));
  if (!block.ok()) return 0;

  std::uint32_t offset = 0;
  for (std::uint8_t t = 2; t < kFormTypeCount; ++t) {
    sys.forms[t].SaveArea = {block.segment, static_cast<std::uint16_t>(offset)};
    offset += DataSize[t];
  }
  sys.screens.cachePool = {static_cast<std::uint16_t>(block.segment + base),
                           static_cast<std::uint16_t>(request - base)};
  return 1;
}

}  // namespace kelvra::core
