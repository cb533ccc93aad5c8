// Saving from the form editor in the whole program: the dialogue, the file it leaves, the
// question when the return is there already, and the return loaded back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "returns/return_records.h"
#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class SaveRunTest : public testing::ProgramRunTest {
 protected:
  std::optional<std::vector<std::uint8_t>> HomeFile(const std::string& name) {
    std::ifstream in(home_.path() + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

// A new return with the first name typed, saved as SMITH with a description.
constexpr std::string_view kSaveSmith = "11<Tab><Tab><Tab>JOHN<F2>smith<Enter>JOHN SMITH<F2>";

TEST_F(SaveRunTest, F2SavesTheReturnUnderTheNameTypedAndGoesBackToTheForm) {
  const core::HeadlessResult saved = Run(kSaveSmith);
  EXPECT_TRUE(Shows(saved, "U.S. Individual Income Tax Return"));
  EXPECT_NE(Row(saved, 25).find("F9Ovride"), std::string::npos) << "the editor's keys are back";
  EXPECT_EQ(Row(saved, 1).substr(54, 10), "[SMITH   ]");

  const auto bytes = HomeFile("SMITH.R93");
  ASSERT_TRUE(bytes);
  const std::optional<returns::ReturnImage> image = returns::ReadReturnRecords(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->header.description, "JOHN SMITH" + std::string(15, ' '));
  EXPECT_EQ(image->header.time, "09:05");
  ASSERT_EQ(image->copies.size(), 1u);
  EXPECT_EQ(image->copies[0].copy.CopyType, 1);
  bool named = false;
  for (const returns::FieldRecord& f : image->copies[0].fields) {
    named = named || std::string(f.value.begin(), f.value.end()).rfind("JOHN", 0) == 0;
  }
  EXPECT_TRUE(named) << "the first name has its field record";
  EXPECT_EQ(image->returnWide.size(), 10'694u);
  EXPECT_FALSE(HomeFile("SMITH.$$$"));

  // Saved, the return is left without the question.
  const core::HeadlessResult left = Run(std::string(kSaveSmith) + "<Esc>");
  EXPECT_TRUE(Shows(left, "TAX RETURN"));
}

TEST_F(SaveRunTest, AReturnOfTheSameNameIsReplacedOnlyWhenThePreparerSays) {
  Run(kSaveSmith);
  ASSERT_TRUE(HomeFile("SMITH.R93"));
  EXPECT_TRUE(Shows(Run(std::string(kSaveSmith)), "A RETURN OF THIS NAME IS SAVED"));
  // '3' keeps the dialogue; '1' keeps the old file as the backup.
  EXPECT_TRUE(Shows(Run(std::string(kSaveSmith) + "3"), "SAVE THE TAX RETURN"));
  EXPECT_FALSE(HomeFile("SMITH.BAK"));
  EXPECT_TRUE(Shows(Run(std::string(kSaveSmith) + "1"), "U.S. Individual Income Tax Return"));
  EXPECT_TRUE(HomeFile("SMITH.BAK"));
}

TEST_F(SaveRunTest, ASavedReturnLoadsBackFromTheReturnMenu) {
  Run(std::string(kSaveSmith) + "<Esc>");
  const core::HeadlessResult loaded = Run("12<Enter>");
  EXPECT_EQ(Row(loaded, 1).substr(54, 10), "[SMITH   ]");
  EXPECT_NE(Row(loaded, 7).find("Your first name and initial  JOHN"), std::string::npos) << Row(loaded, 7);
}

TEST_F(SaveRunTest, EscLeavesTheDialogueWithoutSaving) {
  const core::HeadlessResult left = Run("11<Tab><Tab><Tab>JOHN<F2>SMITH<Esc>");
  EXPECT_TRUE(Shows(left, "U.S. Individual Income Tax Return"));
  EXPECT_FALSE(HomeFile("SMITH.R93"));
}

}  // namespace
}  // namespace kelvra::entry
