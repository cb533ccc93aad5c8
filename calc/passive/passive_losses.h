// The passive activity loss limitation of Form 8582 as pure functions over plain records: the
// totals of the two groups of activities, the $25,000 special allowance for rental real
// estate with active participation, phased out by half of modified adjusted gross income
// above $100,000, and the allocation of the allowance and of the losses not allowed back to
// each activity (worksheets 3, 4 and 5 of the form), whose unallowed part carries to 1994.
#pragma once

#include <cstdint>
#include <span>

#include "calc/amount.h"

namespace kelvra::calc {

// The groups of the form: rental real estate with active participation (lines 1a to 1d, the
// special allowance) and every other passive activity (lines 2a to 2d).
inline constexpr char kRentalActiveParticipation = '1';
inline constexpr char kOtherPassive = '2';

// $150,000 less modified AGI, halved, gives the allowance: at most $25,000, or $12,500 for a
// married person filing separately who lived apart from the spouse all year.
inline constexpr Amount kPhaseOutEnd = 15'000'000;
inline constexpr Amount kPhaseOutEndSeparate = 7'500'000;
inline constexpr std::int32_t kPhaseOutRate = 5000;

struct PassiveActivity {
  char group = kOtherPassive;
  // The year's figures, each as a positive amount.
  Amount income = 0;
  Amount loss = 0;
  Amount prior = 0;  // the loss not allowed in 1992
  // What the allocation finds.
  Amount allowance = 0;     // its part of the special allowance
  std::int32_t ratio = 0;   // its share of the losses not allowed, in ten-thousandths
  Amount unallowed = 0;     // carried over to 1994
  Amount allowed = 0;       // of its loss and prior loss, what 1993 deducts

  // The overall gain (positive) or loss (negative) of the activity.
  Amount Net() const { return income - loss - prior; }
};

struct PassiveLossLines {
  Amount l1a = 0, l1b = 0, l1c = 0, l1d = 0;
  Amount l2a = 0, l2b = 0, l2c = 0, l2d = 0;
  Amount l3 = 0;
  Amount l4 = 0, l5 = 0, l6 = 0, l7 = 0, l8 = 0, l9 = 0;
  Amount l10 = 0, l11 = 0;
};

// Lines 1a to 3 from the activities: the b and c lines as positive amounts, the d lines and
// line 3 combined (negative for a loss).
void TotalPassiveActivities(std::span<const PassiveActivity> activities, PassiveLossLines& lines);

// Line 5: $150,000; for status '3' $75,000 when the taxpayer lived apart from the spouse all
// year and 0 when they lived together at any time.
Amount PhaseOutEnd(char filingStatus, bool livedWithSpouse);

// Lines 4 and 7 to 11 from lines 1a to 3, 5 and 6 (modified AGI, not below 0). Line 4 and the
// allowance are 0 unless line 3 and line 1d are both losses.
void ComputeSpecialAllowance(PassiveLossLines& lines, char roundToDollars);

// Worksheets 3 to 5: the special allowance (line 9) shared among the losses of group 1, the
// losses not allowed (line 3's loss less line 9) shared among every activity's remaining
// loss, each in proportion to its loss with its ratio shown in ten-thousandths, the last
// activity taking what the others leave so that the ratios add to 1.0000 and the amounts to
// the total; each activity's allowed loss follows.
void AllocatePassiveLosses(std::span<PassiveActivity> activities, const PassiveLossLines& lines, char roundToDollars);

}  // namespace kelvra::calc
