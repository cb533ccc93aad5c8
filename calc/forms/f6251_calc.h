// Form 6251, the alternative minimum tax. The main computation figures it for every Form 1040
// return, on a work area of the form's lines: with a Form 6251 in the return its lines are
// loaded first and the results written back, without one the run only tells whether the form
// is needed. The tentative minimum tax it publishes limits the credits of Form 2441, Schedule
// R and Form 3800; line 29 is Form 1040 line 48.
#pragma once

#include "calc/amount.h"
#include "calc/forms/minimum_tax.h"
#include "core/system.h"

namespace kelvra::calc {

// The facts of the return the computation takes, from the lines and published figures as
// they stand.
MinimumTaxFacts MinimumTaxFactsOf(core::System& sys);

// Figures the minimum tax on the return's Form 6251 (written back, with line 48) or, without
// one, on an empty work area; publishes the results either way.
MinimumTaxResult RunMinimumTax(core::System& sys);

// After the credits: a return without a Form 6251 gets one when it owes the tax, when it has
// a Form 3800 and a tentative minimum tax above 0, or when the tentative minimum tax held a
// credit down; otherwise no tentative minimum tax stays published.
void SettleMinimumTaxForm(core::System& sys, const MinimumTaxResult& result);

void CalcForm6251(core::System& sys, int copy);

}  // namespace kelvra::calc
