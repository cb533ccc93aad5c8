// The lines of the return's main form by their Form 1040 names. Forms 1040A and 1040EZ keep
// each line where Form 1040 keeps the line of the same meaning, so a line of theirs is the
// field stored at the same place; a Form 1040 line that the return's main form lacks reads as
// 0 (or "") and takes no value. Every access goes through the main form's own field numbers,
// so its state bytes (supplied, overridden) decide what is written, as for any form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/amount.h"
#include "calc/form_lines.h"
#include "core/system.h"
#include "forms/f1040_fields.h"

namespace kelvra::calc {

class MainLines {
 public:
  explicit MainLines(core::System& sys);

  // 1, 2 or 76.
  std::uint8_t Type() const { return lines_.Type(); }
  bool IsForm1040() const { return Type() == forms::f1040::kFormType; }

  // The main form's field that holds the Form 1040 line, if it has one.
  std::optional<std::uint8_t> FieldOf(forms::f1040::Field line) const;
  bool Has(forms::f1040::Field line) const { return FieldOf(line).has_value(); }

  Amount Value(forms::f1040::Field line);
  std::string Text(forms::f1040::Field line);
  // A one-character line ('B' or 'Y') as its character; ' ' when it holds 0 or is missing.
  char Char(forms::f1040::Field line);
  std::uint8_t State(forms::f1040::Field line);
  bool Locked(forms::f1040::Field line) { return State(line) != 0; }
  Amount Put(forms::f1040::Field line, Amount value);
  void PutChar(forms::f1040::Field line, char c) { Put(line, static_cast<unsigned char>(c)); }
  void PutText(forms::f1040::Field line, std::string_view text);
  Amount Supply(forms::f1040::Field line, Amount value);

  // The main form's own lines, by its own field numbers (a line only Form 1040EZ has).
  FormLines& Own() { return lines_; }

 private:
  core::System& sys_;
  FormLines lines_;
};

}  // namespace kelvra::calc
