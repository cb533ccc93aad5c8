// Schedule E page 1, three properties a copy: each property's income or loss (rents or
// royalties less expenses and depreciation), the deductible rental loss (none for a home the
// family used personally beyond the greater of 14 days or 10% of the days rented), the copy's
// income, losses and total for Form 1040 line 18, published per copy with the part that comes
// from properties that are not passive activities.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

void CalcScheduleE(core::System& sys, int copy);

// Whether a property counts as a passive activity: its answer, or when blank, yes for a
// rental and no for a royalty property.
bool IsPassiveProperty(Amount answer, bool rental);

}  // namespace kelvra::calc
