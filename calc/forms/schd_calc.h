// Schedule D and its detail lists: each sale's loss or gain, the lists' totals, the netting of
// the short-term and the long-term part with the other forms' gains, the K-1 items and the
// capital gain distributions, the loss allowed on Form 1040 line 13, and the two worksheets
// that hang from the schedule (the capital loss carryover and the Capital Gain Tax
// Worksheet), added and removed as the figures call for them.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The loss allowed on Form 1040 line 13, as a positive amount.
inline constexpr Amount kCapitalLossLimit = 300'000;
inline constexpr Amount kCapitalLossLimitSeparate = 150'000;

// A sale's loss and gain: the gain when the price is above the basis, otherwise the loss.
struct SaleResult {
  Amount loss;
  Amount gain;
};
constexpr SaleResult SaleOutcome(Amount price, Amount cost) {
  return price > cost ? SaleResult{0, price - cost} : SaleResult{cost - price, 0};
}

// The loss a combined result allows, as a positive amount (0 for a gain).
Amount AllowedCapitalLoss(Amount combined, char filingStatus);

void CalcShortSaleList(core::System& sys, int copy);
void CalcLongSaleList(core::System& sys, int copy);
void CalcScheduleD(core::System& sys, int);

// The worksheets of Schedule D, decided on the figures of the main form as they stand: the
// carryover worksheet added and run when the loss passes the allowed loss or taxable income
// is 0, the Capital Gain Tax Worksheet added, run or removed. Taxable income is figured after
// the schedule: the recalculation runs the main form again when it has changed. Without a
// Schedule D a worksheet left alone goes, and its tax with it.
void SettleScheduleDWorksheets(core::System& sys);

}  // namespace kelvra::calc
