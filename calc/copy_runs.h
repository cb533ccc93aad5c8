// How a routine that drives other forms reaches their copies: run the routine of each copy of
// a type in number order, make one copy live, and put back the copy the editor showed.
#pragma once

#include <cstdint>
#include <functional>

#include "calc/calc_routines.h"
#include "calc/form_lines.h"
#include "core/system.h"

namespace kelvra::calc {

// How many copies of t the return holds (the main forms count as one when they are the
// return's main form).
int CopyCountOf(const core::System& sys, std::uint8_t t);
inline bool HasCopy(const core::System& sys, std::uint8_t t) { return CopyCountOf(sys, t) > 0; }

// Makes copy n (from 1) of t live with its screen current; false when there is no such copy.
bool MakeCopyLive(core::System& sys, std::uint8_t t, int n);

// Visits every copy of t in number order, each made live first, with its lines and its copy
// record; the copy the editor showed is made live again at the end.
void ForEachCopy(core::System& sys, std::uint8_t t,
                 const std::function<void(FormLines&, const core::FormCopy&)>& visit);

// Computes every copy of t, in number order, each made live first.
void ComputeEachCopy(core::System& sys, std::uint8_t t, const CalcTable& routines = CalcRoutines());

// Computes the copy at `index` (made live first), for a copy a routine has just added.
void ComputeCopyAt(core::System& sys, int index, const CalcTable& routines = CalcRoutines());

// Remembers the current screen and its live copy, and makes them current again when the
// scope ends: the main computation leaves the editor where it was.
class KeepCurrentCopy {
 public:
  explicit KeepCurrentCopy(core::System& sys);
  ~KeepCurrentCopy();
  KeepCurrentCopy(const KeepCurrentCopy&) = delete;
  KeepCurrentCopy& operator=(const KeepCurrentCopy&) = delete;

 private:
  core::System& sys_;
  std::uint8_t type_;
  int index_;
};

}  // namespace kelvra::calc
