#include "calc/forms/f6251_calc.h"

#include <cstdlib>

#include "calc/attached_copies.h"
#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_calc.h"
#include "calc/forms/main_form_steps.h"
#include "calc/main_lines.h"
#include "forms/f1116_fields.h"
#include "forms/f3800_fields.h"
#include "forms/f6251_fields.h"
#include "forms/itemwk_fields.h"
#include "forms/othinc_fields.h"
#include "forms/scha_fields.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f6251;
namespace f1040 = forms::f1040;
namespace scha = forms::scha;

// The minimum-tax items of the K-1 records: an estate's or trust's go to the beneficiaries'
// line whole; a partnership's or S corporation's depreciation, adjusted gain and the rest
// (depletion and other items) to their lines.
void AddK1Items(const core::System& sys, MinimumTaxFacts& facts) {
  using namespace k1_summary;
  for (int n = 1; n <= PublishedCopies(sys, kK1Summary); ++n) {
    auto value = [&](int slot) { return SummaryValue(sys, kK1Summary, n, slot); };
    if (value(kKind) == kK1EstateOrTrust) {
      facts.beneficiaries += value(kAmtDepreciation) + value(kAmtAdjustedGain) + value(kAmtDepletion) + value(kAmtOther);
    } else {
      facts.depreciation += value(kAmtDepreciation);
      facts.k1AdjustedGain += value(kAmtAdjustedGain);
      facts.k1OtherItems += value(kAmtDepletion) + value(kAmtOther);
    }
  }
}

// Schedule A's figures, when the return itemizes.
void AddItemizedFacts(core::System& sys, MinimumTaxFacts& facts) {
  if (!facts.itemized || !MakeCopyLive(sys, scha::kFormType, 1)) return;
  FormLines a(sys, scha::kFormType);
  facts.medicalExpenses = a.Value(scha::L1);
  facts.medicalDeduction = a.Value(scha::L4);
  facts.taxes = a.Value(scha::L8);
  facts.mortgageInterest = a.Value(scha::L12_AMT_ADJUSTMENT);
  facts.miscellaneous = a.Value(scha::L24);
  if (MakeCopyLive(sys, forms::itemwk::kFormType, 1)) {
    facts.itemizedLimitation = FormLines(sys, forms::itemwk::kFormType).Value(forms::itemwk::L9);
  }
}

// The work area: the form's lines as they stand, each locked when its state byte is not 0.
MinimumTaxWork LoadWork(core::System& sys) {
  MinimumTaxWork w;
  if (!MakeCopyLive(sys, f::kFormType, 1)) return w;
  FormLines lines(sys, f::kFormType);
  for (std::uint8_t field = 0; field < f::kFieldCount; ++field) {
    w.value[field] = lines.Value(field);
    w.locked[field] = lines.Locked(field);
  }
  return w;
}

void StoreWork(core::System& sys, const MinimumTaxWork& w) {
  if (!MakeCopyLive(sys, f::kFormType, 1)) return;
  FormLines lines(sys, f::kFormType);
  for (std::uint8_t field = 0; field < f::kFieldCount; ++field) lines.Put(field, w.value[field]);
}

void PublishResult(core::System& sys, const MinimumTaxResult& r, Amount income) {
  Publish(sys, kMinimumTaxSummary, 1, amt_summary::kBeforeForeignCredit, r.beforeForeignCredit);
  Publish(sys, kMinimumTaxSummary, 1, amt_summary::kTentative, r.tentative);
  Publish(sys, kMinimumTaxSummary, 1, amt_summary::kTax, r.tax);
  Publish(sys, kMinimumTaxSummary, 1, amt_summary::kIncome, income);
  SetTotal(sys, totals::kTentativeMinimumTax, r.tentative);
}

// A credit of line 41 or 42 that its form marked as held down by the tentative minimum tax.
bool CreditHeldDown(MainLines& m) {
  for (const f1040::Field label : {f1040::L41_LABEL, f1040::L42_LABEL}) {
    if (m.Text(label).find_first_not_of(' ') != std::string::npos) return true;
  }
  return false;
}

}  // namespace

MinimumTaxFacts MinimumTaxFactsOf(core::System& sys) {
  KeepCurrentCopy keep(sys);
  MainLines m(sys);
  MinimumTaxFacts facts;
  facts.filingStatus = m.Char(f1040::FILING_STATUS);
  facts.itemized = IsChecked(m.Value(f1040::L34_ITEMIZED_BOX)) && HasCopy(sys, scha::kFormType);
  facts.standardDeduction = m.Value(f1040::L34);
  facts.adjustedGrossIncome = m.Value(f1040::L32);
  facts.taxRefund = m.Value(f1040::L10);
  facts.incomeAfterDeductions = m.Value(f1040::L35);
  const bool form4970 = IsChecked(m.Value(f1040::L39A)) && !IsChecked(m.Value(f1040::L39B));
  facts.regularTax = m.Value(f1040::L38) + (form4970 ? m.Value(f1040::L39) : 0);
  facts.regularForeignTaxCredit = m.Value(f1040::L43);
  // The Forms 4562 and 2106, as the main computation summed them for the return.
  facts.depreciation = SummaryValue(sys, kDepreciationAdjustments, 1, depreciation_adjustments::kPost1986);
  facts.olderDepreciation = SummaryValue(sys, kDepreciationAdjustments, 1, depreciation_adjustments::kPre1987);
  AddK1Items(sys, facts);
  AddItemizedFacts(sys, facts);
  if (MakeCopyLive(sys, forms::othinc::kFormType, 1)) {
    facts.netOperatingLoss = std::abs(FormLines(sys, forms::othinc::kFormType).Value(forms::othinc::NOL));
  }
  if (HasCopy(sys, forms::f1116::kFormType)) {
    facts.foreignTaxCredit = SumPublished(sys, forms::f1116::kFormType, f1116_summary::kMinimumTaxCredit);
  }
  return facts;
}

MinimumTaxResult RunMinimumTax(core::System& sys) {
  const MinimumTaxFacts facts = MinimumTaxFactsOf(sys);
  KeepCurrentCopy keep(sys);
  const bool hasForm = HasCopy(sys, f::kFormType);
  MinimumTaxWork w = hasForm ? LoadWork(sys) : MinimumTaxWork{};
  const MinimumTaxResult r = FigureMinimumTax(facts, w, sys.options.RoundToDollars);
  PublishResult(sys, r, w.Get(f::L22));
  if (hasForm) {
    StoreWork(sys, w);
    MainLines(sys).Supply(f1040::L48, r.tax);
  }
  return r;
}

void SettleMinimumTaxForm(core::System& sys, const MinimumTaxResult& result) {
  if (HasCopy(sys, f::kFormType)) return;
  MainLines m(sys);
  const bool needed = result.tax > 0 || (HasCopy(sys, forms::f3800::kFormType) && result.tentative > 0) ||
                      (result.tentative > 0 && CreditHeldDown(m));
  if (needed) {
    const int index = AddFormCopy(sys, f::kFormType);
    if (index > 0) {
      ComputeCopyAt(sys, index);
      return;
    }
  }
  // The figures Form 1116 divides stay; nothing limits the credits and no tax is owed.
  Publish(sys, kMinimumTaxSummary, 1, amt_summary::kTentative, 0);
  Publish(sys, kMinimumTaxSummary, 1, amt_summary::kTax, 0);
  SetTotal(sys, totals::kTentativeMinimumTax, 0);
}

void CalcForm6251(core::System& sys, int) {
  if (MainLines(sys).IsForm1040()) RunMinimumTax(sys);
}

}  // namespace kelvra::calc
