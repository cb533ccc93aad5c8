// A box of a form (a one-character field with the mask X) is checked when it holds an X; a
// yes/no answer (a 'Y' field) holds Y or N, in either case, or is blank.
#pragma once

#include "calc/amount.h"

namespace kelvra::calc {

constexpr bool IsChecked(Amount box) { return box == 'X' || box == 'x'; }

constexpr bool IsYes(Amount answer) { return answer == 'Y' || answer == 'y'; }
constexpr bool IsNo(Amount answer) { return answer == 'N' || answer == 'n'; }

}  // namespace kelvra::calc
