#include "platform/memory_blocks.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kelvra::platform {

MemoryBlocks::MemoryBlocks(std::uint16_t freeParagraphs)
    : total_(std::min(freeParagraphs, kMaxParagraphs)), base_(kTopSegment - total_) {}

MemoryBlocks MemoryBlocks::FromEnvironment(const EnvironmentLookup& environment) {
  if (auto value = environment("KELVRA_MEMORY_KB")) {
    unsigned kb = 0;
    const char* end = value->data() + value->size();
    auto [ptr, ec] = std::from_chars(value->data(), end, kb);
    if (ec == std::errc() && ptr == end && kb >= 1 && kb <= 639) {
      return MemoryBlocks(static_cast<std::uint16_t>(kb * 64));
    }
  }
  return MemoryBlocks();
}

MemoryAllocation MemoryBlocks::Allocate(std::uint16_t paragraphs) {
  const std::uint32_t want = std::max<std::uint32_t>(paragraphs, 1);
  std::uint32_t at = base_;
  for (const auto& [segment, size] : used_) {
    if (segment - at >= want) break;
    at = segment + size;
  }
  if (kTopSegment - at < want) {
    MemoryAllocation refused;
    refused.error = DosError::kNotEnoughMemory;
    refused.largestFree = LargestFree();
    return refused;
  }
  used_[at] = want;
  MemoryAllocation result;
  result.segment = static_cast<std::uint16_t>(at);
  return result;
}

DosError MemoryBlocks::Free(std::uint16_t segment) {
  if (used_.erase(segment) == 0) return DosError::kInvalidBlock;
  return DosError::kNone;
}

std::uint16_t MemoryBlocks::LargestFree() const {
  std::uint32_t largest = 0;
  std::uint32_t at = base_;
  for (const auto& [segment, size] : used_) {
    largest = std::max(largest, segment - at);
    at = segment + size;
  }
  largest = std::max(largest, kTopSegment - at);
  return static_cast<std::uint16_t>(largest);
}

std::span<std::uint8_t> MemoryBlocks::Bytes(std::uint16_t segment) {
  auto it = used_.find(segment);
  if (it == used_.end()) return {};
  if (storage_.empty()) storage_.resize(std::size_t{total_} * 16);
  return std::span<std::uint8_t>(storage_).subspan(std::size_t{segment - base_} * 16,
                                                   std::size_t{it->second} * 16);
}

}  // namespace kelvra::platform
