// Loading a return file: a saved return comes back whole, and files that break the format are
// refused with a message instead of being trusted.
#include "returns/return_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/new_return.h"
#include "platform/little_endian.h"
#include "returns/return_records.h"
#include "returns/return_writer.h"
#include "tests/returns/return_fixture.h"
#include "ui/furniture.h"

namespace kelvra::returns {
namespace {

using testing::GoldenBytes;
using testing::ReturnFileTest;

// Offsets in the golden small return.
constexpr std::size_t kMainCopyAt = 41;
constexpr std::size_t kMainFieldsAt = 82;     // three field records of 11 bytes
constexpr std::size_t kFirstW2At = 115;
constexpr std::size_t kEmployerAt = 156;      // the first W-2's employer, 18 bytes
constexpr std::size_t kSecondW2At = 193;
constexpr std::size_t kBlocksAt = 250;        // the return-wide block record

class ReaderTest : public ReturnFileTest {
 protected:
  ReaderTest() {
    sys.options.DataDirectory = "C:\\TAX";
    sys.CurrentReturnName = "SMITH   ";
  }

  int Load(const std::vector<std::uint8_t>& bytes) {
    ui::ClearMessageArea(tk);
    return LoadReturnBytes(sys, bytes, [this](core::System&) { ++recalcs; });
  }
  bool Shows(const std::string& message) { return MessageRow().substr(2, message.size()) == message; }

  // The saved image with the places in the work file left out, which differ from run to run.
  std::optional<ReturnImage> ImageOfMemory() {
    std::optional<ReturnImage> image = ReadReturnRecords(BuildReturnRecords(sys).bytes);
    if (image) {
      for (CopyRecords& c : image->copies) c.copy.SpillPos = 0;
      image->header.time.clear();
    }
    return image;
  }

  int recalcs = 0;
};

TEST_F(ReaderTest, ASavedReturnComesBackWithItsCopiesChainsValuesAndStates) {
  BuildSmallReturn();
  ASSERT_EQ(WriteReturn(sys, "C:\\TAX\\SMITH.R93"), 1);
  const std::optional<ReturnImage> saved = ImageOfMemory();
  ASSERT_TRUE(saved);
  const core::CopyTable copies = sys.store.copies;

  core::ClearReturnInMemory(sys);
  sys.CurrentReturnName = "SMITH   ";
  ASSERT_EQ(ReadReturn(sys, [this](core::System&) { ++recalcs; }), 1);
  EXPECT_EQ(recalcs, 0);
  EXPECT_EQ(sys.ReturnUnchanged, 1);

  // The copy table in its slots; the earlier W-2 is parked, the later one live and current.
  EXPECT_EQ(sys.store.LastCopyIndex, 2);
  for (std::size_t i = 0; i <= 2; ++i) {
    core::FormCopy loaded = sys.store.copies[i];
    core::FormCopy before = copies[i];
    loaded.SpillPos = before.SpillPos = 0;
    EXPECT_EQ(loaded, before) << "slot " << i;
  }
  const core::FormEntry& w2 = sys.forms[kW2];
  EXPECT_EQ(w2.CopyCount, 2);
  EXPECT_EQ(w2.FirstCopy, 1);
  EXPECT_EQ(w2.LastCopy, 2);
  EXPECT_EQ(w2.CurrentCopy, 2);
  EXPECT_NE(sys.store.copies[1].SpillPos, core::kNeverParked);
  EXPECT_EQ(sys.store.copies[2].SpillPos, core::kNeverParked);
  ASSERT_EQ(sys.screens.CurrentScreenType, kW2);
  EXPECT_EQ(Text(kEmployer), std::string(10, ' '));
  EXPECT_EQ(sys.store.FieldStateOf(kW2)[kEmployer], core::kOverriddenValue);
  EXPECT_EQ(Number(kCount), 7);
  ASSERT_EQ(Live(kW2, 1), 1);
  EXPECT_EQ(Text(kEmployer), "ACME      ");
  EXPECT_EQ(Number(kWages), 5'000'000);
  EXPECT_EQ(Number(kRetired), 'N');

  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  EXPECT_EQ(Number(7), 123'456);
  EXPECT_EQ(sys.store.FieldStateOf(1)[9], core::kOverriddenValue);
  EXPECT_EQ(sys.store.FieldStateOf(1)[96], 2);

  EXPECT_EQ(sys.ReturnDescription, "SMITH JOHN" + std::string(15, ' '));
  EXPECT_EQ(sys.store.returnWide[1], 0x22);
  EXPECT_EQ(sys.clientBlocks.InstructionLetter.Flag, 'Y');
  EXPECT_EQ(sys.clientBlocks.InstructionLetter.bytes[0], 'L');
  EXPECT_EQ(sys.clientBlocks.Statement.Flag, 'N');

  // Saved again, it is the same return.
  EXPECT_EQ(ImageOfMemory()->copies.size(), saved->copies.size());
  for (std::size_t i = 0; i < saved->copies.size(); ++i) {
    EXPECT_EQ(ImageOfMemory()->copies[i].fields, saved->copies[i].fields) << "copy " << i;
  }
  EXPECT_EQ(ImageOfMemory()->returnWide, saved->returnWide);
}

TEST_F(ReaderTest, TheHeaderDcnWinsOverTheBlocksAndAConvertedReturnIsRecalculatedOnce) {
  std::vector<std::uint8_t> bytes = GoldenBytes("small_return.hex");
  bytes[6] = '7';  // "D=07042"
  ASSERT_EQ(Load(bytes), 1);
  EXPECT_EQ(core::ReturnDcn(sys), "07042");
  EXPECT_EQ(recalcs, 0);

  std::copy(kConvertedMark.begin(), kConvertedMark.end(), bytes.begin() + 3);
  ASSERT_EQ(Load(bytes), 1);
  EXPECT_EQ(recalcs, 1);
  EXPECT_EQ(sys.ReturnDescription, "SMITH JOHN" + std::string(15, ' '));
}

// A file cut at any record boundary before the end of its return-wide block (the empty
// file among them) is refused: a return that lost its last copies, or its figures, must not
// pass for a whole one. The letter blocks after it are the writer's choice and cannot be
// missed.
TEST_F(ReaderTest, AFileCutAtARecordBoundaryIsRefused) {
  const std::vector<std::uint8_t> good = GoldenBytes("small_return.hex");
  std::vector<std::size_t> boundaries{0};
  for (std::size_t at = 0; at < kBlocksAt;) {
    at += platform::LoadLe16(good, at);
    boundaries.push_back(at);
  }
  ASSERT_EQ(boundaries.back(), kBlocksAt);
  boundaries.push_back(kBlocksAt + 3);  // the return-wide record without its block
  for (const std::size_t cut : boundaries) {
    const std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(Load(bytes), 0) << "cut at " << cut;
    EXPECT_TRUE(Shows("Error loading tax return")) << "cut at " << cut << ": " << MessageRow();
  }
  const std::size_t wholeBlock = kBlocksAt + 3 + core::kReturnWideBlockBytes;
  ASSERT_EQ(Load(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(wholeBlock))), 1);
  EXPECT_EQ(sys.clientBlocks.InstructionLetter.Flag, 'N');
  EXPECT_EQ(sys.store.LastCopyIndex, 2);
}

TEST_F(ReaderTest, BrokenFilesAreRefused) {
  const std::vector<std::uint8_t> good = GoldenBytes("small_return.hex");
  const auto with = [&](const std::function<void(std::vector<std::uint8_t>&)>& change) {
    std::vector<std::uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  // A file of the main form and then 101 W-2s: one more than the slots hold.
  std::vector<std::uint8_t> tooMany(good.begin(), good.begin() + kFirstW2At);
  for (int i = 0; i < 101; ++i) tooMany.insert(tooMany.end(), good.begin() + kFirstW2At, good.begin() + kEmployerAt);

  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> broken = {
      {"ends inside a record", with([](auto& b) { b.resize(kEmployerAt + 5); })},
      {"ends inside a block", with([](auto& b) { b.pop_back(); })},
      {"ends inside a length", with([](auto& b) { b.resize(kBlocksAt + 1); })},
      {"a length of two", with([](auto& b) { b[0] = 2; })},
      {"a record longer than the buffer", with([](auto& b) { b[kEmployerAt] = 3; b[kEmployerAt + 1] = 1; })},
      {"a field before any copy", with([](auto& b) { b.erase(b.begin() + kMainCopyAt, b.begin() + kMainFieldsAt); })},
      {"a copy of no form type", with([](auto& b) { b[kFirstW2At + 3] = 0; })},
      {"a copy of a type beyond the last", with([](auto& b) { b[kSecondW2At + 3] = 77; })},
      {"a main form outside the first slot", with([](auto& b) { b[kFirstW2At + 3] = 1; })},
      {"a field the screen lacks", with([](auto& b) { b[kMainFieldsAt + 3] = 240; })},
      {"a text saved as an integer", with([](auto& b) { b[kEmployerAt + 5] = 3; })},
      {"a copy beyond the last slot", tooMany},
  };
  for (const auto& [name, bytes] : broken) {
    EXPECT_EQ(Load(bytes), 0) << name;
    EXPECT_TRUE(Shows("Error loading tax return")) << name << ": " << MessageRow();
  }
  EXPECT_EQ(recalcs, 0);

  sys.CurrentReturnName = "NOSUCH  ";
  EXPECT_EQ(ReadReturn(sys), 0);
  EXPECT_TRUE(Shows("Disk drive error")) << MessageRow();
}

TEST_F(ReaderTest, ATextFromALongerFieldKeepsWhatTheFieldHolds) {
  ASSERT_EQ(AddW2(), 1);
  ASSERT_EQ(Live(kW2, 1), 1);
  std::vector<std::uint8_t> bytes;
  AppendHeaderRecord(bytes, "", "", "");
  AppendCopyRecord(bytes, sys.store.copies[0]);
  AppendCopyRecord(bytes, sys.store.copies[1]);
  const std::string text = "ABCDEFGHIJKLMNOPQRST";
  std::vector<std::uint8_t> value(text.begin(), text.end());
  value.push_back(0);
  AppendFieldRecord(bytes, kEmployer, Field(kEmployer).FieldCode, 0, value);
  AppendBlockRecord(bytes, kReturnWideTag, sys.store.returnWide);
  ASSERT_EQ(Load(bytes), 1);
  EXPECT_EQ(Text(kEmployer), "ABCDEFGHIJ");
  EXPECT_EQ(Number(kWages), 0) << "the wages after the text are not overwritten";
}

TEST_F(ReaderTest, AForm1040AReturnLeavesForm1040ClearedAndUncounted) {
  SetNumber(200, 99);  // a Form 1040 line that Form 1040A does not show
  std::vector<std::uint8_t> bytes;
  AppendHeaderRecord(bytes, "", "", "");
  AppendCopyRecord(bytes, core::MainFormCopy(2));
  ASSERT_EQ(sys.screens.MakeScreenCurrent(2), 1);
  const std::uint8_t amount = Field(3).FieldCode;
  AppendFieldRecord(bytes, 3, amount, 0, std::vector<std::uint8_t>{0x10, 0x27, 0, 0});
  AppendBlockRecord(bytes, kReturnWideTag, sys.store.returnWide);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);

  ASSERT_EQ(Load(bytes), 1);
  EXPECT_EQ(sys.forms[1].CopyCount, 0);
  ASSERT_EQ(sys.screens.CurrentScreenType, 2);
  EXPECT_EQ(Number(3), 10'000);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  EXPECT_EQ(Number(200), 0);
}

}  // namespace
}  // namespace kelvra::returns
