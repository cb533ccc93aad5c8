// The income lines of the main form (lines 7 to 23) and the supporting forms that feed them,
// each step run in its place in the main computation. Lines the return's main form lacks
// (Form 1040A has fewer) read as 0 and take nothing.
#pragma once

#include <cstdint>

#include "calc/calc_routines.h"
#include "core/system.h"

namespace kelvra::calc {

// The W-2 wages by owner (line 7's first two parts). Call after the W-2s are summed: a
// spouse's wages count only on a joint return.
void PutWageLines(core::System& sys, char filingStatus);

// Without a dependent care form (`careForm`: Form 2441, or Schedule 2 of Form 1040A), line
// 7's dependent care part shows the benefits reported on the W-2s.
void PutDependentCareBenefits(core::System& sys, std::uint8_t careForm);

// Forms 2106: each computed; their excess reimbursements to line 7.
void ComputeEmployeeExpenseForms(core::System& sys, const CalcTable& routines = CalcRoutines());

// Line 7 = the W-2 wages of both, the reimbursements, the tips, the disability pensions and
// the wages not on a W-2.
void PutLine7(core::System& sys);

// Partnership, S corporation, estate and trust records: their items into the return-wide
// accumulators that the schedules read.
void AddK1Items(core::System& sys, const CalcTable& routines = CalcRoutines());

// The interest and dividend schedule (`schedule`: Schedule B, or Schedule 1 of Form 1040A),
// added when the records above report interest or dividends, and computed; line 8b.
void ComputeInterestSchedule(core::System& sys, std::uint8_t schedule, const CalcTable& routines = CalcRoutines());

// The state refund worksheet, when present: line 10.
void ComputeStateRefund(core::System& sys, const CalcTable& routines = CalcRoutines());

// Sales of property: Form 2119, Forms 6252, Form 4797, Form 4684 and Schedule D, each added
// when its sources call for it and computed; line 14.
void ComputeCapitalGains(core::System& sys, char filingStatus, const CalcTable& routines = CalcRoutines());

// Form 8582, Schedules E and the records they list: line 18.
void ComputeRentsAndRoyalties(core::System& sys, const CalcTable& routines = CalcRoutines());

// Forms 8814: each computed, the income they report into the total the other-income
// statement reads; the statement added when any of its sources holds an amount and
// computed: line 22.
void ComputeOtherIncome(core::System& sys, const CalcTable& routines = CalcRoutines());

// The social security benefits worksheet, added when line 21a holds benefits and computed:
// line 21b. Without it nothing of the benefits is taxable.
void ComputeSocialSecurity(core::System& sys, const CalcTable& routines = CalcRoutines());

// Line 23 (total income), line 31 (adjusted gross income) and line 32.
void PutTotalIncome(core::System& sys);

// The dependent care form computed; its taxable benefits to line 7 (and its dependent care
// part), line 23, the taxpayer's earned income and line 31, and line 7's label "DCB" while
// there are any.
void ComputeDependentCare(core::System& sys, std::uint8_t careForm, const CalcTable& routines = CalcRoutines());

// Form 4952 and Schedule A, added when the records report investment interest or portfolio
// deductions, and computed; without Schedule A the itemized amount of line 34 is 0.
void ComputeItemizedDeductions(core::System& sys, const CalcTable& routines = CalcRoutines());

}  // namespace kelvra::calc
