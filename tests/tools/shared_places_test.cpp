// Places that formc works out rather than reads: row tables laid out as column arrays, fields
// that store at another form's place (at=STEM.NAME) and forms that share another's layout.
#include <gtest/gtest.h>

#include "tests/tools/compile_helpers.h"
#include "tools/formc/data_set.h"

namespace kelvra::formc {
namespace {

using testing::Compile;

// The long-term detail list: twelve rows of description, two dates and four amounts.
std::string DetailList(int drawnRows, const std::string& extraOptions = "") {
  // The number of drawn rows varies while rows=12 stays fixed, so a drawnRows other than 12 makes
  // picture and entries disagree. extraOptions goes to column D alone and needs a leading space,
  // since it follows rows=12 directly.
  std::string s = "form 8\ncatalogue SCHDLT,D LT,Y,1,Test list,\npage 1\nscreen 2\n";
  for (int r = 0; r < drawnRows; ++r) {
    s += "|[D                ][A       ][S       ][P      ][C      ][L      ][G      ]\n";
  }
  s += "end\nfields\n"
       "D A name=DESCRIPTION rows=12" + extraOptions + "\n"
       "A A name=ACQUIRED len=8 rows=12\n"
       "S A name=SOLD len=8 rows=12\n"
       "P $ name=PRICE rows=12\n"
       "C $ name=COST rows=12\n"
       "L $ name=LOSS rows=12\n"
       "G $ name=GAIN rows=12\n";
  return s;
}

// Fields are listed as drawn, row by row, so the index is row * 7 + column: 79 is 11 * 7 + 2, SOLD
// in the twelfth row. The offsets instead run column by column. A text takes its length plus one,
// so DESCRIPTION fills 12 * 18 = 216 bytes and each date column 12 * 9 = 108, which puts PRICE at
// 432. Each amount column adds 12 * 4 = 48, ending at 624. Within a column the step is the width:
// SOLD_12 is at 324 + 11 * 9 = 423.
TEST(RowTable, ColumnsBecomeArraysTextsFirst) {
  const auto c = Compile(DetailList(12));
  ASSERT_EQ(c.errors, "");
  const auto& f = c.screen->fields;
  ASSERT_EQ(f.size(), 84u);
  struct Want { int field; const char* name; int offset; int width; };
  for (const Want& w : {Want{0, "DESCRIPTION_1", 0, 18}, Want{7, "DESCRIPTION_2", 18, 18},
                        Want{1, "ACQUIRED_1", 216, 9}, Want{2, "SOLD_1", 324, 9},
                        Want{3, "PRICE_1", 432, 4}, Want{4, "COST_1", 480, 4},
                        Want{5, "LOSS_1", 528, 4}, Want{6, "GAIN_1", 576, 4},
                        Want{83, "GAIN_12", 620, 4}, Want{79, "SOLD_12", 423, 9}}) {
    EXPECT_EQ(f[static_cast<std::size_t>(w.field)].name, w.name) << w.field;
    EXPECT_EQ(f[static_cast<std::size_t>(w.field)].offset, w.offset) << w.name;
    EXPECT_EQ(f[static_cast<std::size_t>(w.field)].width, w.width) << w.name;
  }
  EXPECT_EQ(c.screen->dataEnd, 624);
}

// The amounts must start on an even offset, so one byte is skipped after the texts and the third
// amount is at 10 + 2 * 4 = 18. TOTAL has no rows= and keeps the place its at= gives, clear of the
// arrays, which end at 22.
TEST(RowTable, AmountArraysStartEvenAfterOddTexts) {
  const auto c = Compile(
      "form 42\ncatalogue DEPEND,Dep,Y,1,Test,\npage 1\nscreen 3\n|[N ] [M]\n|[N ] [M]\n"
      "|[N ] [M]\n|[T   ]\nend\nfields\nN A rows=3\nM $ rows=3\nT $ name=TOTAL at=40\n");
  ASSERT_EQ(c.errors, "");
  EXPECT_EQ(c.screen->fields[1].offset, 10);  // three texts of 3 bytes end at 9
  EXPECT_EQ(c.screen->fields[5].offset, 18);
  EXPECT_EQ(c.screen->fields[6].offset, 40);
}

// Row tables name their fields by adding _1, _2 and so on, so a single field called N_2 clashes
// with the second row of column N. All cells of a column share one width because the array has a
// fixed step; a wider second row would not fit it.
TEST(RowTable, Refusals) {
  struct Case { std::string source; const char* message; };
  for (const Case& k : {
           Case{DetailList(11), "column D is drawn 11 times, but rows=12 says 12"},
           Case{DetailList(12, " at=4"), "a row-table column takes its place from the table"},
           Case{testing::Form("page 1\nfield 3 10 4 A\nfield 4 10 4 A\nfields\nA $ rows=2\n"),
                "uses the generic layout: remove at= and rows="},
           Case{"form 42\ncatalogue DEPEND,Dep,Y,1,Test,\npage 1\nscreen 3\n|[N ]\n|[N ]\n"
                "|[X]\nend\nfields\nN A rows=2\nX $ name=N_2 at=40\n",
                "field name N_2 is used twice"},
           Case{"form 42\ncatalogue DEPEND,Dep,Y,1,Test,\npage 1\nscreen 3\n|[N ]\n|[N  ]\nend\n"
                "fields\nN A rows=2\n",
                "row 2 of column N is drawn wider or narrower than its first row"},
       }) {
    const auto c = Compile(k.source);
    EXPECT_NE(c.errors.find(k.message), std::string::npos) << c.errors;
  }
}

// A main form, a short main form storing at its places, and a counterpart sharing a layout.
constexpr const char* kMain =
    "form 1\ncatalogue F1040,1040,N,1,Main,\npage 1\nscreen 3\n|[NAME      ] [L7     ] [L8A    ]\n"
    "end\nfields\nNAME A at=0\nL7 $ at=20\nL8A $ at=24\n";
// The places 100 and 200 are far from the 0 and 4 that two amounts laid end to end would get, so a
// form found at them must have taken them from here.
constexpr const char* kSchB =
    "form 4\ncatalogue SCHB,Sch B,N,1,Interest,\npage 1\nscreen 3\n|[L1     ] [L2     ]\nend\n"
    "fields\nL1 $ at=100\nL2 $ at=200\n";

// Either place may be a number or a STEM.NAME reference, as both are pasted straight after at=.
// With the default, OWN keeps a place of its own at 1400 even when L7 borrows one.
std::string ShortForm(const std::string& l7Place, const std::string& ownPlace = "1400") {
  return "form 2\ncatalogue F1040A,1040A,N,1,Short,\npage 1\nscreen 3\n|[L7     ] [OWN    ]\nend\n"
         "fields\nL7 $ at=" + l7Place + "\nOWN $ at=" + ownPlace + "\n";
}

// The whole set is compiled in one call because a reference can only be resolved against the other
// sources. errors is overwritten on success as well, so one string can serve several calls.
std::optional<DataSetOutput> CompileSet(const std::vector<std::pair<std::string, std::string>>& files,
                                        std::string& errors) {
  std::vector<SourceFile> sources;
  for (const auto& [path, text] : files) sources.push_back({path, testing::WithProgramTraits(text)});
  Diagnostics diags;
  auto out = CompileDataSet(sources, diags);
  errors = diags.Text();
  return out;
}

TEST(SharedPlaces, AtByReferenceAndSharedLayoutTakeTheOtherFormsPlaces) {
  std::string errors;
  // The EZ form stands ahead of the F1040 it borrows from, so references must resolve whatever the
  // order of the sources. SCH1 draws L2 before L1, the reverse of SCHB, which shows that places
  // are matched by field name and not by position.
  const auto out = CompileSet(
      {{"76_f1040ez.form", "form 76\ncatalogue F1040EZ,EZ,N,1,EZ,\npage 1\nscreen 3\n"
                           "|[L7     ]\nend\nfields\nL7 $ at=F1040.L7\n"},
       {"01_f1040.form", kMain},
       {"04_schb.form", kSchB},
       {"38_sch1.form", "form 38\ncatalogue SCH1,Sch 1,N,1,Short B,\nlayout SCHB\npage 1\n"
                        "screen 3\n|[L2     ] [L1     ]\nend\nfields\nL1 $\nL2 $\n"}},
      errors);
  ASSERT_TRUE(out) << errors;
  const std::string& sch1 = out->headers.at("sch1_fields.h");
  EXPECT_NE(sch1.find("{200, 4, '$'},  // L2"), std::string::npos) << sch1;
  EXPECT_NE(sch1.find("{100, 4, '$'},  // L1"), std::string::npos) << sch1;
  const std::string& ez = out->headers.at("f1040ez_fields.h");
  EXPECT_NE(ez.find("{20, 4, '$'},  // L7"), std::string::npos) << ez;
}

// Schedule 3 and Schedule R are both laid out by the generic rule; naming the layout makes the
// compiler confirm that the two land on the same places.
TEST(SharedPlaces, AGenericFormNamingALayoutMustMatchItsPlaces) {
  const std::string schR =
      "form 13\ncatalogue SCHR,Sch R,N,1,R,\npage 1\nscreen 3\n|[NAME      ] [L1     ]\nend\n"
      "fields\nNAME A\nL1 $\n";
  // The entries stay in the order NAME, L1 and only the picture changes, because the generic rule
  // places fields in the order they are drawn. NAME is 10 cells wide and takes 11 bytes, so the
  // amount after it moves up to the even offset 12. Drawn first, L1 lands at 0 and no longer
  // agrees with SCHR.
  auto sch3 = [](const std::string& picture) {
    return "form 40\ncatalogue SCH3,Sch 3,N,1,3,\nlayout SCHR\npage 1\nscreen 3\n" + picture +
           "\nend\nfields\nNAME A\nL1 $\n";
  };
  std::string errors;
  EXPECT_TRUE(CompileSet({{"13_schr.form", schR}, {"40_sch3.form", sch3("|[NAME      ] [L1     ]")}},
                         errors))
      << errors;
  CompileSet({{"13_schr.form", schR}, {"40_sch3.form", sch3("|[L1     ] [NAME      ]")}}, errors);
  EXPECT_NE(errors.find("field L1 is at 0 by the generic rule, but SCHR.L1 is at 12"),
            std::string::npos)
      << errors;
}

TEST(SharedPlaces, Refusals) {
  struct Case { std::string shortForm; const char* message; };
  for (const Case& k : {
           Case{ShortForm("F1040.L99"), "at=F1040.L99: F1040 has no field L99"},
           Case{ShortForm("F1099.L7"), "at=F1099.L7: no form has the catalogue stem F1099"},
           Case{ShortForm("F1040.NAME"), "field L7 takes 4 bytes, but F1040.NAME holds 11"},
           Case{ShortForm("F1040.L7", "SCHB.L1"), ""},  // any form with places of its own lends
       }) {
    std::string errors;
    CompileSet({{"01_f1040.form", kMain}, {"02_f1040a.form", k.shortForm}, {"04_schb.form", kSchB}},
               errors);
    // An empty message marks the case that must compile without errors. It needs a branch of its
    // own, since find("") succeeds on any string and would prove nothing.
    if (*k.message == '\0') {
      EXPECT_EQ(errors, "");
    } else {
      EXPECT_NE(errors.find(k.message), std::string::npos) << errors;
    }
  }
  // A form that borrows cannot lend, and a lone source cannot borrow at all.
  std::string errors;
  // OWN itself has the plain place 1400, yet the reference to it is refused: borrowing L7 is
  // enough to bar the whole form from lending. References therefore never form a chain.
  CompileSet({{"01_f1040.form", kMain},
              {"02_f1040a.form", ShortForm("F1040.L7")},
              {"76_f1040ez.form", "form 76\ncatalogue F1040EZ,EZ,N,1,EZ,\npage 1\nscreen 3\n"
                                  "|[L7     ]\nend\nfields\nL7 $ at=F1040A.OWN\n"}},
             errors);
  EXPECT_NE(errors.find("F1040A takes its places from another form"), std::string::npos) << errors;
  EXPECT_NE(Compile(ShortForm("F1040.L7")).errors.find("compile it with the whole set of sources"),
            std::string::npos);
  // The layout line is refused for its position alone: here it follows 'page 1', while the SCH1
  // source accepted above has it directly after the catalogue line.
  EXPECT_NE(Compile("form 38\ncatalogue SCH1,Sch 1,N,1,T,\npage 1\nlayout SCHB\n")
                .errors.find("'layout' belongs before the first page"),
            std::string::npos);
}

}  // namespace
}  // namespace kelvra::formc
