// The return-wide block keeps every table and slot where return files already saved hold
// them: the generated map equals the golden one, and a table found by form type carries its
// owner code where the print run looks for whose copy it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/copy_summary.h"
#include "forms/form_types.h"

namespace kelvra::calc {
namespace {

std::string GoldenMap() {
  std::ifstream in(std::string(KELVRA_CALC_GOLDEN_DIR) + "/return_block.map");
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') out += line + "\n";
  }
  return out;
}

TEST(ReturnBlock, EveryTableAndSlotStaysAtItsSavedOffset) {
  const std::string golden = GoldenMap();
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(std::string(kReturnBlockMap), golden);
  // The names the routines use are the map's.
  EXPECT_EQ(kW2Summary.offset, 328);
  EXPECT_EQ(totals::kK1Interest, 46);
  EXPECT_EQ(kQualifyingChildrenOffset, 3092);
  EXPECT_EQ(forms::return_block::kDocumentControlNumberOffset, 10689);
}

TEST(ReturnBlock, FormsFindTheirTablesAndOwnerSlots) {
  EXPECT_EQ(SummaryTableOf(forms::type::W2), &kW2Summary);
  EXPECT_EQ(SummaryTableOf(forms::type::SCHSE), &kScheduleSESummary);
  EXPECT_EQ(SummaryTableOf(forms::type::SCHA), nullptr);
  EXPECT_EQ(SummaryTableOf(0), nullptr);  // the return totals are no form's
  EXPECT_EQ(OwnerSlotOf(kForm4137Summary), f4137_summary::kOwner);
  EXPECT_EQ(OwnerSlotOf(kForm8615Summary), -1);
  EXPECT_EQ(OwnerSlotOf(kReturnTotals), -1);
}

}  // namespace
}  // namespace kelvra::calc
