// A statutory employee's wages: checked as such on a W-2, they are the gross receipts of the
// owner's Schedule C for statutory-employee income when he has one, and earned income for
// the earned income credit.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// Whether the owner (the code a copy published: taxpayer or spouse) has a Schedule C with the
// statutory-employee box checked.
bool OwnerHasStatutoryScheduleC(const core::System& sys, Amount owner);

// The wages of the owner's W-2s that have the statutory-employee box checked, as the W-2s
// published them.
Amount StatutoryWages(const core::System& sys, Amount owner);

// The statutory-employee wages both persons report on Schedule C.
Amount StatutoryWagesOnScheduleC(const core::System& sys);

}  // namespace kelvra::calc
