#include "calc/forms/f1099r_calc.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "forms/f1099r_fields.h"
#include "forms/f4972_fields.h"

namespace kelvra::calc {

namespace r = forms::f1099r;

namespace {

constexpr char kDisabilityCode = '3';

// Box 9a in hundredths of a percent as entered; a share below 1% or above 100% (or none) is
// the whole distribution. Published in whole percent, halves up.
Amount SharePercent(Amount entered) {
  if (entered < 100 || entered > 10000) return 100;
  return (entered + 50) / 100;
}

// A lump sum leaves lines 16 and 17 while a Form 4972 of its recipient taxes it; a form whose
// answers make the distribution ineligible figures no tax, and the distribution is then
// reported as any other.
bool TaxedByForm4972(const core::System& sys, Amount owner) {
  const int count = CopyCountOf(sys, forms::f4972::kFormType);
  for (int c = 1; c <= count; ++c) {
    if (PersonOf(SummaryValue(sys, kForm4972Summary, c, f4972_summary::kOwner)) != PersonOf(owner)) continue;
    if (SummaryValue(sys, kForm4972Summary, c, f4972_summary::kTax) > 0) return true;
  }
  return false;
}

}  // namespace

bool HasDistributionCode(std::string_view codes, char code) {
  const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  return std::any_of(codes.begin(), codes.end(), [&](char c) { return upper(c) == upper(code); });
}

bool IsEarlyDistributionCode(char code) { return code >= '1' && code <= '5'; }

namespace {

// Codes 2, 3 and 4 say the payer knows the early distribution is excepted from the 10% tax.
bool IsExceptedEarlyCode(char code) { return code >= '2' && code <= '4'; }

}  // namespace

void CalcForm1099R(core::System& sys, int copy) {
  FormLines lines(sys, r::kFormType);
  MainLines main(sys);

  const Amount owner = SettleOwner(lines, r::OWNER);
  CopyOwnerAddress(lines, main, owner, r::RECIPIENT_NAME, r::RECIPIENT_ADDRESS, r::RECIPIENT_CITY);

  const Amount gross = lines.Value(r::BOX1);
  const Amount taxable = lines.Put(r::BOX2A, std::max<Amount>(gross - lines.Value(r::BOX5), 0));
  const std::string codes = lines.Text(r::BOX7);
  const bool ira = IsChecked(lines.Value(r::IRA_SEP));
  // A disability pension counts as wages only while both marks say so: code 3 on the payer's
  // form and the preparer's box for a pension received before the minimum retirement age.
  const bool disability = HasDistributionCode(codes, kDisabilityCode) && IsChecked(lines.Value(r::DISABILITY));
  // A lump sum for Form 4972: the plan's whole balance paid (box 2b's total distribution box)
  // with a capital gain part, from a plan that is not an IRA (IRAs cannot use the form).
  const Amount capitalGainPart = lines.Value(r::BOX3);
  const bool lumpSum = IsChecked(lines.Value(r::TOTAL_DISTRIBUTION)) && capitalGainPart > 0 && !ira;
  // An early distribution is published as 1, or as 2 when all its early codes are excepted
  // ones: Form 5329 counts the second kind on its line of excepted distributions.
  const bool early = std::any_of(codes.begin(), codes.end(), IsEarlyDistributionCode);
  const bool taxedEarly = std::any_of(codes.begin(), codes.end(),
                                      [](char c) { return IsEarlyDistributionCode(c) && !IsExceptedEarlyCode(c); });

  auto publish = [&](int slot, Amount value) { Publish(sys, k1099RSummary, copy, slot, value); };
  publish(r1099_summary::kOwner, owner);
  publish(r1099_summary::kGross, gross);
  publish(r1099_summary::kTaxable, taxable);
  publish(r1099_summary::kWithheld, lines.Value(r::BOX4));
  publish(r1099_summary::kIra, ira ? 1 : 0);
  publish(r1099_summary::kDisability, disability ? 1 : 0);
  publish(r1099_summary::kLumpSum, lumpSum ? 1 : 0);
  publish(r1099_summary::kCapitalGain, lumpSum ? capitalGainPart : 0);
  publish(r1099_summary::kOrdinary, lumpSum ? std::max<Amount>(taxable - capitalGainPart, 0) : 0);
  publish(r1099_summary::kPercent, SharePercent(lines.Value(r::BOX9A)));
  publish(r1099_summary::kEarly, taxedEarly ? kTaxedEarly : early ? kExceptedEarly : 0);
  publish(r1099_summary::kTakenBy4972, lumpSum && TaxedByForm4972(sys, owner) ? 1 : 0);
}

}  // namespace kelvra::calc
