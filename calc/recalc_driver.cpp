#include "calc/recalc_driver.h"

#include <string_view>

#include "core/copy_selection.h"
#include "core/form_access.h"
#include "ui/messages.h"
#include "ui/video.h"

namespace kelvra::calc {

namespace {

constexpr std::string_view kRecalculatingNotice = "Re-calculating..";
constexpr int kStatusRow = 24;
constexpr int kStatusColumn = 3;

bool InUse(const core::System& sys, int index) {
  return index >= 0 && index <= sys.store.LastCopyIndex && index <= core::kLastCopySlot &&
         sys.store.copies[static_cast<std::size_t>(index)].InUse();
}

// The copy's screen current (which also sets the access context and swaps its type in) and
// the copy live. A failed screen read or selection leaves what is in memory, which the
// routine then works on: the calculation never stops for a store error.
void MakeLive(core::System& sys, int index) {
  core::ShowCopy(sys, sys.store.copies[static_cast<std::size_t>(index)].CopyType, index);
}

// How many times one recalculation runs the main form at most. A run settles when it saw its
// own final figures; one that read a figure it changed later (a worksheet added or removed
// by taxable income) settles on the next run, and the bound only guards against rules that
// never settle.
constexpr int kMainFormRuns = 4;

// The main form's routine, run again while a run has not settled: the figures it leaves are
// those the same run would leave again.
void ComputeMainForm(core::System& sys, const CalcTable& routines) {
  core::FigureWatch& watch = sys.figureWatch;
  if (watch.Watching()) {  // within a run already: the outer run decides
    CalcCopy(sys, 0, routines);
    return;
  }
  for (int run = 1; run <= kMainFormRuns; ++run) {
    watch.Start(sys.store);
    CalcCopy(sys, 0, routines);
    if (watch.Settled(sys.store)) return;
    if (run < kMainFormRuns) MakeLive(sys, 0);
  }
}

// The copy's routine, the main form's until it settles.
void RunRoutine(core::System& sys, int index, const CalcTable& routines) {
  if (index == 0) {
    ComputeMainForm(sys, routines);
  } else {
    CalcCopy(sys, index, routines);
  }
}

void ComputeCopy(core::System& sys, int index, const CalcTable& routines) {
  if (!InUse(sys, index)) return;
  MakeLive(sys, index);
  RunRoutine(sys, index, routines);
}

// The index of the copy that `index` hangs from; -1 when the chain is broken there.
int ParentIndex(const core::System& sys, int index) {
  const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(index)];
  if (core::IsMainFormType(copy.ParentType)) return 0;
  const int parent = core::FindCopy(sys, copy.ParentType, copy.ParentOrdinal);
  return parent > 0 ? parent : -1;
}

// Reading a screen shows and clears a notice of its own, so the notice is put back once each
// copy is live. A numbered message stays readable: the notice goes only on a free status
// line.
void ShowRecalculating(ui::Toolkit& tk) {
  if (tk.MessageShown != 0) return;
  tk.CurrentAttr = tk.roles.AttrStatus;
  ui::PutString(tk, kStatusRow, kStatusColumn, kRecalculatingNotice);
  tk.console.Present(tk.Screen());
}

// A figure too large to keep is said on the message line, without the bell; it shows in its
// field as too large.
void SayWhenTooLarge(core::System& sys) {
  if (sys.ComputedTooLarge > 0) ui::ShowMessage(sys.tk, ui::msg::kFigureTooLarge);
}

}  // namespace

void RecalcChain(core::System& sys, int index, const CalcTable& routines) {
  if (!InUse(sys, index)) return;
  sys.ComputedTooLarge = 0;
  // The starting copy is in use: nothing the chain removes may move it.
  sys.OpenCopies.push_back(index);
  int c = index;
  // A chain is at most ten levels deep; the bound only guards against a damaged table.
  for (int step = 0; step <= core::kLastCopySlot && InUse(sys, c); ++step) {
    ComputeCopy(sys, c, routines);
    if (core::IsMainFormType(sys.store.copies[static_cast<std::size_t>(c)].CopyType)) break;
    c = ParentIndex(sys, c);
  }
  // A routine may have added copies, and removed ones after every copy in use: the starting
  // copy is still at its index.
  sys.OpenCopies.pop_back();
  MakeLive(sys, index);
  SayWhenTooLarge(sys);
}

void RecalcReturn(core::System& sys, const CalcTable& routines) {
  ui::Toolkit& tk = sys.tk;
  const std::uint8_t savedAttr = tk.CurrentAttr;
  // Down to the main form, which then sums supporting figures that are all fresh; up again,
  // so that the supporting forms see the main form's final figures. Copies the routines add
  // on the way are computed on the way up.
  const auto step = [&](int n) {
    if (!InUse(sys, n)) return;
    MakeLive(sys, n);
    ShowRecalculating(tk);
    RunRoutine(sys, n, routines);
  };
  sys.ComputedTooLarge = 0;
  for (int n = sys.store.LastCopyIndex; n >= 0; --n) step(n);
  for (int n = 1; n <= sys.store.LastCopyIndex; ++n) step(n);
  ui::ClearNotice(tk);
  tk.CurrentAttr = savedAttr;
  SayWhenTooLarge(sys);
}

}  // namespace kelvra::calc
