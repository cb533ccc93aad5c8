// The headers generated from data/ compile in the program's warning set and name the W-2's
// fields and places.
#include <gtest/gtest.h>

#include "core/form_tables.h"
#include "forms/form_index.h"

namespace kelvra::forms {
namespace {

static_assert(w2::kFormType == 43);
static_assert(w2::kLineDataEnd == core::DataSize[w2::kFormType]);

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
  EXPECT_FALSE(kHasScreen[1]);
  EXPECT_EQ(f1040::kFieldCount, 0);
}

}  // namespace
}  // namespace kelvra::forms
