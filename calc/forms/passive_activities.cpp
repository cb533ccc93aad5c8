#include "calc/forms/passive_activities.h"

#include <algorithm>

#include "calc/copy_summary.h"

namespace kelvra::calc {

namespace {

constexpr std::size_t kNameBytes = kPassiveNameLength + 1;
static_assert(kNameBytes * kMaxPassiveActivities == kPassiveActivityNamesBytes);
static_assert(kPassiveActivities.copies == kMaxPassiveActivities);

std::size_t NameAt(int slot) { return kPassiveActivityNamesOffset + static_cast<std::size_t>(slot - 1) * kNameBytes; }

void StoreName(core::System& sys, int slot, std::string_view name) {
  std::vector<std::uint8_t>& block = sys.store.returnWide;
  const std::size_t at = NameAt(slot);
  if (at + kNameBytes > block.size()) return;
  const std::string_view kept = name.substr(0, kPassiveNameLength);
  for (std::size_t i = 0; i < kNameBytes; ++i) block[at + i] = static_cast<std::uint8_t>(i < kept.size() ? kept[i] : 0);
}

std::string LoadName(const core::System& sys, int slot) {
  const std::vector<std::uint8_t>& block = sys.store.returnWide;
  const std::size_t at = NameAt(slot);
  std::string name;
  for (std::size_t i = 0; i < kPassiveNameLength && at + i < block.size() && block[at + i] != 0; ++i) {
    name.push_back(static_cast<char>(block[at + i]));
  }
  return name;
}

Amount Get(const core::System& sys, int slot, int value) { return SummaryValue(sys, kPassiveActivities, slot, value); }
void Set(core::System& sys, int slot, int value, Amount v) { Publish(sys, kPassiveActivities, slot, value, v); }

bool Used(const core::System& sys, int slot) { return Get(sys, slot, passive::kGroup) != 0; }

PassiveRecord Load(const core::System& sys, int slot) {
  PassiveRecord r;
  r.slot = slot;
  r.source = Get(sys, slot, passive::kSource);
  r.name = LoadName(sys, slot);
  PassiveActivity& a = r.activity;
  a.group = static_cast<char>(Get(sys, slot, passive::kGroup));
  a.income = Get(sys, slot, passive::kIncome);
  a.loss = Get(sys, slot, passive::kLoss);
  a.prior = Get(sys, slot, passive::kPrior);
  a.allowance = Get(sys, slot, passive::kAllowance);
  a.ratio = static_cast<std::int32_t>(Get(sys, slot, passive::kRatio));
  a.unallowed = Get(sys, slot, passive::kUnallowed);
  a.allowed = Get(sys, slot, passive::kAllowed);
  return r;
}

}  // namespace

void ClearPassiveActivities(core::System& sys) {
  ClearSummaryTable(sys, kPassiveActivities);
  for (int slot = 1; slot <= kMaxPassiveActivities; ++slot) StoreName(sys, slot, "");
}

void RecordPassiveActivity(core::System& sys, Amount source, std::string_view name, const PassiveActivity& activity) {
  int slot = 0;
  for (int s = 1; s <= kMaxPassiveActivities && slot == 0; ++s) {
    if (!Used(sys, s) || Get(sys, s, passive::kSource) == source) slot = s;
  }
  if (slot == 0) return;
  Set(sys, slot, passive::kGroup, activity.group);
  Set(sys, slot, passive::kSource, source);
  Set(sys, slot, passive::kIncome, activity.income);
  Set(sys, slot, passive::kLoss, activity.loss);
  Set(sys, slot, passive::kPrior, activity.prior);
  Set(sys, slot, passive::kNet, activity.Net());
  StoreName(sys, slot, name);
}

std::vector<PassiveRecord> PassiveActivities(const core::System& sys) {
  std::vector<PassiveRecord> records;
  for (int slot = 1; slot <= kMaxPassiveActivities && Used(sys, slot); ++slot) records.push_back(Load(sys, slot));
  return records;
}

void StorePassiveAllocation(core::System& sys, const std::vector<PassiveRecord>& records) {
  for (const PassiveRecord& r : records) {
    Set(sys, r.slot, passive::kAllowance, r.activity.allowance);
    Set(sys, r.slot, passive::kRatio, r.activity.ratio);
    Set(sys, r.slot, passive::kUnallowed, r.activity.unallowed);
    Set(sys, r.slot, passive::kAllowed, r.activity.allowed);
  }
}

std::optional<PassiveRecord> FindPassiveActivity(const core::System& sys, Amount source) {
  for (int slot = 1; slot <= kMaxPassiveActivities && Used(sys, slot); ++slot) {
    if (Get(sys, slot, passive::kSource) == source) return Load(sys, slot);
  }
  return std::nullopt;
}

}  // namespace kelvra::calc
