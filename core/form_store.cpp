#include "core/form_store.h"

namespace kelvra::core {

FormStore::FormStore() : returnWide(kReturnWideBlockBytes), places(GeneratedPlaces()) {}

std::span<std::uint8_t> FormStore::Record(std::uint8_t id) {
  switch (id) {
    case kMainRecordId: return mainRecord;
    case kWorkingRecordId:
      if (SwappedInType == 0 || SwappedInType >= kFormTypeCount) return {};
      return std::span<std::uint8_t>(workingRecord).first(DataSize[SwappedInType]);
    case kReturnWideRecordId: return returnWide;
    default: return {};
  }
}

std::span<std::uint8_t> FormStore::LiveData(std::uint8_t t) {
  if (t == 0 || t >= kFormTypeCount) return {};
  if (IsMainFormType(t)) return mainRecord;
  return std::span<std::uint8_t>(workingRecord).first(DataSize[t]);
}

FieldStateArray& FormStore::FieldStateOf(std::uint8_t t) {
  if (t >= kFormTypeCount || IsMainFormType(t)) return fieldStates[1];
  return fieldStates[t];
}

void FormStore::ForgetCopies(FormTable& forms) {
  copies.fill(FormCopy{});
  LastCopyIndex = 0;
  SwappedInType = 0;
  for (std::uint8_t t = 1; t < kFormTypeCount; ++t) {
    FormEntry& entry = forms[t];
    entry.CopyCount = 0;
    entry.FirstCopy = 0;
    entry.LastCopy = 0;
    entry.CurrentCopy = 0;
  }
}

}  // namespace kelvra::core
