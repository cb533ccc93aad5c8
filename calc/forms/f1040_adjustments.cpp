#include "calc/forms/f1040_adjustments.h"

#include <algorithm>
#include <initializer_list>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/filing_status_rules.h"
#include "calc/forms/owned_copies.h"
#include "calc/forms/wage_totals.h"
#include "calc/main_lines.h"
#include "calc/tax/birth_dates.h"
#include "forms/f8606_fields.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

namespace {

// A new Form 8606 is the person's from the start (a blank owner would make it the
// taxpayer's), and is computed at once so that its owner is published before the spouse is
// looked at.
void AddForm8606(core::System& sys, int person, const CalcTable& routines) {
  const int index = AddFormCopy(sys, kForm8606Summary.formType);
  if (index <= 0) return;
  {
    KeepCurrentCopy keep(sys);
    if (MakeCopyLive(sys, kForm8606Summary.formType, sys.store.copies[static_cast<std::size_t>(index)].Ordinal)) {
      FormLines(sys, kForm8606Summary.formType).Put(forms::f8606::OWNER, person == 0 ? '1' : '2');
    }
  }
  ComputeCopyAt(sys, index, routines);
}

}  // namespace

void ComputeIraDeductions(core::System& sys, char filingStatus, const CalcTable& routines) {
  MainLines main(sys);
  for (int person = 0; person < 2; ++person) {
    const f1040::Field contributions = person == 0 ? f1040::IRA_NONDEDUCTIBLE : f1040::SPOUSE_IRA_NONDEDUCTIBLE;
    if (main.Value(contributions) > 0 && PersonLacksOwnCopy(sys, kForm8606Summary, f8606_summary::kOwner, person)) {
      AddForm8606(sys, person, routines);
    }
  }
  if (HasCopy(sys, forms::type::IRAWK)) {
    ComputeEachCopy(sys, forms::type::IRAWK, routines);
  } else {
    // No IRA deduction in or after the year a person reaches age 70 1/2.
    const bool youTooOld = SeventyAndAHalfByYearEnd(main.Text(f1040::TAXPAYER_BIRTH_DATE));
    const bool spouseTooOld = SeventyAndAHalfByYearEnd(main.Text(f1040::SPOUSE_BIRTH_DATE));
    main.Put(f1040::L24A, youTooOld ? 0 : std::min(main.Value(f1040::L24A), kIraDeductionLimit));
    main.Put(f1040::L24B, IsJoint(filingStatus) && !spouseTooOld ? std::min(main.Value(f1040::L24B), kIraDeductionLimit)
                                                                  : 0);
  }
  ComputeEachCopy(sys, kForm8606Summary.formType, routines);
  PutPensionLines(sys);
}

void ComputeHealthInsurance(core::System& sys, const CalcTable& routines) {
  if (MainLines(sys).Value(f1040::L26_PREMIUMS) > 0 && !HasCopy(sys, forms::type::SEHIWK)) {
    AddFormCopy(sys, forms::type::SEHIWK);
  }
  ComputeEachCopy(sys, forms::type::SEHIWK, routines);
}

void PutAdjustmentLines(core::System& sys) {
  MainLines main(sys);
  main.Put(f1040::L25, Total(sys, totals::kHalfSelfEmploymentTax) + Total(sys, totals::kHalfSelfEmploymentTax + 1));
  SetTotal(sys, totals::kKeogh, main.Value(f1040::L27_KEOGH));
  SetTotal(sys, totals::kKeogh + 1, main.Value(f1040::L27_SPOUSE_KEOGH));
  main.Put(f1040::L27, Total(sys, totals::kKeogh) + Total(sys, totals::kKeogh + 1));
  Amount adjustments = 0;
  for (const f1040::Field line : {f1040::L24A, f1040::L24B, f1040::L25, f1040::L26, f1040::L27, f1040::L28,
                                  f1040::L29, f1040::L30_OTHER}) {
    adjustments += main.Value(line);
  }
  main.Put(f1040::L30, adjustments);
}

}  // namespace kelvra::calc
