#include "calc/forms/w2_calc.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <string>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/statutory_employee.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"

namespace kelvra::calc {

namespace w2 = forms::w2;

namespace {

// Box 13 amounts by the taxes their codes stand for: A and B uncollected social security and
// Medicare tax on tips, M and N the same on group-term life insurance of former employees;
// K the excise tax on excess golden parachute payments.
struct CodedTaxes {
  Amount uncollected = 0;
  Amount goldenParachute = 0;
};

CodedTaxes Box13Taxes(FormLines& lines) {
  constexpr std::array<std::pair<w2::Field, w2::Field>, 3> kEntries = {{
      {w2::BOX13_CODE_1, w2::BOX13_AMOUNT_1},
      {w2::BOX13_CODE_2, w2::BOX13_AMOUNT_2},
      {w2::BOX13_CODE_3, w2::BOX13_AMOUNT_3},
  }};
  CodedTaxes taxes;
  for (const auto& [codeField, amountField] : kEntries) {
    const std::string code = lines.Text(codeField);
    if (code.empty()) continue;
    const int c = std::toupper(static_cast<unsigned char>(code.front()));
    const Amount amount = lines.Value(amountField);
    if (c == 'A' || c == 'B' || c == 'M' || c == 'N') taxes.uncollected += amount;
    if (c == 'K') taxes.goldenParachute += amount;
  }
  return taxes;
}

}  // namespace

void CalcW2(core::System& sys, int copy) {
  FormLines lines(sys, w2::kFormType);
  MainLines main(sys);
  const char roundToDollars = sys.options.RoundToDollars;

  const Amount owner = SettleOwner(lines, w2::OWNER);
  const bool statutory = IsChecked(lines.Value(w2::STATUTORY_EMPLOYEE));
  const bool toScheduleC = statutory && OwnerHasStatutoryScheduleC(sys, owner);
  lines.PutText(w2::DESTINATION, toScheduleC ? "Sched C, line 1  " : "Form 1040, line 7");
  CopyOwnerAddress(lines, main, owner, w2::EMPLOYEE_NAME, w2::EMPLOYEE_ADDRESS, w2::EMPLOYEE_CITY);

  const Amount wages = lines.Value(w2::BOX1);
  const Amount socialSecurityWages = lines.Put(w2::BOX3, std::min(wages, kSocialSecurityWageBase));
  const Amount medicareWages = lines.Put(w2::BOX5, std::min(wages, kMedicareWageBase));
  const Amount socialSecurityTax =
      lines.Put(w2::BOX4, ApplyRate(socialSecurityWages, kSocialSecurityRate, roundToDollars));
  const Amount medicareTax = lines.Put(w2::BOX6, ApplyRate(medicareWages, kMedicareRate, roundToDollars));
  const CodedTaxes coded = Box13Taxes(lines);

  auto publish = [&](int slot, Amount value) { Publish(sys, kW2Summary, copy, slot, value); };
  publish(w2_summary::kOwner, owner);
  publish(w2_summary::kStatutory, statutory ? 1 : 0);
  publish(w2_summary::kWages, wages);
  publish(w2_summary::kWithheld, lines.Value(w2::BOX2));
  publish(w2_summary::kSocialSecurityWages, socialSecurityWages);
  publish(w2_summary::kSocialSecurityTax, socialSecurityTax);
  publish(w2_summary::kMedicareWages, medicareWages);
  publish(w2_summary::kMedicareTax, medicareTax);
  publish(w2_summary::kAdvanceEic, lines.Value(w2::BOX9));
  publish(w2_summary::kDependentCare, lines.Value(w2::BOX10));
  publish(w2_summary::kUncollectedTax, coded.uncollected);
  publish(w2_summary::kGoldenParachute, coded.goldenParachute);
}

}  // namespace kelvra::calc
