// The figures the Forms W-2, 1099-R and 4137 of a return add up to, by person, from what each
// copy published: the wages and taxes of line 7 and of the payments, the pensions of lines 16
// and 17, the lump sums for Form 4972 and the early distributions for Form 5329.
#pragma once

#include "calc/amount.h"
#include "calc/calc_routines.h"
#include "core/system.h"

namespace kelvra::calc {

// Social security tax withheld by one employer counts at most the 1993 maximum, and Medicare
// tax likewise: anything above is the employer's to refund, not an excess for line 58a.
inline constexpr Amount kSocialSecurityTaxCap = 357'120;
inline constexpr Amount kMedicareTaxCap = 195'750;

// Adds every W-2 into the totals: wages by owner (a statutory employee's go to Schedule C
// instead), the capped social security and Medicare tax, the social security and Medicare
// wages, withholding, advance earned income credit, dependent care benefits and the box 13
// taxes. A statutory W-2, or one whose owner has a statutory Schedule C, is computed first:
// where its wages go depends on that Schedule C.
void SumW2Copies(core::System& sys, const CalcTable& routines = CalcRoutines());

// Adds every 1099-R into the totals: IRA distributions by owner, disability pensions,
// pensions and annuities, withholding, lump sums and early distributions. A distribution a
// Form 4972 has taken is left off lines 16 and 17 but counts for the lump-sum figures.
void Sum1099RCopies(core::System& sys);

// Lines 16a, 16b, 17a and 17b from the 1099-R totals, when the return has Forms 1099-R (else
// they stand as entered): a person with a Form 8606 has the taxable part of his IRA
// distributions figured there. The lump sums a Form 4972 taxes are shown beside line 17.
void PutPensionLines(core::System& sys);

// Forms 4137: each computed, the tips not reported to the employer to line 7 and to the
// owner's wages, the tax to line 50.
void ComputeTipForms(core::System& sys, const CalcTable& routines = CalcRoutines());

}  // namespace kelvra::calc
