// Switching the live copy of a type: parking in the temporary work file, bringing back,
// starting empty, and what a failing work file leaves behind.
#include "core/copy_selection.h"

#include <gtest/gtest.h>

#include "core/copy_parking.h"
#include "core/form_access.h"
#include "core/main_menu.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::core {
namespace {

using testing::FormStoreTest;

// Line data and state bytes of the W-2 screen of the fixture.
constexpr std::uintmax_t kW2RecordBytes = 414 + 4;

TEST_F(FormStoreTest, SwappingTypesKeepsEachTypesDataInItsSaveArea) {
  ASSERT_EQ(sys.screens.MakeScreenCurrent(kW2), 1);
  SetNumber(kWages, 4321);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(7), 1);
  EXPECT_EQ(sys.store.SwappedInType, 7);
  SetNumber(3, 77);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(kW2), 1);
  EXPECT_EQ(Number(kWages), 4321);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(7), 1);
  EXPECT_EQ(Number(3), 77);
  // The main form is never swapped: the working record keeps the last type.
  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  EXPECT_EQ(sys.store.SwappedInType, 7);
}

TEST_F(FormStoreTest, ANewReturnStartsWithNothingLeftInTheSaveAreas) {
  ASSERT_EQ(sys.screens.MakeScreenCurrent(kW2), 1);
  SetNumber(kWages, 4321);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(7), 1);  // the W-2's figures wait in its save area
  SetNumber(3, 77);
  ResetReturn(sys);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(kW2), 1);
  EXPECT_EQ(Number(kWages), 0);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(7), 1);
  EXPECT_EQ(Number(3), 0);
}

TEST_F(FormStoreTest, SelectingTheLiveCopyAgainMovesNothing) {
  const int first = AddW2();
  ASSERT_EQ(Live(kW2, first), 1);
  FillW2("ACME", 1000);
  const std::uintmax_t size = TempFileSize();
  EXPECT_EQ(SelectCopy(sys, kW2, first), 1);
  EXPECT_EQ(TempFileSize(), size);
  EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(first)].SpillPos, kNeverParked);
  ExpectW2("ACME", 1000);
}

TEST_F(FormStoreTest, ANeverParkedCopyStartsEmptyAfterTheLiveOneIsParked) {
  const int first = AddW2();
  const int second = AddW2();
  ASSERT_EQ(Live(kW2, first), 1);
  FillW2("ACME", 1000);
  ASSERT_EQ(SelectCopy(sys, kW2, second), 1);
  EXPECT_EQ(sys.forms[kW2].CurrentCopy, second);
  EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(first)].SpillPos, 0);
  EXPECT_EQ(Text(kEmployer), std::string(10, ' '));
  EXPECT_EQ(Number(kWages), 0);
  EXPECT_EQ(Number(kCount), 0);
  EXPECT_EQ(Number(kRetired), ' ');
  EXPECT_EQ(sys.store.FieldStateOf(kW2)[kWages], 0);
}

class ParkingModes : public FormStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(ParkingModes, CopiesComeBackAndEachKeepsItsPlaceInTheWorkFile) {
  UseTempMode(GetParam());
  const bool keptOpen = GetParam() == kKeepOpen;
  const int first = AddW2();
  const int second = AddW2();
  ASSERT_EQ(Live(kW2, first), 1);
  FillW2("ACME", 1000);

  ASSERT_EQ(SelectCopy(sys, kW2, second), 1);  // appended at 0
  EXPECT_EQ(sys.temp.IsOpen(), keptOpen);
  FillW2("BOLT", 2002);
  ASSERT_EQ(SelectCopy(sys, kW2, first), 1);  // appended after it
  EXPECT_EQ(sys.temp.IsOpen(), keptOpen);
  ExpectW2("ACME", 1000);
  EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(second)].SpillPos, kW2RecordBytes);
  EXPECT_EQ(TempFileSize(), 2 * kW2RecordBytes);

  // Later parkings write over the same places; the file does not grow.
  SetNumber(kWages, 1500);
  ASSERT_EQ(SelectCopy(sys, kW2, second), 1);
  ExpectW2("BOLT", 2002);
  ASSERT_EQ(SelectCopy(sys, kW2, first), 1);
  EXPECT_EQ(Number(kWages), 1500);
  EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(first)].SpillPos, 0);
  EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(second)].SpillPos, kW2RecordBytes);
  EXPECT_EQ(TempFileSize(), 2 * kW2RecordBytes);
  EXPECT_EQ(sys.temp.IsOpen(), keptOpen);
}

INSTANTIATE_TEST_SUITE_P(BothTempModes, ParkingModes, ::testing::Values(kOpenPerUse, kKeepOpen));

// Switching between copies that have their places writes the work file only in memory; once
// it is brought up to date the file holds every copy's latest data.
TEST_F(FormStoreTest, SwitchingParkedCopiesWritesTheWorkFileOnlyWhenItIsBroughtUpToDate) {
  const int first = AddW2();
  const int second = AddW2();
  ASSERT_EQ(Live(kW2, first), 1);
  FillW2("ACME", 1000);
  ASSERT_EQ(SelectCopy(sys, kW2, second), 1);
  FillW2("BOLT", 2002);
  ASSERT_EQ(SelectCopy(sys, kW2, first), 1);  // both copies have their places now

  int writes = 0;
  files.SetStepHook([&writes](platform::DosFileSystem::Step step) {
    if (step == platform::DosFileSystem::Step::kWrite) ++writes;
  });
  for (int i = 1; i <= 5; ++i) {
    FillW2("ACME", 1000 + i);
    ASSERT_EQ(SelectCopy(sys, kW2, second), 1);
    ExpectW2("BOLT", 2002);
    ASSERT_EQ(SelectCopy(sys, kW2, first), 1);
    ExpectW2("ACME", 1000 + i);
  }
  FillW2("ACME", 1234);
  ASSERT_EQ(SelectCopy(sys, kW2, second), 1);
  EXPECT_EQ(writes, 0);

  ASSERT_EQ(FlushTempWorkFile(files, sys.temp), 1);
  EXPECT_EQ(writes, 2);  // each record once, however often it was parked
  files.SetStepHook({});
  EXPECT_EQ(TempFileSize(), 2 * kW2RecordBytes);
  // Read back from the disk, not from memory.
  ForgetTempRecords(sys.temp);
  ASSERT_EQ(SelectCopy(sys, kW2, first), 1);
  ExpectW2("ACME", 1234);
}

TEST_F(FormStoreTest, AParkThatFailsKeepsTheLiveCopyLiveAndWhole) {
  const int first = AddW2();
  const int second = AddW2();
  ASSERT_EQ(Live(kW2, first), 1);
  FillW2("ACME", 1000);
  for (const int mode : {kOpenPerUse, kKeepOpen}) {
    SCOPED_TRACE(mode);
    sys.temp.TempFileMode = mode;
    sys.temp.Name = "Q:\\TEMP!.S93";  // a drive that is not there
    sys.options.TempDirectory = "Q:";
    EXPECT_EQ(SelectCopy(sys, kW2, second), 0);
    EXPECT_EQ(MessageRow().substr(2, 28), "Error with temp storage file");
    EXPECT_EQ(sys.forms[kW2].CurrentCopy, first);
    EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(first)].SpillPos, kNeverParked);
    ExpectW2("ACME", 1000);
  }
}

TEST_F(FormStoreTest, ARestoreThatFailsLeavesTheParkedCopyLiveAndWhole) {
  UseTempMode(kOpenPerUse);
  const int first = AddW2();
  const int second = AddW2();
  ASSERT_EQ(Live(kW2, first), 1);
  FillW2("ACME", 1000);
  ASSERT_EQ(SelectCopy(sys, kW2, second), 1);
  FillW2("BOLT", 2002);
  // Copy 1's record lies past the end of the work file: copy 2 is parked, copy 1 cannot
  // come back.
  sys.store.copies[static_cast<std::size_t>(first)].SpillPos = 1'000'000;
  EXPECT_EQ(SelectCopy(sys, kW2, first), 0);
  EXPECT_EQ(MessageRow().substr(2, 28), "Error with temp storage file");
  EXPECT_EQ(sys.forms[kW2].CurrentCopy, second);
  ExpectW2("BOLT", 2002);
  EXPECT_FALSE(sys.temp.IsOpen());
}

TEST_F(FormStoreTest, FindCopyFollowsTheChain) {
  const int a = AddW2();
  const int b = AddW2();
  EXPECT_EQ(FindCopy(sys, kW2, 1), a);
  EXPECT_EQ(FindCopy(sys, kW2, 2), b);
  EXPECT_EQ(FindCopy(sys, kW2, 3), 0);
  EXPECT_EQ(FindCopy(sys, 1, 1), 0);
  EXPECT_EQ(FindCopy(sys, 76, 1), 0);
}

}  // namespace
}  // namespace kelvra::core
