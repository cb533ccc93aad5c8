#include "calc/forms/sche_calc.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/passive_activities.h"
#include "forms/form_types.h"
#include "forms/sche_fields.h"

namespace kelvra::calc {

namespace sche = forms::sche;

namespace {

constexpr int kProperties = 3;

// The expense lines 5 to 18 of column A; a property's field is the column's plus its index.
constexpr std::array<sche::Field, 14> kExpenses = {sche::L5_1,  sche::L6_1,  sche::L7_1,  sche::L8_1,  sche::L9_1,
                                                   sche::L10_1, sche::L11_1, sche::L12_1, sche::L13_1, sche::L14_1,
                                                   sche::L15_1, sche::L16_1, sche::L17_1, sche::L18_1};

std::uint8_t Column(sche::Field first, int property) { return static_cast<std::uint8_t>(first + property); }

// Line 20 of the Forms 4562 hung from one property's line 20 of this copy.
Amount Form4562Depreciation(core::System& sys, int copy, std::uint8_t line) {
  Amount sum = 0;
  for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
    const core::FormCopy& c = sys.store.copies[static_cast<std::size_t>(i)];
    if (c.CopyType != kForm4562Summary.formType || c.ParentType != sche::kFormType || c.ParentOrdinal != copy ||
        c.ParentField != line) {
      continue;
    }
    sum += SummaryValue(sys, kForm4562Summary, c.Ordinal, f4562_summary::kDepreciation);
  }
  return sum;
}

// Records a passive property for Form 8582 and, once the return has that form, gives the loss
// it allows of the property's loss of the year and of its 1992 loss; nothing without the form
// (the loss then stands as the property shows it).
std::optional<Amount> PassiveAllowedLoss(core::System& sys, int copy, FormLines& lines, int property, Amount net,
                                         Amount prior, bool rental) {
  // An owner of a rental is taken to participate actively unless the answer is No.
  const bool active = !IsNo(lines.Value(Column(sche::ACTIVE_PARTICIPATION_1, property)));
  PassiveActivity activity;
  activity.group = rental && active ? kRentalActiveParticipation : kOtherPassive;
  activity.income = std::max<Amount>(net, 0);
  activity.loss = std::max<Amount>(-net, 0);
  activity.prior = std::max<Amount>(prior, 0);
  const Amount source = PassiveSource(sche::kFormType, copy, property);
  if (net == 0 && activity.prior == 0) return std::nullopt;
  std::string name = lines.Text(Column(sche::LOCATION_1, property));
  if (name.find_first_not_of(' ') == std::string::npos) name = std::string("Sch E ") + static_cast<char>('A' + property);
  RecordPassiveActivity(sys, source, name, activity);
  if (!HasCopy(sys, forms::type::F8582)) return std::nullopt;
  const auto record = FindPassiveActivity(sys, source);
  if (!record) return std::nullopt;
  return record->activity.allowed;
}

struct PropertyResult {
  Amount income = 0;  // a positive line 22
  Amount loss = 0;    // the loss counted on line 25, as a negative amount
  bool passive = false;
};

PropertyResult ComputeProperty(core::System& sys, int copy, FormLines& lines, int property) {
  const Amount rents = lines.Value(Column(sche::L3_1, property));
  const Amount royalties = lines.Value(Column(sche::L4_1, property));
  Amount listed = 0;
  for (const sche::Field f : kExpenses) listed += lines.Value(Column(f, property));
  const Amount subtotal = lines.Put(Column(sche::L19_1, property), listed);
  // Line 20 is the depreciation of the Form 4562 attached to it; without one it counts as
  // entered.
  const std::uint8_t depreciation = Column(sche::L20_1, property);
  if (lines.State(depreciation) != 0) lines.Supply(depreciation, Form4562Depreciation(sys, copy, depreciation));
  const Amount expenses = lines.Put(Column(sche::L21_1, property), subtotal + lines.Value(Column(sche::L20_1, property)));
  const Amount net = lines.Put(Column(sche::L22_1, property), rents + royalties - expenses);

  // A column without rents but with royalties is a royalty property: its loss goes to line
  // 25 straight from line 22 and line 23 stays empty.
  const bool rental = rents != 0 || royalties == 0;
  PropertyResult result;
  result.passive = IsPassiveProperty(lines.Value(Column(sche::PASSIVE_1, property)), rental);
  const bool personalUse = IsYes(lines.Value(Column(sche::PERSONAL_USE_1, property)));
  // A home used personally beyond the limit is no passive activity: its loss is simply not
  // deductible. Any other passive property goes through Form 8582, which gives back the part
  // of its loss (and of its 1992 loss) that 1993 allows.
  if (result.passive && !personalUse) {
    const Amount prior = lines.Value(static_cast<std::uint8_t>(sche::PRIOR_UNALLOWED_1 + property));
    if (const auto allowed = PassiveAllowedLoss(sys, copy, lines, property, net, prior, rental)) {
      lines.Put(Column(sche::L23_1, property), rental ? -*allowed : 0);
      result.income = std::max<Amount>(net, 0);
      result.loss = -*allowed;
      return result;
    }
  }
  if (net >= 0) {
    lines.Put(Column(sche::L23_1, property), 0);
    result.income = net;
    return result;
  }
  if (!rental) {
    lines.Put(Column(sche::L23_1, property), 0);
    result.loss = net;
    return result;
  }
  // A home used personally beyond the limit deducts its expenses only up to its rents.
  result.loss = lines.Put(Column(sche::L23_1, property), personalUse ? 0 : net);
  return result;
}

}  // namespace

bool IsPassiveProperty(Amount answer, bool rental) {
  if (IsYes(answer)) return true;
  if (IsNo(answer)) return false;
  return rental;
}

void CalcScheduleE(core::System& sys, int copy) {
  FormLines lines(sys, sche::kFormType);
  Amount income = 0;
  Amount losses = 0;
  Amount nonpassive = 0;
  for (int property = 0; property < kProperties; ++property) {
    const PropertyResult r = ComputeProperty(sys, copy, lines, property);
    income += r.income;
    losses += r.loss;
    if (!r.passive) nonpassive += r.income + r.loss;
  }
  const Amount total = lines.Put(sche::L26, lines.Put(sche::L24, income) + lines.Put(sche::L25, losses));

  Publish(sys, kScheduleESummary, copy, sche_summary::kResult, total);
  Publish(sys, kScheduleESummary, copy, sche_summary::kNonpassive, nonpassive);
}

}  // namespace kelvra::calc
