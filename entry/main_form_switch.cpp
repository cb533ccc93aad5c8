#include "entry/main_form_switch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <span>

#include "core/copy_selection.h"
#include "core/form_store.h"
#include "forms/f1040_fields.h"
#include "forms/f2441_fields.h"
#include "forms/field_place.h"
#include "forms/sch1_fields.h"
#include "forms/sch2_fields.h"
#include "forms/sch3_fields.h"
#include "forms/schb_fields.h"
#include "forms/schr_fields.h"

namespace kelvra::entry {

namespace {

constexpr std::uint8_t kForm1040 = forms::f1040::kFormType;

struct ScheduleChange {
  std::uint8_t from;
  std::uint8_t to;
  std::span<const char* const> fromNames;
  std::span<const char* const> toNames;
};

// The Form 1040A schedules and the forms of Form 1040 that take the same entries, each under
// the name it has on the schedule.
constexpr std::array<ScheduleChange, 3> kScheduleChanges = {{
    {forms::sch1::kFormType, forms::schb::kFormType, forms::sch1::kFieldNames, forms::schb::kFieldNames},
    {forms::sch2::kFormType, forms::f2441::kFormType, forms::sch2::kFieldNames, forms::f2441::kFieldNames},
    {forms::sch3::kFormType, forms::schr::kFormType, forms::sch3::kFieldNames, forms::schr::kFieldNames},
}};

// For each field of the schedule, the field of the same name on the new form; -1 for one the
// new form lacks.
std::vector<int> FieldsByName(std::span<const char* const> from, std::span<const char* const> to) {
  std::vector<int> map(from.size(), -1);
  for (std::size_t i = 0; i < from.size(); ++i) {
    for (std::size_t j = 0; j < to.size(); ++j) {
      if (std::strcmp(from[i], to[j]) == 0) {
        map[i] = static_cast<int>(j);
        break;
      }
    }
  }
  return map;
}

// The new form's line data: each value moved from its place on the schedule to the place of
// the field of the same name (a text cut to the new width keeps its ending NUL).
void MoveValues(const core::System& sys, const ScheduleChange& change, const std::vector<int>& map,
                const std::vector<std::uint8_t>& old, std::span<std::uint8_t> live) {
  std::fill(live.begin(), live.end(), std::uint8_t{0});
  const std::span<const forms::FieldPlace> source = sys.store.places[change.from];
  const std::span<const forms::FieldPlace> target = sys.store.places[change.to];
  for (std::size_t i = 0; i < map.size() && i < source.size(); ++i) {
    if (map[i] < 0 || static_cast<std::size_t>(map[i]) >= target.size()) continue;
    const forms::FieldPlace& from = source[i];
    const forms::FieldPlace& to = target[static_cast<std::size_t>(map[i])];
    if (from.offset == forms::kNoPlace || to.offset == forms::kNoPlace) continue;
    if (from.offset + from.width > old.size() || to.offset + to.width > live.size()) continue;
    const std::size_t width = std::min(from.width, to.width);
    std::copy_n(old.begin() + from.offset, width, live.begin() + to.offset);
    if (to.fieldClass == 'A' && to.width > 0) live[to.offset + to.width - 1U] = 0;
  }
}

// A copy's line data and state bytes while it changes type.
struct CarriedCopy {
  int index;
  std::uint8_t oldOrdinal;
  std::vector<std::uint8_t> data;
  core::FieldStateArray state;
};

std::uint8_t Mapped(const std::vector<int>& map, std::uint8_t field) {
  return field < map.size() && map[field] >= 0 ? static_cast<std::uint8_t>(map[field]) : field;
}

core::FieldStateArray MappedState(const core::FieldStateArray& old, const std::vector<int>& map) {
  core::FieldStateArray state{};
  for (std::size_t i = 0; i < map.size() && i < old.size(); ++i) {
    if (map[i] >= 0) state[static_cast<std::size_t>(map[i])] = old[i];
  }
  return state;
}

// The copies hanging from a form that changed type hang from the same lines of the new one.
void Rehang(core::System& sys, std::uint8_t from, std::uint8_t to, const std::vector<int>& map,
            const std::map<std::uint8_t, std::uint8_t>& ordinals) {
  for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
    core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(i)];
    if (!copy.InUse() || copy.ParentType != from) continue;
    copy.ParentType = to;
    if (const auto at = ordinals.find(copy.ParentOrdinal); at != ordinals.end()) copy.ParentOrdinal = at->second;
    copy.ParentField = Mapped(map, copy.ParentField);
    copy.ParentField2 = Mapped(map, copy.ParentField2);
  }
}

void ChangeSchedule(core::System& sys, const ScheduleChange& change) {
  core::FormEntry& from = sys.forms[change.from];
  if (from.CopyCount == 0) return;
  const std::vector<int> map = FieldsByName(change.fromNames, change.toNames);

  // Take each copy's data while it is still a copy of the old type.
  std::vector<CarriedCopy> carried;
  for (int c = from.FirstCopy; c > 0;) {
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(c)];
    sys.screens.MakeScreenCurrent(change.from);
    core::SelectCopy(sys, change.from, c);
    const std::span<std::uint8_t> live = sys.store.LiveData(change.from);
    carried.push_back({c, copy.Ordinal, {live.begin(), live.end()}, sys.store.FieldStateOf(change.from)});
    if (copy.NextCopy == c || carried.size() >= core::kCopySlots) break;
    c = copy.NextCopy;
  }
  from.CopyCount = 0;
  from.FirstCopy = 0;
  from.LastCopy = 0;
  from.CurrentCopy = 0;

  // Each becomes the next copy of the new type, at the end of its chain, and is written there.
  core::FormEntry& to = sys.forms[change.to];
  std::map<std::uint8_t, std::uint8_t> ordinals;
  for (const CarriedCopy& c : carried) {
    core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(c.index)];
    copy.CopyType = change.to;
    copy.Ordinal = ++to.CopyCount;
    copy.NextCopy = static_cast<std::uint8_t>(c.index);
    copy.SpillPos = core::kNeverParked;
    if (to.LastCopy != 0) {
      sys.store.copies[to.LastCopy].NextCopy = static_cast<std::uint8_t>(c.index);
    } else {
      to.FirstCopy = static_cast<std::uint8_t>(c.index);
    }
    to.LastCopy = static_cast<std::uint8_t>(c.index);
    ordinals[c.oldOrdinal] = copy.Ordinal;

    sys.screens.MakeScreenCurrent(change.to);
    core::SelectCopy(sys, change.to, c.index);
    MoveValues(sys, change, map, c.data, sys.store.LiveData(change.to));
    sys.store.FieldStateOf(change.to) = MappedState(c.state, map);
  }
  Rehang(sys, change.from, change.to, map, ordinals);
}

}  // namespace

std::vector<int> FieldsByPlace(const core::System& sys, std::uint8_t from, std::uint8_t to) {
  const std::span<const forms::FieldPlace> source = sys.store.places[from];
  const std::span<const forms::FieldPlace> target = sys.store.places[to];
  std::vector<int> map(source.size(), -1);
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i].offset == forms::kNoPlace) continue;
    for (std::size_t j = 0; j < target.size(); ++j) {
      if (target[j].offset == source[i].offset && target[j].width == source[i].width) {
        map[i] = static_cast<int>(j);
        break;
      }
    }
  }
  return map;
}

void ChangeToForm1040(core::System& sys) {
  const std::uint8_t mainType = sys.store.copies[0].CopyType;
  if (mainType == kForm1040 || !core::IsMainFormType(mainType)) return;
  const std::vector<int> map = FieldsByPlace(sys, mainType, kForm1040);

  // The three main forms share one state array, indexed by the fields of the form shown.
  core::FieldStateArray& state = sys.store.FieldStateOf(kForm1040);
  state = MappedState(state, map);
  sys.store.copies[0].CopyType = kForm1040;
  sys.forms[mainType].CopyCount = 0;
  sys.forms[kForm1040].CopyCount = 1;
  Rehang(sys, mainType, kForm1040, map, {});

  for (const ScheduleChange& change : kScheduleChanges) ChangeSchedule(sys, change);
  sys.screens.MakeScreenCurrent(kForm1040);
  sys.ReturnUnchanged = 0;
}

}  // namespace kelvra::entry
