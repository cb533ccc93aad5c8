#include "print/form_print_job.h"

#include "core/copy_selection.h"
#include "core/form_binding.h"
#include "forms/form_traits.h"

namespace kelvra::print {
namespace {

FormJob JobOf(core::System& sys, std::uint8_t formType) {
  FormJob job;
  job.formType = formType;
  job.formClass = FormClassOf(sys.forms, formType);
  if (formType < sys.forms.size()) {
    job.fileStem = sys.forms[formType].FileStem;
    job.displayName = sys.forms[formType].DisplayName;
  }
  return job;
}

}  // namespace

char FormClassOf(const core::FormTable& forms, std::uint8_t formType) {
  if (core::IsMainFormType(formType)) return 'X';
  return formType < forms.size() && forms[formType].Flagged() ? 'Y' : 'N';
}

std::optional<FormJob> CopyPrintJob(core::System& sys, int copyIndex, bool* lost) {
  if (lost != nullptr) *lost = false;
  if (copyIndex < 0 || copyIndex > core::kLastCopySlot) return std::nullopt;
  const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(copyIndex)];
  if (!copy.InUse()) return std::nullopt;
  const std::uint8_t type = copy.CopyType;
  FormJob job = JobOf(sys, type);
  // A worksheet view chooses its rows from what the calculation published, each time it is
  // printed, as each time it is opened.
  if (forms::kFormTraits[type].setUp == forms::SetUpKind::kWorksheetView && sys.screens.MakeScreenCurrent(type) == 1) {
    core::SetUpForm(sys, type);
  }
  job.fields = sys.screens.ScreenFieldsOf(type);
  if (job.fields == nullptr) return std::nullopt;
  if (SelectCopy(sys, type, copyIndex) == 0) {
    if (lost != nullptr) *lost = true;
    return std::nullopt;
  }
  job.values = &sys.store;
  return job;
}

FormJob BlankPrintJob(core::System& sys, std::uint8_t formType) {
  FormJob job = JobOf(sys, formType);
  job.blank = true;
  return job;
}

}  // namespace kelvra::print
