#include "returns/return_writer.h"

#include "core/return_dcn.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/copy_selection.h"
#include "core/form_access.h"
#include "platform/dos_files.h"
#include "returns/return_records.h"
#include "ui/field_value.h"
#include "forms/form_traits.h"

namespace kelvra::returns {

namespace {

constexpr std::size_t kReturnBytesReserved = 64 * 1024;

// Types whose values are all computed from other copies: nothing of theirs is saved.
bool HasComputedValuesOnly(std::uint8_t t) {
  return t < forms::kFormTraits.size() && forms::kFormTraits[t].setUp == forms::SetUpKind::kWorksheetView;
}

// A text holds nothing but blanks up to its NUL (or its length). Read in place: every text
// field of every copy is looked at on each save.
bool IsBlankText(std::span<const std::uint8_t> text) {
  // Eight blanks at a time while they last; the rest a byte at a time.
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + at, 8);
    if (eight != kEightBlanks) break;
  }
  for (; at < text.size(); ++at) {
    if (text[at] == 0) return true;
    if (text[at] != ' ') return false;
  }
  return true;
}

// A number is 0 when the bytes it is read from are (at most its first four).
bool IsZeroNumber(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> number = bytes.first(std::min<std::size_t>(bytes.size(), 4));
  return std::all_of(number.begin(), number.end(), [](std::uint8_t b) { return b == 0; });
}

// The value bytes a field's record carries, or nothing when the field gets no record: its
// value is empty and its state byte is 0.
std::optional<std::span<const std::uint8_t>> SavedValue(ui::FieldBytes& values, const ui::FieldDef& field,
                                                        std::uint8_t state) {
  const std::span<const std::uint8_t> bytes = values.Of(field);
  if (bytes.empty()) return std::nullopt;  // a field bound to no value has nothing to save
  bool empty = false;
  switch (ui::FieldTypeOf(field)) {
    case 'A':
      if (IsBlankText(bytes.first(std::min<std::size_t>(field.FieldLength, bytes.size())))) {
        // Blank text is kept only for its state byte, and then without the text.
        if (state == 0) return std::nullopt;
        return std::span<const std::uint8_t>{};
      }
      return bytes;
    case 'B': empty = bytes[0] == ' '; break;
    // An unanswered question shows '_'; a cleared copy holds a blank there.
    case 'Y': empty = bytes[0] == '_' || bytes[0] == ' '; break;
    default: empty = IsZeroNumber(bytes); break;
  }
  if (empty && state == 0) return std::nullopt;
  return bytes;
}

// The index each copy takes in the file. A copy of a form that has no screen cannot be
// written, nor can what hangs from it: they get no index (-1), and the copies after them move
// up. Empty when such a copy carries one that has a screen, which would lose its values.
std::vector<int> WrittenIndexes(core::System& sys) {
  const int last = std::min<int>(sys.store.LastCopyIndex, core::kLastCopySlot);
  std::vector<int> written(static_cast<std::size_t>(last) + 1, -1);
  int next = 0;
  for (int i = 0; i <= last; ++i) {
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(i)];
    bool dropped = false;
    if (copy.InUse() && !core::IsMainFormType(copy.CopyType)) {
      const int parent = core::FindCopy(sys, copy.ParentType, copy.ParentOrdinal);
      const bool parentDropped = parent >= 0 && parent < i && written[static_cast<std::size_t>(parent)] < 0 &&
                                 !core::IsMainFormType(copy.ParentType);
      const bool noScreen = copy.CopyType < core::kFormTypeCount && sys.forms[copy.CopyType].ScreenOffset == 0;
      if (parentDropped && !noScreen) return {};
      dropped = noScreen || parentDropped;
    }
    if (!dropped) written[static_cast<std::size_t>(i)] = next++;
  }
  return written;
}

// A state byte with the index of the supplying copy as the file numbers it; a copy that is
// not written supplies nothing.
std::uint8_t WrittenState(std::uint8_t state, const std::vector<int>& written) {
  const std::size_t supplier = state & core::kAttachedCopyBits;
  if (supplier == 0 || supplier >= written.size()) return state;
  const int index = written[supplier];
  const auto kept = static_cast<std::uint8_t>(state & core::kOverriddenValue);
  return index < 0 ? kept : static_cast<std::uint8_t>(kept | index);
}

}  // namespace

std::string SavedTimeText(const platform::LocalTime& now) {
  const auto two = [](int v) {
    return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
  };
  return two(now.hour) + ":" + two(now.minute);
}

ReturnBytes BuildReturnRecords(core::System& sys) {
  ReturnBytes out;
  // A return's records are rarely more than a few tens of kilobytes: grown once, not per record.
  out.bytes.reserve(kReturnBytesReserved);
  AppendHeaderRecord(out.bytes, core::ReturnDcn(sys), SavedTimeText(sys.host.clock.Now()), sys.ReturnDescription);
  const std::vector<int> written = WrittenIndexes(sys);
  if (written.empty()) {
    out.failure = ui::msg::kCantWriteReturn;
    return out;
  }
  for (int i = 0; i <= sys.store.LastCopyIndex && i <= core::kLastCopySlot; ++i) {
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(i)];
    const std::uint8_t t = copy.CopyType;
    if (written[static_cast<std::size_t>(i)] < 0) {
      // Nothing else of the return is lost for it: the form is named afterwards.
      if (out.unwrittenType == 0) out.unwrittenType = t;
      continue;
    }
    core::FormCopy record = copy;
    if (record.NextCopy < written.size() && written[record.NextCopy] >= 0) {
      record.NextCopy = static_cast<std::uint8_t>(written[record.NextCopy]);
    }
    AppendCopyRecord(out.bytes, record);
    if (!copy.InUse() || t >= core::kFormTypeCount || HasComputedValuesOnly(t)) continue;
    if (sys.screens.MakeScreenCurrent(t) != 1) {
      out.failure = ui::msg::kCantWriteReturn;
      return out;
    }
    if (core::SelectCopy(sys, t, i) != 1) {
      out.failure = ui::msg::kErrorLoadingReturn;
      return out;
    }
    const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
    const core::FieldStateArray& states = sys.store.FieldStateOf(t);
    ui::FieldBytes values(sys.store);
    for (std::size_t f = 0; f < fields.size() && f < states.size(); ++f) {
      const std::uint8_t state = WrittenState(states[f], written);
      if (const auto value = SavedValue(values, fields[f], state)) {
        AppendFieldRecord(out.bytes, static_cast<std::uint16_t>(f), fields[f].FieldCode, state, *value);
      }
    }
  }
  AppendBlockRecord(out.bytes, kReturnWideTag, sys.store.returnWide);
  const core::ClientBlocks& blocks = sys.clientBlocks;
  if (blocks.InstructionLetter.Held()) AppendBlockRecord(out.bytes, kLetterTag, blocks.InstructionLetter.bytes);
  if (blocks.Statement.Held()) AppendBlockRecord(out.bytes, kStatementTag, blocks.Statement.bytes);
  return out;
}

int WriteReturn(core::System& sys, std::string_view path) {
  platform::DosFileSystem& files = sys.host.files;
  sys.CriticalErrorCode = core::kNoCriticalError;
  const platform::DosResult created = files.Create(path);
  if (!created.ok()) {
    ui::ShowMessage(sys.tk, sys.CriticalErrorCode == core::kNoCriticalError ? ui::msg::kInvalidFilename
                                                                            : ui::msg::kDiskDriveError);
    return 0;
  }
  const int handle = static_cast<int>(created.value);
  ui::ShowNotice(sys.tk, kSavingNotice);

  const ReturnBytes stream = BuildReturnRecords(sys);
  std::optional<ui::MessageCode> failure = stream.failure;
  if (!failure) {
    const platform::DosResult written = files.Write(handle, stream.bytes);
    // The file must be whole on the disk before it may take the place of the old one.
    if (!written.ok() || written.value != stream.bytes.size() || !files.Commit(handle).ok()) {
      failure = ui::msg::kDisketteError;
    }
  }
  if (!files.Close(handle).ok() && !failure) failure = ui::msg::kDisketteError;
  ui::ClearNotice(sys.tk);
  if (failure) {
    ui::ShowMessage(sys.tk, *failure);
    return 0;
  }
  if (stream.unwrittenType != 0) {
    ui::ShowMessageAbout(sys.tk, ui::msg::kFormNotSaved, sys.forms[stream.unwrittenType].DisplayName);
  }
  return 1;
}

}  // namespace kelvra::returns
