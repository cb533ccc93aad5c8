// A box of a form (a one-character field with the mask X) is checked when it holds an X.
#pragma once

#include "calc/amount.h"

namespace kelvra::calc {

constexpr bool IsChecked(Amount box) { return box == 'X' || box == 'x'; }

}  // namespace kelvra::calc
