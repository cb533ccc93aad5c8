// The earned income credit's worksheet for the self-employed: the net earnings from
// self-employment of both spouses less one-half of their self-employment tax, supplied to
// line 3 of the credit's worksheet.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcEarnedIncomeSelfEmployment(core::System& sys, int copy);

}  // namespace kelvra::calc
