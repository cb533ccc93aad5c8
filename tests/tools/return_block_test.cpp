// The return-wide block's source: slots are laid out at fixed offsets in source order, pairs
// taking two, and the compiler refuses a block that cannot be laid out.
#include <gtest/gtest.h>

#include <string>

#include "tools/formc/return_block.h"

namespace kelvra::formc {
namespace {

// Feeds small block sources to CompileReturnBlock and checks either the generated header text or
// the refusal message. Compile joins the two halves: it passes in the stem lookup, then keeps the
// header, which is empty on refusal, beside the diagnostics as text. The lookup knows two stems,
// W2 as 43 and SCHC as 6; any other gives nullopt, which is how the unknown-stem refusal is
// reached. Both tests search for substrings, so text around the expected pieces may change.
std::optional<int> TypeOf(const std::string& stem) {
  if (stem == "W2") return 43;
  if (stem == "SCHC") return 6;
  return std::nullopt;
}

struct Compiled {
  std::optional<std::string> header;
  std::string errors;
};

Compiled Compile(const std::string& text) {
  Diagnostics diags;
  Compiled c;
  c.header = CompileReturnBlock(text, "d/b.block", TypeOf, diags);
  c.errors = diags.Text();
  return c;
}

TEST(ReturnBlockSource, TablesFollowOneAnotherAndPairsTakeTwoSlots) {
  const Compiled c = Compile(
      "block 200\n"
      "table Totals copies=1 slots=totals\npair Wages  # by owner\nvalue Interest\n"
      "# Form W-2, per copy.\ntable W2Summary form=W2 copies=3 slots=w2_summary\nowner Owner\nvalue Wages\n"
      "bytes Children 10\n"
      "tail Dcn 5\n");
  ASSERT_TRUE(c.header) << c.errors;
  const std::string& h = *c.header;
  // At four bytes a slot, Totals has 3 slots (the pair takes 0 and 1) and ends at 12, where
  // W2Summary starts. Its 2 slots in 3 copies take 24 bytes, so Children starts at 36 and its 10
  // bytes end at 46. The tail is placed from the block's end: 200 - 5 = 195.
  for (const char* want : {"  kWages = 0,  // by owner; + 1 the spouse's\n", "  kInterest = 2,\n", "  kSlotCount = 3,\n",
                           "inline constexpr SummaryTable kTotals{0, 0, 1, totals::kSlotCount};",
                           "// Form W-2, per copy.\nnamespace w2_summary {",
                           "inline constexpr SummaryTable kW2Summary{43, 12, 3, w2_summary::kSlotCount};",
                           "inline constexpr int kOwnerSlot = 0;", "kChildrenOffset = 36;", "kSummariesEnd = 46;",
                           "kDcnOffset = 195;", "{&kW2Summary, 0},", "  w2_summary::kWages 16\\n"}) {
    EXPECT_NE(h.find(want), std::string::npos) << want << "\n" << h;
  }
}

TEST(ReturnBlockSource, Refusals) {
  struct Case {
    std::string source;
    const char* message;
  };
  // In the case that overflows, a pair and a value make 3 slots of 4 bytes, 24 bytes in two
  // copies, while 20 - 5 leaves 15.
  for (const Case& k : {
           Case{"table T copies=1 slots=t\n", "d/b.block:1: the source starts with 'block N'"},
           Case{"block 20\nvalue X\n", "d/b.block:2: 'value' belongs to a table"},
           Case{"block 20\ntable T form=F9 copies=1 slots=t\n", "no form has the catalogue stem F9"},
           Case{"block 20\ntable T copies=1 slots=t\nvalue A\nvalue A\n", "slot A is named twice in T"},
           Case{"block 40\ntable T form=W2 copies=1 slots=t\ntable U form=W2 copies=1 slots=u\n",
                "form 43 publishes into one table"},
           Case{"block 20\ntable T copies=2 slots=t\npair A\nvalue B\ntail Dcn 5\n",
                "the tables and records take 24 bytes, more than the 15 before the tail"},
           Case{"block 20\ntable T copies=1 slots=t\nowner A\nowner B\n", "d/b.block:4: a table has one owner slot"},
           Case{"block 20\ntail Dcn 5\nbytes X 2\n", "d/b.block:3: nothing follows the tail"},
           Case{"block 20\nslot A\n", "d/b.block:2: unknown statement 'slot'"}}) {
    const Compiled c = Compile(k.source);
    EXPECT_FALSE(c.header) << k.source;
    EXPECT_NE(c.errors.find(k.message), std::string::npos) << k.source << "\n" << c.errors;
  }
}

}  // namespace
}  // namespace kelvra::formc
