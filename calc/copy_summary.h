// The figures that forms with many copies publish for all their copies at once, and the
// totals of the main computation that schedules read, all kept in the return-wide block so
// that they are saved with the return. A table gives, for one form type, how many copies it
// holds and how many 32-bit values (slots) each copy publishes; its copy k is element k - 1.
// Flags and owner codes are published as numbers too ('1' and '2' as their character codes).
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

struct SummaryTable {
  std::uint8_t formType;  // 0 for the return totals
  std::uint16_t offset;   // in the return-wide block
  std::uint8_t copies;
  std::uint8_t slots;
  constexpr std::uint16_t Bytes() const { return static_cast<std::uint16_t>(copies * slots * 4); }
  constexpr std::uint16_t End() const { return static_cast<std::uint16_t>(offset + Bytes()); }
};

// The owner code of a per-person form as a person: 0 the taxpayer, 1 the spouse ('2').
constexpr int PersonOf(Amount owner) { return owner == '2' ? 1 : 0; }

// Form W-2, per copy.
namespace w2_summary {
enum Slot : std::uint8_t {
  kOwner,               // '1' or '2'
  kStatutory,           // 1 when box 15's statutory-employee box is checked
  kWages,               // box 1
  kWithheld,            // box 2
  kSocialSecurityWages, // box 3
  kSocialSecurityTax,   // box 4
  kMedicareWages,       // box 5
  kMedicareTax,         // box 6
  kAdvanceEic,          // box 9
  kDependentCare,       // box 10
  kUncollectedTax,      // box 13 codes A, B, M and N
  kGoldenParachute,     // box 13 code K
  kSlotCount
};
}
// Form 1099-R, per copy.
namespace r1099_summary {
enum Slot : std::uint8_t {
  kOwner,
  kGross,         // box 1
  kTaxable,       // box 2a as computed
  kWithheld,      // box 4
  kIra,           // 1: an IRA or SEP distribution
  kDisability,    // 1: a disability pension
  kLumpSum,       // 1: a lump sum (all of the plan paid, capital gain part marked)
  kCapitalGain,   // box 3 of a lump sum
  kOrdinary,      // the ordinary part of a lump sum
  kPercent,       // percentage of the total distribution, 1..100
  kEarly,         // 1: an early distribution (marks the owner for Form 5329)
  kTakenBy4972,   // 1: taken by a Form 4972, so not on lines 16 and 17
  kSlotCount
};
}
// Schedule C, per copy.
namespace schc_summary {
enum Slot : std::uint8_t { kOwner, kStatutory, kNetProfit, kMeals, kSlotCount };
}
// Schedule SE, per copy.
namespace schse_summary {
enum Slot : std::uint8_t { kOwner, kNetEarnings, kTax, kSlotCount };
}
// Form 4137, per copy.
namespace f4137_summary {
enum Slot : std::uint8_t {
  kOwner,
  kUnreportedTips,         // line 3, income for Form 1040 line 7
  kTax,                    // line 16
  kSocialSecurityTips,     // line 9, for the long Schedule SE
  kMedicareTips,           // line 14
  kSlotCount
};
}
// Form 8606, per copy.
namespace f8606_summary {
enum Slot : std::uint8_t { kOwner, kTaxableDistributions, kNondeductible, kSlotCount };
}
// Form 8615, per copy.
namespace f8615_summary {
enum Slot : std::uint8_t { kTax, kSlotCount };
}
// Form 8814, per copy.
namespace f8814_summary {
enum Slot : std::uint8_t { kIncomeReported, kTax, kSlotCount };
}
// Form 4972, per copy.
namespace f4972_summary {
enum Slot : std::uint8_t { kOwner, kTax, kSlotCount };
}

// Form W-2G, per copy.
namespace w2g_summary {
enum Slot : std::uint8_t { kOwner, kWinnings, kWithheld, kSpare1, kSpare2, kSlotCount };
}
// The interest detail list, per copy (its rows summed).
namespace interest_summary {
enum Slot : std::uint8_t {
  kTaxable,        // the rows not marked tax-exempt
  kTaxExempt,      // the marked rows
  kSpouseTaxable,  // the spouse's rows not marked tax-exempt
  kSpare2,
  kSpare3,
  kSlotCount
};
}
// The dividend detail list, per copy (its rows summed).
namespace dividend_summary {
enum Slot : std::uint8_t {
  kGross,
  kCapitalGainDistributions,
  kNontaxable,
  kSpouseGross,                     // the spouse's rows
  kSpouseCapitalGainDistributions,
  kSlotCount
};
}
// The Schedule A supporting list, per copy.
namespace schasup_summary {
enum Slot : std::uint8_t { kTotal, kSpare1, kSpare2, kSlotCount };
}

// The main computation's totals. The per-person ones come in pairs, the taxpayer's first:
// slot + PersonOf(owner).
namespace totals {
enum Slot : std::uint8_t {
  kW2Wages = 0,                 // non-statutory W-2 wages, by owner
  kSocialSecurityTax = 2,       // withheld, at most $3,571.20 a W-2
  kMedicareTax = 4,             // withheld
  kSocialSecurityWages = 6,     // W-2 box 3, for the long Schedule SE
  kMedicareWages = 8,           // W-2 box 5
  kScheduleCProfit = 10,        // non-statutory Schedules C
  kStatutoryProfit = 12,        // statutory-employee Schedules C
  kFarmProfit = 14,             // Schedules F
  kK1SelfEmployment = 16,       // K-1 earnings from self-employment (non-farm)
  kK1Farm = 18,                 // K-1 farm earnings
  kForm2106 = 20,               // Form 2106 results counted as self-employment
  kNetEarnings = 22,            // for Schedule SE: farm + other self-employment
  kSelfEmploymentTax = 24,      // from the owner's Schedule SE
  kHalfSelfEmploymentTax = 26,  // line 25's part
  kEarnedIncome = 28,
  kLumpCapitalGain = 30,        // 1099-R lump sums, for Form 4972
  kLumpOrdinary = 32,
  kLumpPercent = 34,
  kIraGross = 36,               // 1099-R IRA distributions
  kIraTaxable = 38,
  kEarlyDistribution = 40,      // 1 when the person has an early distribution
  kCompensation = 42,           // wages and earned income for the IRA worksheet
  kKeogh = 44,
  // Return-wide.
  kK1Interest = 46,
  kK1Dividends,
  kK1ShortGain,
  kK1ShortLoss,
  kK1LongGain,
  kK1LongLoss,
  kK1Section1231,
  kK1Portfolio,
  kK1InvestmentInterest,
  kK1OtherIncome,
  kK1MinimumTax,
  kK1BackupWithholding,
  kW2Withholding,               // W-2 and W-2G federal withholding
  kW2DependentCare,             // box 10
  kW2AdvanceEic,                // box 9
  kW2Uncollected,               // box 13 A, B, M, N
  kW2GoldenParachute,           // box 13 K
  k1099RWithholding,
  kDisabilityPensions,          // to line 7
  kPensionsGross,               // 17a
  kPensionsTaxable,             // 17b
  kForm8814Income,              // to other income
  kForm8814Tax,                 // line 38e
  kForm8615Tax,
  kForm4972Tax,                 // line 39
  kW2GWinnings,                 // to the other income statement
  kW2GWithholding,              // with the W-2 withholding on line 54
  kTaxableDependentCare,        // Form 2441: benefits not excluded, to line 7
  kDependentCareExclusion,
  kHealthInsuranceCredit,       // the earned income credit's part that reduces medical expenses
  kTentativeMinimumTax,         // limits the child care credit
  kInterestTaxable,             // the interest and dividend lists, for Schedules B and 1
  kInterestTaxExempt,
  kDividendsGross,
  kCapitalGainDistributions,
  kNontaxableDistributions,
  kSlotCount
};
}

inline constexpr SummaryTable kReturnTotals{0, 0, 1, totals::kSlotCount};
inline constexpr SummaryTable kW2Summary{43, kReturnTotals.End(), 25, w2_summary::kSlotCount};
inline constexpr SummaryTable k1099RSummary{44, kW2Summary.End(), 15, r1099_summary::kSlotCount};
inline constexpr SummaryTable kScheduleCSummary{6, k1099RSummary.End(), 10, schc_summary::kSlotCount};
inline constexpr SummaryTable kScheduleSESummary{14, kScheduleCSummary.End(), 2, schse_summary::kSlotCount};
inline constexpr SummaryTable kForm4137Summary{22, kScheduleSESummary.End(), 2, f4137_summary::kSlotCount};
inline constexpr SummaryTable kForm8606Summary{34, kForm4137Summary.End(), 2, f8606_summary::kSlotCount};
inline constexpr SummaryTable kForm8615Summary{35, kForm8606Summary.End(), 5, f8615_summary::kSlotCount};
inline constexpr SummaryTable kForm8814Summary{36, kForm8615Summary.End(), 5, f8814_summary::kSlotCount};
inline constexpr SummaryTable kForm4972Summary{54, kForm8814Summary.End(), 2, f4972_summary::kSlotCount};
inline constexpr SummaryTable kW2GSummary{45, kForm4972Summary.End(), 10, w2g_summary::kSlotCount};
inline constexpr SummaryTable kInterestListSummary{70, kW2GSummary.End(), 5, interest_summary::kSlotCount};
inline constexpr SummaryTable kDividendListSummary{71, kInterestListSummary.End(), 5, dividend_summary::kSlotCount};
inline constexpr SummaryTable kScheduleASupportSummary{32, kDividendListSummary.End(), 10, schasup_summary::kSlotCount};
// The two qualifying children of the earned income credit, chosen from the dependents:
// calc/qualifying_children.h keeps them here.
inline constexpr std::uint16_t kQualifyingChildrenOffset = kScheduleASupportSummary.End();
inline constexpr std::uint16_t kQualifyingChildBytes = 64;
// Forms that later land put their tables here, after the last one; the block's last five
// bytes hold the document control number.
inline constexpr std::uint16_t kSummariesEnd = kQualifyingChildrenOffset + 2 * kQualifyingChildBytes;
static_assert(kSummariesEnd <= core::kReturnWideBlockBytes - 5, "the summaries overrun the return-wide block");

// The value of a slot of copy `copy` (1-based; the return totals are copy 1); 0 outside the
// table.
Amount SummaryValue(const core::System& sys, const SummaryTable& table, int copy, int slot);
void Publish(core::System& sys, const SummaryTable& table, int copy, int slot, Amount value);
// Adds to a slot (a sum beyond the stored range keeps the too-large mark of its side).
void AddTo(core::System& sys, const SummaryTable& table, int copy, int slot, Amount value);
// Zeroes one copy's values, or all of a table's.
void ClearSummary(core::System& sys, const SummaryTable& table, int copy);
void ClearSummaryTable(core::System& sys, const SummaryTable& table);

// The return totals.
inline Amount Total(const core::System& sys, int slot) { return SummaryValue(sys, kReturnTotals, 1, slot); }
inline void SetTotal(core::System& sys, int slot, Amount value) { Publish(sys, kReturnTotals, 1, slot, value); }
inline void AddToTotal(core::System& sys, int slot, Amount value) { AddTo(sys, kReturnTotals, 1, slot, value); }

// The table a form type publishes into, or null.
const SummaryTable* SummaryTableOf(std::uint8_t formType);

// Wires the store's hooks: a deleted copy's values are cleared, and when copies after it
// move down one number their values move with them.
void KeepSummariesWithCopies(core::System& sys);

}  // namespace kelvra::calc
