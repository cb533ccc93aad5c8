// The traits the form sources declare: the tables generated from them hold the fixed values
// that saved returns and the program's order of forms rely on, and the data compiler refuses
// traits that do not fit together.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

#include "forms/form_traits.h"
#include "forms/form_types.h"
#include "tools/formc/data_set.h"

namespace kelvra::formc {
namespace {

using forms::kFormTraits;
using forms::SetUpKind;

TEST(FormTraits, DataSizesAreTheFixedSizesOfTheLineData) {
  // The sizes of one copy's line data, which return files and the work file store.
  const std::map<int, int> sizes = {
      {1, 1448},  {2, 1448},  {76, 1448}, {3, 402},   {4, 994},   {38, 994},  {5, 430},
      {6, 658},   {7, 500},   {8, 624},   {9, 624},   {10, 568},  {11, 628},  {12, 412},
      {13, 98},   {40, 98},   {15, 338},  {16, 114},  {18, 300},  {39, 300},
      {19, 132},  {20, 76},   {21, 244},  {45, 244},  {58, 244},  {22, 316},  {23, 344},
      {24, 1572}, {25, 774},  {26, 750},  {27, 650},  {28, 318},  {29, 176},  {30, 172},
      {65, 172},  {31, 250},  {32, 1130}, {34, 64},   {35, 134},  {36, 100},
      {37, 186},  {41, 1662}, {42, 796},  {43, 414},  {46, 202},  {47, 154},  {48, 118},
      {49, 1},    {50, 26},   {51, 22},   {52, 54},   {59, 54},   {74, 54},   {53, 80},
      {54, 214},  {55, 50},   {56, 38},   {57, 42},   {60, 510},  {61, 252},  {62, 40},
      {63, 32},   {64, 162},  {66, 1714}, {67, 574},  {68, 2556}, {69, 70},   {70, 1974},
      {71, 2296}, {72, 438},  {73, 56},   {75, 306},
      // Schedule SE, Form 1099-R and Form 2210 hold more lines than the first sizes had room
      // for; returns are saved with these.
      {14, 184},  {44, 302},  {17, 880},
      // Form 8582 keeps its seventeen lines and the answers in its own line data.
      {33, 72}};
  ASSERT_EQ(sizes.size(), 76u);
  EXPECT_EQ(kFormTraits[0].dataSize, 0);
  for (const auto& [type, size] : sizes) EXPECT_EQ(kFormTraits[static_cast<std::size_t>(type)].dataSize, size) << type;
}

TEST(FormTraits, TheAttachmentTableKeepsItsRecordsFieldsAndOrder) {
  // (child, parent, field) in the order the table is searched.
  const std::vector<std::array<int, 3>> want = {
      {42, 1, 30},  {68, 1, 84},  {72, 1, 85},  {15, 1, 86},  {16, 1, 87},  {25, 1, 88},
      {26, 1, 89},  {31, 1, 90},  {5, 1, 91},   {33, 1, 92},  {37, 1, 93},  {66, 1, 94},
      {43, 1, 95},  {43, 1, 96},  {4, 1, 104},  {4, 1, 108},  {69, 1, 109}, {6, 1, 111},
      {7, 1, 112},  {44, 1, 116}, {44, 1, 120}, {10, 1, 122}, {11, 1, 123}, {46, 1, 124}, {12, 1, 125},
      {55, 1, 127}, {65, 1, 131}, {47, 1, 133}, {62, 1, 139}, {3, 1, 159},  {56, 1, 164},
      {35, 1, 168}, {36, 1, 169}, {54, 1, 175}, {18, 1, 180}, {13, 1, 182}, {67, 1, 183},
      {19, 1, 184}, {14, 1, 193}, {30, 1, 194}, {23, 1, 195}, {22, 1, 199}, {29, 1, 200},
      {58, 1, 220}, {52, 1, 221}, {21, 1, 224}, {17, 1, 233}, {42, 2, 28},  {68, 2, 82},
      {72, 2, 83},  {5, 2, 84},   {37, 2, 85},  {66, 2, 86},  {43, 2, 87},  {43, 2, 88},
      {38, 2, 94},  {38, 2, 98},  {44, 2, 99},  {44, 2, 103}, {55, 2, 107}, {47, 2, 112},
      {35, 2, 128}, {39, 2, 132}, {40, 2, 133}, {58, 2, 150}, {17, 2, 157}, {53, 3, 20},
      {32, 3, 25},  {20, 3, 34},  {57, 3, 56},  {70, 4, 28},  {71, 4, 88},  {75, 5, 51},
      {24, 6, 32},  {9, 7, 21},   {8, 7, 62},   {73, 7, 86},  {73, 7, 87},  {74, 7, 88},  {24, 10, 64}, {24, 10, 65},
      {24, 10, 66}, {46, 11, 0},  {64, 11, 64}, {28, 11, 96}, {24, 12, 33}, {24, 15, 6},  {60, 18, 0},  {48, 24, 2},  {27, 26, 0}  , {49, 33, 0}, {50, 33, 1},
      {51, 33, 2},  {70, 38, 28}, {71, 38, 77}, {60, 39, 0},  {34, 47, 40}, {63, 58, 22},
      {45, 65, 0},  {68, 76, 21}, {5, 76, 22},  {43, 76, 23}, {43, 76, 24}};
  ASSERT_EQ(forms::kAttachTable.size(), want.size() + 1);
  for (std::size_t k = 0; k < want.size(); ++k) {
    const forms::AttachRecord& r = forms::kAttachTable[k];
    EXPECT_EQ((std::array<int, 3>{r.child, r.parent, r.field}), want[k]) << "record " << k;
  }
  EXPECT_EQ(forms::kAttachTable.back().child, forms::kEndOfAttachTable);
}

TEST(FormTraits, FormsAreListedAndPrintedInTheirFixedOrders) {
  const std::vector<int> list = {1,  2,  76, 37, 66, 38, 39, 40, 3,  4,  6,  7,  10, 11, 58, 12, 64, 46, 13,
                                 14, 67, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 59, 25, 26, 27, 28, 52, 53,
                                 54, 29, 30, 31, 32, 5,  33, 34, 35, 36, 61, 43, 45, 44, 73, 74, 57, 48, 63,
                                 56, 62, 47, 65, 49, 50, 51, 55, 69, 72, 60, 42, 71, 70, 8,  9,  75, 68, 41};
  EXPECT_EQ(std::vector<int>(forms::kFormListOrder.begin(), forms::kFormListOrder.end() - 1), list);
  EXPECT_EQ(forms::kFormListOrder.back(), forms::kEndOfFormList);

  // 254 the supporting statements; 201..205 the spouse's copies of 14, 29, 34, 15 and 22.
  const std::vector<int> order = {
      75, 5,  66, 2,  76, 38,  39, 40, 1,   17, 3,  4,  6,  7,  9,  8,  53, 10, 11, 12, 13,  14, 201, 67, 16, 18,
      19, 21, 22, 205, 25, 26, 27, 54, 29, 202, 30, 35, 28, 36, 58, 34, 203, 15, 204, 32, 20, 23, 61, 24,
      59, 31, 33, 49, 50, 51, 52, 60, 254, 69, 55, 47, 62, 56, 57, 63, 73, 74, 46, 64, 43, 44,  45, 37, 72, 68};
  const std::map<int, int> spouseOf = {{201, 14}, {202, 29}, {203, 34}, {204, 15}, {205, 22}};
  ASSERT_EQ(forms::kPrintOrder.size(), order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const forms::PrintPlace& p = forms::kPrintOrder[k];
    const int v = order[k];
    if (v == 254) {
      EXPECT_TRUE(p.statements) << k;
    } else if (v > 200) {
      EXPECT_EQ(p.formType, spouseOf.at(v)) << k;
      EXPECT_EQ(p.person, '2') << k;
    } else {
      EXPECT_FALSE(p.statements) << k;
      EXPECT_EQ(p.formType, v) << k;
      EXPECT_EQ(p.person, kFormTraits[static_cast<std::size_t>(v)].splitByPerson ? '1' : ' ') << k;
    }
  }
}

TEST(FormTraits, SetUpKindsAndRoutineArgumentsAreTheFixedOnes) {
  const std::map<SetUpKind, std::vector<int>> kinds = {
      {SetUpKind::kMainForm, {1, 2, 76}},
      {SetUpKind::kRowTable, {8, 9, 10, 11, 23, 24, 41, 42, 60, 65, 66, 70, 71}},
      {SetUpKind::kSharedLayout, {38}},
      {SetUpKind::kWorksheetView, {49, 50, 51}},
      {SetUpKind::kExplicit, {4, 5, 7, 15, 17, 25, 26, 27, 29, 32, 33, 67, 72}}};
  std::array<SetUpKind, 77> want{};
  want.fill(SetUpKind::kGeneric);
  want[0] = SetUpKind::kNone;
  for (const auto& [kind, types] : kinds) {
    for (const int t : types) want[static_cast<std::size_t>(t)] = kind;
  }
  std::array<forms::CopyArgument, 77> argument{};
  for (const int t : {6, 8, 9, 10, 12, 14, 15, 20, 22, 24, 27, 29, 31, 32, 34, 35, 36, 43, 44, 45, 46, 48, 54,
                      59, 61, 64, 70, 71}) {
    argument[static_cast<std::size_t>(t)] = forms::CopyArgument::kCopyNumber;
  }
  argument[forms::type::STMT] = forms::CopyArgument::kCopyIndex;
  for (std::size_t t = 0; t < want.size(); ++t) {
    EXPECT_EQ(kFormTraits[t].setUp, want[t]) << t;
    EXPECT_EQ(kFormTraits[t].calcArgument, argument[t]) << t;
  }
}

TEST(FormTraits, TheRulesOfParticularFormsAreTheFixedOnes) {
  std::array<int, 77> shares{};
  shares[forms::type::F1040A] = forms::type::F1040;
  shares[forms::type::SCH1] = forms::type::SCHB;
  shares[forms::type::SCH2] = forms::type::F2441;
  shares[forms::type::SCH3] = forms::type::SCHR;
  const auto in = [](std::initializer_list<int> types, std::size_t t) {
    return std::find(types.begin(), types.end(), static_cast<int>(t)) != types.end();
  };
  for (std::size_t t = 0; t < kFormTraits.size(); ++t) {
    const forms::FormTraits& f = kFormTraits[t];
    EXPECT_EQ(f.sharesRecordOf, shares[t]) << t;
    EXPECT_EQ(f.ownerField, in({6, 12, 14, 15, 43, 44, 46}, t)) << t;
    EXPECT_EQ(f.splitByPerson, in({14, 15, 22, 29, 34}, t)) << t;
    EXPECT_EQ(f.onePerLine, in({24, 41, 59, 61}, t)) << t;
    EXPECT_EQ(f.graphic, t != forms::type::F1040EZ) << t;
  }
  // The print modes that the catalogue flag does not give.
  EXPECT_EQ(kFormTraits[forms::type::F8453].printMode, 'F');
  EXPECT_EQ(kFormTraits[forms::type::COMPARE].printMode, 'F');
  EXPECT_EQ(kFormTraits[forms::type::ESTWK].printMode, 'S');
}

// A tiny data set: a main form with two lines and one supporting form.
std::vector<SourceFile> Set(const std::string& childTraits, const std::string& mainTraits = "print order=10\n") {
  return {{"01_f1040.form", "form 1\ncatalogue F1040,1040,N,1,Main,\nsize 8\nsetup generic\nlist 10\n" +
                                mainTraits + "page 1\nscreen 3\n|[L7     ] [L8     ]\nend\nfields\nL7 $\nL8 $\n"},
          {"43_w2.form", "form 43\ncatalogue W2,W-2,N,25,Wages,\nsize 4\nsetup generic\nlist 20\n" + childTraits}};
}

struct TraitsRefusal {
  std::vector<SourceFile> sources;
  std::string expected;
};

class TraitsRefusals : public ::testing::TestWithParam<TraitsRefusal> {};

TEST_P(TraitsRefusals, NameTheFileAndLine) {
  Diagnostics diags;
  EXPECT_FALSE(CompileDataSet(GetParam().sources, diags));
  EXPECT_NE(diags.Text().find(GetParam().expected), std::string::npos) << diags.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TraitsRefusals,
    ::testing::Values(
        TraitsRefusal{Set("print order=20\nattach F1040.L9\n"), "43_w2.form:7: F1040 has no field L9"},
        TraitsRefusal{Set("print order=20\nattach F9999.L7\n"), "no form has the catalogue stem F9999"},
        TraitsRefusal{Set("print order=20\nattach F1040 0\n"), "F1040 has a screen: name its field"},
        TraitsRefusal{Set("print order=20\nattach F1040.L7\nattach F1040.L7\n"),
                      "43_w2.form:8: field 0 of F1040 already takes this form"},
        TraitsRefusal{Set("print order=10\n"), "print order place 10 is also taken"},
        TraitsRefusal{Set(""), "43_w2.form:1: form declares no 'print order=N (or print none)' line"},
        TraitsRefusal{Set("print order=20\nperson\n"), "gives the place of the spouse's copies: spouse=N"},
        TraitsRefusal{Set("print order=20 spouse=30\n"), "spouse= is for a form that says 'person'"},
        TraitsRefusal{{{"43_w2.form", "form 43\ncatalogue W2,W-2,N,25,Wages,\nsize 4\nsetup generic\nlist 20\n"
                                      "print none\npage 1\nsize 6\nscreen 3\n|[A     ]\nend\nfields\nA $\n"}},
                      "43_w2.form:8: 'size' belongs before the first page"},
        TraitsRefusal{{{"43_w2.form", "form 43\ncatalogue W2,W-2,N,25,Wages,\nsize 4\nsize 6\n"}},
                      "43_w2.form:4: a form has one 'size' line"},
        TraitsRefusal{{{"43_w2.form", "form 43\ncatalogue W2,W-2,N,25,Wages,\nsize 2\nsetup generic\nlist 20\n"
                                      "print none\npage 1\nscreen 3\n|[A     ]\nend\nfields\nA $\n"}},
                      "line data reaches 4 bytes at field A, more than the form's 2"},
        TraitsRefusal{{{"43_w2.form", "form 43\ncatalogue W2,W-2,N,25,Wages,\nsize 4\nsetup sideways\n"}},
                      "43_w2.form:4: write 'setup generic|main|rows|shared|view|explicit'"}));

TEST(FormTraits, AParentWithoutAScreenTakesAFieldNumber) {
  std::vector<SourceFile> set = Set("print order=20\nattach F1040.L8\n");
  set.push_back({"07_schd.form", "form 7\ncatalogue SCHD,Sch D,N,1,Capital,\nsize 500\nsetup explicit\n"
                                 "print order=30\nlist 30\n"});
  set.push_back({"09_schdst.form", "form 9\ncatalogue SCHDST,D ST,Y,1,Short,\nsize 624\nsetup rows\n"
                                   "print none\nlist 40\nattach SCHD 21\n"});
  Diagnostics diags;
  const auto out = CompileDataSet(set, diags);
  ASSERT_TRUE(out) << diags.Text();
  const std::string& traits = out->headers.at("form_traits.h");
  EXPECT_NE(traits.find("    {43, 1, 1},\n    {9, 7, 21},\n    {kEndOfAttachTable, 0, 0},"), std::string::npos)
      << traits;
  EXPECT_NE(out->headers.at("form_types.h").find("inline constexpr std::uint8_t SCHDST = 9;"), std::string::npos);
}

}  // namespace
}  // namespace kelvra::formc
