#include "calc/forms/k1_activities.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "calc/copy_summary.h"
#include "calc/copy_runs.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_calc.h"
#include "calc/forms/passive_activities.h"
#include "forms/form_types.h"
#include "forms/k1_fields.h"

namespace kelvra::calc {

namespace {

Amount Item(const core::System& sys, int copy, int slot) { return SummaryValue(sys, kK1Summary, copy, slot); }

bool IsPassiveRecord(const core::System& sys, int copy) { return Item(sys, copy, k1_summary::kNonpassive) == 0; }

// The activity's own result: its ordinary income and its rental results; a passive record's
// section 179 deduction is part of its passive loss.
Amount ActivityResult(const core::System& sys, int copy, bool passive) {
  using namespace k1_summary;
  const Amount result = Item(sys, copy, kOrdinary) + Item(sys, copy, kRentalRealEstate) + Item(sys, copy, kOtherRental);
  return passive ? result - Item(sys, copy, kSection179) : result;
}

Amount SourceOf(int copy) { return PassiveSource(forms::type::K1, copy, 0); }

// The entity's name and number of each record, in the records' order.
std::vector<std::pair<std::string, std::string>> EntityNames(core::System& sys) {
  std::vector<std::pair<std::string, std::string>> names;
  ForEachCopy(sys, forms::type::K1, [&](FormLines& lines, const core::FormCopy&) {
    names.emplace_back(lines.Text(forms::k1::ENTITY_NAME), lines.Text(forms::k1::EIN));
  });
  return names;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void RecordK1PassiveActivities(core::System& sys) {
  const auto names = EntityNames(sys);
  for (int n = 1; n <= PublishedCopies(sys, kK1Summary); ++n) {
    if (!IsPassiveRecord(sys, n)) continue;
    const Amount net = ActivityResult(sys, n, true);
    PassiveActivity activity;
    activity.group = kOtherPassive;
    activity.income = std::max<Amount>(net, 0);
    activity.loss = std::max<Amount>(-net, 0);
    activity.prior = std::max<Amount>(Item(sys, n, k1_summary::kPriorUnallowed), 0);
    if (net == 0 && activity.prior == 0) continue;
    const std::size_t at = static_cast<std::size_t>(n - 1);
    std::string name = at < names.size() ? names[at].first : std::string();
    if (IsBlank(name)) name = "K-1 " + std::to_string(n);
    RecordPassiveActivity(sys, SourceOf(n), name, activity);
  }
}

std::vector<K1Activity> K1Activities(core::System& sys, bool withNames) {
  std::vector<K1Activity> out;
  const bool limited = HasCopy(sys, forms::type::F8582);
  const auto names = withNames ? EntityNames(sys) : std::vector<std::pair<std::string, std::string>>{};
  for (int n = 1; n <= PublishedCopies(sys, kK1Summary); ++n) {
    K1Activity a;
    a.copy = n;
    if (static_cast<std::size_t>(n - 1) < names.size()) std::tie(a.name, a.ein) = names[static_cast<std::size_t>(n - 1)];
    const Amount kind = Item(sys, n, k1_summary::kKind);
    a.kind = kind == kK1SCorporation || kind == kK1EstateOrTrust ? static_cast<char>(kind) : kK1Partnership;
    a.passive = IsPassiveRecord(sys, n);
    const Amount net = ActivityResult(sys, n, a.passive);
    a.activity = net;
    if (a.passive) {
      a.prior = std::max<Amount>(Item(sys, n, k1_summary::kPriorUnallowed), 0);
      a.passiveIncome = std::max<Amount>(net, 0);
      Amount loss = std::min<Amount>(net, 0) - a.prior;
      if (limited) {
        const auto record = FindPassiveActivity(sys, SourceOf(n));
        a.carryover = record ? record->activity.unallowed : 0;
        loss = record ? -record->activity.allowed : 0;
      }
      a.passiveLossAllowed = loss;
    } else {
      a.nonpassiveIncome = std::max<Amount>(net, 0);
      a.nonpassiveLoss = std::min<Amount>(net, 0);
      a.section179 = -Item(sys, n, k1_summary::kSection179);
    }
    // Payments for services or the use of capital are never passive income.
    a.nonpassiveIncome += Item(sys, n, k1_summary::kGuaranteed);
    out.push_back(a);
  }
  return out;
}

Amount K1NonpassiveResult(core::System& sys) {
  Amount sum = 0;
  for (const K1Activity& a : K1Activities(sys, false)) sum += a.NonpassiveResult();
  return sum;
}

}  // namespace kelvra::calc
