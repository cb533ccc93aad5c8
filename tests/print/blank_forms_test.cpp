// Choosing and printing blank forms over the form list of the main menu screens.
#include "print/blank_forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/setup_menu.h"
#include "tests/returns/directory_fixture.h"

namespace kelvra::print {
namespace {

using Types = std::vector<std::uint8_t>;

class BlankFormsTest : public returns::testing::DirectoryTest {
 protected:
  BlankFormsTest() {
    for (auto& f : sys.forms) f.ScreenOffset = 0;
    // In list order: 1, 2, 37, 38, 3, 43, 59.
    Offer(1, 'N', "1040");
    Offer(2, 'N', "1040A");
    Offer(37, 'Y', "Statement");  // flagged, yet offered
    Offer(38, 'Y', "Sch 1");      // flagged: not offered
    Offer(3, 'N', "Sch A");
    Offer(43, 'N', "W-2");
    Offer(59, 'N', "Line detail");  // never offered
    sys.screens.UseMenuScreenFile(core::kMainScreenFile);
    steps.openOutput = [this] {
      events.push_back("open");
      return openOk;
    };
    steps.printForm = [this](std::uint8_t t) {
      events.push_back(std::to_string(t));
      return t == stopAt ? ui::key::kEsc : 0;
    };
    steps.closeOutput = [this] { events.push_back("close"); };
  }
  void Offer(std::uint8_t t, char flag, const std::string& name) {
    sys.forms[t].ScreenOffset = 100;
    sys.forms[t].CatalogueFlag = flag;
    sys.forms[t].DisplayName = name;
  }
  void Print(std::string_view script) {
    ASSERT_TRUE(WithKeys(script, [&] { PrintBlankForms(sys, steps); })) << script;
    EXPECT_EQ(keys.Pending(), 0u) << script;
  }

  BlankFormSteps steps;
  std::vector<std::string> events;
  bool openOk = true;
  std::uint8_t stopAt = 0;
};

TEST_F(BlankFormsTest, OffersUnflaggedFormsWithScreensAndTheStatementForm) {
  EXPECT_EQ(BlankFormTypes(sys), (Types{1, 2, 37, 3, 43}));
}

TEST_F(BlankFormsTest, PrintsEachCheckedFormCopiesTimesUnderItsTitle) {
  sys.CurrentReturnName = "        ";
  steps.copies = 2;
  Print("+-+<Enter>");  // 1040 checked, 1040A left, the statement form checked
  EXPECT_EQ(events, (std::vector<std::string>{"open", "1", "1", "37", "37", "close"}));
  EXPECT_EQ(sys.CurrentReturnName, "TAX     ");
  EXPECT_NE(Row(3).find(std::string(kBlankFormsTitle)), std::string::npos);
  EXPECT_NE(Row(8).find("1040A"), std::string::npos);
  EXPECT_EQ(Row(8).find("Sch 1"), std::string::npos);

  // The form editor's list keeps its own title.
  ui::ScreenPages* pages = sys.screens.ScreenTextOf(0);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->lines[pages->pageFirstLine[17]].text, "FORM LIST");
}

TEST_F(BlankFormsTest, EscStopsOneFormsCopiesAndLeavingOpensNoOutput) {
  steps.copies = 3;
  stopAt = 1;
  Print("++<Enter>");
  EXPECT_EQ(events, (std::vector<std::string>{"open", "1", "2", "2", "2", "close"}));

  // The list left with Esc: no output is opened, so an earlier list file of the name stays
  // as it was.
  events.clear();
  Print("+<Esc>");
  EXPECT_TRUE(events.empty());

  events.clear();
  openOk = false;
  Print("+<Enter>");
  EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
}

}  // namespace
}  // namespace kelvra::print
