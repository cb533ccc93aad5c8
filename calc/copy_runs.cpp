#include "calc/copy_runs.h"

#include "core/copy_selection.h"
#include "core/form_access.h"

namespace kelvra::calc {

namespace {

bool InUse(const core::System& sys, int index) {
  return index >= 0 && index <= sys.store.LastCopyIndex && index <= core::kLastCopySlot &&
         sys.store.copies[static_cast<std::size_t>(index)].InUse();
}

// Screen current (which swaps the type in) and the copy live; a store error leaves what is
// in memory, as everywhere in the calculation.
void MakeIndexLive(core::System& sys, int index) {
  core::ShowCopy(sys, sys.store.copies[static_cast<std::size_t>(index)].CopyType, index);
}

}  // namespace

int CopyCountOf(const core::System& sys, std::uint8_t t) {
  if (t == 0 || t > core::kLastFormType) return 0;
  if (core::IsMainFormType(t)) return sys.store.copies[0].CopyType == t ? 1 : 0;
  return sys.forms[t].CopyCount;
}

bool MakeCopyLive(core::System& sys, std::uint8_t t, int n) {
  const int index = core::IsMainFormType(t) ? (CopyCountOf(sys, t) > 0 && n == 1 ? 0 : -1) : core::FindCopy(sys, t, n);
  if (index < 0 || (index == 0 && !core::IsMainFormType(t)) || !InUse(sys, index)) return false;
  MakeIndexLive(sys, index);
  return true;
}

void ForEachCopy(core::System& sys, std::uint8_t t,
                 const std::function<void(FormLines&, const core::FormCopy&)>& visit) {
  const int shown = sys.forms[t].CurrentCopy;
  for (int n = 1; n <= sys.forms[t].CopyCount; ++n) {
    const int index = core::FindCopy(sys, t, n);
    if (index <= 0) break;
    if (core::SelectCopy(sys, t, index) == 0) continue;
    FormLines lines(sys, t);
    visit(lines, sys.store.copies[static_cast<std::size_t>(index)]);
  }
  if (shown > 0) (void)core::SelectCopy(sys, t, shown);
}

void ComputeEachCopy(core::System& sys, std::uint8_t t, const CalcTable& routines) {
  const int count = CopyCountOf(sys, t);
  for (int n = 1; n <= count; ++n) {
    const int index = core::IsMainFormType(t) ? 0 : core::FindCopy(sys, t, n);
    if (index <= 0 && !core::IsMainFormType(t)) continue;
    ComputeCopyAt(sys, index, routines);
  }
}

void ComputeCopyAt(core::System& sys, int index, const CalcTable& routines) {
  if (!InUse(sys, index)) return;
  MakeIndexLive(sys, index);
  CalcCopy(sys, index, routines);
}

KeepCurrentCopy::KeepCurrentCopy(core::System& sys)
    : sys_(sys), type_(sys.screens.CurrentScreenType), index_(0) {
  if (type_ != 0 && !core::IsMainFormType(type_)) index_ = sys.forms[type_].CurrentCopy;
}

KeepCurrentCopy::~KeepCurrentCopy() {
  if (type_ == 0) return;
  if (core::IsMainFormType(type_)) {
    core::ShowScreen(sys_, type_);
    return;
  }
  if (InUse(sys_, index_) && sys_.store.copies[static_cast<std::size_t>(index_)].CopyType == type_) {
    MakeIndexLive(sys_, index_);
  } else {
    core::ShowScreen(sys_, type_);
  }
}

}  // namespace kelvra::calc
