// The reservation of the form store's memory at start-up.
#include "core/form_memory.h"

#include <gtest/gtest.h>

#include "core/headless_run.h"
#include "platform/memory_blocks.h"
#include "tests/core/form_store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::core {
namespace {

using testing::FormStoreTest;

// The save areas of types 2..76: 35,425 bytes, whole paragraphs and one more.
constexpr std::uint16_t kBase = 35425 / 16 + 1;

struct ReserveCase {
  std::uint16_t freeParagraphs;
  int result;
  std::uint16_t poolParagraphs;
};

TEST_F(FormStoreTest, TheCachePoolGetsItsShareOnlyWhenMoreIsFree) {
  for (const ReserveCase c : {ReserveCase{kBase + kScreenCacheParagraphs + 1, 1, kScreenCacheParagraphs},
                              ReserveCase{kBase + kScreenCacheParagraphs, 1, 0}, ReserveCase{kBase, 1, 0},
                              ReserveCase{kBase - 1, 0, 0}}) {
    SCOPED_TRACE(c.freeParagraphs);
    memory = platform::MemoryBlocks(c.freeParagraphs);
    sys.screens.cachePool = {};
    ASSERT_EQ(ReserveFormMemory(sys), c.result);
    if (c.result == 0) continue;
    EXPECT_EQ(sys.screens.cachePool.freeParagraphs, c.poolParagraphs);
    const FarPlace first = sys.forms[2].SaveArea;
    EXPECT_EQ(sys.screens.cachePool.nextSegment, first.segment + kBase);
    EXPECT_EQ(memory.LargestFree(), c.freeParagraphs - kBase - c.poolParagraphs);
  }
}

TEST_F(FormStoreTest, SaveAreasFollowEachOtherInTypeOrder) {
  const std::uint16_t segment = sys.forms[2].SaveArea.segment;
  std::uint32_t offset = 0;
  for (std::uint8_t t = 2; t < kFormTypeCount; ++t) {
    EXPECT_EQ(sys.forms[t].SaveArea, (FarPlace{segment, static_cast<std::uint16_t>(offset)})) << int{t};
    offset += DataSize[t];
  }
  EXPECT_EQ(sys.forms[1].SaveArea.segment, 0);
  EXPECT_LE(offset, kBase * 16u);
}

TEST(StartUpMemory, TooLittleMemoryEndsTheProgram) {
  platform::testing::TempDir home;
  platform::FixedClock clock;
  const HeadlessResult result =
      RunHeadless({}, {},
                  platform::EnvironmentFrom({{"KELVRA_HOME", home.path()},
                                             {"KELVRA_DRIVE_B", KELVRA_DATA_DIR},
                                             {"KELVRA_MEMORY_KB", "16"}}),
                  clock);
  EXPECT_EQ(result.exitCode, 8);
  EXPECT_EQ(result.screen.RowText(24).substr(2, 17), "Not enough memory");
}

}  // namespace
}  // namespace kelvra::core
