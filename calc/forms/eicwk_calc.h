// The earned income credit: Schedule EIC's qualifying children and the credit's worksheet,
// whose result is Form 1040 line 56 (Form 1040A line 28c).
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// The worksheet's routine: the children, the earned income (adding the self-employed
// persons' worksheet when either spouse has self-employment earnings), the basic, health
// insurance and extra credits, less the alternative minimum tax. Publishes the health
// insurance credit, which reduces the medical expenses of Schedule A.
void CalcEarnedIncomeCredit(core::System& sys, int copy);

// The main computation's step for the credit: the worksheet is added when the return can
// take the credit (a qualifying child, any filing status but married filing separately, and
// an adjusted gross income not above the credit's limit), and a worksheet in the return is
// computed. Without one, line 56 stays as entered.
void ComputeEarnedIncomeCreditLine(core::System& sys);

}  // namespace kelvra::calc
