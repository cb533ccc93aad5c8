// The penalty for underpaid 1993 estimated tax as pure functions over plain records: the
// interest of one amount over a number of days, the four installments credited with the
// payments in date order, each underpayment charged from its due date to the payment that
// covers it, split at the ends of the rate periods, and the short method.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calc/amount.h"

namespace kelvra::calc {

inline constexpr int kInstallments = 4;
inline constexpr int kRatePeriods = 3;

// The installment due dates and the ends of the rate periods (the last one the day the
// penalty stops running, 04/15/94), as day numbers.
std::array<std::int32_t, kInstallments> InstallmentDueDays();
std::array<std::int32_t, kRatePeriods> RatePeriodEndDays();
std::int32_t PenaltyEndDay();

// The day the penalty stops for an underpayment no payment covers: the filing date (when it
// is a date; the tax still owed is paid with the return) or 04/15/94, whichever is earlier.
// A return filed late does not make the penalty run longer.
std::int32_t ChargedUntilDay(std::int32_t filingDay);

// Interest at 7% a year on `amount` for `days`, truncated to cents.
Amount PenaltyOn(Amount amount, std::int32_t days);

// A payment credited on a day: an estimated payment, or a part of the tax withheld.
struct DatedPayment {
  std::int32_t day = 0;
  Amount amount = 0;
};

// One column of the regular method: the lines of the installment and its penalty.
struct InstallmentColumn {
  Amount required = 0;     // line 21
  Amount paid = 0;         // line 22: payments credited after the previous due date, up to this one
  Amount carried = 0;      // line 23: the overpayment of the previous column
  Amount available = 0;    // line 24
  Amount previousDue = 0;  // line 25: the previous column's unpaid underpayments
  Amount applied = 0;      // line 26
  Amount stillDue = 0;     // line 27: earlier underpayments this column's payments did not cover
  Amount underpayment = 0; // line 28
  Amount overpayment = 0;  // line 29
  // Lines 30 to 35: the days the underpayment (its last part to be paid) runs in each rate
  // period, and the penalty of all its parts in each period.
  std::array<std::int32_t, kRatePeriods> days{};
  std::array<Amount, kRatePeriods> penalty{};
};

struct RegularMethod {
  std::array<InstallmentColumn, kInstallments> columns{};
  Amount penalty = 0;  // line 36, before rounding
};

// The regular method: each installment is credited first with the overpayment carried from
// the previous one and the payments made by its due date; a payment pays the oldest
// underpayment still open before it counts for a later installment. An underpayment no
// payment covers is charged until `chargedUntil`.
RegularMethod ComputeRegularMethod(const std::array<Amount, kInstallments>& required,
                                   std::vector<DatedPayment> payments, std::int32_t chargedUntil);

// The short method's lines 18 to 20: the underpayment times .04655, less .00019 times the
// underpayment and the days before 04/15/94 on which it was paid; not below 0.
struct ShortMethod {
  Amount factor = 0;     // line 18
  Amount paidEarly = 0;  // line 19
  Amount penalty = 0;    // line 20
};
ShortMethod ComputeShortMethod(Amount underpayment, std::int32_t paidDay);

}  // namespace kelvra::calc
