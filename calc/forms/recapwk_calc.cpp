#include "calc/forms/recapwk_calc.h"

#include <algorithm>
#include <array>

#include "calc/day_number.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/recapwk_fields.h"

namespace kelvra::calc {

namespace W = forms::recapwk;

namespace {

constexpr int kProperties = W::rows::BASIS;
constexpr std::int32_t kThreeYearQualified = 6000;
constexpr std::int32_t kFullQualified = 10000;
constexpr std::array<std::int32_t, 3> kThreeYearRecapture = {10000, 6600, 3300};
constexpr std::array<std::int32_t, 5> kOtherRecapture = {10000, 8000, 6000, 4000, 2000};

// Field k (from 0) of a column whose first field is `first`.
std::uint8_t Of(std::uint8_t first, int k) { return static_cast<std::uint8_t>(first + k); }

// One property's lines 5 to 12; returns its recapture.
Amount ComputeProperty(FormLines& wk, int k, char round) {
  const std::int32_t recoveryClass = static_cast<std::int32_t>(wk.Value(Of(W::CLASS_1, k)));
  // A column without a basis is no property: its lines stay empty.
  const Amount basis = wk.Value(Of(W::BASIS_1, k));
  const Amount percent = wk.Put(Of(W::QUALIFIED_PERCENT_1, k), basis != 0 ? QualifiedInvestmentPercent(recoveryClass) : 0);
  const Amount investment =
      wk.Put(Of(W::QUALIFIED_INVESTMENT_1, k), ApplyRate(basis, static_cast<std::int32_t>(percent), round));
  Amount rate = wk.Value(Of(W::CREDIT_RATE_1, k));
  if (rate == 0 && investment != 0) rate = wk.Put(Of(W::CREDIT_RATE_1, k), kRegularCreditRate);
  const Amount credit = wk.Put(Of(W::ORIGINAL_CREDIT_1, k), ApplyRate(investment, static_cast<std::int32_t>(rate), round));
  const Amount years = wk.Put(Of(W::FULL_YEARS_1, k), FullYearsHeld(wk.Text(Of(W::PLACED_IN_SERVICE_1, k)),
                                                                    wk.Text(Of(W::CEASED_1, k))));
  const Amount recapture = wk.Put(Of(W::RECAPTURE_PERCENT_1, k),
                                  credit != 0 ? RecapturePercent(recoveryClass, static_cast<std::int32_t>(years)) : 0);
  return wk.Put(Of(W::RECAPTURE_1, k), ApplyRate(credit, static_cast<std::int32_t>(recapture), round));
}

}  // namespace

std::int32_t QualifiedInvestmentPercent(std::int32_t recoveryClass) {
  return recoveryClass == kThreeYearClass ? kThreeYearQualified : kFullQualified;
}

std::int32_t RecapturePercent(std::int32_t recoveryClass, std::int32_t fullYears) {
  if (fullYears < 0) fullYears = 0;
  const auto index = static_cast<std::size_t>(fullYears);
  if (recoveryClass == kThreeYearClass) return index < kThreeYearRecapture.size() ? kThreeYearRecapture[index] : 0;
  return index < kOtherRecapture.size() ? kOtherRecapture[index] : 0;
}

void CalcRecaptureWorksheet(core::System& sys, int) {
  FormLines wk(sys, W::kFormType);
  const char round = sys.options.RoundToDollars;
  Amount total = 0;
  for (int k = 0; k < kProperties; ++k) total += ComputeProperty(wk, k, round);
  const Amount l13 = wk.Put(W::L13, total);
  const Amount tax = wk.Put(W::L15, std::max<Amount>(l13 - wk.Value(W::L14), 0));
  MainLines(sys).Supply(forms::f1040::L49, tax);
}

}  // namespace kelvra::calc
