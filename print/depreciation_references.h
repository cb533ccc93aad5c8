// The depreciation statements a return's forms refer to in an electronic-filing run: each
// Form 4562 copy (A to D) has a statement for each kind of line whose assets did not fit it
// (section 179 property, a recovery class, real property, listed property). A line that reads
// "See Stmt" prints the statement's number instead, and only the statements referred to in a
// print pass are written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvra::print {

inline constexpr int kReferencedForm4562Copies = 4;
inline constexpr int kDepreciationStatementKinds = 14;

// The statement kinds.
namespace depreciation_kind {
inline constexpr int kSection179 = 0;        // STM053
inline constexpr int kFirstClass = 1;        // 3-year property, STM054 .. 20-year, STM059
inline constexpr int kLastClass = 6;
inline constexpr int kResidential = 7;       // STM060
inline constexpr int kNonresidential = 8;    // STM061
inline constexpr int kListedOver50 = 12;     // STM064
inline constexpr int kListedHalfOrLess = 13; // STM065
}  // namespace depreciation_kind

// The statement's number with the copy's letter: copy 2, kind 1 is "STM054B". Kinds 12 and
// 13 carry no letter in their own headings but the references name the copy all the same.
std::string DepreciationStatementNumber(int form4562Copy, int kind);

// The flags of one print pass: every one clear at its start.
class DepreciationReferences {
 public:
  // Marks the statement as referred to (copies beyond the fourth are never written) and gives
  // its number.
  std::string Refer(int form4562Copy, int kind);
  bool Referred(int form4562Copy, int kind) const;

 private:
  std::array<std::array<bool, kDepreciationStatementKinds>, kReferencedForm4562Copies> flags_{};
};

// The kind of statement that stands for the Form 4562 line whose first row (of the assembly's
// rows) is given; none for the lines without a statement.
std::optional<int> StatementKindOfLine(int firstRow);

// The Form 4562 fields of one of the assembly's rows: the text that reads "See Stmt" when its
// line's assets did not fit, and the row's deduction (the elected cost on a section 179 row).
struct Form4562RowFields {
  std::uint8_t text;
  std::uint8_t amount;
};
std::optional<Form4562RowFields> Form4562RowFieldsOf(int row);

// The kind of statement a field of Form 4562 refers to when it reads "See Stmt": the text of
// the first row of each line that may overflow; none for the other fields.
std::optional<int> StatementKindOfForm4562Field(std::uint8_t field);

}  // namespace kelvra::print
