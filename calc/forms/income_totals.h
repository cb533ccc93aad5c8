// Sums of main-form lines that several worksheets start from: the income lines before the
// taxable social security benefits, and the adjustments other than the IRA deductions.
#pragma once

#include "calc/amount.h"
#include "calc/main_lines.h"

namespace kelvra::calc {

// Lines 7, 8a, 9 through 15, 16b, 17b, 18, 19, 20 and 22 as they stand: the total income
// without line 21b.
Amount IncomeWithoutBenefits(MainLines& main);

// Lines 25 through 29 and the other adjustments written on line 30.
Amount AdjustmentsWithoutIra(MainLines& main);

// The filing status, '1' when blank.
char FilingStatusOf(MainLines& main);

// A married person filing separately who lived apart from the spouse all year (the answer
// kept for that status is N).
bool LivedApartAllYear(MainLines& main);

}  // namespace kelvra::calc
