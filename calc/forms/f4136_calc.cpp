#include "calc/forms/f4136_calc.h"

#include <cstdlib>

#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/f4136_fields.h"

namespace kelvra::calc {

namespace f = forms::f4136;

namespace {

struct FuelLine {
  std::uint8_t gallonsBefore, creditBefore, gallonsAfter, creditAfter;
};
constexpr std::array<FuelLine, kFuelLines> kLines = {{
    {f::L1_GALLONS_A, f::L1_CREDIT_A, f::L1_GALLONS_B, f::L1_CREDIT_B},
    {f::L2_GALLONS_A, f::L2_CREDIT_A, f::L2_GALLONS_B, f::L2_CREDIT_B},
    {f::L3_GALLONS_A, f::L3_CREDIT_A, f::L3_GALLONS_B, f::L3_CREDIT_B},
    {f::L4_GALLONS_A, f::L4_CREDIT_A, f::L4_GALLONS_B, f::L4_CREDIT_B},
    {f::L5_GALLONS_A, f::L5_CREDIT_A, f::L5_GALLONS_B, f::L5_CREDIT_B},
}};

}  // namespace

Amount FuelCredit(Amount gallons, std::int32_t rateTenthCents) {
  // Tenths of a cent to cents, halves away from zero.
  const std::int64_t tenths = std::int64_t{gallons} * rateTenthCents;
  const std::int64_t cents = (std::llabs(tenths) + 5) / 10;
  return static_cast<Amount>(tenths < 0 ? -cents : cents);
}

void CalcForm4136(core::System& sys, int) {
  FormLines lines(sys, f::kFormType);
  MainLines main(sys);
  const char round = sys.options.RoundToDollars;
  lines.PutText(f::NAME, ReturnNameLine(main));
  lines.PutText(f::SSN, OwnerSsn(main, kTaxpayerOwner));
  Amount total = 0;
  for (std::size_t n = 0; n < kLines.size(); ++n) {
    const FuelLine& line = kLines[n];
    const FuelRates& rates = kFuelCreditRates[n];
    total += lines.Put(line.creditBefore, RoundAmount(FuelCredit(lines.Value(line.gallonsBefore), rates.before), round));
    total += lines.Put(line.creditAfter, RoundAmount(FuelCredit(lines.Value(line.gallonsAfter), rates.after), round));
  }
  main.Supply(forms::f1040::L59, lines.Put(f::L6, total));
}

}  // namespace kelvra::calc
