#include "returns/return_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/recalc_driver.h"
#include "core/copy_clear.h"
#include "core/copy_parking.h"
#include "core/join_path.h"
#include "core/main_menu.h"
#include "core/return_dcn.h"
#include "platform/dos_files.h"
#include "platform/little_endian.h"
#include "returns/return_records.h"
#include "returns/return_save.h"
#include "ui/field_value.h"
#include "ui/messages.h"
#include "forms/form_traits.h"

namespace kelvra::returns {

namespace {

constexpr std::size_t kReadChunkBytes = 16 * 1024;
// Where the description stands in the header's content, after "D=", the DCN, a blank and
// the time.
constexpr std::size_t kDescriptionAt = kSavedMark.size() + kDcnLength + 1 + kSavedTimeLength;
// A field record's content before its value: field index, field code and state byte.
constexpr std::size_t kFieldContentBytes = 4;

using Failure = std::optional<ui::MessageCode>;

// The bytes of a return file, taken from the front.
class RecordStream {
 public:
  explicit RecordStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }
  // The next count bytes; nothing when the file ends first.
  std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
    if (bytes_.size() - at_ < count) return std::nullopt;
    const std::span<const std::uint8_t> out = bytes_.subspan(at_, count);
    at_ += count;
    return out;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

bool IsMainForm(std::uint8_t t) { return core::IsMainFormType(t); }

// The load's state between records: the slot the next copy goes to, the copy whose fields
// the field records fill, and what the header asked for.
class ReturnLoader {
 public:
  explicit ReturnLoader(core::System& sys) : sys_(sys) {}

  Failure Load(std::span<const std::uint8_t> bytes) {
    RecordStream in(bytes);
    while (!in.AtEnd()) {
      const auto lengthWord = in.Take(2);
      if (!lengthWord) return ui::msg::kErrorLoadingReturn;
      const std::uint16_t length = platform::LoadLe16(*lengthWord, 0);
      // The length counts its own two bytes; the rest (tag and content) must fit the buffer.
      if (length < 3 || length - 2u > kRecordBufferBytes) return ui::msg::kErrorLoadingReturn;
      const auto record = in.Take(length - 2u);
      if (!record) return ui::msg::kErrorLoadingReturn;
      const std::uint8_t tag = (*record)[0];
      const std::span<const std::uint8_t> content = record->subspan(1);
      Failure failure;
      switch (tag) {
        case kHeaderTag: TakeHeader(content); break;
        case kReturnWideTag: failure = TakeReturnWide(in); break;
        case kLetterTag: failure = TakeClientBlock(in, sys_.clientBlocks.InstructionLetter); break;
        case kStatementTag: failure = TakeClientBlock(in, sys_.clientBlocks.Statement); break;
        case kCopyTag: failure = TakeCopy(content); break;
        default: failure = TakeField(content); break;  // any other tag is a field record
      }
      if (failure) return failure;
    }
    // The writer always writes the header, the main form's copy and the return-wide block:
    // a file without one of them was cut short, and loading it would pass a return with
    // copies or figures silently missing for a whole one.
    if (!headerSeen_ || nextSlot_ == 0 || !returnWideSeen_) return ui::msg::kErrorLoadingReturn;
    return std::nullopt;
  }

  // The slot after the last copy loaded, as the table counts it.
  void Finish() {
    core::FormStore& store = sys_.store;
    store.LastCopyIndex = std::min(nextSlot_, core::kLastCopySlot + 1);
    if (store.LastCopyIndex > 0) --store.LastCopyIndex;
  }

  bool Converted() const { return converted_; }

 private:
  void TakeHeader(std::span<const std::uint8_t> content) {
    headerSeen_ = true;
    const auto startsWith = [&content](std::string_view mark) {
      return content.size() >= mark.size() && std::equal(mark.begin(), mark.end(), content.begin());
    };
    if (startsWith(kConvertedMark)) {
      converted_ = true;
    } else if (startsWith(kSavedMark)) {
      dcn_.assign(kDcnLength, ' ');
      for (std::size_t i = 0; i < kDcnLength && kSavedMark.size() + i < content.size(); ++i) {
        dcn_[i] = static_cast<char>(content[kSavedMark.size() + i]);
      }
    }
    std::string description(core::kReturnDescriptionLength, ' ');
    for (std::size_t i = 0; i < description.size() && kDescriptionAt + i < content.size(); ++i) {
      description[i] = static_cast<char>(content[kDescriptionAt + i]);
    }
    sys_.ReturnDescription = description;
  }

  Failure TakeReturnWide(RecordStream& in) {
    std::vector<std::uint8_t>& block = sys_.store.returnWide;
    block.resize(core::kReturnWideBlockBytes);
    const auto bytes = in.Take(block.size());
    if (!bytes) return ui::msg::kErrorLoadingReturn;
    std::copy(bytes->begin(), bytes->end(), block.begin());
    returnWideSeen_ = true;
    // The header's DCN is the one that counts, not the copy inside the block.
    core::SetReturnDcn(sys_, dcn_);
    return std::nullopt;
  }

  static Failure TakeClientBlock(RecordStream& in, core::ClientBlock& block) {
    const auto bytes = in.Take(block.bytes.size());
    if (!bytes) return ui::msg::kErrorLoadingReturn;
    std::copy(bytes->begin(), bytes->end(), block.bytes.begin());
    block.Flag = 'Y';
    return std::nullopt;
  }

  Failure TakeCopy(std::span<const std::uint8_t> content) {
    if (content.size() < core::kFormCopyBytes || nextSlot_ > core::kLastCopySlot) {
      return ui::msg::kErrorLoadingReturn;
    }
    core::FormCopy copy = core::DecodeFormCopy(content.first<core::kFormCopyBytes>());
    copy.SpillPos = core::kNeverParked;
    const std::uint8_t t = copy.CopyType;
    // Slot 0 holds the main form, and no other slot does: the main forms share one record
    // that cannot be parked.
    if (t == 0 || t > core::kLastFormType || IsMainForm(t) != (nextSlot_ == 0)) {
      return ui::msg::kErrorLoadingReturn;
    }
    const int slot = nextSlot_;
    sys_.store.copies[static_cast<std::size_t>(slot)] = copy;
    core::FormEntry& entry = sys_.forms[t];

    if (const std::uint8_t owner = forms::kFormTraits[t].sharesRecordOf; IsMainForm(t) && owner != 0) {
      // Forms 1040A and 1040EZ keep their lines in Form 1040's record: it starts empty.
      if (sys_.screens.MakeScreenCurrent(owner) != 1) return ui::msg::kErrorLoadingReturn;
      core::ClearCopyData(sys_, owner);
      sys_.forms[owner].CopyCount = 0;
    }
    if (sys_.screens.MakeScreenCurrent(t) != 1) return ui::msg::kErrorLoadingReturn;
    if (!IsMainForm(t)) ++entry.CopyCount;
    if (seen_[t]) {
      if (core::SpillCopy(sys_, entry.LastCopy) != 1) return ui::msg::kTempStorageError;
    } else {
      entry.FirstCopy = static_cast<std::uint8_t>(slot);
      seen_[t] = true;
    }
    core::ClearCopyData(sys_, t);
    entry.LastCopy = static_cast<std::uint8_t>(slot);
    entry.CurrentCopy = static_cast<std::uint8_t>(slot);
    fieldsOf_ = t;
    ++nextSlot_;
    return std::nullopt;
  }

  Failure TakeField(std::span<const std::uint8_t> content) {
    if (fieldsOf_ == 0 || content.size() < kFieldContentBytes) return ui::msg::kErrorLoadingReturn;
    const std::uint16_t index = platform::LoadLe16(content, 0);
    const std::uint8_t code = content[2];
    const std::uint8_t state = content[3];
    const std::span<const std::uint8_t> value = content.subspan(kFieldContentBytes);

    if (sys_.screens.CurrentScreenType != fieldsOf_) return ui::msg::kErrorLoadingReturn;
    std::vector<ui::FieldDef>& fields = sys_.screens.Form().fields.fields;
    core::FieldStateArray& states = sys_.store.FieldStateOf(fieldsOf_);
    if (index >= fields.size() || index >= states.size()) return ui::msg::kErrorLoadingReturn;
    const ui::FieldDef& field = fields[index];
    const char savedClass = ui::FieldTypeOf(code);
    const bool exactClass = savedClass == 'A' || savedClass == 'I' || savedClass == 'B' || savedClass == 'Y';
    if (exactClass && savedClass != ui::FieldTypeOf(field)) return ui::msg::kErrorLoadingReturn;

    states[index] = state;
    const std::span<std::uint8_t> place = ui::ValueBytes(sys_.store, field);
    if (place.empty() || value.empty()) return std::nullopt;
    switch (ui::FieldTypeOf(field)) {
      case 'B':
      case 'Y': place[0] = value[0]; break;
      case 'A': {
        // A text saved from a longer field keeps what this field holds, and its end.
        const std::size_t count = std::min(value.size(), place.size());
        std::copy_n(value.begin(), count, place.begin());
        if (count == place.size()) place.back() = 0;
        break;
      }
      default: std::copy_n(value.begin(), std::min(value.size(), place.size()), place.begin()); break;
    }
    return std::nullopt;
  }

  core::System& sys_;
  int nextSlot_ = 0;
  std::uint8_t fieldsOf_ = 0;  // the type of the last copy record; 0 before the first
  std::array<bool, core::kFormTypeCount> seen_{};
  std::string dcn_ = std::string(kDcnLength, ' ');
  bool converted_ = false;
  bool headerSeen_ = false;
  bool returnWideSeen_ = false;
};

// What a load starts from: no copies, no line data, no letters, an empty return-wide block.
void ResetForLoad(core::System& sys) {
  core::ResetReturn(sys);
  sys.store.LastCopyIndex = 0;
  std::fill(sys.store.returnWide.begin(), sys.store.returnWide.end(), std::uint8_t{0});
}

int LoadInto(core::System& sys, std::span<const std::uint8_t> bytes, const ReturnRecalc& recalc) {
  ReturnLoader loader(sys);
  const Failure failure = loader.Load(bytes);
  loader.Finish();
  if (failure) {
    ui::ShowMessage(sys.tk, *failure);
    return 0;
  }
  if (loader.Converted() && recalc) recalc(sys);
  sys.ReturnUnchanged = 1;
  return 1;
}

// The whole file; nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(platform::DosFileSystem& files, std::string_view path) {
  const platform::DosResult opened = files.Open(path, platform::DosAccess::kRead);
  if (!opened.ok()) return std::nullopt;
  const int handle = static_cast<int>(opened.value);
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> chunk(kReadChunkBytes);
  bool failed = false;
  for (;;) {
    const platform::DosResult got = files.Read(handle, chunk);
    if (!got.ok()) {
      failed = true;
      break;
    }
    const auto count = static_cast<std::size_t>(got.value);
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    if (count < chunk.size()) break;
  }
  files.Close(handle);
  if (failed) return std::nullopt;
  return bytes;
}

}  // namespace

int ReadReturn(core::System& sys) {
  return ReadReturn(sys, [](core::System& s) { calc::RecalcReturn(s); });
}

int ReadReturn(core::System& sys, const ReturnRecalc& recalc) {
  ResetForLoad(sys);
  // A name that would reach outside the data directory opens nothing.
  std::optional<std::vector<std::uint8_t>> bytes;
  if (IsPlainReturnName(sys.CurrentReturnName)) {
    bytes = ReadWholeFile(sys.host.files,
                          core::JoinPath(sys.options.DataDirectory, sys.CurrentReturnName, kReturnExtension));
  }
  if (!bytes) {
    ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
    return 0;
  }
  return LoadInto(sys, *bytes, recalc);
}

int LoadReturnBytes(core::System& sys, std::span<const std::uint8_t> bytes, const ReturnRecalc& recalc) {
  ResetForLoad(sys);
  return LoadInto(sys, bytes, recalc);
}

}  // namespace kelvra::returns
