#include "core/form_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/program_disk_fixture.h"

namespace kelvra::core {
namespace {

using testing::FormScreenFile;
using testing::ProgramDiskTest;

struct LineCase {
  const char* line;
  const char* stem;
  const char* name;
  char flag;
  int copies;
  const char* title;
};

class CatalogueLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CatalogueLineTest, FieldsOfOneLine) {
  const LineCase& c = GetParam();
  FormTable forms;
  forms[0].FileStem = "stale";
  ASSERT_EQ(ReadCatalogueText(std::string(c.line) + "\n", forms), 1);
  EXPECT_EQ(forms[0].FileStem, c.stem);
  EXPECT_EQ(forms[0].DisplayName, c.name);
  EXPECT_EQ(forms[0].CatalogueFlag, c.flag);
  EXPECT_EQ(forms[0].MaxCopies, c.copies);
  EXPECT_EQ(forms[0].Title, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueLineTest,
    ::testing::Values(
        LineCase{"X1,NAME ONE,Yes,3,Long title,", "X1", "NAME ONE", 'Y', 3, "Long title"},
        LineCase{"S,N,N, 5,T,", "S", "N", 'N', 5, "T"},       // leading blank skipped
        LineCase{"S,N,N,5x,T,", "S", "N", 'N', 5, "T"},       // digits up to the first other
        LineCase{"S,N,N,,T,", "S", "N", 'N', 0, "T"},         // no digits
        LineCase{"S,N,N,x5,T,", "S", "N", 'N', 0, "T"},
        LineCase{"S,N,N,-5,T,", "S", "N", 'N', 0, "T"},       // a sign is not a digit
        LineCase{"S,N,N,300,T,", "S", "N", 'N', 255, "T"},    // held at the byte's top
        LineCase{"S,N,,1,T,", "S", "N", '\0', 1, "T"},        // empty flag
        LineCase{"S,N,Y,1,T,after the end", "S", "N", 'Y', 1, "T"},
        LineCase{"S,N,Y,1,No comma", "S", "N", 'Y', 1, "No comma"},  // ends at the line's end
        LineCase{"A,B", "A", "B", '\0', 0, ""},                    // missing fields stay empty
        LineCase{"", "", "", '\0', 0, ""},
        LineCase{"S,N,Y,1,T\r,", "S", "N", 'Y', 1, "T\r"}));  // only a CR before LF is dropped

TEST(CatalogueText, CrLfAndLfGiveTheSameCatalogue) {
  FormTable lf, crlf;
  EXPECT_EQ(ReadCatalogueText("M,MENU,N,0,Menus,\nF1,1040,Y,1,Form 1040,\n", lf), 2);
  EXPECT_EQ(ReadCatalogueText("M,MENU,N,0,Menus,\r\nF1,1040,Y,1,Form 1040,\r\n", crlf), 2);
  for (std::size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(lf[t].FileStem, crlf[t].FileStem);
    EXPECT_EQ(lf[t].Title, crlf[t].Title);
    EXPECT_EQ(lf[t].MaxCopies, crlf[t].MaxCopies);
  }
  EXPECT_EQ(crlf[1].Title, "Form 1040");
}

TEST(CatalogueText, OnlyLinesEndedByLfBeforeAnyCtrlZCount) {
  FormTable forms;
  EXPECT_EQ(ReadCatalogueText("A,a,Y,1,x,\nB,b,Y,2,y,", forms), 1);
  EXPECT_EQ(forms[1].FileStem, "");

  FormTable cut;
  EXPECT_EQ(ReadCatalogueText("A,a,Y,1,x,\n\x1A" "B,b,Y,2,y,\n", cut), 1);
  EXPECT_EQ(cut[1].FileStem, "");
}

TEST(CatalogueText, LinesAfterTheLastFormTypeAreIgnored) {
  std::string text;
  for (int n = 0; n < 80; ++n) text += "S" + std::to_string(n) + ",N,Y,1,T,\n";
  FormTable forms;
  EXPECT_EQ(ReadCatalogueText(text, forms), kFormTypeCount);
  EXPECT_EQ(forms[76].FileStem, "S76");
}

TEST(ScreenIndex, ValuesAreLittleEndianSignedAndAShortIndexLeavesZeros) {
  FormTable forms;
  forms[0].ScreenOffset = 99;
  std::string bytes = std::string("\x34\x12\x00\x00", 4) + std::string("\xFF\xFF\xFF\xFF", 4) + "\x01\x02";
  ReadScreenIndex(bytes, forms);
  EXPECT_EQ(forms[0].ScreenOffset, 0);
  EXPECT_EQ(forms[1].ScreenOffset, 0x1234);
  EXPECT_EQ(forms[2].ScreenOffset, -1);
  EXPECT_EQ(forms[3].ScreenOffset, 0);  // only two of its four bytes are there
  EXPECT_EQ(forms[76].ScreenOffset, 0);
}

class LoadCatalogueTest : public ProgramDiskTest {
 protected:
  static std::string Catalogue() {
    std::string text = "MENU,Menus,N,0,Menu screens,\r\n";
    for (int t = 1; t < kFormTypeCount; ++t) {
      text += "F" + std::to_string(t) + ",Form " + std::to_string(t) + ",Y,2,Title " +
              std::to_string(t) + ",\r\n";
    }
    return text;
  }
  static std::string Index() {
    std::map<int, std::string> screens;
    for (int t = 1; t < kFormTypeCount; ++t) screens[t] = "~";
    return FormScreenFile(screens);
  }
};

TEST_F(LoadCatalogueTest, ScreenIndexOnlyOnTheProgramDiskDrive) {
  Put('C', "FIFORMS.S93", Catalogue());
  Put('B', "FI93.S93", Index());
  FormTable forms;
  forms[5].CopyCount = 4;  // running state from before is reset
  ASSERT_EQ(LoadCatalogue(files, forms), 1);

  EXPECT_EQ(forms[0].FileStem, "MENU");
  EXPECT_EQ(forms[76].DisplayName, "Form 76");
  EXPECT_EQ(forms[5].CopyCount, 0);
  EXPECT_EQ(forms[0].ScreenOffset, 0);
  EXPECT_EQ(forms[1].ScreenOffset, kScreenIndexBytes);
  EXPECT_EQ(forms[76].ScreenOffset, kScreenIndexBytes + 75);
  EXPECT_EQ(forms[0].DataSize, 0);
  EXPECT_EQ(forms[68].DataSize, 2556);
  EXPECT_EQ(forms[76].DataSize, 1448);
}

TEST_F(LoadCatalogueTest, EachFileFallsBackToTheProgramDiskOnItsOwn) {
  Put('B', "FIFORMS.S93", Catalogue());
  Put('C', "FI93.S93", Index());
  Put('B', "FI93.S93", std::string(kScreenIndexBytes, '\0'));
  FormTable forms;
  ASSERT_EQ(LoadCatalogue(files, forms), 1);
  EXPECT_EQ(forms[3].FileStem, "F3");
  EXPECT_EQ(forms[1].ScreenOffset, kScreenIndexBytes);  // the program directory's index
}

TEST_F(LoadCatalogueTest, FilesAreLookedForInTheProgramDirectoryNotTheDriveRoot) {
  tmp.Write("c/FIFORMS.S93", Catalogue());
  Put('C', "FI93.S93", Index());
  FormTable forms;
  EXPECT_EQ(LoadCatalogue(files, forms), 0);
}

TEST_F(LoadCatalogueTest, AFileFoundNowhereFails) {
  Put('C', "FIFORMS.S93", Catalogue());
  FormTable forms;
  EXPECT_EQ(LoadCatalogue(files, forms), 0);

  Remove('C', "FIFORMS.S93");
  Put('B', "FI93.S93", Index());
  EXPECT_EQ(LoadCatalogue(files, forms), 0);
}

TEST_F(LoadCatalogueTest, ATruncatedIndexKeepsTheValuesItHolds) {
  Put('C', "FIFORMS.S93", Catalogue());
  Put('C', "FI93.S93", Index().substr(0, 9));
  FormTable forms;
  ASSERT_EQ(LoadCatalogue(files, forms), 1);
  EXPECT_EQ(forms[1].ScreenOffset, kScreenIndexBytes);
  EXPECT_EQ(forms[2].ScreenOffset, kScreenIndexBytes + 1);
  EXPECT_EQ(forms[3].ScreenOffset, 0);
}

}  // namespace
}  // namespace kelvra::core
