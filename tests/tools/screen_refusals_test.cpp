// Sources formc must refuse, each with the file and line of the fault.
#include <gtest/gtest.h>

#include "tests/tools/compile_helpers.h"

namespace kelvra::formc {
namespace {

using testing::Compile;
using testing::Form;
using testing::Menu;

struct Refusal {
  std::string source;
  std::string expected;  // the start of a "file:line: message" line
};

std::string ManyLines(int n) {
  std::string body = "page 0\n";
  // Each at a cell of its own: text lines may not cover one another.
  for (int k = 0; k < n; ++k) {
    // Forty texts to a row, at columns 1, 3, .. 79: k = 255 lands at row 7, column 31. Even 256 of
    // them stay on the screen, so only their number can be at fault.
    body += "line " + std::to_string(1 + k / 40) + " " + std::to_string(1 + (k % 40) * 2) + " \"x\"\n";
  }
  return body;
}

std::string ManyFields(int n) {
  std::string body = "page 0\n";
  for (int k = 0; k < n; ++k) {
    // Twenty one-cell fields to a row, four columns apart, the last at column 77: k = 255 lands at
    // row 13, column 61, again well inside the screen.
    body += "field " + std::to_string(1 + k / 20) + " " + std::to_string(1 + (k % 20) * 4) +
            " 1 F" + std::to_string(k) + "\n";
  }
  // Every drawn key needs an entry here; without them the 255-field source would be refused for
  // missing entries instead of being accepted.
  body += "fields\n";
  for (int k = 0; k < n; ++k) body += "F" + std::to_string(k) + " B\n";
  return body;
}

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, NameTheFileAndLine) {
  const auto c = Compile(GetParam().source);
  EXPECT_FALSE(c.screen.has_value());
  // A substring search, so other diagnostics may stand beside the expected one. The line number is
  // part of the text searched for, so a right message on a wrong line still fails.
  EXPECT_NE(c.errors.find(GetParam().expected), std::string::npos)
      << "expected: " << GetParam().expected << "\ngot:\n" << c.errors;
}

// The numbers behind the sizes: "abc" from column 79 would end at 81, and a 10-wide field from 75
// at 84. With len=20 the length counts rather than the 5 drawn cells, so a field from column 70
// would reach 89. Texts store one byte more than their width, so two 60-wide fields take 2 * 61 =
// 122 bytes. An amount takes 4 bytes whatever its width, too many for form 49's single byte. Field
// numbers count from 0, which makes B number 1. Faults found in the stored layout are reported at
// the entry under 'fields', not where the field is drawn.
INSTANTIATE_TEST_SUITE_P(
    Limits, Refusals,
    ::testing::Values(
        Refusal{Form("page 30\n"), "t.form:3: page 30 is above 29"},
        Refusal{Form("page 2\npage 1\n"), "t.form:4: page 1 must come after page 2"},
        Refusal{Menu(ManyLines(256)), "t.form:258: more than 255 text lines"},
        Refusal{Menu(ManyFields(256)), "t.form:258: more than 255 fields"},
        Refusal{Menu("page 0\nline 1 1 \"a{x:FF}\"\n"), "t.form:3: byte 0xFF cannot be stored"},
        Refusal{Menu("page 0\nscreen 1\n|a\u00A0b\nend\n"), "t.form:4: byte 0xFF cannot be stored"},
        Refusal{Menu("page 0\nline 1 1 \"{x:00}\"\n"), "t.form:3: byte 0x00 cannot be stored"},
        Refusal{Menu("page 0\nscreen 1\n|\u20AC\nend\n"), "t.form:4: character U+20AC"},
        Refusal{Menu("page 0\nline 26 1 \"a\"\n"), "t.form:3: row '26' is outside 1..25"},
        Refusal{Menu("page 0\nscreen 25\n|a\n|b\nend\n"), "t.form:5: picture row 26 is outside"},
        Refusal{Menu("page 0\nscreen 1\n|" + std::string(80, 'x') + "y\nend\n"),
                "t.form:4: picture row is wider than 80 columns"},
        Refusal{Menu("page 0\nline 1 79 \"abc\"\n"), "t.form:3: text runs past column 80"},
        Refusal{Menu("page 0\nfield 3 75 10 K\nfields\nK A\n"), "t.form:3: field K does not fit"},
        Refusal{Form("page 1\nfield 3 70 5 K\nfields\nK A len=20\n"), "t.form:4: field K does not fit"},
        Refusal{Form("page 1\nfield 3 1 60 K\nfield 4 1 60 L\nfields\nK A\nL A\n"),
                "t.form:8: line data reaches 122 bytes at field L, more than the form's 98"},
        Refusal{"form 49\ncatalogue X,X,Y,1,X,\npage 1\nfield 3 1 4 A\nfields\nA $ at=0\n",
                "t.form:6: line data reaches 4 bytes at field A, more than the form's 1"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfield 3 5 2 B\nfields\nA A\nB A number=0\n"),
                "t.form:8: field B is field number 1, not 0 as number= says"}));

// Overlap is judged cell by cell: A on columns 1-2 and B on 2-3 share column 2, and "xxxx" from
// column 2 ends on column 5, where field A begins. In a picture the leading '|' is not counted and
// a field starts in the cell after its '[', so "|[K" is reported at column 2. Where two lines
// clash, the error stands at the later one and the message points back to the first.
INSTANTIATE_TEST_SUITE_P(
    KeysAndNames, Refusals,
    ::testing::Values(
        Refusal{Form("page 1\nfield 3 1 2 A\nfield 4 1 2 B\nfields\nA A name=X\nB A name=X\n"),
                "t.form:8: field name X is used twice (first at line 7)"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfield 4 1 2 A\nfields\nA A\n"),
                "t.form:5: key A is drawn twice (first at line 4)"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A\nA $\n"),
                "t.form:7: key A is given twice in the fields (first at line 6)"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\n"), "t.form:4: key A has no entry in the fields"},
        Refusal{Form("page 1\nfields\nA A\n"), "t.form:5: key A is not drawn on any page"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfield 3 2 2 B\nfields\nA A\nB A\n"),
                "t.form:8: field B overlaps field A on row 3"},
        Refusal{Form("page 1\nfield 3 1 2 7\nfields\n7 A\n"), "t.form:6: key '7' is no field name"},
        // A text line may not hide what the picture draws.
        Refusal{Form("page 1\nscreen 3\n|Wages\nend\nline 3 4 \"tips\"\n"),
                "t.form:7: the text covers the text at row 3, column 1 (line 5)"},
        Refusal{Form("page 1\nfield 3 5 4 A\nline 3 2 \"xxxx\"\nfields\nA A\n"),
                "t.form:5: the text covers field A on row 3"},
        Refusal{Form("page 1\nscreen 3\n|[K\nend\n"), "t.form:5: field at column 2 has no closing ']'"},
        Refusal{Form("page 1\nscreen 3\n|[K x]\nend\n"),
                "t.form:5: field at column 2 must hold its key at the left and nothing else"},
        Refusal{Form("page 1\nscreen 3\n|a]\nend\n"), "t.form:5: ']' at column 2 closes no field"},
        Refusal{Form("page 1\nscreen 3\n|[k ]\nend\n"), "t.form:5: field key 'k' must be upper-case"}));

INSTANTIATE_TEST_SUITE_P(
    Statements, Refusals,
    ::testing::Values(
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA Q\n"), "t.form:6: unknown field class 'Q'"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A colour=3\n"), "t.form:6: unknown option 'colour=3'"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A mask=POSTAL\n"), "t.form:6: unknown mask 'POSTAL'"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A mask=SSN label=\"1\"\n"),
                "t.form:6: a field has a label or a mask, not both"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A len=128\n"), "t.form:6: option len= must be 0..127"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A supp=77\n"), "t.form:6: option supp= must be 0..76"},
        Refusal{Form("page 1\nfield 3 1 2 A\nfields\nA A at=0\n"),
                "t.form:6: form 13 uses the generic layout: remove at="},
        Refusal{"form 1\ncatalogue F1040,1040,N,1,X,\npage 1\nfield 3 1 2 A\nfields\nA A\n",
                "t.form:6: form 1 has a layout of its own: field A needs at="},
        Refusal{Menu("page 0\nfield 3 1 2 A\nfields\nA A at=0\n"),
                "t.form:5: menu fields have no line data"},
        Refusal{Form("page 1\ncolour 3\n"), "t.form:4: unknown statement 'colour'"},
        Refusal{Form("box 1 1 5 5\n"), "t.form:3: this statement belongs to a page"},
        Refusal{"form 13\ncatalogue SCHR,Sch R,N,1,Test\n",
                "t.form:2: catalogue line needs five comma-ended fields"},
        Refusal{"form 13\ncatalogue SCHR,Sch R,N,1,Test,extra\n",
                "t.form:2: catalogue line has text after the fifth comma"},
        Refusal{"form 13\ncatalogue SCHR,Sch R,X,1,Test,\n", "t.form:2: class flag must be Y"},
        Refusal{"form 13\ncatalogue SCHR,Sch R,N,many,Test,\n", "t.form:2: maximum copies must be"},
        Refusal{"form 13\npage 1\n", "t.form:1: form source has no 'catalogue' line"},
        Refusal{"form 77\n", "t.form:1: FormType 77 is outside 1..76"},
        Refusal{"form 0\n", "t.form:1: FormType 0 is outside 1..76"},
        Refusal{"menu FISCRN5.S93\n", "t.form:1: menu file must be FISCRN1.S93 .. FISCRN4.S93"},
        Refusal{"page 1\n", "t.form:1: source must start with a 'form' or 'menu' line"}));

// The counterpart of the Limits cases: 255 lines, 255 fields and page 29 are the last values that
// pass, so a check that is off by one fails here. In the last source the two texts take 61 + 37
// bytes.
TEST(Refusals, AtTheLimitsIsAccepted) {
  EXPECT_EQ(Compile(Menu(ManyLines(255))).errors, "");
  const std::string body = ManyFields(255);
  EXPECT_EQ(Compile(Menu(body)).errors, "");
  EXPECT_EQ(Compile(Form("page 29\n")).errors, "");
  EXPECT_EQ(Compile(Form("page 1\nfield 3 1 60 K\nfield 4 1 36 L\nfields\nK A\nL A\n")).errors,
            "");  // exactly the form's 98 bytes
}

}  // namespace
}  // namespace kelvra::formc
