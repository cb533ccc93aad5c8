#include "entry/main_form_switch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/copy_selection.h"
#include "core/form_store.h"
#include "forms/f1040_fields.h"
#include "core/copy_add.h"
#include "forms/divlist_fields.h"
#include "forms/f2441_fields.h"
#include "forms/field_place.h"
#include "forms/form_types.h"
#include "forms/sch1_fields.h"
#include "forms/sch2_fields.h"
#include "forms/sch3_fields.h"
#include "forms/schb_fields.h"
#include "forms/schr_fields.h"

namespace kelvra::entry {

namespace {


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

// Schedule 1 has more dividend rows than Schedule B: the rows beyond Schedule B's go into the
// dividend list that hangs from Schedule B's line 5, so that no entry is lost.
struct RowsBeyondForm {
  std::uint8_t from;
  std::string_view prefix;    // the schedule's columns are PREFIX + the list's column + "_n"
  std::string_view listLine;  // the new form's line the list hangs from
  std::uint8_t listType;
  std::span<const char* const> listNames;
  int listRows;
};
constexpr RowsBeyondForm kDividendRowsBeyond = {forms::sch1::kFormType, "DIV_", "DIV_LIST",
                                                forms::divlist::kFormType, forms::divlist::kFieldNames,
                                                forms::divlist::rows::PAYER};

int FieldNamed(std::span<const char* const> names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  return -1;
}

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

// One value moved from its place in the old line data to its place in the new (a text cut to
// the new width keeps its ending NUL).
void CopyValue(const forms::FieldPlace& from, std::span<const std::uint8_t> old, const forms::FieldPlace& to,
               std::span<std::uint8_t> live) {
  if (from.offset == forms::kNoPlace || to.offset == forms::kNoPlace) return;
  if (from.offset + from.width > old.size() || to.offset + to.width > live.size()) return;
  const std::size_t width = std::min(from.width, to.width);
  std::copy_n(old.begin() + from.offset, width, live.begin() + to.offset);
  if (to.fieldClass == 'A' && to.width > 0) live[to.offset + to.width - 1U] = 0;
}

// The new form's line data: each value moved from its place on the schedule to the place of
// the field of the same name.
void MoveValues(const core::System& sys, const ScheduleChange& change, const std::vector<int>& map,
                const std::vector<std::uint8_t>& old, std::span<std::uint8_t> live) {
  std::fill(live.begin(), live.end(), std::uint8_t{0});
  const std::span<const forms::FieldPlace> source = sys.store.places[change.from];
  const std::span<const forms::FieldPlace> target = sys.store.places[change.to];
  for (std::size_t i = 0; i < map.size() && i < source.size(); ++i) {
    if (map[i] < 0 || static_cast<std::size_t>(map[i]) >= target.size()) continue;
    CopyValue(source[i], old, target[static_cast<std::size_t>(map[i])], live);
  }
}

// Whether a field holds anything: a text or code other than blanks, a number other than 0.
bool HoldsValue(const forms::FieldPlace& place, std::span<const std::uint8_t> data) {
  if (place.offset == forms::kNoPlace || place.offset + place.width > data.size()) return false;
  const auto bytes = data.subspan(place.offset, place.width);
  if (place.fieldClass == 'A' || place.fieldClass == 'B') {
    return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0 && b != ' '; });
  }
  return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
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

// The schedule's rows that the new form has no fields for, as fields of the old form by row
// number, each with the name of its column in the list.
std::map<int, std::vector<std::pair<int, std::string>>> RowsWithoutPlace(const ScheduleChange& change,
                                                                         const std::vector<int>& map,
                                                                         const RowsBeyondForm& rows) {
  std::map<int, std::vector<std::pair<int, std::string>>> byRow;
  for (std::size_t i = 0; i < map.size() && i < change.fromNames.size(); ++i) {
    const std::string_view name = change.fromNames[i];
    if (map[i] >= 0 || !name.starts_with(rows.prefix)) continue;
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore <= rows.prefix.size()) continue;
    const std::string_view number = name.substr(underscore + 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) continue;
    const std::string column(name.substr(rows.prefix.size(), underscore - rows.prefix.size()));
    byRow[std::stoi(std::string(number))].emplace_back(static_cast<int>(i), column);
  }
  return byRow;
}

// The list copy hanging from the line of the new form's copy: the one there, or a new one.
int ListCopyOf(core::System& sys, const RowsBeyondForm& rows, std::uint8_t formType, int copyIndex,
               std::uint8_t line) {
  const core::FormCopy& parent = sys.store.copies[static_cast<std::size_t>(copyIndex)];
  for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
    const core::FormCopy& c = sys.store.copies[static_cast<std::size_t>(i)];
    if (c.InUse() && c.CopyType == rows.listType && c.ParentType == formType &&
        c.ParentOrdinal == parent.Ordinal && c.ParentField == line) {
      return i;
    }
  }
  return core::AddFormCopy(sys, rows.listType, copyIndex, line, line);
}

// Rows of the schedule beyond the new form's go, after the rows the list holds already, into
// the list hanging from the new form's line.
void CarryRowsBeyondForm(core::System& sys, const ScheduleChange& change, const std::vector<int>& map,
                         const RowsBeyondForm& rows, int copyIndex, std::span<const std::uint8_t> old) {
  if (change.from != rows.from) return;
  const std::span<const forms::FieldPlace> source = sys.store.places[change.from];
  const std::span<const forms::FieldPlace> target = sys.store.places[rows.listType];
  std::vector<std::vector<std::pair<int, std::string>>> filled;
  for (auto& [row, fields] : RowsWithoutPlace(change, map, rows)) {
    if (std::any_of(fields.begin(), fields.end(), [&](const auto& f) {
          return static_cast<std::size_t>(f.first) < source.size() &&
                 HoldsValue(source[static_cast<std::size_t>(f.first)], old);
        })) {
      filled.push_back(fields);
    }
  }
  if (filled.empty()) return;
  const int line = FieldNamed(change.toNames, rows.listLine);
  if (line < 0) return;
  const int list = ListCopyOf(sys, rows, change.to, copyIndex, static_cast<std::uint8_t>(line));
  if (list <= 0) return;  // the table is full: its message is up
  if (sys.screens.MakeScreenCurrent(rows.listType) != 1 || core::SelectCopy(sys, rows.listType, list) != 1) return;
  const std::span<std::uint8_t> live = sys.store.LiveData(rows.listType);

  // The list's first row after the last that holds anything.
  auto rowHolds = [&](int r) {
    for (std::size_t i = 0; i < rows.listNames.size() && i < target.size(); ++i) {
      const std::string_view name = rows.listNames[i];
      if (name.ends_with("_" + std::to_string(r)) && HoldsValue(target[i], live)) return true;
    }
    return false;
  };
  int next = rows.listRows;
  while (next > 0 && !rowHolds(next)) --next;
  for (const auto& fields : filled) {
    if (++next > rows.listRows) break;
    for (const auto& [field, column] : fields) {
      const int to = FieldNamed(rows.listNames, column + "_" + std::to_string(next));
      if (to < 0 || static_cast<std::size_t>(to) >= target.size()) continue;
      CopyValue(source[static_cast<std::size_t>(field)], old, target[static_cast<std::size_t>(to)], live);
    }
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
    // A copy that cannot be brought back has no data to carry: the schedule stays as it is
    // (the store has said so) rather than carry another copy's.
    if (sys.screens.MakeScreenCurrent(change.from) != 1 || core::SelectCopy(sys, change.from, c) != 1) return;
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

    // The carried values go only into the copy itself: one that cannot be made live stays
    // empty (the store has said so) rather than take them into another copy.
    if (sys.screens.MakeScreenCurrent(change.to) != 1 || core::SelectCopy(sys, change.to, c.index) != 1) continue;
    MoveValues(sys, change, map, c.data, sys.store.LiveData(change.to));
    sys.store.FieldStateOf(change.to) = MappedState(c.state, map);
  }
  Rehang(sys, change.from, change.to, map, ordinals);
  for (const CarriedCopy& c : carried) CarryRowsBeyondForm(sys, change, map, kDividendRowsBeyond, c.index, c.data);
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
  if (mainType == forms::type::F1040 || !core::IsMainFormType(mainType)) return;
  const std::vector<int> map = FieldsByPlace(sys, mainType, forms::type::F1040);

  // The three main forms share one state array, indexed by the fields of the form shown.
  core::FieldStateArray& state = sys.store.FieldStateOf(forms::type::F1040);
  state = MappedState(state, map);
  sys.store.copies[0].CopyType = forms::type::F1040;
  sys.forms[mainType].CopyCount = 0;
  sys.forms[forms::type::F1040].CopyCount = 1;
  Rehang(sys, mainType, forms::type::F1040, map, {});

  for (const ScheduleChange& change : kScheduleChanges) ChangeSchedule(sys, change);
  core::ShowScreen(sys, forms::type::F1040);
  sys.ReturnUnchanged = 0;
}

}  // namespace kelvra::entry
