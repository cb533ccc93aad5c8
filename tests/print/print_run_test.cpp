// The passes of a return's print run over the print order, with the run's other steps
// recorded instead of printed.
#include "print/print_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "print/print_order.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::print {
namespace {

class PrintOneReturnTest : public calc::testing::CompiledReturnTest {
 protected:
  // Puts a copy of the type in a free slot; person '2' makes it the spouse's.
  int Copy(std::uint8_t type, std::uint8_t ordinal, char person = '1') {
    const int slot = next++;
    sys.store.copies[static_cast<std::size_t>(slot)].CopyType = type;
    sys.store.copies[static_cast<std::size_t>(slot)].Ordinal = ordinal;
    persons[static_cast<std::size_t>(slot)] = person;
    return slot;
  }

  // What was printed: a form as its type (with 's' for a spouse's copy), the statements as
  // "ST", correspondence as its letter.
  std::string Run() {
    log.clear();
    ReturnPrintSteps steps;
    steps.openOutput = [this] {
      log += "open ";
      return openOk;
    };
    steps.printStatements = [this] {
      log += "ST ";
      return 0;
    };
    steps.printCopy = [this](int slot, char formClass) {
      const auto s = static_cast<std::size_t>(slot);
      log += std::to_string(sys.store.copies[s].CopyType);
      if (persons[s] == '2') log += "s";
      if (formClass == 'X') log += "x";
      log += " ";
      return slot == escAt ? kStopPrinting : 0;
    };
    steps.personOf = [this](int slot) { return persons[static_cast<std::size_t>(slot)]; };
    if (correspondence) steps.printCorrespondence = [this](char what) { log += std::string(1, what) + " "; };
    if (statementsKnown) steps.hasStatements = [this] { return hasStatements; };
    steps.nothingToPrint = [this] { log += "nothing"; };
    if (pickable) {
      steps.pickForms = [this](PrintMarks& chosen) {
        chosen.fill(false);
        if (picked >= 0) chosen[static_cast<std::size_t>(picked)] = true;
        return picked != kPickEsc;
      };
    }
    result = PrintOneReturn(sys, PrintSettingsOf(sys.options, runMode), marks, steps);
    return log;
  }

  int next = 1;  // slot 0 holds the Form 1040
  std::array<char, core::kCopySlots> persons{};
  PrintMarks marks{};
  std::string log;
  int result = -1;
  bool openOk = true;
  int escAt = -1;
  bool pickable = false;
  static constexpr int kPickEsc = -1;
  static constexpr int kPickNone = -2;  // the list left with Enter, nothing marked
  int picked = kPickEsc;
  bool correspondence = true;
  bool statementsKnown = false;
  bool hasStatements = true;
  char runMode = run_mode::kPaper;
};

TEST(PrintOrderTable, EachPersonFormHasATaxpayerPlaceAndALaterSpousePlace) {
  for (std::uint8_t t = 1; t <= core::kLastFormType; ++t) {
    int taxpayer = -1, spouse = -1, every = -1;
    for (std::size_t k = 0; k < kPrintOrder.size(); ++k) {
      if (kPrintOrder[k].statements || kPrintOrder[k].formType != t) continue;
      const char person = kPrintOrder[k].person;
      (person == '1' ? taxpayer : person == '2' ? spouse : every) = static_cast<int>(k);
    }
    if (SplitByPerson(t)) {
      EXPECT_GE(taxpayer, 0) << int{t};
      EXPECT_GT(spouse, taxpayer) << int{t};
      EXPECT_EQ(every, -1) << int{t};
    } else {
      EXPECT_EQ(taxpayer + spouse, -2) << int{t};
    }
  }
  EXPECT_EQ(
      std::count_if(kPrintOrder.begin(), kPrintOrder.end(), [](const OrderPlace& p) { return p.statements; }),
      1);
}

TEST_F(PrintOneReturnTest, FormsInPrintOrderStatementsInTheirPlaceThenCorrespondence) {
  // Slots in an order unlike the print order; the spouse's Schedule SE comes first in the
  // slots but prints after the taxpayer's.
  Copy(37, 1);
  Copy(14, 2, '2');
  Copy(6, 2);
  Copy(6, 1);
  Copy(14, 1, '1');
  Copy(3, 1);
  EXPECT_EQ(Run(), "open 1x 3 6 6 14 14s ST 37 L I O ");
  EXPECT_EQ(result, 0);
}

TEST_F(PrintOneReturnTest, TheSpouseOfACopyIsTheOwnerItsComputationPublished) {
  const int taxpayers = Copy(14, 1);
  const int spouses = Copy(14, 2);
  const int tips = Copy(22, 1);
  const int other = Copy(6, 1);
  calc::Publish(sys, calc::kScheduleSESummary, 1, calc::schse_summary::kOwner, '1');
  calc::Publish(sys, calc::kScheduleSESummary, 2, calc::schse_summary::kOwner, '2');
  calc::Publish(sys, calc::kForm4137Summary, 1, calc::f4137_summary::kOwner, '2');
  EXPECT_EQ(PersonOfCopy(sys, taxpayers), '1');
  EXPECT_EQ(PersonOfCopy(sys, spouses), '2');
  EXPECT_EQ(PersonOfCopy(sys, tips), '2');
  EXPECT_EQ(PersonOfCopy(sys, other), '1');
}

TEST_F(PrintOneReturnTest, CopiesByFormRepeatEachFormCopiesByReturnRepeatTheWhole) {
  Copy(3, 1);
  sys.options.Copies = '3';
  sys.options.CopiesByForm = 'Y';
  EXPECT_EQ(Run(), "open 1x 1x 1x 3 3 3 ST ST ST L I O ");
  sys.options.CopiesByForm = 'N';
  EXPECT_EQ(Run(), "open 1x 3 ST 1x 3 ST 1x 3 ST L I O ");
  for (const char copies : {'0', 'x', ' '}) {
    sys.options.Copies = copies;
    EXPECT_EQ(Run(), "open 1x 3 ST L I O ") << copies;
  }
}

TEST_F(PrintOneReturnTest, ElectronicRunForcesDataOnlyListSkipsFlaggedFormsAndCorrespondence) {
  sys.forms[3].CatalogueFlag = 'Y';
  Copy(3, 1);
  Copy(37, 1);
  Copy(66, 1);
  Copy(6, 1);
  runMode = run_mode::kElectronic;
  sys.options.Copies = '3';
  sys.options.PrintScope = '3';  // an electronic run prints every form, once
  sys.options.ColumnOffset = 4;
  const core::Options before = sys.options;
  EXPECT_EQ(Run(), "open 1x 6 ST ");
  EXPECT_TRUE(sys.options == before);
  // The same return on paper prints them all.
  runMode = run_mode::kPaper;
  sys.options.Copies = '1';
  sys.options.PrintScope = '1';
  EXPECT_EQ(Run(), "open 66 1x 3 6 ST 37 L I O ");
}

TEST_F(PrintOneReturnTest, ScopesAndSupportingDetail) {
  Copy(3, 1);
  Copy(47, 1);
  Copy(37, 1);
  sys.options.PrintScope = '3';
  EXPECT_EQ(Run(), "open ST L I O ");
  sys.options.PrintScope = '1';
  sys.options.SupportingDetail = 'N';
  EXPECT_EQ(Run(), "open 1x 3 ST 37 L I O ");
  // Picked forms: only the pick beside the statements, and no correspondence.
  sys.options.PrintScope = '2';
  pickable = true;
  picked = 2;
  EXPECT_EQ(Run(), "open ST 47 ");
  picked = -1;
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(result, kStopPrinting);
}

// Statements and letters only, with neither there, or a pick of no form: the run says so and
// opens no output, which would write an empty list file over an earlier print.
TEST_F(PrintOneReturnTest, ARunWithNothingToPrintOpensNoOutput) {
  Copy(3, 1);
  statementsKnown = true;
  hasStatements = false;
  correspondence = false;
  sys.options.PrintScope = '3';
  EXPECT_EQ(Run(), "nothing");
  EXPECT_EQ(result, 0);
  correspondence = true;
  sys.options.PrintLetter = sys.options.PrintInvoice = sys.options.PrintOrganizer = 'N';
  EXPECT_EQ(Run(), "nothing");
  sys.options.PrintInvoice = 'Y';
  EXPECT_EQ(Run(), "open ST I ");  // ST: the step runs, and finds nothing
  hasStatements = true;
  correspondence = false;
  EXPECT_EQ(Run(), "open ST ");

  sys.options.PrintScope = '2';
  hasStatements = false;
  pickable = true;
  picked = kPickNone;
  EXPECT_EQ(Run(), "nothing");
  picked = 1;
  EXPECT_EQ(Run(), "open 3 ST ");
}

TEST_F(PrintOneReturnTest, EscOrAnOutputThatCannotBeOpenedStopsTheRun) {
  Copy(3, 1);
  escAt = 0;
  sys.options.Copies = '2';
  EXPECT_EQ(Run(), "open 1x ");
  EXPECT_EQ(result, kStopPrinting);
  escAt = -1;
  openOk = false;
  EXPECT_EQ(Run(), "open ");
  EXPECT_EQ(result, kStopPrinting);
}

}  // namespace
}  // namespace kelvra::print
