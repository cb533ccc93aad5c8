#include "calc/forms/f4137_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/w2_calc.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/f4137_fields.h"

namespace kelvra::calc {

namespace f = forms::f4137;

namespace {

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

}  // namespace

void CalcForm4137(core::System& sys, int copy) {
  FormLines lines(sys, f::kFormType);
  MainLines main(sys);
  const char roundToDollars = sys.options.RoundToDollars;

  // The second copy is the spouse's unless the preparer says otherwise.
  const Amount owner = SettleOwner(lines, f::OWNER, copy == 2 ? kSpouseOwner : kTaxpayerOwner);
  const int person = PersonOf(owner);
  lines.PutText(f::NAME, OwnerName(main, owner));
  lines.PutText(f::SSN, OwnerSsn(main, owner));

  const Amount unreported = lines.Put(f::L3, NotBelowZero(lines.Value(f::L1) - lines.Value(f::L2)));
  const Amount l5 = lines.Put(f::L5, NotBelowZero(unreported - lines.Value(f::L4)));

  const Amount l6 = lines.Put(f::L6, kSocialSecurityWageBase);
  // A W-2's social security wages are figured from box 1, which holds the tips the employer
  // knew of, so they count those tips already.
  const Amount l7 = lines.Put(f::L7, Total(sys, totals::kSocialSecurityWages + person));
  const Amount l8 = lines.Put(f::L8, NotBelowZero(l6 - l7));
  // Tips earned where the pay bears only the Medicare tax are kept out of the social
  // security part.
  const Amount l9 = lines.Put(f::L9, std::min(NotBelowZero(l5 - lines.Value(f::GOVERNMENT_TIPS)), l8));
  const Amount l10 = lines.Put(f::L10, ApplyRate(l9, kSocialSecurityRate, roundToDollars));

  const Amount l11 = lines.Put(f::L11, kMedicareWageBase);
  const Amount l12 = lines.Put(f::L12, Total(sys, totals::kMedicareWages + person));
  const Amount l13 = lines.Put(f::L13, NotBelowZero(l11 - l12));
  const Amount l14 = lines.Put(f::L14, std::min(l5, l13));
  const Amount l15 = lines.Put(f::L15, ApplyRate(l14, kMedicareRate, roundToDollars));
  const Amount tax = lines.Put(f::L16, l10 + l15);
  lines.Put(f::SCHEDULE_U_L1, l9);
  lines.Put(f::SCHEDULE_U_L2, l14);

  Publish(sys, kForm4137Summary, copy, f4137_summary::kOwner, owner);
  Publish(sys, kForm4137Summary, copy, f4137_summary::kUnreportedTips, unreported);
  Publish(sys, kForm4137Summary, copy, f4137_summary::kTax, tax);
  Publish(sys, kForm4137Summary, copy, f4137_summary::kSocialSecurityTips, l9);
  Publish(sys, kForm4137Summary, copy, f4137_summary::kMedicareTips, l14);
}

}  // namespace kelvra::calc
