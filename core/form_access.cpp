#include "core/form_access.h"

#include <algorithm>

#include "platform/memory_blocks.h"

namespace kelvra::core {

namespace {

// The save area of t in the reserved block; empty before the memory is reserved.
std::span<std::uint8_t> SaveAreaOf(System& sys, std::uint8_t t) {
  const FarPlace place = sys.forms[t].SaveArea;
  if (place.segment == 0) return {};
  const std::span<std::uint8_t> block = sys.host.memory.Bytes(place.segment);
  const std::size_t size = DataSize[t];
  if (place.offset > block.size() || block.size() - place.offset < size) return {};
  return block.subspan(place.offset, size);
}

}  // namespace

void PrepareFormAccess(System& sys, std::uint8_t t) {
  if (t >= kFormTypeCount) return;
  FormAccess& access = sys.store.access;
  access.formType = t;
  access.fieldState = &sys.store.FieldStateOf(t);
  if (t == 0) {
    access.fields = &sys.screens.Menus().fields;
    access.lines = &sys.screens.Menus().text;
    return;
  }
  access.fields = &sys.screens.Form().fields;
  access.lines = &sys.screens.Form().text;
  access.record = IsMainFormType(t) ? kMainRecordId : kWorkingRecordId;
  access.recordSize = DataSize[t];
  if (!IsMainFormType(t)) SwapInForm(sys, t);
}

void SwapInForm(System& sys, std::uint8_t t) {
  FormStore& store = sys.store;
  if (t == 0 || t >= kFormTypeCount || t == store.SwappedInType) return;
  const auto old = static_cast<std::uint8_t>(store.SwappedInType);
  if (old != 0) {
    const std::span<std::uint8_t> save = SaveAreaOf(sys, old);
    std::copy_n(store.workingRecord.begin(), save.size(), save.begin());
  }
  const std::span<std::uint8_t> save = SaveAreaOf(sys, t);
  std::copy(save.begin(), save.end(), store.workingRecord.begin());
  store.SwappedInType = t;
}

int FindCopy(const System& sys, std::uint8_t t, int n) {
  if (t == 0 || t >= kFormTypeCount || IsMainFormType(t) || n < 1) return 0;
  int index = sys.forms[t].FirstCopy;
  for (int step = 1; step < n && index != 0; ++step) {
    const int next = sys.store.copies[static_cast<std::size_t>(index)].NextCopy;
    if (next == index) return 0;  // the tail: there is no n-th copy
    index = next;
  }
  return index;
}

void ClearAllLineData(System& sys) {
  FormStore& store = sys.store;
  store.workingRecord.fill(0);
  store.SwappedInType = 0;
  for (std::uint8_t t = 1; t < kFormTypeCount; ++t) {
    store.FieldStateOf(t).fill(0);
    const std::span<std::uint8_t> save = SaveAreaOf(sys, t);
    std::fill(save.begin(), save.end(), std::uint8_t{0});
  }
}

}  // namespace kelvra::core
