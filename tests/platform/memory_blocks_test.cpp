#include "platform/memory_blocks.h"

#include <gtest/gtest.h>

namespace kelvra::platform {
namespace {

TEST(MemoryBlocks, AskingForTooMuchReportsTheLargestBlock) {
  MemoryBlocks memory;
  EXPECT_EQ(memory.LargestFree(), 0x7000);
  const MemoryAllocation probe = memory.Allocate(0xFFFF);
  EXPECT_EQ(probe.error, DosError::kNotEnoughMemory);
  EXPECT_EQ(probe.largestFree, 0x7000);

  const MemoryAllocation all = memory.Allocate(0x7000);
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(all.segment, 0xA000 - 0x7000);
  EXPECT_EQ(memory.LargestFree(), 0);
  EXPECT_EQ(memory.Allocate(1).largestFree, 0);
}

TEST(MemoryBlocks, FreedBlocksAreReusedFirstFit) {
  MemoryBlocks memory(0x1000);
  const MemoryAllocation a = memory.Allocate(0x100);
  const MemoryAllocation b = memory.Allocate(0x200);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(b.segment, a.segment + 0x100);
  EXPECT_EQ(memory.Free(a.segment), DosError::kNone);
  EXPECT_EQ(memory.LargestFree(), 0x1000 - 0x300);
  const MemoryAllocation c = memory.Allocate(0x80);
  EXPECT_EQ(c.segment, a.segment) << "first fit takes the freed hole";
  const MemoryAllocation d = memory.Allocate(0x100);
  EXPECT_EQ(d.segment, b.segment + 0x200) << "the rest of the hole is too small";
  EXPECT_EQ(memory.Free(a.segment + 1), DosError::kInvalidBlock);
  EXPECT_EQ(memory.Free(b.segment), DosError::kNone);
  EXPECT_EQ(memory.Free(b.segment), DosError::kInvalidBlock);
}

TEST(MemoryBlocks, BlocksHaveTheirOwnBytes) {
  MemoryBlocks memory(0x100);
  const MemoryAllocation a = memory.Allocate(2);
  const MemoryAllocation b = memory.Allocate(1);
  auto bytesA = memory.Bytes(a.segment);
  auto bytesB = memory.Bytes(b.segment);
  ASSERT_EQ(bytesA.size(), 32u);
  ASSERT_EQ(bytesB.size(), 16u);
  bytesA[31] = 0xAA;
  bytesB[0] = 0xBB;
  EXPECT_EQ(memory.Bytes(a.segment)[31], 0xAA);
  EXPECT_EQ(memory.Bytes(b.segment)[0], 0xBB);
  EXPECT_TRUE(memory.Bytes(0x1234).empty());
}

TEST(MemoryBlocks, SizeFromTheEnvironment) {
  const struct {
    const char* value;
    std::uint16_t paragraphs;
  } cases[] = {
      {"256", 0x4000}, {"639", 639 * 64}, {"", 0x7000}, {"0", 0x7000},
      {"640", 0x7000}, {"12k", 0x7000},   {"-5", 0x7000},
  };
  for (const auto& c : cases) {
    const MemoryBlocks memory =
        MemoryBlocks::FromEnvironment(EnvironmentFrom({{"KELVRA_MEMORY_KB", c.value}}));
    EXPECT_EQ(memory.LargestFree(), c.paragraphs) << c.value;
  }
}

}  // namespace
}  // namespace kelvra::platform
