#include "calc/forms/w2g_calc.h"

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "forms/w2g_fields.h"

namespace kelvra::calc {

namespace w2g = forms::w2g;

void CalcW2G(core::System& sys, int copy) {
  FormLines lines(sys, w2g::kFormType);
  MainLines main(sys);
  const Amount owner = SettleOwner(lines, w2g::OWNER);
  CopyOwnerAddress(lines, main, owner, w2g::WINNER_NAME, w2g::WINNER_ADDRESS, w2g::WINNER_CITY);

  Publish(sys, kW2GSummary, copy, w2g_summary::kOwner, owner);
  Publish(sys, kW2GSummary, copy, w2g_summary::kWinnings, lines.Value(w2g::BOX1));
  Publish(sys, kW2GSummary, copy, w2g_summary::kWithheld, lines.Value(w2g::BOX2));
}

}  // namespace kelvra::calc
