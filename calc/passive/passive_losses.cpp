#include "calc/passive/passive_losses.h"

#include <algorithm>
#include <vector>

#include "calc/rounding.h"

namespace kelvra::calc {

namespace {

// Shares `total` among the activities by their weights. Each gets its ratio in
// ten-thousandths, the last 10,000 less the others so that they add to 1.0000; the amounts
// follow the weights themselves (a four-place ratio of 0.3334 would give the last of three
// equal losses more than its loss), rounded to the cent (and to the dollar when returns are
// rounded), the last taking the rest so that they add to the total.
struct Share {
  PassiveActivity* activity;
  Amount weight;
};

template <class Put>
void Spread(const std::vector<Share>& shares, Amount total, char roundToDollars, Put put) {
  Amount weights = 0;
  for (const Share& s : shares) weights += s.weight;
  std::int32_t ratios = 0;
  Amount given = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const bool last = i + 1 == shares.size();
    const std::int32_t ratio = last ? 10000 - ratios : RatioBP(shares[i].weight, weights);
    Amount amount = last ? total - given
                         : RoundAmount(ToAmount(RoundHalfAwayFromZero(static_cast<double>(total) *
                                                                      static_cast<double>(shares[i].weight) /
                                                                      static_cast<double>(weights))),
                                       roundToDollars);
    amount = std::clamp<Amount>(amount, 0, shares[i].weight);
    ratios += ratio;
    given += amount;
    put(*shares[i].activity, ratio, amount);
  }
}

}  // namespace

void TotalPassiveActivities(std::span<const PassiveActivity> activities, PassiveLossLines& lines) {
  lines.l1a = lines.l1b = lines.l1c = lines.l2a = lines.l2b = lines.l2c = 0;
  for (const PassiveActivity& a : activities) {
    const bool rental = a.group == kRentalActiveParticipation;
    (rental ? lines.l1a : lines.l2a) += a.income;
    (rental ? lines.l1b : lines.l2b) += a.loss;
    (rental ? lines.l1c : lines.l2c) += a.prior;
  }
  lines.l1d = lines.l1a - lines.l1b - lines.l1c;
  lines.l2d = lines.l2a - lines.l2b - lines.l2c;
  lines.l3 = lines.l1d + lines.l2d;
}

Amount PhaseOutEnd(char filingStatus, bool livedWithSpouse) {
  if (filingStatus != '3') return kPhaseOutEnd;
  return livedWithSpouse ? 0 : kPhaseOutEndSeparate;
}

void ComputeSpecialAllowance(PassiveLossLines& lines, char roundToDollars) {
  lines.l6 = std::max<Amount>(lines.l6, 0);
  if (lines.l3 < 0 && lines.l1d < 0) {
    lines.l4 = -std::max(lines.l1d, lines.l3);
    lines.l7 = std::max<Amount>(lines.l5 - lines.l6, 0);
    // Half of line 7, at most $25,000: a sixth of the $150,000 of line 5 ($12,500 of $75,000).
    lines.l8 = std::min(ApplyRate(lines.l7, kPhaseOutRate, roundToDollars), lines.l5 / 6);
    lines.l9 = std::min(lines.l4, lines.l8);
  } else {
    lines.l4 = lines.l7 = lines.l8 = lines.l9 = 0;
  }
  lines.l10 = lines.l1a + lines.l2a;
  lines.l11 = lines.l9 + lines.l10;
}

void AllocatePassiveLosses(std::span<PassiveActivity> activities, const PassiveLossLines& lines, char roundToDollars) {
  for (PassiveActivity& a : activities) {
    a.allowance = 0;
    a.ratio = 0;
    a.unallowed = 0;
    a.allowed = a.loss + a.prior;
  }
  // Net passive income (or none) allows every loss.
  if (lines.l3 >= 0) return;

  std::vector<Share> shares;
  if (lines.l9 > 0) {
    for (PassiveActivity& a : activities) {
      if (a.group == kRentalActiveParticipation && a.Net() < 0) shares.push_back({&a, -a.Net()});
    }
    Spread(shares, lines.l9, roundToDollars, [](PassiveActivity& a, std::int32_t, Amount amount) { a.allowance = amount; });
  }

  const Amount notAllowed = -lines.l3 - lines.l9;
  if (notAllowed <= 0) return;
  shares.clear();
  for (PassiveActivity& a : activities) {
    const Amount remaining = -a.Net() - a.allowance;
    if (remaining > 0) shares.push_back({&a, remaining});
  }
  Spread(shares, notAllowed, roundToDollars, [](PassiveActivity& a, std::int32_t ratio, Amount amount) {
    a.ratio = ratio;
    a.unallowed = amount;
    a.allowed = a.loss + a.prior - amount;
  });
}

}  // namespace kelvra::calc
