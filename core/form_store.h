// The form store: the copies of the return in memory and the line data that is live. Only
// one copy per FormType is live at a time; the main form's line data is always in the main
// record, the one non-main type swapped in is in the working record, the other types wait
// in their save areas (one reserved memory block), and the copies that are not live are
// parked in the temporary work file. Field values are reached through record ids, so the
// store is also the resolver of every bound field's place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/form_catalogue.h"
#include "core/form_copy.h"
#include "core/form_places.h"
#include "core/form_tables.h"
#include "forms/return_block.h"
#include "ui/screen_fields.h"
#include "ui/screen_text.h"

namespace kelvra::core {

inline constexpr std::size_t kMainRecordBytes = 1448;
// The largest line data of any type (2556 bytes) rounded up to whole paragraphs.
inline constexpr std::size_t kWorkingRecordBytes = 2560;
// The values the calculation keeps for all copies at once, saved with the return.
inline constexpr std::size_t kReturnWideBlockBytes = forms::return_block::kBytes;
// One state byte per field of a screen, which has at most 256 fields.
inline constexpr std::size_t kFieldStateBytes = 256;

// Record ids of field value places.
inline constexpr std::uint8_t kMainRecordId = 1;
inline constexpr std::uint8_t kWorkingRecordId = 2;
inline constexpr std::uint8_t kReturnWideRecordId = 3;

// A FieldState byte: the index of the copy attached at the field in the low seven bits, and
// the mark of a value the preparer has overridden.
inline constexpr std::uint8_t kAttachedCopyBits = 0x7F;
inline constexpr std::uint8_t kOverriddenValue = 0x80;

using MainRecord = std::array<std::uint8_t, kMainRecordBytes>;
using WorkingRecord = std::array<std::uint8_t, kWorkingRecordBytes>;
using FieldStateArray = std::array<std::uint8_t, kFieldStateBytes>;

// Forms 1040, 1040A and 1040EZ: one copy each (copy 0), one shared record.
constexpr bool IsMainFormType(std::uint8_t t) {
  return t < forms::kFormTraits.size() && forms::kFormTraits[t].setUp == forms::SetUpKind::kMainForm;
}

// What the code that reads or writes values of one FormType works through: the current
// screen's tables, the type's state bytes and the record its values live in.
struct FormAccess {
  std::uint8_t formType = 0;
  ui::ScreenFields* fields = nullptr;
  ui::ScreenPages* lines = nullptr;
  FieldStateArray* fieldState = nullptr;
  std::uint8_t record = 0;  // kMainRecordId or kWorkingRecordId; left as it was for the menus
  std::uint16_t recordSize = 0;
};

// The totals that each copy's calculation publishes for all copies of its type. The store
// does not own them; it tells their keeper when a copy goes away and when the copies after
// it move down one ordinal.
struct PublishedTotals {
  std::function<void(std::uint8_t type, std::uint8_t ordinal)> clear;
  std::function<void(std::uint8_t type, std::uint8_t fromOrdinal)> moveDown;
};

class FormStore final : public ui::ValueRecords {
 public:
  FormStore();

  // The main record, the working record (the line data of the type swapped in, empty when
  // none is) or the return-wide block; empty for any other id.
  std::span<std::uint8_t> Record(std::uint8_t id) override;

  // The live line data of type t: the main record for the main forms, else the working record,
  // DataSize bytes of it.
  std::span<std::uint8_t> LiveData(std::uint8_t t);
  // The state bytes of the live copy of t; types 1, 2 and 76 share one array, and type 0
  // holds those of the menu screens.
  FieldStateArray& FieldStateOf(std::uint8_t t);

  // Forgets every copy of the return: the copy table, the chain state of types 1..76 and the
  // type in the working record. Type 0's entry (the menu screens) is left alone.
  void ForgetCopies(FormTable& forms);

  CopyTable copies{};
  int LastCopyIndex = 0;  // the highest slot in use; 0 when only the main form exists
  MainRecord mainRecord{};
  WorkingRecord workingRecord{};
  std::uint16_t SwappedInType = 0;  // the type whose line data is in the working record
  std::array<FieldStateArray, kFormTypeCount> fieldStates{};
  std::vector<std::uint8_t> returnWide;
  FormAccess access;
  PublishedTotals publishedTotals;
  // Where each type's fields are bound; the generated places unless a test gives others.
  PlaceTable places;
  // One parked record: the largest line data and the largest state array.
  std::array<std::uint8_t, kWorkingRecordBytes + kFieldStateBytes> parkBuffer{};
};

}  // namespace kelvra::core
