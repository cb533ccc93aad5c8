#include "calc/forms/eicwk_calc.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "core/form_access.h"
#include "calc/form_lines.h"
#include "calc/forms/statutory_employee.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/qualifying_children.h"
#include "calc/tax/earned_income_credit.h"
#include "forms/eicsup_fields.h"
#include "forms/eicwk_fields.h"
#include "forms/f2441_fields.h"
#include "forms/form_types.h"
#include "forms/sch2_fields.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;
using W = forms::eicwk::Field;

// The tax year's two-digit year, and the year before which a child's student and disabled
// boxes count (a younger child qualifies by age alone).
constexpr int kTaxYear = 93;
constexpr int kAgeTestBefore = kTaxYear - 18;

struct ChildLines {
  W name, born, student, disabled, ssn, relationship, months;
};
constexpr ChildLines kChildLines[kQualifyingChildSlots] = {
    {W::CHILD_NAME_1, W::CHILD_BORN_1, W::CHILD_STUDENT_1, W::CHILD_DISABLED_1, W::CHILD_SSN_1,
     W::CHILD_RELATION_1, W::CHILD_MONTHS_1},
    {W::CHILD_NAME_2, W::CHILD_BORN_2, W::CHILD_STUDENT_2, W::CHILD_DISABLED_2, W::CHILD_SSN_2,
     W::CHILD_RELATION_2, W::CHILD_MONTHS_2},
};

Amount Box(bool checked) { return checked ? 'X' : 0; }

std::string TwoDigits(int year) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", year % 100);
  return text;
}

// Schedule EIC's rows from the qualifying children; an empty slot clears its row. How many
// children there are, and whether one was born in the tax year.
struct Children {
  int count = 0;
  bool bornThisYear = false;
};

Children PutChildren(core::System& sys, FormLines& wk) {
  Children children;
  for (int slot = 1; slot <= kQualifyingChildSlots; ++slot) {
    const QualifyingChild child = ReadQualifyingChild(sys, slot);
    const ChildLines& row = kChildLines[slot - 1];
    const bool present = !child.Empty();
    const bool olderChild = present && child.birthYear > 0 && child.birthYear < kAgeTestBefore;
    wk.PutText(row.name, child.name);
    wk.PutText(row.born, present && child.birthYear > 0 ? TwoDigits(child.birthYear) : "");
    wk.Put(row.student, Box(olderChild && child.student));
    wk.Put(row.disabled, Box(olderChild && child.disabled));
    wk.PutText(row.ssn, child.ssn);
    wk.PutText(row.relationship, child.relationship);
    wk.PutText(row.months, child.months);
    if (!present) continue;
    ++children.count;
    if (child.birthYear == kTaxYear) children.bornThisYear = true;
  }
  return children;
}

// Line 3: the self-employed persons' worksheet, added when either spouse has earnings from
// self-employment; without one the line is 0.
Amount SelfEmploymentEarnings(core::System& sys, FormLines& wk) {
  const bool hasEarnings = Total(sys, totals::kNetEarnings) != 0 || Total(sys, totals::kNetEarnings + 1) != 0 ||
                           StatutoryWagesOnScheduleC(sys) != 0;
  if (HasCopy(sys, forms::type::EICSUP)) {
    ComputeEachCopy(sys, forms::type::EICSUP);
  } else if (hasEarnings) {
    const int index = AddFormCopy(sys, forms::type::EICSUP);
    if (index > 0) ComputeCopyAt(sys, index);
  } else {
    return wk.Put(W::L3, 0);
  }
  return wk.Value(W::L3);
}

// One credit figured on the earned income and, from $12,200 of adjusted gross income on,
// also on that income, the smaller taken: the three lines of the worksheet that show it.
struct CreditLines {
  W onEarned, onIncome, credit;
};

Amount PutCredit(FormLines& wk, const CreditLines& lines, bool applies, EicRates rates, Amount earned,
                 Amount income, char status) {
  const Amount onEarned = wk.Put(lines.onEarned, applies ? EICAmount(earned, rates, status) : 0);
  const bool byIncome = applies && income >= kEicPhaseOutFrom;
  const Amount onIncome = wk.Put(lines.onIncome, byIncome ? EICAmount(income, rates, status) : 0);
  return byIncome ? std::min(onEarned, onIncome) : onEarned;
}

// Whether the schedule, or the worksheet that hangs from it, holds a figure the preparer
// overrode, or health insurance premiums entered on the schedule itself.
bool HoldsPreparersFigures(core::System& sys) {
  KeepCurrentCopy keep(sys);
  for (const std::uint8_t t : {forms::type::EICWK, forms::type::EICSUP}) {
    if (!MakeCopyLive(sys, t, 1)) continue;
    for (const std::uint8_t state : sys.store.FieldStateOf(t)) {
      if ((state & core::kOverriddenValue) != 0) return true;
    }
  }
  MainLines main(sys);
  return main.Value(f1040::L26_PREMIUMS) <= 0 && FormLines(sys, forms::type::EICWK).Value(W::PREMIUMS) != 0;
}

}  // namespace

void CalcEarnedIncomeCredit(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::eicwk::kFormType);
  const char status = main.Char(f1040::FILING_STATUS);

  // The schedule names both spouses of a joint return.
  wk.PutText(W::NAME, ReturnNameLine(main));
  wk.PutText(W::SSN, OwnerSsn(main, kTaxpayerOwner));
  const Children children = PutChildren(sys, wk);
  wk.Put(W::CHILDREN, children.count);

  const Amount wages = wk.Put(W::L1, main.Value(f1040::L7));
  const Amount nontaxable = wk.Put(W::L2, main.Value(f1040::L56_NONTAXABLE));
  wk.PutText(W::L2_TYPE, main.Text(f1040::L56_TYPE));
  const Amount selfEmployed = SelfEmploymentEarnings(sys, wk);
  const Amount earned = wk.Put(W::L4, wages + nontaxable + selfEmployed);
  const Amount income = wk.Put(W::L6, main.Value(f1040::L23) - main.Value(f1040::L30));

  const EicRates basicRates = children.count >= 2 ? kBasicRatesTwoChildren : kBasicRatesOneChild;
  const Amount basic = wk.Put(
      W::L8, PutCredit(wk, {W::L5, W::L7, W::L8}, children.count > 0, basicRates, earned, income, status));

  // The premiums entered on the main form stand for the schedule's line.
  const Amount mainPremiums = main.Value(f1040::L26_PREMIUMS);
  if (mainPremiums > 0) wk.Put(W::PREMIUMS, mainPremiums);
  const Amount premiums = wk.Value(W::PREMIUMS);
  const Amount healthCredit =
      PutCredit(wk, {W::L9, W::L10, W::L11}, premiums > 0, kHealthInsuranceRates, earned, income, status);
  const Amount health = wk.Put(W::L11, std::min(healthCredit, std::max<Amount>(premiums, 0)));
  SetTotal(sys, totals::kHealthInsuranceCredit, health);

  // The extra credit for a child born in the tax year is not for a return that claims the
  // child care credit.
  const bool childCareClaimed =
      HasCopy(sys, forms::f2441::kFormType) || HasCopy(sys, forms::sch2::kFormType);
  const bool extraApplies = children.bornThisYear && !childCareClaimed;
  const Amount extra = wk.Put(
      W::L14, PutCredit(wk, {W::L12, W::L13, W::L14}, extraApplies, kChildBornThisYearRates, earned, income, status));
  wk.Put(W::NO_EXTRA_CREDIT, Box(!extraApplies));

  const Amount total = wk.Put(W::L15, basic + health + extra);
  const Amount minimumTax = main.Value(f1040::L48);
  Amount credit = total;
  if (minimumTax > 0) {
    wk.PutText(W::AMT_LABEL, "AMT");
    credit = std::max<Amount>(total - wk.Put(W::L16, minimumTax), 0);
  } else {
    wk.PutText(W::AMT_LABEL, "   ");
    wk.Put(W::L16, 0);
  }
  main.Supply(f1040::L56, wk.Put(W::L17, credit));
}

void ComputeEarnedIncomeCreditLine(core::System& sys) {
  MainLines main(sys);
  const bool hasChild = !ReadQualifyingChild(sys, 1).Empty() || !ReadQualifyingChild(sys, 2).Empty();
  const bool separate = main.Char(f1040::FILING_STATUS) == '3';
  const bool mayHaveCredit = hasChild && !separate && main.Value(f1040::L31) < kEicIncomeLimit;
  if (!HasCopy(sys, forms::type::EICWK)) {
    if (!mayHaveCredit) return;
    const int index = AddFormCopy(sys, forms::type::EICWK);
    if (index > 0) ComputeCopyAt(sys, index);
    return;
  }
  // A schedule the return no longer calls for goes, unless the preparer put a figure of his
  // own on it (it is then computed, and gives no credit).
  const int index = core::FindCopy(sys, forms::type::EICWK, 1);
  if (!mayHaveCredit && !HoldsPreparersFigures(sys) && RemoveAddedCopy(sys, index)) {
    SetTotal(sys, totals::kHealthInsuranceCredit, 0);
    main.Put(f1040::L56, 0);
    return;
  }
  ComputeEachCopy(sys, forms::type::EICWK);
}

}  // namespace kelvra::calc
