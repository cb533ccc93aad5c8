#include "calc/forms/f6251_calc.h"

#include <gtest/gtest.h>

#include "calc/attached_copies.h"
#include "calc/copy_summary.h"
#include "calc/forms/minimum_tax.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f1040_fields.h"
#include "calc/forms/k1_calc.h"
#include "forms/f6251_fields.h"
#include "forms/asset_fields.h"
#include "forms/f4562_fields.h"
#include "forms/k1_fields.h"
#include "forms/schc_fields.h"
#include "forms/form_types.h"
#include "forms/scha_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f = forms::f6251;
namespace f1040 = forms::f1040;

constexpr char kExact = 'N';

TEST(MinimumTaxRules, TheExemptionAndItsPhaseOutByFilingStatus) {
  const struct {
    char status;
    Amount income, exemption;
  } cases[] = {
      {'1', 11'250'000, 3'375'000},  // single at the threshold: all of it
      {'1', 15'000'000, 2'437'500},  // 25% of 37,500 taken off
      {'1', 24'750'000, 0},          // single: gone at 247,500
      {'4', 11'250'100, 3'374'975},  // head of household as single
      {'2', 15'000'000, 4'500'000},
      {'5', 33'000'000, 0},          // qualifying widow(er) as joint: gone at 330,000
      {'2', 20'000'000, 3'250'000},
      {'3', 7'500'000, 2'250'000},
      {'3', 16'500'000, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MinimumTaxExemption(c.status, c.income, kExact), c.exemption) << c.status << " " << c.income;
  }
}

TEST(MinimumTaxRules, TheRateSplitsAt175000Or87500) {
  const struct {
    char status;
    Amount amount, tax;
  } cases[] = {
      {'2', 17'500'000, 4'550'000},  // 26% of 175,000
      {'2', 17'510'000, 4'552'800},  // and 28% of the 100 above
      {'1', 10'000, 2'600},
      {'3', 8'750'000, 2'275'000},   // married filing separately splits at 87,500
      {'3', 8'760'000, 2'277'800},
      {'1', 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TentativeMinimumTaxOn(c.status, c.amount, kExact), c.tax) << c.status << " " << c.amount;
  }
}

TEST(MinimumTaxRules, MarriedFilingSeparatelyAddsAQuarterOfTheIncomeAbove165000) {
  const struct {
    char status;
    Amount income, addition;
  } cases[] = {
      {'3', 16'500'000, 0},
      {'3', 20'000'000, 875'000},    // 25% of 35,000
      {'3', 30'000'000, 2'250'000},  // at most 22,500
      {'1', 30'000'000, 0},
      {'2', 30'000'000, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SeparateReturnAddition(c.status, c.income, kExact), c.addition) << c.status << " " << c.income;
  }
}

TEST(MinimumTaxRules, AnItemizedReturnAddsBackTaxesMedicalAndMiscellaneous) {
  MinimumTaxFacts facts;
  facts.itemized = true;
  facts.adjustedGrossIncome = 10'000'000;
  facts.medicalExpenses = 1'500'000;  // 7.5% floor 7,500: 7,500 deducted; at 10%, 5,000
  facts.medicalDeduction = 750'000;
  facts.taxes = 800'000;
  facts.miscellaneous = 100'000;
  facts.taxRefund = 50'000;
  facts.depreciation = 20'000;
  facts.incomeAfterDeductions = 8'000'000;
  facts.regularTax = 1'800'000;
  MinimumTaxWork w;
  w.value[f::L10] = 30'000;  // an entry: incentive stock options
  const MinimumTaxResult r = FigureMinimumTax(facts, w, kExact);
  EXPECT_EQ(w.Get(f::L1), 0);
  EXPECT_EQ(w.Get(f::L2), 250'000);
  EXPECT_EQ(w.Get(f::L3), 800'000);
  EXPECT_EQ(w.Get(f::L5), 100'000);
  EXPECT_EQ(w.Get(f::L6), -50'000);
  EXPECT_EQ(w.Get(f::L16), 250'000 + 800'000 + 100'000 - 50'000 + 20'000 + 30'000);
  EXPECT_EQ(w.Get(f::L22), 8'000'000 + 1'150'000);
  EXPECT_EQ(w.Get(f::L23), 3'375'000);
  EXPECT_EQ(r.beforeForeignCredit, ApplyRate(9'150'000 - 3'375'000, 2600, kExact));
  EXPECT_EQ(r.tentative, r.beforeForeignCredit);
  EXPECT_EQ(r.tax, 0);  // below the regular tax: no tax, and the tentative tax still stands
  EXPECT_GT(r.tentative, 0);
}

TEST(MinimumTaxRules, LinesThatStandAreKeptAndUsed) {
  MinimumTaxFacts facts;
  facts.standardDeduction = 370'000;
  facts.incomeAfterDeductions = 20'000'000;
  facts.regularTax = 4'000'000;
  facts.regularForeignTaxCredit = 500'000;
  MinimumTaxWork w;
  w.value[f::L21_OWN] = 99'000'000;  // a loss deduction larger than the limit
  w.value[f::L23] = 1'000'000;       // an overridden exemption
  w.locked[f::L23] = true;
  w.value[f::L26] = 20'000'000;      // a foreign tax credit larger than the tax
  const MinimumTaxResult r = FigureMinimumTax(facts, w, kExact);
  EXPECT_EQ(w.Get(f::L1), 370'000);
  EXPECT_EQ(w.Get(f::L20), 20'370'000);
  EXPECT_EQ(w.Get(f::L21), 18'333'000);  // 90% of line 20
  EXPECT_EQ(w.Get(f::L22), 2'037'000);
  EXPECT_EQ(w.Get(f::L23), 1'000'000);
  EXPECT_EQ(w.Get(f::L24), 1'037'000);
  EXPECT_EQ(r.tentative, 0);
  EXPECT_EQ(w.Get(f::L28), 3'500'000);
  EXPECT_EQ(r.tax, 0);
}

class Form6251ReturnTest : public testing::CompiledReturnTest {
 protected:
  void Wages(Amount wages) {
    const int w2 = Add(forms::w2::kFormType, *MainLines(sys).FieldOf(f1040::L7_WAGES));
    Enter(w2, forms::w2::OWNER, '1');
    Enter(w2, forms::w2::BOX1, wages);
  }
  void StateTaxes(Amount taxes) {
    const int a = Add(forms::scha::kFormType, f1040::L34);
    Enter(a, forms::scha::L5, taxes);
  }
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }
  int FormIndex() { return core::FindCopy(sys, f::kFormType, 1); }
};

// A single filer with wages of 200,000.00 and state and local taxes of 40,000.00: the taxes
// come back for the minimum tax, which is above the regular tax, and one recalculation adds
// the form with the tax on line 48.
TEST_F(Form6251ReturnTest, TheTestRunAddsTheFormWhenTheReturnOwesTheTax) {
  Enter(0, f1040::FILING_STATUS, '1');
  Enter(0, f1040::L6A, 'X');
  Wages(20'000'000);
  StateTaxes(4'000'000);
  RecalcAll();
  ASSERT_EQ(CountOf(f::kFormType), 1);
  const int form = FormIndex();
  EXPECT_EQ(Line(f1040::L35), 16'274'650);
  EXPECT_EQ(Line(f1040::L36), 61'100);  // 26% of one exemption left by the phase-out
  EXPECT_EQ(Line(f1040::L38), 4'814'078);
  EXPECT_EQ(Value(form, f::L3), 4'000'000);
  EXPECT_EQ(Value(form, f::L16), 4'000'000);
  EXPECT_EQ(Value(form, f::L17), 16'274'650);
  EXPECT_EQ(Value(form, f::L19), 274'650);
  EXPECT_EQ(Value(form, f::L22), 20'000'000);
  EXPECT_EQ(Value(form, f::L23), 1'187'500);
  EXPECT_EQ(Value(form, f::L24), 18'812'500);
  EXPECT_EQ(Value(form, f::L27), 4'917'500);
  EXPECT_EQ(Value(form, f::L28), 4'814'078);
  EXPECT_EQ(Value(form, f::L29), 103'422);
  EXPECT_EQ(Line(f1040::L48), 103'422);
  EXPECT_EQ(Line(f1040::L53), Line(f1040::L46) + 103'422);
  EXPECT_EQ(Total(sys, totals::kTentativeMinimumTax), 4'917'500);

  // Figured again, nothing moves: the form is not added twice and the tax stays.
  RecalcAll();
  EXPECT_EQ(CountOf(f::kFormType), 1);
  EXPECT_EQ(Line(f1040::L48), 103'422);
}

TEST_F(Form6251ReturnTest, AReturnBelowTheMinimumTaxGetsNoFormAndNoLimit) {
  Enter(0, f1040::FILING_STATUS, '1');
  Wages(6'000'000);
  RecalcAll();
  EXPECT_EQ(CountOf(f::kFormType), 0);
  EXPECT_EQ(Total(sys, totals::kTentativeMinimumTax), 0);
  EXPECT_EQ(Line(f1040::L48), 0);
}

TEST_F(Form6251ReturnTest, TheFormsEntriesAndOverridesStandThroughTheRecalculation) {
  Enter(0, f1040::FILING_STATUS, '1');
  Wages(6'000'000);
  const int form = Add(f::kFormType, f1040::L48);
  Enter(form, f::L10, 10'000'000);  // incentive stock options
  Override(form, f::L23, 0);         // no exemption
  RecalcAll();
  EXPECT_EQ(Value(form, f::L10), 10'000'000);
  EXPECT_EQ(Value(form, f::L23), 0);
  const Amount amti = Value(form, f::L22);
  EXPECT_EQ(amti, Line(f1040::L35) + 370'000 + 10'000'000);  // the standard deduction back, and the options
  EXPECT_EQ(Value(form, f::L25), TentativeMinimumTaxOn('1', amti, kExact));
  EXPECT_EQ(Line(f1040::L48), Value(form, f::L27) - Line(f1040::L38));
  EXPECT_GT(Line(f1040::L48), 0);
}

// After the credits, a return without the form gets one when the tentative minimum tax held a
// credit down (its form labels it), even with no tax owed; otherwise nothing limits the
// credits any more.
TEST_F(Form6251ReturnTest, ACreditHeldDownByTheTentativeMinimumTaxBringsTheForm) {
  const struct {
    const char* name;
    f1040::Field label;
    const char* text;
    bool added;
  } cases[] = {
      {"no credit held down", f1040::L41_LABEL, "", false},
      {"the child care credit", f1040::L41_LABEL, "AMT", true},
      {"the credit for the elderly", f1040::L42_LABEL, "AMT", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainLines(sys).PutText(f1040::L41_LABEL, "");
    MainLines(sys).PutText(f1040::L42_LABEL, "");
    MainLines(sys).PutText(c.label, c.text);
    SetTotal(sys, totals::kTentativeMinimumTax, 500'000);
    MinimumTaxResult held;
    held.beforeForeignCredit = held.tentative = 500'000;
    SettleMinimumTaxForm(sys, held);
    ASSERT_EQ(CountOf(f::kFormType), c.added ? 1 : 0);
    if (!c.added) {
      EXPECT_EQ(Total(sys, totals::kTentativeMinimumTax), 0);
      continue;
    }
    // The form added is figured at once, from the return as it stands.
    EXPECT_EQ(Total(sys, totals::kTentativeMinimumTax), Value(FormIndex(), f::L27));
    ASSERT_TRUE(RemoveAddedCopy(sys, FormIndex()));
  }
}

// The K-1 minimum-tax items reach their lines by the kind of record: a partnership's
// depreciation line 8, its adjusted gain line 9 and its depletion and other items line 15; an
// estate's items go whole to the beneficiaries' line 12.
TEST_F(Form6251ReturnTest, ScheduleK1ItemsReachTheirLinesByKindOfRecord) {
  namespace k = forms::k1;
  Enter(0, f1040::FILING_STATUS, '1');
  Wages(6'000'000);
  const int form = Add(f::kFormType, f1040::L48);
  const int partnership = Add(forms::type::K1, 0);
  Enter(partnership, k::KIND, kK1Partnership);
  Enter(partnership, k::L16A, 100'000);
  Enter(partnership, k::L16B, -20'000);
  Enter(partnership, k::L16C, 50'000);
  Enter(partnership, k::L16E, 5'000);
  const int estate = Add(forms::type::K1, 0);
  Enter(estate, k::KIND, kK1EstateOrTrust);
  Enter(estate, k::L16A, 200'000);
  Enter(estate, k::L16E, 30'000);
  Enter(form, f::L15_OWN, 1'000);
  RecalcAll();
  EXPECT_EQ(Value(form, f::L8), 100'000);
  EXPECT_EQ(Value(form, f::L9), -20'000);
  EXPECT_EQ(Value(form, f::L12), 230'000);
  EXPECT_EQ(Value(form, f::L15_K1), 55'000);
  EXPECT_EQ(Value(form, f::L15), 56'000);
  EXPECT_EQ(Value(form, f::L16), 370'000 + 100'000 - 20'000 + 230'000 + 56'000);
}

// A 5-year asset of 10,000.00 placed in service in 1993 takes 2,000.00 at 200% declining
// balance and 1,500.00 at the 150% the minimum tax allows over its 5-year ADS period: line 8
// adds the difference back.
TEST_F(Form6251ReturnTest, TheDepreciationAdjustmentOfTheAssetsReachesLine8) {
  Enter(0, f1040::FILING_STATUS, '1');
  const int business = Add(forms::schc::kFormType, f1040::L12);
  Enter(business, forms::schc::L1, 5'000'000);
  const int depreciation = Add(forms::f4562::kFormType, forms::schc::L13, business);
  const int asset = Add(forms::asset::kFormType, forms::f4562::ASSET_COUNT, depreciation);
  EnterText(asset, forms::asset::IN_SERVICE, "03-15-93");
  Enter(asset, forms::asset::METHOD, '2');
  Enter(asset, forms::asset::CLASS, 2);
  Enter(asset, forms::asset::COST, 1'000'000);
  EnterText(asset, forms::asset::ADS_PERIOD, "5");
  const int form = Add(f::kFormType, f1040::L48);
  RecalcAll();
  EXPECT_EQ(Value(asset, forms::asset::DEPRECIATION), 200'000);
  EXPECT_EQ(Value(asset, forms::asset::MINIMUM_TAX), 50'000);
  EXPECT_EQ(Value(form, f::L8), 50'000);
  EXPECT_EQ(Value(form, f::L14), 0);
}

}  // namespace
}  // namespace kelvra::calc
