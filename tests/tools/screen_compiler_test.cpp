// The bytes formc writes for small sources, and what the program's loader makes of them.
#include <gtest/gtest.h>

#include "tests/tools/compile_helpers.h"

namespace kelvra::formc {
namespace {

using testing::Bytes;
using testing::Compile;
using testing::Decode;
using testing::Form;
using testing::Menu;

// Compiles short form and menu sources and compares the resulting bytes exactly, then decodes
// bytes to check the tables and field codes a loaded screen carries. The parameterised suite takes
// a source and its expected bytes per case; the single tests after it look at Decode's result or
// at the compiled field list. Form and Menu put the header lines in front of a body, so a case
// spells out only the statements it is about. The layout tests at the end check where each field's
// value lands in the line data.
struct BytesCase {
  const char* what;
  std::string source;
  std::string expected;
};

class ScreenBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(ScreenBytes, AreWhatTheFormatDemands) {
  const auto c = Compile(GetParam().source);
  // Errors are asserted empty before the bytes are compared, so a source that stops compiling
  // reports its message rather than a byte mismatch.
  ASSERT_EQ(c.errors, "");
  EXPECT_EQ(c.bytes, GetParam().expected);
}

// In the expected bytes, 2D and a page number open a page, FF closes an item and 7E ends the
// screen. An item starts with row, column and a kind byte: low nibble A is text, B is hot-key
// text, and the high nibble holds the colour class. For a field the length follows, then an
// optional supporting type and label. A label without a type still needs a 00 before it, as in 05
// 04 00 '8a'. Within a page, texts come before fields. A picture row's prefix character takes no
// column, so the 1 in "> 1 New return" is at column 2.
INSTANTIATE_TEST_SUITE_P(
    Items, ScreenBytes,
    ::testing::Values(
        BytesCase{"fields on two pages, kind and length bytes",
                  Form("page 0\nfield 3 10 5 A\nfield 4 10 2 B\npage 1\nfield 3 10 1 C\n"
                       "fields\nA A\nB I\nC $\n"),
                  Bytes("2D 00 03 0A 00 05 FF 04 0A 03 02 FF 2D 01 03 0A 05 01 FF 7E")},
        BytesCase{"flag sets bit 7 of the length byte, alt the kind modifier 1",
                  Form("page 1\nfield 3 10 5 A\nfields\nA $ flag alt\n"),
                  Bytes("2D 01 03 0A 15 85 FF 7E")},
        BytesCase{"supporting type and label in each combination",
                  Form("page 1\nfield 3 10 4 A\nfield 4 10 4 B\nfield 5 10 4 C\nfield 6 10 4 D\n"
                       "fields\nA $\nB $ supp=3\nC $ supp=3 label=\"7\"\nD $ label=\"8a\"\n"),
                  Bytes("2D 01 03 0A 05 04 FF  04 0A 05 04 03 FF  05 0A 05 04 03 '7' FF"
                        "  06 0A 05 04 00 '8a' FF 7E")},
        BytesCase{"a mask is stored as the label",
                  Form("page 1\nfield 3 10 11 S\nfields\nS A mask=SSN\n"),
                  Bytes("2D 01 03 0A 00 0B 00 'SSN' FF 7E")},
        BytesCase{"picture rows: colour classes by prefix, '>' makes hot-key lines",
                  Menu("page 2\nscreen 5\n:Menu text\n> 1 New return   2 Load\n!Bright\nend\n"),
                  Bytes("2D 02 05 01 2A 'Menu text' FF 06 02 2B '1 New return' FF"
                        " 06 11 2B '2 Load' FF 07 01 1A 'Bright' FF 7E")},
        BytesCase{"text splits at three blanks, not at two; runs are trimmed",
                  Menu("page 0\nscreen 1\n|  a  b   c\nend\n"),
                  Bytes("2D 00 01 03 0A 'a  b' FF 01 0A 0A 'c' FF 7E")},
        BytesCase{"four or more equal characters become the repeat code",
                  Menu("page 0\nscreen 1\n|Total ...... end...\nend\n"),
                  Bytes("2D 00 01 01 0A 'Total ' F2 06 '. end...' FF 7E")},
        BytesCase{"line drawing maps to code page 437",
                  Menu("page 0\nscreen 1\n|╔══╗\nend\n"),
                  Bytes("2D 00 01 01 0A C9 CD CD BB FF 7E")},
        BytesCase{"characters the painter would read as codes go through a repeat of one",
                  Menu("page 0\nscreen 1\n|@ é≥\n|@x\nend\n"),
                  Bytes("2D 00 01 01 0A F2 01 40 ' ' F2 01 82 F2 01 F2 FF 02 01 0A '@x' FF 7E")},
        BytesCase{"the box code leads the page's first text line",
                  Menu("page 3\nbox 3 1 22 80\nscreen 4\n|@Title\nend\n"),
                  Bytes("2D 03 04 01 0A '@,03,01,22,80@Title' FF 7E")},
        BytesCase{"a box on a page without text gets a line of its own",
                  Menu("page 3\nbox 2 5 9 40\n"), Bytes("2D 03 02 05 0A '@,02,05,09,40' FF 7E")},
        BytesCase{"explicit lines: class, hot key, word and byte codes",
                  Menu("page 0\nline 23 3 class=3 hot \"X {w:130}{w:5}{x:B3} \\\"q\\\" \\{\"\n"),
                  Bytes("2D 00 17 03 3B 'X ' 82 AF 05 B3 ' \"q\" {' FF 7E")},
        BytesCase{"a field's cells lie strictly between its brackets; escaped brackets are text",
                  Menu("page 0\nscreen 2\n|\\[a\\] [K   ] x\nend\nfields\nK N\n"),
                  Bytes("2D 00 02 01 0A '[a]' FF 02 0C 0A 'x' FF 02 06 04 04 FF 7E")},
        BytesCase{"a closing bracket may stand just past column 80",
                  Menu("page 0\nscreen 1\n|" + std::string(75, ' ') + "[K   ]\nend\nfields\nK A\n"),
                  Bytes("2D 00 01 4D 00 04 FF 7E")},
        BytesCase{"an empty menu source is an empty screen", Menu(""), Bytes("7E")}),
    [](const ::testing::TestParamInfo<BytesCase>& param) {
      // Test names in gtest cannot contain blanks or punctuation, which the case descriptions do,
      // so the index makes the name.
      return "case" + std::to_string(param.index);
    });

TEST(ScreenLoad, PageTablesFollowThePageBreaks) {
  const auto c = Compile(Form("page 0\nfield 3 1 2 A\nfield 3 5 2 B\npage 1\nfield 3 1 2 C\n"
                              "fields\nA A\nB A\nC A\n"));
  ASSERT_EQ(c.errors, "");
  const DecodedScreen s = Decode(c.bytes);
  EXPECT_EQ(s.pageFirstField[0], 0);
  // Page 1 starts at field 2 because page 0 holds fields 0 and 1. The entry after the last page is
  // one past the last field, here 3, so a page's fields run up to the next entry.
  EXPECT_EQ(s.pageFirstField[1], 2);
  EXPECT_EQ(s.pageFirstField[2], 3);
  EXPECT_EQ(s.lastPage, 1);
  EXPECT_EQ(s.lastField, 2);
}

TEST(ScreenLoad, RowByteCarriesHotKeyAndColourClass) {
  const auto c = Compile(Menu("page 0\nline 5 1 class=2 \"a\"\nline 5 9 class=2 hot \"b\"\n"));
  ASSERT_EQ(c.errors, "");
  // Skips the page mark 2D 00 and takes row 5, column 1 and kind 2A, which is class 2 with the
  // text nibble A.
  EXPECT_EQ(c.bytes.substr(2, 3), Bytes("05 01 2A"));
  const DecodedScreen s = Decode(c.bytes);
  ASSERT_EQ(s.lines.size(), 2u);
  EXPECT_EQ(s.lines[0].rowByte, 0x85);
  // The loaded row byte packs three things: 0x80 for class 2, 0x20 for the hot key and 5 for the
  // row, giving 0xA5. Without the hot key it is 0x85.
  EXPECT_EQ(s.lines[1].rowByte, 0xA5);
}

TEST(ScreenLoad, LengthByteBit7IsTheFlag) {
  // These bytes go straight to Decode without the compiler. The first field has kind 05 and length
  // byte 85, so its length is 5 and the flag moves into the field code as 0x85. The second has
  // kind 4D, whose low nibble is 13.
  const DecodedScreen s = Decode(Bytes("2D 01 03 0A 05 85 03 FF 04 0A 4D 02 FF 7E"));
  ASSERT_EQ(s.fields.size(), 2u);
  EXPECT_EQ(s.fields[0].length, 5);
  EXPECT_EQ(s.fields[0].fieldCode, 0x85);
  EXPECT_EQ(s.fields[0].supportingType, 3);
  EXPECT_FALSE(s.fields[0].label.has_value());
  // A kind low nibble of 12..15 reads as class 0; modifiers other than 1 are ignored.
  EXPECT_EQ(s.fields[1].fieldCode, 0x00);
}

TEST(FieldNumbering, PageByPageRowByRowLeftToRight) {
  // The statements are out of order on purpose: D on row 9 comes before B on row 4, and A is drawn
  // last at row 4, column 2. The number= options assign nothing; they must agree with the position
  // counted from 0, so D is 2 and F is 4.
  const auto c = Compile(Form("page 1\nfield 9 40 2 D\nfield 4 50 2 B\nscreen 4\n|[A ]\nend\n"
                              "page 2\nscreen 3\n|[E ]   [F ]\nend\n"
                              "fields\nA A\nB A\nD A number=2\nE A\nF A number=4\n"));
  ASSERT_EQ(c.errors, "");
  std::vector<std::string> names;
  for (const CompiledField& f : c.screen->fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "D", "E", "F"}));
}

TEST(GenericLayout, TextsTakeLengthPlusOneAndNumbersEvenOffsets) {
  const auto c = Compile(Form("page 1\nscreen 3\n|[A    ] [B] [C] [D] [E]\nend\n"
                              "fields\nA A\nB I\nC $\nD Y\nE $\n"));
  ASSERT_EQ(c.errors, "");
  std::vector<int> offsets;
  for (const CompiledField& f : c.screen->fields) offsets.push_back(*f.offset);
  // A has five cells and takes 6 bytes, so B starts at 6 and C at 8. C's four bytes end at 12,
  // where D goes, and E moves on to the next even offset, 14. Its four bytes bring the data end to
  // 18.
  EXPECT_EQ(offsets, (std::vector<int>{0, 6, 8, 12, 14}));
  EXPECT_EQ(c.screen->dataEnd, 18);
}

TEST(GenericLayout, StoredLengthOverridesTheDrawnWidth) {
  // The wide gap leaves room for the longer field: nine cells from column 2 end at column 10, and
  // B is drawn at column 14.
  const auto c = Compile(Form("page 1\nscreen 3\n|[A ]        [B]\nend\nfields\nA A len=9\nB $\n"));
  ASSERT_EQ(c.errors, "");
  EXPECT_EQ(c.screen->fields[0].length, 9);
  // Nine characters plus one byte make 10, so B follows at 10; the two drawn cells would have put
  // it at 4.
  EXPECT_EQ(*c.screen->fields[1].offset, 10);
}

TEST(OwnLayout, ExplicitPlacesAndFieldsOutsideTheLineData) {
  const auto c = Compile("form 49\ncatalogue F8582W1,W1,Y,1,List,\npage 1\nfield 3 1 4 A\n"
                         "field 4 1 1 B\nfields\nA $ at=none\nB B at=0\n");
  ASSERT_EQ(c.errors, "");
  // A field with at=none has no offset and adds nothing to the data end, so only B's single byte
  // counts. With at=0 the same four-byte amount would exceed this form's limit of 1.
  EXPECT_FALSE(c.screen->fields[0].offset.has_value());
  EXPECT_EQ(*c.screen->fields[1].offset, 0);
  EXPECT_EQ(c.screen->dataEnd, 1);
}

}  // namespace
}  // namespace kelvra::formc
