#include "core/copy_parking.h"

#include <algorithm>

#include "core/temp_space.h"
#include "core/temp_work_records.h"
#include "ui/messages.h"

namespace kelvra::core {

namespace {

// Bytes of one parked record of t: its line data and one state byte per field of its screen.
std::size_t RecordBytes(const System& sys, std::uint8_t t) {
  return std::size_t{DataSize[t]} + sys.forms[t].LastField + 1;
}

int Failed(System& sys) {
  EndTempWorkFileUse(sys.host.files, sys.temp);
  ui::ShowMessage(sys.tk, ui::msg::kTempStorageError);
  return 0;
}

bool ValidCopy(const System& sys, int index) {
  if (index < 0 || index > kLastCopySlot) return false;
  const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(index)].CopyType;
  return t != 0 && t < kFormTypeCount;
}

}  // namespace

int SpillCopy(System& sys, int index) {
  if (!ValidCopy(sys, index)) return Failed(sys);
  platform::DosFileSystem& files = sys.host.files;
  FormStore& store = sys.store;
  FormCopy& copy = store.copies[static_cast<std::size_t>(index)];
  const std::uint8_t t = copy.CopyType;

  if (BeginTempWorkFileUse(files, sys.temp, true) == 0) return Failed(sys);
  if (sys.temp.TempFileMode == kOpenPerUse &&
      TempDriveFreeBytes(files, sys.options.TempDirectory) < kTempSpaceForNewReturn) {
    return Failed(sys);
  }
  if (sys.screens.MakeScreenCurrent(t) != 1) return Failed(sys);

  const std::span<std::uint8_t> record = std::span<std::uint8_t>(store.parkBuffer).first(RecordBytes(sys, t));
  const std::span<const std::uint8_t> data = store.LiveData(t);
  const FieldStateArray& state = store.FieldStateOf(t);
  std::copy(data.begin(), data.end(), record.begin());
  std::copy_n(state.begin(), record.size() - data.size(), record.begin() + static_cast<std::ptrdiff_t>(data.size()));

  if (WriteTempRecord(files, sys.temp, copy.SpillPos, record) == 0) return Failed(sys);
  EndTempWorkFileUse(files, sys.temp);
  return 1;
}

int RestoreCopy(System& sys, int index) {
  if (!ValidCopy(sys, index)) return Failed(sys);
  platform::DosFileSystem& files = sys.host.files;
  FormStore& store = sys.store;
  const FormCopy& copy = store.copies[static_cast<std::size_t>(index)];
  const std::uint8_t t = copy.CopyType;

  if (BeginTempWorkFileUse(files, sys.temp, false) == 0) return Failed(sys);
  if (copy.SpillPos < 0) return Failed(sys);
  if (sys.screens.MakeScreenCurrent(t) != 1) return Failed(sys);

  // Read into the side buffer first, so that a short file leaves the live data whole.
  const std::span<std::uint8_t> record = std::span<std::uint8_t>(store.parkBuffer).first(RecordBytes(sys, t));
  if (ReadTempRecord(files, sys.temp, copy.SpillPos, record) == 0) return Failed(sys);
  const std::span<std::uint8_t> data = store.LiveData(t);
  std::copy_n(record.begin(), data.size(), data.begin());
  std::copy(record.begin() + static_cast<std::ptrdiff_t>(data.size()), record.end(), store.FieldStateOf(t).begin());
  EndTempWorkFileUse(files, sys.temp);
  return 1;
}

}  // namespace kelvra::core
