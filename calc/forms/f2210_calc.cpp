#include "calc/forms/f2210_calc.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/day_number.h"
#include "calc/form_lines.h"
#include "calc/forms/main_form_steps.h"
#include "calc/forms/schse_calc.h"
#include "calc/forms/underpayment_penalty.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "calc/tax/tax_on_income.h"
#include "forms/f2210_fields.h"
#include "forms/f4136_fields.h"

namespace kelvra::calc {

namespace f = forms::f2210;
namespace f1040 = forms::f1040;

namespace {

using Column = std::array<std::uint8_t, kInstallments>;

// The filing date that stands when none is entered.
constexpr std::string_view kDefaultFilingDate = "04/15/94";
constexpr std::int32_t kNinetyPercent = 9000;
constexpr std::int32_t kQuarter = 2500;
// Schedule A: each period's income is annualized by these factors (in hundredths of a
// percent: 4, 2.4, 1.5 and 1), and the annualized tax is due by these shares.
constexpr std::array<std::int32_t, kInstallments> kAnnualization = {40000, 24000, 15000, 10000};
constexpr std::array<std::int32_t, kInstallments> kApplicablePercentage = {2250, 4500, 6750, 9000};

constexpr Column kRequired = {f::L21_A, f::L21_B, f::L21_C, f::L21_D};
constexpr Column kPaid = {f::L22_A, f::L22_B, f::L22_C, f::L22_D};
constexpr Column kWithheld = {f::WITHHELD_A, f::WITHHELD_B, f::WITHHELD_C, f::WITHHELD_D};
constexpr Column kCarried = {f::L23_A, f::L23_B, f::L23_C, f::L23_D};
constexpr Column kAvailable = {f::L24_A, f::L24_B, f::L24_C, f::L24_D};
constexpr Column kPreviousDue = {f::L25_A, f::L25_B, f::L25_C, f::L25_D};
constexpr Column kApplied = {f::L26_A, f::L26_B, f::L26_C, f::L26_D};
constexpr Column kStillDue = {f::L27_A, f::L27_B, f::L27_C, f::L27_D};
constexpr Column kUnderpayment = {f::L28_A, f::L28_B, f::L28_C, f::L28_D};
constexpr Column kOverpayment = {f::L29_A, f::L29_B, f::L29_C, f::L29_D};
constexpr std::array<Column, kRatePeriods> kDays = {Column{f::L30_A, f::L30_B, f::L30_C, f::L30_D},
                                                    Column{f::L32_A, f::L32_B, f::L32_C, f::L32_D},
                                                    Column{f::L34_A, f::L34_B, f::L34_C, f::L34_D}};
constexpr std::array<Column, kRatePeriods> kPeriodPenalty = {Column{f::L31_A, f::L31_B, f::L31_C, f::L31_D},
                                                             Column{f::L33_A, f::L33_B, f::L33_C, f::L33_D},
                                                             Column{f::L35_A, f::L35_B, f::L35_C, f::L35_D}};

// The lines of Schedule A, one column per period.
namespace ann {
constexpr Column L1 = {f::ANN_L1_A, f::ANN_L1_B, f::ANN_L1_C, f::ANN_L1_D};
constexpr Column L3 = {f::ANN_L3_A, f::ANN_L3_B, f::ANN_L3_C, f::ANN_L3_D};
constexpr Column L4 = {f::ANN_L4_A, f::ANN_L4_B, f::ANN_L4_C, f::ANN_L4_D};
constexpr Column L6 = {f::ANN_L6_A, f::ANN_L6_B, f::ANN_L6_C, f::ANN_L6_D};
constexpr Column L7 = {f::ANN_L7_A, f::ANN_L7_B, f::ANN_L7_C, f::ANN_L7_D};
constexpr Column L8 = {f::ANN_L8_A, f::ANN_L8_B, f::ANN_L8_C, f::ANN_L8_D};
constexpr Column L9 = {f::ANN_L9_A, f::ANN_L9_B, f::ANN_L9_C, f::ANN_L9_D};
constexpr Column L10 = {f::ANN_L10_A, f::ANN_L10_B, f::ANN_L10_C, f::ANN_L10_D};
constexpr Column L11 = {f::ANN_L11_A, f::ANN_L11_B, f::ANN_L11_C, f::ANN_L11_D};
constexpr Column L12 = {f::ANN_L12_A, f::ANN_L12_B, f::ANN_L12_C, f::ANN_L12_D};
constexpr Column L13 = {f::ANN_L13_A, f::ANN_L13_B, f::ANN_L13_C, f::ANN_L13_D};
constexpr Column L14 = {f::ANN_L14_A, f::ANN_L14_B, f::ANN_L14_C, f::ANN_L14_D};
constexpr Column L15 = {f::ANN_L15_A, f::ANN_L15_B, f::ANN_L15_C, f::ANN_L15_D};
constexpr Column L16 = {f::ANN_L16_A, f::ANN_L16_B, f::ANN_L16_C, f::ANN_L16_D};
constexpr Column L17 = {f::ANN_L17_A, f::ANN_L17_B, f::ANN_L17_C, f::ANN_L17_D};
constexpr Column L19 = {f::ANN_L19_A, f::ANN_L19_B, f::ANN_L19_C, f::ANN_L19_D};
constexpr Column L20 = {f::ANN_L20_A, f::ANN_L20_B, f::ANN_L20_C, f::ANN_L20_D};
constexpr Column L21 = {f::ANN_L21_A, f::ANN_L21_B, f::ANN_L21_C, f::ANN_L21_D};
constexpr Column L22 = {f::ANN_L22_A, f::ANN_L22_B, f::ANN_L22_C, f::ANN_L22_D};
constexpr Column L23 = {f::ANN_L23_A, f::ANN_L23_B, f::ANN_L23_C, f::ANN_L23_D};
constexpr Column L24 = {f::ANN_L24_A, f::ANN_L24_B, f::ANN_L24_C, f::ANN_L24_D};
constexpr Column L25 = {f::ANN_L25_A, f::ANN_L25_B, f::ANN_L25_C, f::ANN_L25_D};
constexpr Column L26 = {f::ANN_L26_A, f::ANN_L26_B, f::ANN_L26_C, f::ANN_L26_D};
constexpr Column L27 = {f::ANN_L27_A, f::ANN_L27_B, f::ANN_L27_C, f::ANN_L27_D};
constexpr Column L29 = {f::ANN_L29_A, f::ANN_L29_B, f::ANN_L29_C, f::ANN_L29_D};
constexpr Column L30 = {f::ANN_L30_A, f::ANN_L30_B, f::ANN_L30_C, f::ANN_L30_D};
}  // namespace ann

// The payment rows: Form 1040 line 55's five entries beside the dates entered here.
constexpr std::array<std::uint8_t, 5> kPaymentRows = {f::PAYMENT_0, f::PAYMENT_1, f::PAYMENT_2, f::PAYMENT_3,
                                                       f::PAYMENT_4};
constexpr std::array<std::uint8_t, 5> kPaymentDates = {0, f::PAYMENT_DATE_1, f::PAYMENT_DATE_2, f::PAYMENT_DATE_3,
                                                        f::PAYMENT_DATE_4};
constexpr std::array<f1040::Field, 5> kLine55Entries = {f1040::L55_APPLIED, f1040::L55_PAYMENT_1,
                                                        f1040::L55_PAYMENT_2, f1040::L55_PAYMENT_3,
                                                        f1040::L55_PAYMENT_4};

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

bool IsBlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Part I. Returns the required annual payment (line 12), or 0 when no penalty can be due.
struct RequiredPayment {
  Amount annual = 0;
  Amount withholding = 0;
  bool penaltyDue = false;
};

RequiredPayment ComputeRequiredAnnualPayment(core::System& sys, FormLines& lines, MainLines& m) {
  // Form 1040A has no line 46: its tax after credits is its total tax less the advance
  // earned income credit payments.
  const Amount afterCredits = m.Has(f1040::L46) ? m.Value(f1040::L46) : m.Value(f1040::L53) - m.Value(f1040::L52);
  const Amount l1 = lines.Put(f::L1, afterCredits);
  const Amount l2 = lines.Put(f::L2, m.Value(f1040::L47) + m.Value(f1040::L48) + m.Value(f1040::L49) +
                                         m.Value(f1040::L50) + m.Value(f1040::L51));
  const Amount l3 = lines.Put(f::L3, l1 + l2);
  const Amount l4 = lines.Put(f::L4, m.Value(f1040::L56));
  // The fuel tax credit is the part of line 59 that Form 4136 supplies.
  const Amount l5 = lines.Put(f::L5, HasCopy(sys, forms::f4136::kFormType) ? m.Value(f1040::L59) : 0);
  const Amount l6 = lines.Put(f::L6, l4 + l5);
  const Amount l7 = lines.Put(f::L7, NotBelowZero(l3 - l6));
  const Amount l8 = lines.Put(f::L8, ApplyRate(l7, kNinetyPercent, sys.options.RoundToDollars));
  const Amount l9 = lines.Put(f::L9, m.Value(f1040::L54) + m.Value(f1040::L58A) + m.Value(f1040::L58B));
  const Amount l10 = lines.Put(f::L10, l7 - l9);
  // The 1992 tax counts only when it is entered and may be used.
  const Amount l11 = lines.Value(f::L11);
  const bool priorUsable = l11 > 0 && !IsChecked(lines.Value(f::PRIOR_TAX_BARRED));
  const Amount l12 = lines.Put(f::L12, priorUsable ? std::min(l8, l11) : l8);
  return {l12, l9, l10 >= kNoPenaltyBelow && l9 < l12};
}

// Schedule A, the annualized income installments; returns line 26 of each column.
std::array<Amount, kInstallments> ComputeAnnualizedInstallments(FormLines& lines, MainLines& m, Amount annual,
                                                                char round) {
  const char status = m.Char(f1040::FILING_STATUS);
  std::array<Amount, kInstallments> installments{};
  Amount earlier = 0;    // line 26 of the columns before
  Amount carried = 0;    // line 25 of the column before
  for (std::size_t k = 0; k < kInstallments; ++k) {
    const std::int32_t factor = kAnnualization[k];
    // Part II: the self-employment tax on the annualized net profit.
    const Amount l29 = lines.Put(ann::L29[k], ApplyRate(lines.Value(ann::L27[k]), factor, round));
    const Amount net = l29 > 0 ? ApplyRate(l29, kNetEarningsRate, round) : 0;
    const Amount l30 = lines.Put(ann::L30[k], ShortScheduleTax(net, round));

    const Amount l3 = lines.Put(ann::L3[k], ApplyRate(lines.Value(ann::L1[k]), factor, round));
    const Amount l6 = lines.Put(ann::L6[k], ApplyRate(lines.Value(ann::L4[k]), factor, round));
    const Amount l7 = lines.Put(ann::L7[k], m.Value(f1040::L34_STANDARD));
    const Amount l8 = lines.Put(ann::L8[k], std::max(l6, l7));
    const Amount l9 = lines.Put(ann::L9[k], l3 - l8);
    const Amount l10 = lines.Put(ann::L10[k], m.Value(f1040::L36));
    const Amount l11 = lines.Put(ann::L11[k], NotBelowZero(l9 - l10));
    const Amount l12 = lines.Put(ann::L12[k], TaxOnIncome(l11, kTaxTable, status, round));
    const Amount l13 = lines.Put(ann::L13[k], l30);
    const Amount l15 = lines.Put(ann::L15[k], l12 + l13 + lines.Value(ann::L14[k]));
    const Amount l17 = lines.Put(ann::L17[k], NotBelowZero(l15 - lines.Value(ann::L16[k])));
    const Amount l19 = lines.Put(ann::L19[k], ApplyRate(l17, kApplicablePercentage[k], round));
    const Amount l20 = lines.Put(ann::L20[k], earlier);
    const Amount l21 = lines.Put(ann::L21[k], NotBelowZero(l19 - l20));
    const Amount l22 = lines.Put(ann::L22[k], ApplyRate(annual, kQuarter, round));
    const Amount l23 = lines.Put(ann::L23[k], carried);
    const Amount l24 = lines.Put(ann::L24[k], l22 + l23);
    carried = lines.Put(ann::L25[k], l24 > l21 ? l24 - l21 : 0);
    const Amount l26 = lines.Put(ann::L26[k], std::min(l21, l24));
    earlier += l26;
    installments[k] = l26;
  }
  return installments;
}

// The payments in date order: the overpayment applied from 1992 on the first due date, the
// four payments on their dates (a payment without a date on its installment's due date), and
// the tax withheld, in equal parts on the due dates unless box c has the amounts withheld in
// each period.
std::vector<DatedPayment> PaymentsOfTheYear(FormLines& lines, MainLines& m, Amount withholding) {
  const auto due = InstallmentDueDays();
  std::vector<DatedPayment> payments;
  for (std::size_t row = 0; row < kPaymentRows.size(); ++row) {
    const Amount amount = lines.Put(kPaymentRows[row], m.Value(kLine55Entries[row]));
    std::int32_t day = row == 0 ? 0 : DayNumber(lines.Text(kPaymentDates[row]));
    if (day == 0) day = due[row == 0 ? 0 : row - 1];
    payments.push_back({day, amount});
  }
  const bool actual = IsChecked(lines.Value(f::WITHHELD_BOX));
  const Amount part = withholding / kInstallments;
  for (std::size_t k = 0; k < kInstallments; ++k) {
    const Amount equal = k + 1 == kInstallments ? withholding - part * (kInstallments - 1) : part;
    payments.push_back({due[k], actual ? lines.Value(kWithheld[k]) : equal});
  }
  return payments;
}

// Part IV, the regular method; returns line 36.
Amount ComputeRegularPenalty(FormLines& lines, const std::array<Amount, kInstallments>& required,
                             const std::vector<DatedPayment>& payments, std::int32_t chargedUntil) {
  std::array<Amount, kInstallments> standing{};
  for (std::size_t k = 0; k < kInstallments; ++k) standing[k] = lines.Put(kRequired[k], required[k]);
  const RegularMethod r = ComputeRegularMethod(standing, payments, chargedUntil);
  for (std::size_t k = 0; k < kInstallments; ++k) {
    const InstallmentColumn& c = r.columns[k];
    lines.Put(kPaid[k], c.paid);
    lines.Put(kCarried[k], c.carried);
    lines.Put(kAvailable[k], c.available);
    lines.Put(kPreviousDue[k], c.previousDue);
    lines.Put(kApplied[k], c.applied);
    lines.Put(kStillDue[k], c.stillDue);
    lines.Put(kUnderpayment[k], c.underpayment);
    lines.Put(kOverpayment[k], c.overpayment);
    for (std::size_t p = 0; p < kRatePeriods; ++p) {
      lines.Put(kDays[p][k], c.days[p]);
      lines.Put(kPeriodPenalty[p][k], c.penalty[p]);
    }
  }
  return lines.Put(f::L36, r.penalty);
}

// Part III, the short method; returns line 20.
Amount ComputeShortPenalty(FormLines& lines, MainLines& m, Amount annual, Amount withholding,
                           std::int32_t chargedUntil) {
  const Amount l13 = lines.Put(f::L13, annual);
  const Amount l14 = lines.Put(f::L14, withholding);
  const Amount l15 = lines.Put(f::L15, m.Value(f1040::L55));
  const Amount l16 = lines.Put(f::L16, l14 + l15);
  const Amount l17 = lines.Put(f::L17, NotBelowZero(l13 - l16));
  // What is still owed is paid with the return, on its filing date.
  const ShortMethod s = ComputeShortMethod(l17, chargedUntil);
  lines.Put(f::L18, s.factor);
  lines.Put(f::L19, s.paidEarly);
  return lines.Put(f::L20, s.penalty);
}

// A waiver (box a) takes the amount entered off the penalty, or all of it without an amount.
Amount AfterWaiver(FormLines& lines, Amount penalty) {
  if (!IsChecked(lines.Value(f::WAIVER_BOX))) return penalty;
  const Amount waived = lines.Value(f::WAIVER);
  return waived > 0 ? NotBelowZero(penalty - waived) : 0;
}

}  // namespace

void CalcForm2210(core::System& sys, int) {
  FormLines lines(sys, f::kFormType);
  MainLines m(sys);
  const char round = sys.options.RoundToDollars;
  lines.PutText(f::NAME, ReturnNameLine(m));
  lines.PutText(f::SSN, OwnerSsn(m, kTaxpayerOwner));
  if (IsBlankText(lines.Text(f::FILING_DATE))) lines.PutText(f::FILING_DATE, kDefaultFilingDate);
  const std::int32_t chargedUntil = ChargedUntilDay(DayNumber(lines.Text(f::FILING_DATE)));

  const RequiredPayment part1 = ComputeRequiredAnnualPayment(sys, lines, m);
  const std::vector<DatedPayment> payments = PaymentsOfTheYear(lines, m, part1.withholding);

  std::array<Amount, kInstallments> required{};
  if (IsChecked(lines.Value(f::ANNUALIZED_BOX))) {
    required = ComputeAnnualizedInstallments(lines, m, part1.annual, round);
  } else {
    required.fill(ApplyRate(part1.annual, kQuarter, round));
  }
  const Amount regular = ComputeRegularPenalty(lines, required, payments, chargedUntil);
  const Amount shortMethod = ComputeShortPenalty(lines, m, part1.annual, part1.withholding, chargedUntil);

  const Amount penalty = part1.penaltyDue ? (IsChecked(lines.Value(f::SHORT_METHOD)) ? shortMethod : regular) : 0;
  lines.Put(f::PENALTY, RoundAmount(AfterWaiver(lines, penalty), round));
}

void ComputeEstimatedTaxPenalty(core::System& sys) {
  MainLines m(sys);
  if (!HasCopy(sys, f::kFormType)) {
    m.PutText(f1040::L65_LABEL, "");
    return;
  }
  ComputeCopiesOf(sys, f::kFormType);
  if (!MakeCopyLive(sys, f::kFormType, 1)) return;
  const Amount penalty = FormLines(sys, f::kFormType).Value(f::PENALTY);
  MainLines main(sys);
  main.Supply(f1040::L65, penalty);
  main.PutText(f1040::L65_LABEL, "X");
}

}  // namespace kelvra::calc
