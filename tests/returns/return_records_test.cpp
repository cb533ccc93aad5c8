// The return file's bytes: the golden small return, which fields get records, and reading the
// records back.
#include "returns/return_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/copy_clear.h"

#include "returns/return_writer.h"
#include "tests/returns/return_fixture.h"

namespace kelvra::returns {
namespace {

using testing::GoldenBytes;
using testing::ReturnFileTest;

TEST_F(ReturnFileTest, TheSmallReturnIsWrittenByteForByte) {
  BuildSmallReturn();
  ASSERT_EQ(WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);
  const std::vector<std::uint8_t> golden = GoldenBytes("small_return.hex");
  const std::vector<std::uint8_t> written = HostBytes("c/TAX/SMITH.R93");
  ASSERT_EQ(written.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i) ASSERT_EQ(written[i], golden[i]) << "byte " << i;
  EXPECT_EQ(NoticeRow(), std::string(23, ' ')) << "the saving notice is cleared";
}

TEST_F(ReturnFileTest, AReturnWithNoEntriesIsHeaderMainFormAndBlock) {
  const ReturnBytes stream = BuildReturnRecords(sys);
  ASSERT_FALSE(stream.failure);
  ASSERT_EQ(stream.bytes.size(), 41u + 41u + 3u + 10'694u);
  EXPECT_EQ(stream.bytes[2], 'H');
  EXPECT_EQ(stream.bytes[41 + 2], 'F');
  EXPECT_EQ(stream.bytes[82 + 2], 'S');
}

// Which W-2 fields get a record, and how long it is.
TEST_F(ReturnFileTest, AFieldIsSavedWhenItHoldsSomethingOrItsStateIsSet) {
  struct Case {
    const char* name;
    std::function<void()> set;
    int field;
    int length;  // 0: no record
  };
  const std::vector<Case> cases = {
      {"yes/no '_'", [this] { SetNumber(kRetired, '_'); }, kRetired, 0},
      {"yes/no blank", [this] { SetNumber(kRetired, ' '); }, kRetired, 0},
      {"yes/no 'N'", [this] { SetNumber(kRetired, 'N'); }, kRetired, 8},
      {"blank text", [this] { SetText(kEmployer, ""); }, kEmployer, 0},
      {"blank text with a copy attached",
       [this] {
         SetText(kEmployer, "");
         sys.store.FieldStateOf(kW2)[kEmployer] = 5;
       },
       kEmployer, 7},
      {"text", [this] { SetText(kEmployer, " X"); }, kEmployer, 7 + 11},
      {"zero count", [this] { SetNumber(kCount, 0); }, kCount, 0},
      {"zero count overridden",
       [this] { sys.store.FieldStateOf(kW2)[kCount] = core::kOverriddenValue; }, kCount, 9},
      {"negative wages", [this] { SetNumber(kWages, -1); }, kWages, 11},
  };
  ASSERT_EQ(AddW2(), 1);
  for (const Case& c : cases) {
    ASSERT_EQ(Live(kW2, 1), 1);
    core::ClearCopyData(sys, kW2);
    c.set();
    const ReturnBytes stream = BuildReturnRecords(sys);
    const std::optional<ReturnImage> image = ReadReturnRecords(stream.bytes);
    ASSERT_TRUE(image) << c.name;
    ASSERT_EQ(image->copies.size(), 2u);
    const std::vector<FieldRecord>& fields = image->copies[1].fields;
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldRecord& f) { return f.index == c.field; });
    if (c.length == 0) {
      EXPECT_EQ(it, fields.end()) << c.name;
    } else if (it == fields.end()) {
      ADD_FAILURE() << c.name << ": no record";
    } else {
      EXPECT_EQ(kFieldRecordBytes + it->value.size(), static_cast<std::size_t>(c.length)) << c.name;
    }
  }
}

TEST_F(ReturnFileTest, TheRecordsReadBackAsTheyWereWritten) {
  BuildSmallReturn();
  const std::optional<ReturnImage> image = ReadReturnRecords(GoldenBytes("small_return.hex"));
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->header.converted);
  EXPECT_EQ(image->header.dcn, "00042");
  EXPECT_EQ(image->header.time, "09:05");
  EXPECT_EQ(image->header.description, sys.ReturnDescription);
  ASSERT_EQ(image->copies.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    core::FormCopy expected = sys.store.copies[i];
    core::FormCopy read = image->copies[i].copy;
    expected.SpillPos = read.SpillPos = 0;  // where a copy was parked says nothing of the return
    EXPECT_EQ(read, expected) << "slot " << i;
  }
  const std::vector<FieldRecord> w2 = {
      {0, 0, 0, {'A', 'C', 'M', 'E', ' ', ' ', ' ', ' ', ' ', ' ', 0}},
      {1, 5, 0, {0x40, 0x4B, 0x4C, 0x00}},
      {3, 2, 0, {'N'}},
  };
  EXPECT_EQ(image->copies[1].fields, w2);
  EXPECT_EQ(image->copies[2].fields, (std::vector<FieldRecord>{{0, 0, core::kOverriddenValue, {}}, {2, 3, 0, {7, 0}}}));
  EXPECT_EQ(image->returnWide, sys.store.returnWide);
  EXPECT_EQ(image->letter, std::vector<std::uint8_t>(blocks.InstructionLetter.bytes.begin(),
                                                     blocks.InstructionLetter.bytes.end()));
  EXPECT_TRUE(image->statement.empty());
}

TEST(ReturnRecords, BrokenStreamsAreRefused) {
  std::vector<std::uint8_t> good;
  AppendHeaderRecord(good, "12345", "10:00", "X");
  AppendCopyRecord(good, core::MainFormCopy(1));
  AppendFieldRecord(good, 7, 5, 0, std::vector<std::uint8_t>{1, 0, 0, 0});
  AppendBlockRecord(good, kReturnWideTag, std::vector<std::uint8_t>(core::kReturnWideBlockBytes));
  ASSERT_TRUE(ReadReturnRecords(good));

  const auto with = [&](const std::function<void(std::vector<std::uint8_t>&)>& change) {
    std::vector<std::uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  const std::size_t fieldAt = 82, blockAt = 82 + 11;
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> broken = {
      {"empty", {}},
      {"no header first", std::vector<std::uint8_t>(good.begin() + 41, good.end())},
      {"header twice", with([](auto& b) { b.insert(b.begin() + 41, b.begin(), b.begin() + 41); })},
      {"field before any copy", with([&](auto& b) { b.erase(b.begin() + 41, b.begin() + 82); })},
      {"copy record of the wrong length", with([](auto& b) { b[41] = 40; })},
      {"field record shorter than its head", with([&](auto& b) { b[fieldAt] = 6; })},
      {"record past the end", with([&](auto& b) { b[fieldAt + 1] = 0x10; })},
      {"unknown tag", with([&](auto& b) { b[fieldAt + 2] = 'Q'; })},
      {"block cut short", with([](auto& b) { b.pop_back(); })},
      {"block record with a length", with([&](auto& b) { b[blockAt] = 4; })},
      {"block twice", with([&](auto& b) { b.insert(b.end(), b.begin() + blockAt, b.end()); })},
      {"copy after the blocks", with([](auto& b) { AppendCopyRecord(b, core::MainFormCopy(1)); })},
      {"a stray byte at the end", with([](auto& b) { b.push_back(0); })},
  };
  for (const auto& [name, bytes] : broken) EXPECT_FALSE(ReadReturnRecords(bytes)) << name;
}

TEST(ReturnRecords, AConvertedReturnIsToldByItsHeader) {
  std::vector<std::uint8_t> bytes;
  AppendHeaderRecord(bytes, "", "", "");
  std::copy(kConvertedMark.begin(), kConvertedMark.end(), bytes.begin() + 3);
  const std::optional<ReturnImage> image = ReadReturnRecords(bytes);
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->header.converted);
  EXPECT_TRUE(image->copies.empty());
}

}  // namespace
}  // namespace kelvra::returns
