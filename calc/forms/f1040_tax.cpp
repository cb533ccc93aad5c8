#include "calc/forms/f1040_tax.h"

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/f1040_income.h"
#include "calc/forms/main_form_steps.h"
#include "calc/forms/owned_copies.h"
#include "calc/forms/schd_calc.h"
#include "calc/main_lines.h"
#include "calc/tax/exemptions.h"
#include "calc/tax/standard_deduction.h"
#include "calc/tax/tax_methods.h"
#include "calc/tax/tax_on_income.h"
#include "forms/exempwk_fields.h"
#include "forms/f4972_fields.h"
#include "forms/f8615_fields.h"
#include "forms/f8814_fields.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;


// The age and blindness boxes and their count (line 33a).
void ComputeAgeBlindBoxes(MainLines& m, char status) {
  const std::string yourBirth = m.Text(f1040::TAXPAYER_BIRTH_DATE);
  const std::string spouseBirth = m.Text(f1040::SPOUSE_BIRTH_DATE);
  AgeBlindFacts facts;
  facts.yourBirthDate = yourBirth;
  facts.spouseBirthDate = spouseBirth;
  facts.filingStatus = status;
  facts.spouseExemption = Checked(m, f1040::L6B);
  facts.spouseExemptionSupplied = m.Locked(f1040::L6B);
  facts.boxes = {Checked(m, f1040::L33A_YOU_65), Checked(m, f1040::L33A_YOU_BLIND), Checked(m, f1040::L33A_SPOUSE_65),
                 Checked(m, f1040::L33A_SPOUSE_BLIND)};
  const AgeBlindResult result = AgeBlindBoxes(facts);
  PutBox(m, f1040::L6B, result.spouseExemption);
  PutBox(m, f1040::L33A_YOU_65, result.boxes.you65);
  PutBox(m, f1040::L33A_YOU_BLIND, result.boxes.youBlind);
  PutBox(m, f1040::L33A_SPOUSE_65, result.boxes.spouse65);
  PutBox(m, f1040::L33A_SPOUSE_BLIND, result.boxes.spouseBlind);
  m.Put(f1040::L33A, result.count);
}

// Line 34: the standard deduction, or the itemized deductions when they are not smaller.
Amount ComputeDeduction(MainLines& m, char status) {
  StandardDeductionFacts facts;
  facts.filingStatus = status;
  facts.youDependent = Checked(m, f1040::L33B);
  facts.spouseDependent = Checked(m, f1040::L33B_SPOUSE);
  facts.yourEarnedIncome = m.Value(f1040::EARNED_INCOME);
  facts.spouseEarnedIncome = m.Value(f1040::SPOUSE_EARNED_INCOME);
  facts.ageBlindCount = static_cast<std::int32_t>(m.Value(f1040::L33A));  // a 16-bit count
  facts.spouseItemizes = Checked(m, f1040::L33C);
  const Amount standard = PutComputed(m, f1040::L34_STANDARD, StandardDeduction(facts));
  const Amount itemized = m.Value(f1040::L34_ITEMIZED);
  // Schedule A hangs from line 34, so the line's state byte may name it: the choice is written
  // whatever copy it names, unless the preparer overrode the line.
  const Amount chosen = ChooseDeduction(itemized, standard).deduction;
  const Amount deduction = m.Has(f1040::L34) ? m.Supply(f1040::L34, chosen) : chosen;
  PutBox(m, f1040::L34_ITEMIZED_BOX, deduction == itemized && itemized > 0);
  return deduction;
}

// Line 36: the worksheet is added once income passes the threshold and then writes the line
// itself; without it every exemption counts in full.
Amount ComputeExemptions(core::System& sys, MainLines& m, char status, Amount income) {
  // Line 6e: the boxes of 6a and 6b and the dependents the line 6c counts hold. A person
  // someone else can claim as a dependent (line 33b) has no exemption, whatever box 6a says.
  const Amount boxes = m.Put(f1040::L6AB, Amount{Checked(m, f1040::L6A) && !Checked(m, f1040::L33B)} +
                                              Amount{Checked(m, f1040::L6B) && !Checked(m, f1040::L33B_SPOUSE)});
  // A 16-bit count.
  const auto count = static_cast<std::int32_t>(m.Put(
      f1040::L6E, boxes + m.Value(f1040::L6C_LIVED) + m.Value(f1040::L6C_APART) + m.Value(f1040::L6C_OTHER)));
  m.Put(f1040::L36_EXEMPTIONS, count);
  if (HasCopy(sys, forms::type::EXEMPWK)) {
    ComputeEachCopy(sys, forms::type::EXEMPWK);
    return m.Value(f1040::L36);
  }
  if (NeedsExemptionsWorksheet(status, count, income)) {
    const int index = AddFormCopy(sys, forms::type::EXEMPWK);
    if (index > 0) {
      ComputeCopyAt(sys, index);
      return m.Value(f1040::L36);
    }
  }
  return PutComputed(m, f1040::L36, FullExemptions(count));
}

// The Form 8615 amount: the tax of a child under 14 at the parents' rate.
Amount ComputeChildTax(core::System& sys, MainLines& m) {
  Amount tax = 0;
  if (HasCopy(sys, forms::type::F8615)) {
    ComputeEachCopy(sys, forms::type::F8615);
    tax = m.Supply(f1040::L38_F8615, SumPublished(sys, forms::type::F8615, f8615_summary::kTax));
  } else {
    tax = m.Put(f1040::L38_F8615, 0);
  }
  SetTotal(sys, totals::kForm8615Tax, tax);
  return tax;
}

// Line 38e: the tax the parents' elections for their children's income add.
Amount ComputeElectionTax(core::System& sys, MainLines& m) {
  Amount tax = 0;
  if (HasCopy(sys, forms::type::F8814)) {
    tax = m.Supply(f1040::L38E, SumPublished(sys, forms::type::F8814, f8814_summary::kTax));
  } else {
    tax = m.Put(f1040::L38E, 0);
  }
  SetTotal(sys, totals::kForm8814Tax, tax);
  return tax;
}

// Line 38 with its method boxes.
void ComputeTax(core::System& sys, MainLines& m, char status, Amount taxableIncome) {
  const Amount plain =
      PutComputed(m, f1040::L38_TAX, TaxOnIncome(taxableIncome, kTaxTable, status, sys.options.RoundToDollars));
  sys.MarginalRate = MarginalRate(taxableIncome, status);
  const Amount childTax = ComputeChildTax(sys, m);
  const Amount worksheetTax = m.Value(f1040::L38_CGTW);
  const Amount electionTax = ComputeElectionTax(sys, m);
  const TaxMethodChoice choice = ChooseTaxMethod(taxableIncome, plain, childTax, worksheetTax, electionTax);
  PutBox(m, f1040::L38A, choice.box == 'a');
  PutBox(m, f1040::L38B, choice.box == 'b');
  PutBox(m, f1040::L38C, choice.box == 'c');
  PutBox(m, f1040::L38D, choice.box == 'd');
  PutComputed(m, f1040::L38, choice.total);
}

// A lump-sum distribution of a person without a Form 4972 of his own brings one; the form
// takes that person as its owner.
void AddLumpSumForms(core::System& sys) {
  for (int person = 0; person < 2; ++person) {
    if (Total(sys, totals::kLumpCapitalGain + person) <= 0 && Total(sys, totals::kLumpOrdinary + person) <= 0) continue;
    if (!PersonLacksOwnCopy(sys, kForm4972Summary, f4972_summary::kOwner, person)) continue;
    const int index = AddFormCopy(sys, forms::type::F4972);
    if (index > 0) ComputeCopyAt(sys, index);
  }
}

// Line 39: the lump-sum distribution tax of the Forms 4972, with box b.
void ComputeAdditionalTaxes(core::System& sys, MainLines& m) {
  if (!m.Has(f1040::L39)) return;
  ComputeCopiesOf(sys, forms::type::F4972);
  AddLumpSumForms(sys);
  if (!HasCopy(sys, forms::type::F4972)) {
    SetTotal(sys, totals::kForm4972Tax, 0);
    PutBox(m, f1040::L39B, false);
    return;
  }
  const Amount tax = SumPublished(sys, forms::type::F4972, f4972_summary::kTax);
  SetTotal(sys, totals::kForm4972Tax, tax);
  PutBox(m, f1040::L39B, m.Supply(f1040::L39, tax) > 0);
}

}  // namespace

void ComputeTaxLines(core::System& sys) {
  MainLines m(sys);
  // The main computation has made a blank status single before it gets here.
  const char status = m.Char(f1040::FILING_STATUS);
  ComputeAgeBlindBoxes(m, status);
  const Amount deduction = ComputeDeduction(m, status);
  // Form 1040A has no line 32: its adjusted gross income is the line before.
  const Amount income = m.Has(f1040::L32) ? m.Value(f1040::L32) : m.Value(f1040::L31);
  const Amount afterDeduction = PutComputed(m, f1040::L35, income - deduction);
  const Amount exemptions = ComputeExemptions(sys, m, status, income);
  const Amount taxableIncome = PutComputed(m, f1040::L37, TaxableIncome(afterDeduction, exemptions));
  ComputeTax(sys, m, status, taxableIncome);
  ComputeAdditionalTaxes(sys, m);
  PutComputed(m, f1040::L40, m.Value(f1040::L38) + m.Value(f1040::L39));
}

}  // namespace kelvra::calc
