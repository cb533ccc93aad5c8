#include "cli/return_snapshot.h"

#include <algorithm>

#include "cli/field_names.h"
#include "core/copy_selection.h"
#include "ui/amount_text.h"

namespace kelvra::cli {
namespace {

std::string CopyName(const core::System& sys, const CopySnapshot& copy) {
  const std::string& name = sys.forms[copy.type].DisplayName;
  std::string text = name.empty() ? "form " + std::to_string(copy.type) : name;
  if (!core::IsMainFormType(copy.type)) text += " copy " + std::to_string(copy.ordinal);
  return text;
}

bool SameBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::size_t from,
               std::size_t width) {
  for (std::size_t i = from; i < from + width; ++i) {
    const std::uint8_t x = i < a.size() ? a[i] : 0;
    const std::uint8_t y = i < b.size() ? b[i] : 0;
    if (x != y) return false;
  }
  return true;
}

// The names of the fields whose value bytes or state differ; "line data" for a difference
// outside every named field.
std::string ChangedFields(const core::System& sys, const CopySnapshot& before, const CopySnapshot& after) {
  const auto names = FieldNamesOf(before.type);
  const auto places = sys.store.places[before.type];
  std::vector<bool> covered(std::max(before.lineData.size(), after.lineData.size()), false);
  std::string out;
  for (std::size_t f = 0; f < names.size(); ++f) {
    bool changed = !SameBytes(before.states, after.states, f, 1);
    if (f < places.size() && places[f].offset != forms::kNoPlace) {
      changed = changed || !SameBytes(before.lineData, after.lineData, places[f].offset, places[f].width);
      for (std::size_t i = places[f].offset; i < places[f].offset + places[f].width && i < covered.size(); ++i) {
        covered[i] = true;
      }
    }
    if (changed) out += (out.empty() ? "" : " ") + std::string(names[f]);
  }
  for (std::size_t i = 0; i < covered.size(); ++i) {
    if (!covered[i] && !SameBytes(before.lineData, after.lineData, i, 1)) {
      out += out.empty() ? "line data" : " line data";
      break;
    }
  }
  return out;
}

// The names of the copy's amount fields that hold the too-large mark.
std::string TooLargeFields(const core::System& sys, const CopySnapshot& copy) {
  const auto names = FieldNamesOf(copy.type);
  const auto places = sys.store.places[copy.type];
  std::string out;
  for (std::size_t f = 0; f < names.size() && f < places.size(); ++f) {
    const forms::FieldPlace& place = places[f];
    if (place.offset == forms::kNoPlace || place.width != 4 || place.fieldClass == 'A') continue;
    if (std::size_t{place.offset} + 4 > copy.lineData.size()) continue;
    std::uint32_t raw = 0;
    for (std::size_t i = 4; i-- > 0;) raw = (raw << 8) | copy.lineData[place.offset + i];
    if (ui::IsTooLargeMark(static_cast<std::int32_t>(raw))) out += (out.empty() ? "" : " ") + std::string(names[f]);
  }
  return out;
}

}  // namespace

std::vector<std::string> DescribeTooLarge(const core::System& sys, const ReturnSnapshot& snapshot) {
  std::vector<std::string> lines;
  for (const CopySnapshot& copy : snapshot.copies) {
    const std::string fields = TooLargeFields(sys, copy);
    if (!fields.empty()) lines.push_back(CopyName(sys, copy) + ": " + fields);
  }
  return lines;
}

ReturnSnapshot TakeSnapshot(core::System& sys) {
  ReturnSnapshot snap;
  for (int i = 0; i <= sys.store.LastCopyIndex && i <= core::kLastCopySlot; ++i) {
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(i)];
    const std::uint8_t t = copy.CopyType;
    if (!copy.InUse() || t >= core::kFormTypeCount) continue;
    if (sys.screens.MakeScreenCurrent(t) != 1 || core::SelectCopy(sys, t, i) != 1) {
      snap.complete = false;
      continue;
    }
    const auto data = sys.store.LiveData(t);
    const core::FieldStateArray& states = sys.store.FieldStateOf(t);
    snap.copies.push_back(CopySnapshot{i, t, copy.Ordinal, {data.begin(), data.end()}, {states.begin(), states.end()}});
  }
  snap.returnWide = sys.store.returnWide;
  return snap;
}

std::vector<std::string> DescribeChanges(const core::System& sys, const ReturnSnapshot& before,
                                         const ReturnSnapshot& after) {
  std::vector<std::string> lines;
  for (const CopySnapshot& b : before.copies) {
    const auto a = std::find_if(after.copies.begin(), after.copies.end(), [&b](const CopySnapshot& c) {
      return c.index == b.index && c.type == b.type;
    });
    if (a == after.copies.end()) {
      lines.push_back(CopyName(sys, b) + ": taken away");
      continue;
    }
    const std::string fields = ChangedFields(sys, b, *a);
    if (!fields.empty()) lines.push_back(CopyName(sys, b) + ": " + fields);
  }
  for (const CopySnapshot& a : after.copies) {
    const bool known = std::any_of(before.copies.begin(), before.copies.end(), [&a](const CopySnapshot& c) {
      return c.index == a.index && c.type == a.type;
    });
    if (!known) lines.push_back(CopyName(sys, a) + ": added");
  }
  if (before.returnWide != after.returnWide) lines.emplace_back("return-wide totals");
  return lines;
}

}  // namespace kelvra::cli
