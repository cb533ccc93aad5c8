// Adding and deleting copies on the store side: slots, numbers, chains, attachment bytes,
// the limits of the table and of the tree, compaction.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/copy_add.h"
#include "core/copy_delete.h"
#include "core/form_access.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::core {
namespace {

using testing::FormStoreTest;

class CopyChainTest : public FormStoreTest {
 protected:
  const FormCopy& Copy(int i) { return sys.store.copies.at(static_cast<std::size_t>(i)); }
  // The chain of t from its head as (index, ordinal) pairs.
  std::vector<std::pair<int, int>> Chain(std::uint8_t t) {
    std::vector<std::pair<int, int>> out;
    for (int i = sys.forms[t].FirstCopy; i != 0 && out.size() < kCopySlots;) {
      out.emplace_back(i, Copy(i).Ordinal);
      if (Copy(i).NextCopy == i) break;
      i = Copy(i).NextCopy;
    }
    return out;
  }
  FieldStateArray& MainState() { return sys.store.FieldStateOf(1); }
};

TEST_F(CopyChainTest, CopiesJoinTheirTypesChainAndMarkTheParentLine) {
  const int a = AddW2();
  const int b = AddW2();
  const int c = AddW2();
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(sys.store.LastCopyIndex, 3);
  EXPECT_EQ(Chain(kW2), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(sys.forms[kW2].CopyCount, 3);
  EXPECT_EQ(sys.forms[kW2].LastCopy, 3);
  const FormCopy& copy = Copy(b);
  EXPECT_EQ(copy.ParentType, 1);
  EXPECT_EQ(copy.ParentOrdinal, 1);
  EXPECT_EQ(copy.ParentField, 95);
  EXPECT_EQ(copy.ParentField2, 96);
  EXPECT_EQ(copy.ParentLineText(), "95");
  EXPECT_EQ(copy.Level, 1);
  EXPECT_EQ(std::string(copy.Description.begin(), copy.Description.end()), std::string(20, ' '));
  EXPECT_EQ(copy.SpillPos, kNeverParked);
  // The preparer's copy marks the second parent field only.
  EXPECT_EQ(MainState()[96], c);
  EXPECT_EQ(MainState()[95], 0);
}

TEST_F(CopyChainTest, TheHundredAndFirstCopyIsRefused) {
  for (int i = 1; i <= kLastCopySlot; ++i) ASSERT_EQ(AddFormCopy(sys, 9, 0, 3, 3), i);
  EXPECT_EQ(AddW2(), kCopyRefused);
  EXPECT_EQ(MessageRow().substr(2, 28), "Can't support any more forms");
  EXPECT_EQ(sys.store.LastCopyIndex, kLastCopySlot);
  EXPECT_EQ(sys.forms[kW2].CopyCount, 0);
}

TEST_F(CopyChainTest, ACopyAtTheNinthLevelTakesNoMoreCopies) {
  int parent = 0;
  for (int level = 1; level <= 9; ++level) {
    parent = AddFormCopy(sys, level % 2 ? 7 : 9, parent, 3, 3);
    ASSERT_GT(parent, 0);
  }
  EXPECT_EQ(Copy(parent).Level, 9);
  EXPECT_EQ(AddFormCopy(sys, kW2, parent, 3, 3), kCopyRefused);
  EXPECT_EQ(MessageRow().substr(2, 39), "Can't chain any more forms to this form");
  EXPECT_EQ(sys.store.LastCopyIndex, 9);
}

// Deleting one copy of three attached to the main form; the chain closes over the gap.
struct DeleteCase {
  const char* name;
  int deleted;
  std::vector<std::pair<int, int>> chain;  // (index, ordinal) from the head
  int tail;
};

class DeleteOneOfThree : public CopyChainTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteOneOfThree, TheChainClosesAndLaterCopiesMoveDown) {
  const DeleteCase& c = GetParam();
  for (int i = 0; i < 3; ++i) AddW2();
  ASSERT_EQ(Live(kW2, 1), 1);
  ASSERT_EQ(DeleteCopy(sys, c.deleted, false), 1);
  EXPECT_FALSE(Copy(c.deleted).InUse());
  EXPECT_EQ(Chain(kW2), c.chain);
  EXPECT_EQ(sys.forms[kW2].LastCopy, c.tail);
  EXPECT_EQ(Copy(c.tail).NextCopy, c.tail);
  EXPECT_EQ(sys.forms[kW2].CopyCount, 2);
  EXPECT_EQ(sys.forms[kW2].CurrentCopy, c.chain.front().first);
  EXPECT_EQ(MainState()[96], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DeleteOneOfThree,
    ::testing::Values(DeleteCase{"Head", 1, {{2, 1}, {3, 2}}, 3}, DeleteCase{"Middle", 2, {{1, 1}, {3, 2}}, 3},
                      DeleteCase{"Tail", 3, {{1, 1}, {2, 2}}, 2}),
    [](const ::testing::TestParamInfo<DeleteCase>& test) { return std::string(test.param.name); });

TEST_F(CopyChainTest, DeletingTheOnlyCopyEmptiesTheChain) {
  const int a = AddW2();
  ASSERT_EQ(DeleteCopy(sys, a, false), 1);
  EXPECT_EQ(sys.forms[kW2].FirstCopy, 0);
  EXPECT_EQ(sys.forms[kW2].LastCopy, 0);
  EXPECT_EQ(sys.forms[kW2].CurrentCopy, 0);
  EXPECT_EQ(sys.forms[kW2].CopyCount, 0);
}

TEST_F(CopyChainTest, AttachedCopiesGoFirstDeepestFirstAndTotalsAreCleared) {
  std::vector<std::pair<int, int>> cleared;
  sys.store.publishedTotals.clear = [&](std::uint8_t t, std::uint8_t ordinal) { cleared.emplace_back(t, ordinal); };
  const int schedule = AddFormCopy(sys, 7, 0, 112, 112);
  const int detail = AddFormCopy(sys, 9, schedule, 21, 21);
  const int w2 = AddFormCopy(sys, kW2, detail, 4, 4);
  const int other = AddW2();
  ASSERT_EQ(Live(1, 0), 1);
  SetNumber(112, 5000);
  ASSERT_EQ(DeleteCopy(sys, schedule, true), 1);
  EXPECT_EQ(cleared, (std::vector<std::pair<int, int>>{{kW2, 1}, {9, 1}, {7, 1}}));
  for (const int i : {schedule, detail, w2}) EXPECT_FALSE(Copy(i).InUse()) << i;
  // The W-2 on the main form moved down to number 1 and stays.
  EXPECT_TRUE(Copy(other).InUse());
  EXPECT_EQ(Copy(other).Ordinal, 1);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  EXPECT_EQ(Number(112), 0);
  EXPECT_EQ(MainState()[112], 0);
}

TEST_F(CopyChainTest, CompactionRenumbersChainsParentsAndAttachmentBytes) {
  const int w2a = AddW2();                               // 1
  const int sched = AddFormCopy(sys, 7, 0, 112, 112);    // 2
  const int w2b = AddW2();                               // 3
  const int det1 = AddFormCopy(sys, 9, sched, 21, 21);   // 4
  const int sched2 = AddFormCopy(sys, 7, 0, 113, 113);   // 5
  const int det2 = AddFormCopy(sys, 9, sched2, 22, 22);  // 6
  ASSERT_EQ(det2, 6);
  ASSERT_EQ(DeleteCopy(sys, w2a, false), 1);
  ASSERT_EQ(DeleteCopy(sys, sched, false), 1);  // and det1 with it
  CompactCopyTable(sys);

  EXPECT_EQ(sys.store.LastCopyIndex, 3);
  EXPECT_EQ(Copy(1).CopyType, kW2);  // was w2b
  EXPECT_EQ(Copy(2).CopyType, 7);    // was sched2, now copy 1 of its type
  EXPECT_EQ(Copy(3).CopyType, 9);    // was det2
  EXPECT_EQ(Copy(2).Ordinal, 1);
  EXPECT_EQ(Copy(3).ParentOrdinal, 1);
  for (const std::uint8_t t : {kW2, std::uint8_t{7}, std::uint8_t{9}}) {
    EXPECT_EQ(sys.forms[t].CopyCount, 1);
    EXPECT_EQ(Chain(t).size(), 1u);
    EXPECT_EQ(sys.forms[t].FirstCopy, sys.forms[t].LastCopy);
  }
  EXPECT_EQ(sys.forms[kW2].FirstCopy, 1);
  EXPECT_EQ(sys.forms[7].FirstCopy, 2);
  EXPECT_EQ(sys.forms[9].FirstCopy, 3);
  EXPECT_EQ(Copy(1).NextCopy, 1);
  EXPECT_EQ(Copy(3).NextCopy, 3);
  // The parents' bytes name the new indexes.
  EXPECT_EQ(MainState()[96], 1);
  EXPECT_EQ(MainState()[113], 2);
  ASSERT_EQ(Live(7, 2), 1);
  EXPECT_EQ(sys.store.FieldStateOf(7)[22], 3);
  (void)w2b;
  (void)det1;
}

TEST_F(CopyChainTest, TheCalculationAddsAMissingParentFirstAndComesBackToTheScreenItWasOn) {
  const int w2 = AddW2();
  ASSERT_EQ(Live(kW2, w2), 1);
  FillW2("ACME", 1000);
  // Schedule D short-term detail hangs from Schedule D, which hangs from Form 1040 line 112.
  const int detail = AddEngineCopy(sys, 9);
  ASSERT_EQ(detail, 3);
  const FormCopy& schedule = Copy(2);
  EXPECT_EQ(schedule.CopyType, 7);
  EXPECT_EQ(schedule.ParentField, 112);
  EXPECT_EQ(MainState()[112], 2);
  EXPECT_EQ(Copy(detail).ParentType, 7);
  EXPECT_EQ(Copy(detail).ParentOrdinal, 1);
  EXPECT_EQ(Copy(detail).ParentField, 21);
  EXPECT_EQ(sys.store.FieldStateOf(7)[21], detail);
  EXPECT_EQ(sys.forms[9].CurrentCopy, detail);
  EXPECT_EQ(sys.screens.CurrentScreenType, kW2);
  EXPECT_EQ(sys.forms[kW2].CurrentCopy, w2);
  ExpectW2("ACME", 1000);
  // A type that cannot hang in a Form 1040 return is refused without a word.
  EXPECT_EQ(AddEngineCopy(sys, 39), kCopyRefused);
}

}  // namespace
}  // namespace kelvra::core
