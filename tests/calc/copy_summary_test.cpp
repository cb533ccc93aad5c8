// The published figures of copies: where they live, and how they follow deleted copies.
#include "calc/copy_summary.h"

#include <gtest/gtest.h>

#include "calc/qualifying_children.h"
#include "core/copy_delete.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

using testing::CompiledReturnTest;

TEST_F(CompiledReturnTest, PublishedFiguresAreLittleEndianBytesOfTheReturnWideBlock) {
  Publish(sys, kW2Summary, 2, w2_summary::kWages, 0x01020304);
  const std::size_t at = kW2Summary.offset + (1u * kW2Summary.slots + w2_summary::kWages) * 4u;
  EXPECT_EQ(sys.store.returnWide[at], 0x04);
  EXPECT_EQ(sys.store.returnWide[at + 3], 0x01);
  EXPECT_EQ(SummaryValue(sys, kW2Summary, 2, w2_summary::kWages), 0x01020304);
  // Outside the table nothing is read or written.
  Publish(sys, kW2Summary, 26, w2_summary::kWages, 7);
  EXPECT_EQ(SummaryValue(sys, kW2Summary, 26, w2_summary::kWages), 0);
  EXPECT_EQ(SummaryValue(sys, kW2Summary, 0, w2_summary::kWages), 0);
  AddTo(sys, kReturnTotals, 1, totals::kW2Wages, 0x7FFFFFFF);
  AddTo(sys, kReturnTotals, 1, totals::kW2Wages, 5);
  EXPECT_EQ(Total(sys, totals::kW2Wages), 0x7FFFFFFF);
}

TEST_F(CompiledReturnTest, ADeletedCopyTakesItsFiguresAndTheLaterCopiesMoveDown) {
  const int first = Add(43, 95);
  const int second = Add(43, 95);
  const int third = Add(43, 95);
  ASSERT_GT(third, second);
  for (int n = 1; n <= 3; ++n) Publish(sys, kW2Summary, n, w2_summary::kWages, 100 * n);
  ASSERT_EQ(core::DeleteCopy(sys, first, true), 1);
  EXPECT_EQ(SummaryValue(sys, kW2Summary, 1, w2_summary::kWages), 200);
  EXPECT_EQ(SummaryValue(sys, kW2Summary, 2, w2_summary::kWages), 300);
  EXPECT_EQ(SummaryValue(sys, kW2Summary, 3, w2_summary::kWages), 0);
}

TEST_F(CompiledReturnTest, QualifyingChildrenKeepTheirFieldsCutToTheirWidths) {
  const QualifyingChild child{"A NAME LONGER THAN TWENTY", 90, true, false, "123-45-6789", "DAUGHTER", "12"};
  WriteQualifyingChild(sys, 2, child);
  QualifyingChild expected = child;
  expected.name = "A NAME LONGER THAN T";
  EXPECT_EQ(ReadQualifyingChild(sys, 2), expected);
  EXPECT_TRUE(ReadQualifyingChild(sys, 1).Empty());
  EXPECT_TRUE(ReadQualifyingChild(sys, 3).Empty());
  ClearQualifyingChildren(sys);
  EXPECT_EQ(ReadQualifyingChild(sys, 2), QualifyingChild{});
}

}  // namespace
}  // namespace kelvra::calc
