#include "entry/copy_create.h"

#include <optional>

#include "core/attach_search.h"
#include "core/copy_add.h"
#include "core/form_access.h"
#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::entry {

namespace {

std::uint64_t TempDriveFreeBytes(core::System& sys) {
  const char drive = sys.options.TempDirectory.empty() ? char{0} : sys.options.TempDirectory[0];
  const platform::DiskSpace space = sys.host.files.FreeSpace(drive);
  if (!space.ok()) return 0;
  return std::uint64_t{space.availableClusters} * space.sectorsPerCluster * space.bytesPerSector;
}

}  // namespace

int CreateCopy(core::System& sys, std::uint8_t t, int parentIndex, int fieldIndex) {
  if (t == 0 || t >= core::kFormTypeCount || parentIndex < 0 || parentIndex > sys.store.LastCopyIndex ||
      fieldIndex < 0 || fieldIndex >= static_cast<int>(core::kFieldStateBytes)) {
    return core::kCopyRefused;
  }
  const core::FormCopy& parent = sys.store.copies[static_cast<std::size_t>(parentIndex)];
  const core::FormEntry& entry = sys.forms[t];

  std::optional<ui::MessageCode> refusal;
  if (entry.ScreenOffset == 0) refusal = ui::msg::kFormNotAvailable;
  if (entry.MaxCopies > 1 && TempDriveFreeBytes(sys) < kTempSpaceForCopy) refusal = ui::msg::kNotEnoughTempSpace;
  if (sys.store.LastCopyIndex >= core::kLastCopySlot) refusal = ui::msg::kCantSupportMoreForms;
  if (parent.Level >= core::kDeepestParentLevel) refusal = ui::msg::kCantChainMoreForms;
  if (refusal) {
    ui::ShowMessage(sys.tk, *refusal);
    return core::kCopyRefused;
  }

  // The attach table names the lines a form hangs from; a form it does not name for this
  // parent (a statement of any line) hangs from the line it was opened on.
  auto field = static_cast<std::uint8_t>(fieldIndex);
  std::uint8_t field2 = field;
  const std::optional<core::Attachment> at = core::FindAttachment(t, sys.store.copies[0].CopyType);
  if (at && at->parentType == parent.CopyType) {
    field = at->field;
    field2 = at->field2;
  }
  const int n = core::AddFormCopy(sys, t, parentIndex, field, field2);
  if (n <= 0) return core::kCopyRefused;
  // The store marks the second line; the line the preparer opened it from is marked too.
  const std::uint8_t parentType = sys.store.copies[static_cast<std::size_t>(n)].ParentType;
  sys.store.FieldStateOf(parentType)[field] = static_cast<std::uint8_t>(n);
  return n;
}

}  // namespace kelvra::entry
