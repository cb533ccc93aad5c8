#include "calc/forms/f8829_calc.h"

#include <algorithm>
#include <cstdint>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/day_number.h"
#include "calc/depreciation/real_property_rate.h"
#include "calc/form_lines.h"
#include "calc/rounding.h"
#include "core/form_access.h"
#include "forms/f8829_fields.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace f = forms::f8829;

namespace {

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// A percentage in hundredths of a percent, at most 100%.
constexpr std::int32_t kWhole = 10'000;

// amount x rate, the rate in thousandths of a percent (3.175% is 3175), to whole cents.
Amount ApplyThousandths(Amount amount, std::int32_t rate, char round) {
  return RoundAmount(ToAmount(RoundHalfAwayFromZero(static_cast<double>(amount) * rate / 100'000.0)), round);
}

std::int32_t BusinessPercentage(FormLines& lines) {
  const auto area = static_cast<std::int32_t>(
      lines.Put(f::L3, std::min(RatioBP(lines.Value(f::L1), lines.Value(f::L2)), kWhole)));
  const Amount hours = lines.Value(f::L4);
  if (hours <= 0) {
    lines.Put(f::L6, 0);
    return static_cast<std::int32_t>(lines.Put(f::L7, area));
  }
  const Amount available = lines.Put(f::L5, lines.Value(f::L5) > 0 ? lines.Value(f::L5) : kHoursInYear);
  const auto used = static_cast<std::int32_t>(lines.Put(f::L6, std::min(RatioBP(hours, available), kWhole)));
  return static_cast<std::int32_t>(
      lines.Put(f::L7, static_cast<Amount>(RoundHalfAwayFromZero(static_cast<double>(area) * used / kWhole))));
}

// Part III: the business part of the building depreciated at the rate for its date of
// service; a home in service before 1987 keeps the rate the preparer enters.
Amount HomeDepreciation(FormLines& lines, std::int32_t percentage, char round) {
  const Amount building = lines.Put(f::L37, NotBelowZero(lines.Value(f::L35) - lines.Value(f::L36)));
  const Amount basis = lines.Put(f::L38, ApplyRate(building, percentage, round));
  const std::int32_t inService = DayNumber(lines.Text(f::IN_SERVICE));
  if (inService > 0) {
    const std::string_view rate = RealPropertyRate(inService);
    if (!rate.empty()) lines.PutText(f::L39, rate);
  }
  const std::int32_t rate = RealPropertyRateThousandths(lines.Text(f::L39));
  // The home's Form 4562 line hangs from line 40 and shows what is figured here.
  return lines.Supply(f::L40, ApplyThousandths(basis, rate, round));
}

}  // namespace

void CalcForm8829(core::System& sys, int copy) {
  FormLines lines(sys, f::kFormType);
  const char round = sys.options.RoundToDollars;
  const std::int32_t percentage = BusinessPercentage(lines);
  const Amount income = lines.Put(f::L8, SummaryValue(sys, kForm8829Summary, copy, f8829_summary::kIncomeLimit));
  const auto business = [&](Amount whole) { return ApplyRate(whole, percentage, round); };

  // Mortgage interest, taxes and casualty losses are deductible whatever the income.
  const Amount directFirst = lines.Put(f::L12A, lines.Value(f::L9A) + lines.Value(f::L10A) + lines.Value(f::L11A));
  const Amount indirectFirst = lines.Put(f::L12B, lines.Value(f::L9B) + lines.Value(f::L10B) + lines.Value(f::L11B));
  const Amount first = lines.Put(f::L14, directFirst + lines.Put(f::L13, business(indirectFirst)));
  const Amount left = lines.Put(f::L15, NotBelowZero(income - first));

  Amount directOperating = 0;
  Amount indirectOperating = 0;
  for (const auto& [a, b] : {std::pair{f::L16A, f::L16B}, std::pair{f::L17A, f::L17B}, std::pair{f::L18A, f::L18B},
                             std::pair{f::L19A, f::L19B}, std::pair{f::L20A, f::L20B}}) {
    directOperating += lines.Value(a);
    indirectOperating += lines.Value(b);
  }
  lines.Put(f::L21A, directOperating);
  lines.Put(f::L21B, indirectOperating);
  const Amount operating =
      lines.Put(f::L24, lines.Value(f::L21A) + lines.Put(f::L22, business(lines.Value(f::L21B))) + lines.Value(f::L23));
  const Amount allowedOperating = lines.Put(f::L25, std::min(left, operating));
  const Amount limit = lines.Put(f::L26, left - allowedOperating);

  const Amount depreciation = lines.Put(f::L28, HomeDepreciation(lines, percentage, round));
  const Amount excess = lines.Put(f::L30, lines.Value(f::L27) + depreciation + lines.Value(f::L29));
  const Amount allowedExcess = lines.Put(f::L31, std::min(limit, excess));
  const Amount total = lines.Put(f::L32, first + allowedOperating + allowedExcess);
  const Amount deduction = lines.Put(f::L34, total - lines.Value(f::L33));
  lines.Put(f::L41, NotBelowZero(operating - allowedOperating));
  lines.Put(f::L42, NotBelowZero(excess - allowedExcess));

  Publish(sys, kForm8829Summary, copy, f8829_summary::kDeduction, deduction);
  Publish(sys, kForm8829Summary, copy, f8829_summary::kBusinessBasis, lines.Value(f::L38));
  Publish(sys, kForm8829Summary, copy, f8829_summary::kDepreciation, depreciation);
  const std::int32_t inService = DayNumber(lines.Text(f::IN_SERVICE));
  Publish(sys, kForm8829Summary, copy, f8829_summary::kThirtyNineYears, inService > DayNumber("05-12-93") ? 1 : 0);
}

std::optional<Amount> ComputeHomeOffice(core::System& sys, int scheduleCopy, Amount tentativeProfit) {
  std::optional<Amount> sum;
  // The type's own copies, in number order: a return without a home office looks at none.
  const int count = CopyCountOf(sys, f::kFormType);
  for (int copy = 1; copy <= count; ++copy) {
    const int index = core::FindCopy(sys, f::kFormType, copy);
    if (index <= 0) break;
    const core::FormCopy& c = sys.store.copies[static_cast<std::size_t>(index)];
    if (c.ParentType != forms::type::SCHC || c.ParentOrdinal != scheduleCopy) continue;
    Publish(sys, kForm8829Summary, copy, f8829_summary::kIncomeLimit, tentativeProfit);
    ComputeCopyAt(sys, index);
    sum = sum.value_or(0) + SummaryValue(sys, kForm8829Summary, copy, f8829_summary::kDeduction);
  }
  return sum;
}

}  // namespace kelvra::calc
