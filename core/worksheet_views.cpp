#include "core/worksheet_views.h"

#include <array>

#include "forms/form_types.h"
#include "forms/return_block.h"
#include "platform/little_endian.h"

namespace kelvra::core {

namespace {

// A column of a view: the activity's name, or one of its values.
inline constexpr int kNameColumn = -1;

struct ViewColumns {
  std::uint8_t type;
  int count;
  std::array<int, 6> slots;
};

constexpr std::array<ViewColumns, 3> kViews = {{
    {forms::type::F8582W1, 5,
     {kNameColumn, calc::passive::kIncome, calc::passive::kLoss, calc::passive::kPrior, calc::passive::kNet, 0}},
    {forms::type::F8582W2, 5,
     {kNameColumn, calc::passive::kIncome, calc::passive::kLoss, calc::passive::kPrior, calc::passive::kNet, 0}},
    {forms::type::F8582W3, 6,
     {kNameColumn, calc::passive::kNet, calc::passive::kAllowance, calc::passive::kRatio, calc::passive::kUnallowed,
      calc::passive::kAllowed}},
}};

constexpr std::size_t kNameBytes = calc::kPassiveActivityNamesBytes / calc::kPassiveActivities.copies;

const ViewColumns* ColumnsOf(std::uint8_t t) {
  for (const ViewColumns& v : kViews) {
    if (v.type == t) return &v;
  }
  return nullptr;
}

std::size_t SlotOffset(int activity, int slot) {
  return calc::kPassiveActivities.offset +
         (static_cast<std::size_t>(activity - 1) * calc::kPassiveActivities.slots + static_cast<std::size_t>(slot)) * 4;
}

std::int32_t ValueOf(const System& sys, int activity, int slot) {
  const std::size_t at = SlotOffset(activity, slot);
  if (at + 4 > sys.store.returnWide.size()) return 0;
  return static_cast<std::int32_t>(platform::LoadLe32(sys.store.returnWide, at));
}

}  // namespace

std::vector<int> ActivitiesOfView(const System& sys, std::uint8_t t) {
  std::vector<int> listed;
  for (int a = 1; a <= calc::kPassiveActivities.copies; ++a) {
    const std::int32_t group = ValueOf(sys, a, calc::passive::kGroup);
    if (group == 0) break;
    bool wanted = false;
    if (t == forms::type::F8582W1) wanted = group == '1';
    if (t == forms::type::F8582W2) wanted = group != '1';
    if (t == forms::type::F8582W3) {
      wanted = ValueOf(sys, a, calc::passive::kLoss) + ValueOf(sys, a, calc::passive::kPrior) > 0;
    }
    if (wanted) listed.push_back(a);
  }
  return listed;
}

void BindWorksheetView(const System& sys, std::uint8_t t, std::span<ui::FieldDef> fields) {
  for (ui::FieldDef& f : fields) f.FieldValue = {};
  const ViewColumns* view = ColumnsOf(t);
  if (view == nullptr) return;
  const std::vector<int> listed = ActivitiesOfView(sys, t);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t row = i / static_cast<std::size_t>(view->count);
    if (row >= listed.size()) break;
    const int slot = view->slots[i % static_cast<std::size_t>(view->count)];
    const int activity = listed[row];
    const std::size_t at = slot == kNameColumn
                               ? calc::kPassiveActivityNamesOffset + static_cast<std::size_t>(activity - 1) * kNameBytes
                               : SlotOffset(activity, slot);
    fields[i].FieldValue = {kReturnWideRecordId, static_cast<std::uint16_t>(at)};
  }
}

}  // namespace kelvra::core
