#include "calc/forms/f1116_calc.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f1116_fields.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f1116;
namespace f1040 = forms::f1040;

constexpr std::int32_t kWholeRatio = 10000;

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// The lines of one country's column.
struct Column {
  f::Field gross, related, itemized, other, deductions, foreignIncome, allIncome, ratio, share, mortgage, interest,
      losses, subtracted, income;
  f::Field dividends, rents, interestTax, otherTax, taxes;
};
constexpr std::array<Column, 3> kColumns = {{
    {f::L1_A, f::L2_A, f::L3A_A, f::L3B_A, f::L3C_A, f::L3D_A, f::L3E_A, f::L3F_A, f::L3G_A, f::L4A_A, f::L4B_A,
     f::L5_A, f::L6_A, f::L7_A, f::DIV_A, f::RENT_A, f::INT_A, f::OTHER_A, f::TOT_A},
    {f::L1_B, f::L2_B, f::L3A_B, f::L3B_B, f::L3C_B, f::L3D_B, f::L3E_B, f::L3F_B, f::L3G_B, f::L4A_B, f::L4B_B,
     f::L5_B, f::L6_B, f::L7_B, f::DIV_B, f::RENT_B, f::INT_B, f::OTHER_B, f::TOT_B},
    {f::L1_C, f::L2_C, f::L3A_C, f::L3B_C, f::L3C_C, f::L3D_C, f::L3E_C, f::L3F_C, f::L3G_C, f::L4A_C, f::L4B_C,
     f::L5_C, f::L6_C, f::L7_C, f::DIV_C, f::RENT_C, f::INT_C, f::OTHER_C, f::TOT_C},
}};

// Part IV's line of each category, a to h.
constexpr std::array<f::Field, 8> kCategoryLines = {f::L22, f::L23, f::L24, f::L25, f::L26, f::L27, f::L28, f::L29};

// The category's letter; a blank or unknown one is general limitation income.
char CategoryOf(Amount entered) {
  const char c = static_cast<char>(entered >= 'A' && entered <= 'Z' ? entered - 'A' + 'a' : entered);
  return c >= 'a' && c <= 'h' ? c : 'h';
}

// Part I of one column: the country's taxable income of the category.
Amount PutColumnIncome(FormLines& lines, const Column& c, char round) {
  const Amount deductions = lines.Put(c.deductions, lines.Value(c.itemized) + lines.Value(c.other));
  const std::int32_t ratio = LimitRatio(lines.Value(c.foreignIncome), lines.Value(c.allIncome));
  lines.PutText(c.ratio, lines.Value(c.allIncome) > 0 ? RatioText(ratio) : "");
  const Amount share = lines.Put(c.share, ApplyRate(deductions, ratio, round));
  const Amount subtracted = lines.Put(c.subtracted, lines.Value(c.related) + share + lines.Value(c.mortgage) +
                                                        lines.Value(c.interest) + lines.Value(c.losses));
  return lines.Put(c.income, lines.Value(c.gross) - subtracted);
}

Amount PutColumnTaxes(FormLines& lines, const Column& c) {
  return lines.Put(c.taxes, lines.Value(c.dividends) + lines.Value(c.rents) + lines.Value(c.interestTax) +
                                lines.Value(c.otherTax));
}

// Part III: the category's credit.
Amount PutCredit(core::System& sys, FormLines& lines, int copy, Amount foreignIncome, Amount taxesPaid, char round) {
  MainLines main(sys);
  // The foreign taxes the Schedules K-1 report are claimed on the first form.
  const Amount k1Taxes = copy == 1 ? SummaryValue(sys, kK1Totals, 1, k1_totals::kForeignTax) : 0;
  const Amount paid = lines.Put(f::L9, taxesPaid + k1Taxes);
  const Amount total = lines.Put(f::L11, paid + lines.Value(f::L10));
  const Amount available = lines.Put(f::L13, NotBelowZero(total - lines.Value(f::L12)));
  const Amount income = lines.Put(f::L14, foreignIncome);
  const Amount net = lines.Put(f::L16, income + lines.Value(f::L15));
  const Amount taxable = lines.Put(f::L17, main.Value(f1040::L35));
  const std::int32_t ratio = LimitRatio(net, taxable);
  lines.PutText(f::L18, RatioText(ratio));
  const Amount tax = lines.Put(f::L19, main.Value(f1040::L40));
  const Amount most = lines.Put(f::L20, ApplyRate(tax, ratio, round));
  return lines.Put(f::L21, std::min(available, most));
}

// The minimum tax foreign tax credit of the category.
Amount PutMinimumTaxCredit(core::System& sys, FormLines& lines, char round) {
  const Amount taxes = lines.Put(f::AMT_TAXES, lines.Value(f::L13));
  const Amount regular = lines.Put(f::AMT_REGULAR, lines.Value(f::L16));
  const Amount foreign = lines.Put(f::AMT_INCOME, regular + lines.Value(f::AMT_ADJUST));
  const Amount all = lines.Put(f::AMT_TOTAL, SummaryValue(sys, kMinimumTaxSummary, 1, amt_summary::kIncome));
  const std::int32_t ratio = LimitRatio(foreign, all);
  lines.PutText(f::AMT_RATIO, RatioText(ratio));
  const Amount tax = lines.Put(f::AMT_TAX, SummaryValue(sys, kMinimumTaxSummary, 1, amt_summary::kBeforeForeignCredit));
  const Amount most = lines.Put(f::AMT_LIMIT, ApplyRate(tax, ratio, round));
  return lines.Put(f::AMT_CREDIT, std::min(taxes, most));
}

// Part IV, on the first form: every copy's credit on its category's line.
Amount PutSummary(core::System& sys, FormLines& lines) {
  std::array<Amount, kCategoryLines.size()> credits{};
  for (int n = 1; n <= PublishedCopies(sys, kForm1116Summary); ++n) {
    const char category = CategoryOf(SummaryValue(sys, kForm1116Summary, n, f1116_summary::kCategory));
    credits[static_cast<std::size_t>(category - 'a')] += SummaryValue(sys, kForm1116Summary, n, f1116_summary::kCredit);
  }
  Amount total = 0;
  for (std::size_t i = 0; i < kCategoryLines.size(); ++i) total += lines.Put(kCategoryLines[i], credits[i]);
  total = lines.Put(f::L30, total);
  return lines.Put(f::L32, NotBelowZero(total - lines.Value(f::L31)));
}

}  // namespace

std::int32_t LimitRatio(Amount a, Amount b) {
  if (a <= 0 || b <= 0) return 0;
  return a >= b ? kWholeRatio : RatioBP(a, b);
}

std::string RatioText(std::int32_t ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%04d", ratio / kWholeRatio, ratio % kWholeRatio);
  return text;
}

void CalcForm1116(core::System& sys, int) {
  // The routine is run on the live copy, whose number says whether it holds Part IV.
  const int index = sys.forms[f::kFormType].CurrentCopy;
  const int copy = index > 0 ? std::max<int>(sys.store.copies[static_cast<std::size_t>(index)].Ordinal, 1) : 1;
  FormLines lines(sys, f::kFormType);
  const char round = sys.options.RoundToDollars;
  Amount income = 0;
  Amount taxes = 0;
  for (const Column& c : kColumns) {
    income += PutColumnIncome(lines, c, round);
    taxes += PutColumnTaxes(lines, c);
  }
  income = lines.Put(f::L7_TOTAL, income);
  taxes = lines.Put(f::L8, taxes);
  const Amount credit = PutCredit(sys, lines, copy, income, taxes, round);
  const Amount minimumTaxCredit = PutMinimumTaxCredit(sys, lines, round);
  Publish(sys, kForm1116Summary, copy, f1116_summary::kCredit, credit);
  Publish(sys, kForm1116Summary, copy, f1116_summary::kMinimumTaxCredit, minimumTaxCredit);
  Publish(sys, kForm1116Summary, copy, f1116_summary::kCategory, CategoryOf(lines.Value(f::CATEGORY)));
  if (copy != 1) {
    for (const f::Field line : kCategoryLines) lines.Put(line, 0);
    for (const f::Field line : {f::L30, f::L32}) lines.Put(line, 0);
    return;
  }
  MainLines(sys).Supply(f1040::L43, PutSummary(sys, lines));
}

}  // namespace kelvra::calc
