// The input fields of a loaded screen (a form screen or the menu screens) as the field editor,
// the page display and the input-screen driver read them, and where their values live.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra::ui {

// Where a field's value lives: a record of the program (main form record, working record,
// options ...) and an offset in it. The core resolves record ids to bytes.
struct ValuePlace {
  std::uint8_t record = 0;  // 0: the field is not bound to a value
  std::uint16_t offset = 0;
};

// The program's records by id; the core implements it, tests give a fixed one.
class ValueRecords {
 public:
  virtual ~ValueRecords() = default;
  virtual std::span<std::uint8_t> Record(std::uint8_t id) = 0;  // empty span: unknown
};

inline constexpr std::uint8_t kFieldTypeBits = 0x0F;
inline constexpr std::uint8_t kFieldHighlighted = 0x40;
inline constexpr std::uint8_t kFieldSkipped = 0x80;

struct FieldDef {
  std::uint8_t FieldRow = 0, FieldCol = 0, FieldCode = 0, FieldLength = 0, FieldExtra = 0;
  std::optional<std::string> FieldLabel;  // absent = null label; on entry fields the mask name
  ValuePlace FieldValue;

  bool Highlighted() const { return (FieldCode & kFieldHighlighted) != 0; }
  // Skipped fields are shown but never entered by field navigation.
  bool Skipped() const { return (FieldCode & kFieldSkipped) != 0; }
  bool HasLabel(std::string_view name) const { return FieldLabel && *FieldLabel == name; }
};

struct ScreenFields {  // the field side of one loaded screen
  std::vector<FieldDef> fields;
  std::array<std::uint8_t, 31> pageFirstField{};  // page p: fields [p] .. [p+1]-1
  int lastPage = 0;                                // the screen's highest page number
};

// Resolves a form type to its loaded fields (type 0 = the menu screens); nullptr when the
// screen cannot be read. The core implements it by making that screen current.
class ScreenFieldSource {
 public:
  virtual ~ScreenFieldSource() = default;
  virtual ScreenFields* ScreenFieldsOf(std::uint8_t formType) = 0;
};

}  // namespace kelvra::ui
