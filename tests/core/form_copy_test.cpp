// The 38 bytes of a copy record and where supporting forms hang.
#include "core/form_copy.h"

#include <gtest/gtest.h>

#include "core/attach_search.h"

namespace kelvra::core {
namespace {

TEST(FormCopyBytes, FieldsLieInOrderAndComeBackAsTheyWere) {
  FormCopy copy;
  copy.CopyType = 43;
  copy.Ordinal = 2;
  copy.ParentType = 1;
  copy.ParentOrdinal = 1;
  copy.ParentField = 95;
  copy.ParentField2 = 96;
  copy.SetParentLine("7ABC");  // three characters are kept
  copy.NextCopy = 5;
  copy.Level = 1;
  copy.BlankDescription();
  copy.Description[0] = 'X';
  copy.Spare = {0xAA, 0xBB};
  copy.SpillPos = 0x01020304;

  const auto bytes = EncodeFormCopy(copy);
  const std::array<std::uint8_t, 12> head = {43, 2, 1, 1, 95, 96, '7', 'A', 'B', 0, 5, 1};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  EXPECT_EQ(bytes[12], 'X');
  EXPECT_EQ(bytes[31], ' ');
  EXPECT_EQ(bytes[32], 0xAA);
  EXPECT_EQ(bytes[33], 0xBB);
  EXPECT_EQ(bytes[34], 0x04);
  EXPECT_EQ(bytes[37], 0x01);
  EXPECT_EQ(DecodeFormCopy(bytes), copy);
  EXPECT_EQ(copy.ParentLineText(), "7AB");

  copy.SpillPos = kNeverParked;
  const auto never = EncodeFormCopy(copy);
  EXPECT_EQ(never[34] & never[35] & never[36] & never[37], 0xFF);
  EXPECT_EQ(DecodeFormCopy(never).SpillPos, kNeverParked);
}

TEST(FormCopyBytes, TheMainFormsSlotHangsFromNothing) {
  const auto bytes = EncodeFormCopy(MainFormCopy(76));
  const std::array<std::uint8_t, 12> head = {76, 1, 0, 0, 0, 0, ' ', ' ', ' ', 0, 0, 0};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  EXPECT_EQ(DecodeFormCopy(bytes).SpillPos, kNeverParked);
}

TEST(AttachSearch, TheFirstTwoRecordsThatReachTheMainFormGiveTheFields) {
  struct Case {
    std::uint8_t child, main;
    std::optional<Attachment> expected;
  };
  const Case cases[] = {
      {43, 1, Attachment{1, 95, 96}},  // two records under Form 1040
      {43, 76, Attachment{76, 23, 24}},
      {42, 1, Attachment{1, 30, 30}},   // one record: both fields the same
      {70, 1, Attachment{4, 28, 28}},   // through Schedule B, which hangs from 1040
      {70, 2, Attachment{38, 28, 28}},  // through Schedule 1 on a 1040A
      {71, 2, Attachment{38, 77, 77}},
      {60, 2, Attachment{39, 0, 0}},
      {9, 1, Attachment{7, 21, 21}},
      {4, 2, std::nullopt},  // Schedule B does not hang from a 1040A
      {41, 1, std::nullopt},
      {43, 0, std::nullopt},  // no return
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.child} << " on " << int{c.main});
    const std::optional<Attachment> found = FindAttachment(c.child, c.main);
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (!found) continue;
    EXPECT_EQ(found->parentType, c.expected->parentType);
    EXPECT_EQ(found->field, c.expected->field);
    EXPECT_EQ(found->field2, c.expected->field2);
  }
}

}  // namespace
}  // namespace kelvra::core
