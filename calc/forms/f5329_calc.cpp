#include "calc/forms/f5329_calc.h"

#include <algorithm>
#include <array>

#include "calc/attached_copies.h"
#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/f1099r_calc.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "core/form_access.h"
#include "forms/f5329_fields.h"

namespace kelvra::calc {

namespace f = forms::f5329;

namespace {

constexpr std::int32_t kExcessContributionRate = 600;
constexpr std::int32_t kEarlyDistributionRate = 1000;
constexpr std::int32_t kExcessAccumulationRate = 5000;
constexpr std::int32_t kExcessDistributionRate = 1500;

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// Part I: the 6% tax on what stays in the IRA beyond the contribution limits. An IRA value
// left blank does not limit the tax.
Amount ComputeExcessContributions(FormLines& lines, char roundToDollars) {
  const Amount l6 = lines.Put(f::L6, lines.Value(f::L3) + lines.Value(f::L4) + lines.Value(f::L5));
  const Amount l7 = lines.Put(f::L7, NotBelowZero(lines.Value(f::L2) - l6));
  const Amount l8 = lines.Put(f::L8, lines.Value(f::L1) + l7);
  const Amount value = lines.Value(f::IRA_VALUE);
  const Amount base = value > 0 ? std::min(l8, value) : l8;
  return lines.Put(f::L9, ApplyRate(NotBelowZero(base), kExcessContributionRate, roundToDollars));
}

// Part II: the 10% tax on early distributions not excepted.
Amount ComputeEarlyDistributions(FormLines& lines, const EarlyDistributions& early, char roundToDollars) {
  const Amount l10 = lines.Put(f::L10, early.total);
  const Amount l11 = lines.Put(f::L11, std::min(early.excepted + lines.Value(f::L11_OTHER), NotBelowZero(l10)));
  const Amount l12 = lines.Put(f::L12, NotBelowZero(l10 - l11));
  return lines.Put(f::L13, ApplyRate(l12, kEarlyDistributionRate, roundToDollars));
}

// Part III: the 50% tax on a required distribution not taken.
Amount ComputeExcessAccumulation(FormLines& lines, char roundToDollars) {
  const Amount l16 = lines.Put(f::L16, NotBelowZero(lines.Value(f::L14) - lines.Value(f::L15)));
  return lines.Put(f::L17, ApplyRate(l16, kExcessAccumulationRate, roundToDollars));
}

// Part IV: the 15% tax on distributions above the threshold, a lump sum above five times
// it, less the 10% tax already charged on the same amounts.
Amount ComputeExcessDistributions(FormLines& lines, char roundToDollars) {
  const Amount l20 = lines.Put(f::L20, NotBelowZero(lines.Value(f::L18) - lines.Value(f::L19)));
  const bool grandfather = IsChecked(lines.Value(f::GRANDFATHER));
  const Amount l21 = lines.Put(f::L21, grandfather ? kGrandfatherThreshold : kExcessDistributionThreshold);
  const Amount lumpSumExcess = NotBelowZero(lines.Value(f::L22) - kLumpSumThresholdFactor * l21);
  const Amount l23 = lines.Put(f::L23, NotBelowZero(l20 - l21) + lumpSumExcess);
  const Amount l24 = lines.Put(f::L24, ApplyRate(l23, kExcessDistributionRate, roundToDollars));
  return lines.Put(f::L25, NotBelowZero(l24 - std::min(NotBelowZero(lines.Value(f::L24_OFFSET)), l24)));
}

// The owner codes the copies hold, one per copy, in number order.
std::array<Amount, 2> OwnersOfCopies(core::System& sys, int count) {
  std::array<Amount, 2> owners{0, 0};
  for (int n = 1; n <= std::min(count, 2); ++n) {
    if (MakeCopyLive(sys, f::kFormType, n)) owners[static_cast<std::size_t>(n - 1)] = FormLines(sys, f::kFormType).Value(f::OWNER);
  }
  return owners;
}

}  // namespace

EarlyDistributions EarlyDistributionsOf(const core::System& sys, int person) {
  using namespace r1099_summary;
  EarlyDistributions early;
  const int copies = PublishedCopies(sys, k1099RSummary);
  for (int n = 1; n <= copies; ++n) {
    const Amount mark = SummaryValue(sys, k1099RSummary, n, kEarly);
    if (mark == 0 || PersonOf(SummaryValue(sys, k1099RSummary, n, kOwner)) != person) continue;
    const Amount taxable = SummaryValue(sys, k1099RSummary, n, kTaxable);
    early.total += taxable;
    if (mark == kExceptedEarly) early.excepted += taxable;
  }
  return early;
}

void CalcForm5329(core::System& sys, int copy) {
  FormLines lines(sys, f::kFormType);
  MainLines main(sys);
  const char roundToDollars = sys.options.RoundToDollars;

  // The second copy is the spouse's unless the preparer says otherwise.
  const Amount owner = SettleOwner(lines, f::OWNER, copy == 2 ? kSpouseOwner : kTaxpayerOwner);
  lines.PutText(f::NAME, OwnerName(main, owner));
  lines.PutText(f::SSN, OwnerSsn(main, owner));

  const Amount total = ComputeExcessContributions(lines, roundToDollars) +
                       ComputeEarlyDistributions(lines, EarlyDistributionsOf(sys, PersonOf(owner)), roundToDollars) +
                       ComputeExcessAccumulation(lines, roundToDollars) +
                       ComputeExcessDistributions(lines, roundToDollars);
  lines.Put(f::L26, total);
}

Amount ComputeRetirementPlanTaxes(core::System& sys) {
  KeepCurrentCopy keep(sys);
  std::array<Amount, 2> owners = OwnersOfCopies(sys, CopyCountOf(sys, f::kFormType));
  // A copy is added for each person with an early distribution and no copy of his own; a
  // copy whose owner is still blank (one just added) is given to the first such person.
  for (int person = 0; person < 2; ++person) {
    const Amount code = person == 0 ? kTaxpayerOwner : kSpouseOwner;
    if (owners[0] == code || owners[1] == code || Total(sys, totals::kEarlyDistribution + person) == 0) continue;
    const int count = std::min(CopyCountOf(sys, f::kFormType), 2);
    int n = 0;
    for (int c = 1; c <= count && n == 0; ++c) {
      const Amount o = owners[static_cast<std::size_t>(c - 1)];
      if (o != kTaxpayerOwner && o != kSpouseOwner) n = c;
    }
    if (n == 0) {
      if (count >= 2 || AddFormCopy(sys, f::kFormType) <= 0) break;
      n = count + 1;
    }
    if (!MakeCopyLive(sys, f::kFormType, n)) break;
    owners[static_cast<std::size_t>(n - 1)] = FormLines(sys, f::kFormType).Put(f::OWNER, code);
  }
  Amount sum = 0;
  for (int n = 1; n <= CopyCountOf(sys, f::kFormType); ++n) {
    ComputeCopyAt(sys, core::FindCopy(sys, f::kFormType, n));
    if (MakeCopyLive(sys, f::kFormType, n)) sum += FormLines(sys, f::kFormType).Value(f::L26);
  }
  return sum;
}

}  // namespace kelvra::calc
