#include "calc/forms/statutory_employee.h"

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"

namespace kelvra::calc {

bool OwnerHasStatutoryScheduleC(const core::System& sys, Amount owner) {
  const int count = CopyCountOf(sys, forms::schc::kFormType);
  for (int c = 1; c <= count; ++c) {
    if (SummaryValue(sys, kScheduleCSummary, c, schc_summary::kStatutory) == 0) continue;
    if (PersonOf(SummaryValue(sys, kScheduleCSummary, c, schc_summary::kOwner)) == PersonOf(owner)) return true;
  }
  return false;
}

Amount StatutoryWages(const core::System& sys, Amount owner) {
  Amount wages = 0;
  const int count = CopyCountOf(sys, forms::w2::kFormType);
  for (int c = 1; c <= count; ++c) {
    if (SummaryValue(sys, kW2Summary, c, w2_summary::kStatutory) == 0) continue;
    if (PersonOf(SummaryValue(sys, kW2Summary, c, w2_summary::kOwner)) != PersonOf(owner)) continue;
    wages += SummaryValue(sys, kW2Summary, c, w2_summary::kWages);
  }
  return wages;
}

Amount StatutoryWagesOnScheduleC(const core::System& sys) {
  Amount wages = 0;
  for (const Amount owner : {Amount{'1'}, Amount{'2'}}) {
    if (OwnerHasStatutoryScheduleC(sys, owner)) wages += StatutoryWages(sys, owner);
  }
  return wages;
}

}  // namespace kelvra::calc
