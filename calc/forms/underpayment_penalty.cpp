#include "calc/forms/underpayment_penalty.h"

#include <algorithm>
#include <deque>

#include "calc/day_number.h"

namespace kelvra::calc {

namespace {

// The factors of the penalty as the decimal fractions the form prints, applied in integer
// arithmetic and truncated to cents: 7% a year times the day factor .0027397 (1/365), the
// short method's .04655 (a year's interest on an underpayment of every installment) and its
// .00019 given back for each day the underpayment was paid before 04/15/94. (Binary floating
// point would make 1,000.00 x .04655 come out 46.54.)
constexpr std::int64_t kDailyRate = 7 * 27'397;  // .07 x .0027397 = 191,779 / 10^9
constexpr std::int64_t kDailyRateScale = 1'000'000'000;
constexpr std::int64_t kShortMethodFactor = 4'655;         // per 100,000
constexpr std::int64_t kShortMethodDayFactor = 19;         // per 100,000
constexpr std::int64_t kShortMethodScale = 100'000;

Amount Truncated(std::int64_t product, std::int64_t scale) { return static_cast<Amount>(product / scale); }

// An underpayment not yet paid: what is left of it, the column it belongs to and the day it
// started to run.
struct OpenUnderpayment {
  int column = 0;
  Amount amount = 0;
  std::int32_t since = 0;
};

// Charges `amount` of a column's underpayment from `since` to `until` into the column's rate
// periods.
void Charge(InstallmentColumn& column, Amount amount, std::int32_t since, std::int32_t until) {
  const auto ends = RatePeriodEndDays();
  std::int32_t periodStart = 0;
  for (int p = 0; p < kRatePeriods; ++p) {
    const std::int32_t from = std::max(since, periodStart);
    const std::int32_t to = std::min(until, ends[static_cast<std::size_t>(p)]);
    const std::int32_t days = std::max(to - from, 0);
    column.days[static_cast<std::size_t>(p)] = days;
    column.penalty[static_cast<std::size_t>(p)] += PenaltyOn(amount, days);
    periodStart = ends[static_cast<std::size_t>(p)];
  }
}

// A payment on `day` pays the open underpayments, oldest first; returns what is left of it.
Amount PayOpen(std::deque<OpenUnderpayment>& open, RegularMethod& r, Amount amount, std::int32_t day,
               std::int32_t chargedUntil) {
  const std::int32_t until = std::min(day, chargedUntil);
  while (amount > 0 && !open.empty()) {
    OpenUnderpayment& u = open.front();
    const Amount part = std::min(amount, u.amount);
    Charge(r.columns[static_cast<std::size_t>(u.column)], part, u.since, until);
    u.amount -= part;
    amount -= part;
    if (u.amount == 0) open.pop_front();
  }
  return amount;
}

Amount OpenTotal(const std::deque<OpenUnderpayment>& open) {
  Amount total = 0;
  for (const OpenUnderpayment& u : open) total += u.amount;
  return total;
}

}  // namespace

std::array<std::int32_t, kInstallments> InstallmentDueDays() {
  return {DayNumber("04/15/93"), DayNumber("06/15/93"), DayNumber("09/15/93"), DayNumber("01/15/94")};
}

std::array<std::int32_t, kRatePeriods> RatePeriodEndDays() {
  return {DayNumber("09/30/93"), DayNumber("12/31/93"), PenaltyEndDay()};
}

std::int32_t PenaltyEndDay() { return DayNumber("04/15/94"); }

std::int32_t ChargedUntilDay(std::int32_t filingDay) {
  return filingDay > 0 ? std::min(filingDay, PenaltyEndDay()) : PenaltyEndDay();
}

Amount PenaltyOn(Amount amount, std::int32_t days) {
  if (amount <= 0 || days <= 0) return 0;
  return Truncated(std::int64_t{amount} * days * kDailyRate, kDailyRateScale);
}

RegularMethod ComputeRegularMethod(const std::array<Amount, kInstallments>& required,
                                   std::vector<DatedPayment> payments, std::int32_t chargedUntil) {
  std::stable_sort(payments.begin(), payments.end(),
                   [](const DatedPayment& a, const DatedPayment& b) { return a.day < b.day; });
  const auto due = InstallmentDueDays();
  RegularMethod r;
  std::deque<OpenUnderpayment> open;
  Amount overpayment = 0;
  std::size_t next = 0;
  for (int i = 0; i < kInstallments; ++i) {
    InstallmentColumn& c = r.columns[static_cast<std::size_t>(i)];
    c.required = required[static_cast<std::size_t>(i)];
    c.carried = overpayment;
    c.previousDue = OpenTotal(open);
    // The payments of the period pay the earlier underpayments first.
    for (; next < payments.size() && payments[next].day <= due[static_cast<std::size_t>(i)]; ++next) {
      if (payments[next].amount <= 0) continue;
      c.paid += payments[next].amount;
      overpayment += PayOpen(open, r, payments[next].amount, payments[next].day, chargedUntil);
    }
    c.available = c.paid + c.carried;
    c.applied = i == 0 ? c.paid : std::max<Amount>(c.available - c.previousDue, 0);
    c.stillDue = c.applied == 0 ? c.previousDue - c.available : 0;
    if (c.required >= c.applied) {
      c.underpayment = c.required - c.applied;
      overpayment = 0;
      if (c.underpayment > 0) open.push_back({i, c.underpayment, due[static_cast<std::size_t>(i)]});
    } else {
      c.overpayment = c.applied - c.required;
      overpayment = c.overpayment;
    }
  }
  // Payments after the last due date pay what is still open; the rest runs to the end.
  for (; next < payments.size(); ++next) {
    if (payments[next].amount > 0) PayOpen(open, r, payments[next].amount, payments[next].day, chargedUntil);
  }
  PayOpen(open, r, OpenTotal(open), chargedUntil, chargedUntil);
  for (const InstallmentColumn& c : r.columns) {
    for (const Amount p : c.penalty) r.penalty += p;
  }
  return r;
}

ShortMethod ComputeShortMethod(Amount underpayment, std::int32_t paidDay) {
  ShortMethod s;
  if (underpayment <= 0) return s;
  s.factor = Truncated(std::int64_t{underpayment} * kShortMethodFactor, kShortMethodScale);
  const std::int32_t daysEarly = paidDay > 0 ? std::max(PenaltyEndDay() - paidDay, 0) : 0;
  s.paidEarly = Truncated(std::int64_t{underpayment} * daysEarly * kShortMethodDayFactor, kShortMethodScale);
  s.penalty = std::max<Amount>(s.factor - s.paidEarly, 0);
  return s;
}

}  // namespace kelvra::calc
