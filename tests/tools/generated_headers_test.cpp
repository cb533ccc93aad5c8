// The headers generated from data/ compile in the program's warning set and name the W-2's
// and the main forms' fields and places.
#include <gtest/gtest.h>

#include "core/form_tables.h"
#include "forms/form_index.h"

namespace kelvra::forms {
namespace {

static_assert(w2::kFormType == 43);
static_assert(w2::kLineDataEnd == core::DataSize[w2::kFormType]);
static_assert(f1099r::kLineDataEnd == core::DataSize[f1099r::kFormType]);

TEST(GeneratedHeaders, NameTheW2FieldsAndTheirPlaces) {
  EXPECT_EQ(w2::OWNER, 0);
  EXPECT_EQ(w2::kPlaces[w2::OWNER].offset, 0);
  EXPECT_EQ(w2::kPlaces[w2::OWNER].width, 1);
  EXPECT_EQ(w2::kPlaces[w2::CONTROL_NUMBER].offset, 1);
  EXPECT_EQ(w2::kPlaces[w2::CONTROL_NUMBER].width, 13);
  EXPECT_EQ(w2::kPlaces[w2::BOX1].offset, 242);  // after the texts, at an even offset
  EXPECT_EQ(w2::kPlaces[w2::BOX1].fieldClass, '$');
  EXPECT_EQ(w2::kPlaces[w2::STATE_TAX_4].offset + w2::kPlaces[w2::STATE_TAX_4].width, 414);
  EXPECT_EQ(kFieldCountByType[43], w2::kFieldCount);
  EXPECT_TRUE(kHasScreen[43]);
  EXPECT_TRUE(kHasScreen[44]);
  // Names by number, a row table's rows included.
  EXPECT_STREQ(w2::kFieldNames[w2::BOX1], "BOX1");
  EXPECT_STREQ(depend::kFieldNames[depend::DEP_CODE_15], "DEP_CODE_15");
}

// The main forms share one record: their lines fit it, and a line of Form 1040A or 1040EZ is
// stored where Form 1040 keeps the same line.
static_assert(f1040::kLineDataEnd <= f1040::kDataSize);

TEST(GeneratedHeaders, MainFormLinesSitWhereTheAttachmentsExpectThem) {
  EXPECT_TRUE(kHasScreen[1]);
  struct Fixed { int field; int number; };
  for (const Fixed& f : {Fixed{f1040::DEPENDENTS, 30}, Fixed{f1040::DEP_NAME_1, 32},
                         Fixed{f1040::CLIENT_INFO, 84}, Fixed{f1040::COMPARISON, 94},
                         Fixed{f1040::L7_WAGES, 95}, Fixed{f1040::L8A, 104}, Fixed{f1040::L9, 108},
                         Fixed{f1040::L16B, 116}, Fixed{f1040::L17B, 120},
                         Fixed{f1040::L22_DESC, 130}, Fixed{f1040::L34, 159},
                         Fixed{f1040::L47, 193}, Fixed{f1040::L65, 233}}) {
    EXPECT_EQ(f.field, f.number);
  }
  EXPECT_EQ(f1040a::DEP_NAME_1, 30);
  EXPECT_EQ(f1040a::kPlaces[f1040a::L7].offset, f1040::kPlaces[f1040::L7].offset);
  EXPECT_EQ(f1040a::kPlaces[f1040a::L16].offset, f1040::kPlaces[f1040::L31].offset);
  EXPECT_EQ(f1040a::kPlaces[f1040a::L28C].offset, f1040::kPlaces[f1040::L56].offset);
  EXPECT_EQ(f1040ez::kPlaces[f1040ez::L2].offset, f1040::kPlaces[f1040::L7].offset);
  EXPECT_EQ(f1040ez::kPlaces[f1040ez::L6].offset, f1040::kPlaces[f1040::L37].offset);
  // Line 5 of Form 1040EZ has no Form 1040 line: its place lies after all of them.
  EXPECT_GE(f1040ez::kPlaces[f1040ez::L5].offset, f1040::kLineDataEnd);
  EXPECT_LE(f1040ez::kLineDataEnd, f1040ez::kDataSize);
}

}  // namespace
}  // namespace kelvra::forms
