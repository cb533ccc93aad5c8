// Schedule F, one copy per farm: the owner, the gross income of the cash method (Part I) or
// of the accrual method (Part III), the farm expenses with the depreciation of the attached
// Forms 4562, the net farm profit or loss, and the copy's figures published for the main
// computation, Schedule SE and the passive activity loss limit.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// Line 50 and line 51 of the accrual method from line 45 and the inventories. Line 50 is
// never negative on the printed form: when the closing inventory is the larger, line 50 is
// the difference and is added to line 45 instead of subtracted.
struct AccrualGrossIncome {
  Amount costOfSales = 0;  // line 50
  Amount grossIncome = 0;  // line 51
};
AccrualGrossIncome ComputeAccrualGrossIncome(Amount income, Amount inventoryAndPurchases, Amount closingInventory);

void CalcScheduleF(core::System& sys, int copy);

// The line 36 of the copies whose owner materially participated: what Form 8582's modified
// adjusted gross income counts of the farms (a passive farm's result is what it limits).
Amount NonpassiveFarmResult(const core::System& sys);

}  // namespace kelvra::calc
