#include <ostream>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "returns/file_list.h"
#include "tests/returns/directory_fixture.h"

namespace kelvra::returns::testing {
namespace {

using NameList = std::vector<std::string>;

TEST(ReturnListText, DatesAndTimesFromTheDosWords) {
  // Month 3, day 7, year field 13.
  EXPECT_EQ(DateText(static_cast<std::uint16_t>(13 << 9 | 3 << 5 | 7)), "03-07-93");
  EXPECT_EQ(DateText(platform::DosDateWord(1994, 12, 31)), "12-31-94");
  EXPECT_EQ(TimeText(platform::DosTimeWord(9, 5, 58)), "09:05");
  EXPECT_EQ(TimeText(platform::DosTimeWord(23, 59, 0)), "23:59");
}

TEST(ReturnListText, OnlyPlainNamesMakePaths) {
  EXPECT_EQ(ReturnFilePath("C:\\TAX", "SMITH", ".R93"), "C:\\TAX\\SMITH.R93");
  for (const char* bad : {"", "..", "A\\B", "C:X", "A.B", "TOOLONGNAME", "A B", "*"}) {
    EXPECT_FALSE(ReturnFilePath("C:\\TAX", bad, ".R93")) << bad;
  }
}

struct SortCase {
  char order;
  NameList expected;
  friend void PrintTo(const SortCase& c, std::ostream* os) { *os << "order " << c.order; }
};

class SortOrderTest : public DirectoryTest, public ::testing::WithParamInterface<SortCase> {};

// ANN is oldest; BOB and ALAN share a day, ALAN saved later in it.
TEST_P(SortOrderTest, ListsInTheOrderChosen) {
  Save("c/TAX", "ANN.R93", "", {1993, 2, 1, 8, 0});
  Save("c/TAX", "BOB.R93", "", {1993, 3, 7, 9, 15});
  Save("c/TAX", "ALAN.R93", "", {1993, 3, 7, 16, 40});
  sys.options.ListSortOrder = GetParam().order;
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 3);
  EXPECT_EQ(Names(), GetParam().expected);
  EXPECT_FALSE(sys.options.DirectoryStale);
}

INSTANTIATE_TEST_SUITE_P(Orders, SortOrderTest,
                         ::testing::Values(SortCase{'2', {"ALAN", "ANN", "BOB"}},
                                           SortCase{'3', {"ANN", "BOB", "ALAN"}},
                                           SortCase{'4', {"ALAN", "BOB", "ANN"}}));

TEST_F(DirectoryTest, EmptyAndFullDirectoriesSaySo) {
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 0);
  EXPECT_NE(Row(24).find("No tax returns found on data drive/path"), std::string::npos);

  for (int i = 0; i < 501; ++i) tmp.Write("c/TAX/R" + std::to_string(i) + ".R93", "x");
  sys.options.DirectoryStale = true;
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 500);
  EXPECT_NE(Row(24).find("Max number of returns listed"), std::string::npos);
}

TEST_F(DirectoryTest, KeepsTheListUntilItGoesStale) {
  SaveReturns({"ANN", "BOB"});
  ASSERT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 2);
  SaveReturns({"CARL"});
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 2);
  // Another kind of file in the same directory is another list, even with the same names.
  Save("c/TAX", "ANN.BAK");
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".BAK"), 1);
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 3);
  // The first file gone: read again.
  std::filesystem::remove(tmp.Sub("c/TAX/ANN.R93"));
  EXPECT_EQ(ReadDirectory(sys, list, "C:\\TAX", ".R93"), 2);
}

struct ChoiceCase {
  const char* keys;
  NameList chosen;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.keys; }
};

class LoadChoiceTest : public DirectoryTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LoadChoiceTest, ChoosesOneReturn) {
  SaveReturns({"ANN", "BOB", "ALAN"});
  int result = -1;
  std::string directory = sys.options.DataDirectory;
  ASSERT_TRUE(WithKeys(GetParam().keys,
                       [&] { result = ChooseReturns(sys, list, directory, ".R93", list_mode::kLoad, marks); }));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Marked(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LoadChoiceTest,
    ::testing::Values(ChoiceCase{"<Enter>", {"ALAN"}},              // nothing marked: the cursor entry
                      ChoiceCase{"<Down><Enter>", {"ANN"}},
                      ChoiceCase{"B<Enter>", {"BOB"}},              // the name that starts so
                      ChoiceCase{"az<Enter>", {"BOB"}},             // else the first after it
                      ChoiceCase{"AZ<BS><BS>AN<Enter>", {"ANN"}},   // Backspace takes back
                      ChoiceCase{" +<F9><Enter>", {"ALAN"}},        // no marking keys here
                      ChoiceCase{"<End><Up><Enter>", {"ANN"}}));

TEST_F(DirectoryTest, MarksSeveralWhereTheModeAllowsIt) {
  SaveReturns({"ANN", "BOB", "ALAN", "CARL"});
  std::string directory = sys.options.DataDirectory;
  ASSERT_TRUE(WithKeys("+ <Down>-<Enter>", [&] {
    EXPECT_EQ(ChooseReturns(sys, list, directory, ".R93", list_mode::kCopy, marks), 1);
  }));
  EXPECT_EQ(Marked(), (NameList{"ALAN", "ANN"}));
  EXPECT_EQ(marks[0], kCheckMark);

  ASSERT_TRUE(WithKeys("<F9><Enter>", [&] { ChooseReturns(sys, list, directory, ".R93", list_mode::kCopy, marks); }));
  EXPECT_EQ(Marked().size(), 4u);
  // Deleting takes no "all".
  ASSERT_TRUE(
      WithKeys("<F9><Enter>", [&] { ChooseReturns(sys, list, directory, ".R93", list_mode::kDelete, marks); }));
  EXPECT_EQ(Marked(), (NameList{"ALAN"}));
  // The conversion marks with digits.
  ASSERT_TRUE(
      WithKeys("1 <Enter>", [&] { ChooseReturns(sys, list, directory, ".R93", list_mode::kConvert, marks); }));
  EXPECT_EQ(marks[0], '1');
  EXPECT_EQ(marks[1], '2');
}

TEST_F(DirectoryTest, LeavingAndEmptyDirectories) {
  std::string directory = sys.options.DataDirectory;
  EXPECT_EQ(ChooseReturns(sys, list, directory, ".R93", list_mode::kLoad, marks), 0);
  SaveReturns({"ANN"});
  sys.options.DirectoryStale = true;
  ASSERT_TRUE(
      WithKeys("<Esc>", [&] { EXPECT_EQ(ChooseReturns(sys, list, directory, ".R93", list_mode::kLoad, marks), 27); }));
  // F3 to a directory without returns: the first directory comes back, and nothing is chosen.
  tmp.MakeDir("c/EMPTY");
  ASSERT_TRUE(WithKeys("<F3>C:\\EMPTY<Enter>", [&] {
    EXPECT_EQ(ChooseReturns(sys, list, directory, ".R93", list_mode::kLoad, marks), 1);
  }));
  EXPECT_EQ(directory, "C:\\TAX");
  EXPECT_TRUE(Marked().empty());
}

TEST_F(DirectoryTest, ChangingTheDirectoryListsTheOther) {
  SaveReturns({"ANN"});
  tmp.MakeDir("c/OLD");
  Save("c/OLD", "ZED.R93");
  std::string directory = sys.options.DataDirectory;
  ASSERT_TRUE(WithKeys("<F3>c:\\old<Enter><Enter>", [&] {
    EXPECT_EQ(ChooseReturns(sys, list, directory, ".R93", list_mode::kLoad, marks), 1);
  }));
  EXPECT_EQ(directory, "C:\\OLD");
  EXPECT_EQ(Marked(), (NameList{"ZED"}));
}

TEST_F(DirectoryTest, SeventeenEntriesPageByPage) {
  for (char c = 'A'; c <= 'Q'; ++c) SaveReturns({std::string(1, c) + "NAME"});
  std::string directory = sys.options.DataDirectory;
  ASSERT_EQ(ReadDirectory(sys, list, directory, ".R93"), 17);
  ASSERT_FALSE(WithKeys("", [&] { FileList(sys, list, 17, directory, list_mode::kLoad, marks); }));
  EXPECT_EQ(Chars(22, 11, 4), std::string("\xCD\xCD\xCD\xCD"));
  EXPECT_EQ(Chars(22, 17, 4), "PGDN");
  EXPECT_EQ(Chars(6, 7, 8), "ANAME   ");
  EXPECT_EQ(Chars(21, 7, 8), "PNAME   ");

  ASSERT_FALSE(WithKeys("<PgDn>", [&] { FileList(sys, list, 17, directory, list_mode::kLoad, marks); }));
  EXPECT_EQ(Chars(22, 11, 4), "PGUP");
  EXPECT_EQ(Chars(22, 17, 4), std::string("\xCD\xCD\xCD\xCD"));
  EXPECT_EQ(Chars(6, 7, 8), "QNAME   ");
  EXPECT_EQ(Chars(7, 7, 8), "        ");

  // Down past the page's end scrolls by one entry.
  std::string downs;
  for (int i = 0; i < 16; ++i) downs += "<Down>";
  ASSERT_TRUE(WithKeys(downs + "<Enter>", [&] {
    EXPECT_EQ(FileList(sys, list, 17, directory, list_mode::kLoad, marks), 0);
  }));
  EXPECT_EQ(Marked(), (NameList{"QNAME"}));
  EXPECT_EQ(Chars(6, 7, 8), "BNAME   ");
  EXPECT_EQ(Chars(22, 11, 4), "PGUP");

  // PgUp from the second page goes back to the top.
  ASSERT_TRUE(WithKeys("<PgDn><PgUp><Enter>", [&] { FileList(sys, list, 17, directory, list_mode::kLoad, marks); }));
  EXPECT_EQ(Marked(), (NameList{"ANAME"}));
}

TEST_F(DirectoryTest, RowsShowDateTimeAndDescription) {
  Save("c/TAX", "SMITH.R93", "SMITH JOHN", {1993, 3, 7, 14, 5});
  Save("c/TAX", "JONES.R93", "JONES MARY", {1994, 4, 1, 9, 0}, "00042");
  std::string directory = sys.options.DataDirectory;
  ASSERT_EQ(ReadDirectory(sys, list, directory, ".R93"), 2);
  ASSERT_FALSE(WithKeys("", [&] { FileList(sys, list, 2, directory, list_mode::kLoad, marks); }));
  EXPECT_EQ(Chars(7, 7, 58), "SMITH       03-07-93    14:05    SMITH JOHN" + std::string(15, ' '));
  EXPECT_EQ(Chars(6, 19, 8), "04-01-94");
  EXPECT_EQ(Chars(4, 35, 8), "        ");

  // Electronic filing marks the returns that hold a DCN.
  ASSERT_FALSE(WithKeys("", [&] { FileList(sys, list, 2, directory, list_mode::kElectronicFiling, marks); }));
  EXPECT_EQ(Chars(6, 19, 17), " ALREADY    FILED");
  EXPECT_EQ(Chars(7, 19, 8), "03-07-93");

  // Without descriptions the headers are not read.
  sys.options.ShowDescriptions = 'N';
  ASSERT_FALSE(WithKeys("", [&] { FileList(sys, list, 2, directory, list_mode::kLoad, marks); }));
  EXPECT_EQ(Chars(7, 40, 25), std::string(25, ' '));
}

// The list of backups to restore describes each backup by its own header: JONES's return is
// gone, and SMITH's says something else now.
TEST_F(DirectoryTest, TheRestoreListDescribesEachBackupByItsOwnHeader) {
  Save("c/TAX", "SMITH.R93", "SMITH JOHN NOW", {1994, 4, 2, 9, 0});
  Save("c/TAX", "SMITH.BAK", "SMITH JOHN BEFORE", {1993, 3, 7, 14, 5});
  Save("c/TAX", "JONES.BAK", "JONES MARY", {1994, 4, 1, 9, 0});
  std::string directory = sys.options.DataDirectory;
  ASSERT_EQ(ReadDirectory(sys, list, directory, ".BAK"), 2);
  ASSERT_FALSE(WithKeys("", [&] { FileList(sys, list, 2, directory, list_mode::kRestore, marks); }));
  EXPECT_EQ(Chars(6, 40, 25), "JONES MARY" + std::string(15, ' '));
  EXPECT_EQ(Chars(7, 40, 25), "SMITH JOHN BEFORE" + std::string(8, ' '));
}

}  // namespace
}  // namespace kelvra::returns::testing
