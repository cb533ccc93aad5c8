// The extension payment worksheet: the balance due with a request for more time to file,
// from the total tax and the payments of the main form other than the extension payment,
// and the amount paid with the request supplied to Form 1040 line 57.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcExtensionWorksheet(core::System& sys, int);

}  // namespace kelvra::calc
