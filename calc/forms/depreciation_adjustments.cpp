#include "calc/forms/depreciation_adjustments.h"

#include "calc/copy_summary.h"

namespace kelvra::calc {

void SumDepreciationAdjustments(core::System& sys) {
  const Amount all = SumPublished(sys, kForm4562Summary, f4562_summary::kMinimumTaxAdjustment) +
                     SumPublished(sys, kForm2106Summary, f2106_summary::kMinimumTaxAdjustment);
  const Amount older = SumPublished(sys, kForm4562Summary, f4562_summary::kPre1987Adjustment) +
                       SumPublished(sys, kForm2106Summary, f2106_summary::kPre1987Adjustment);
  Publish(sys, kDepreciationAdjustments, 1, depreciation_adjustments::kPost1986, all - older);
  Publish(sys, kDepreciationAdjustments, 1, depreciation_adjustments::kPre1987, older);
}

}  // namespace kelvra::calc
